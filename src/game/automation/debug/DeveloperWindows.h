#pragma once

#include <array>
#include <string>
#include <string_view>

/// The developers' windows, which nothing in the game opens: `--open-window NAME` asks for one, and it opens once the
/// game has started and serves windows.
namespace DeveloperWindows
{
inline constexpr std::array<std::string_view, 6> kNames{"UIDebugCraftWindow",    "UIDebugEngineModWindow",
                                                        "UIDebugResearchWindow", "UILocationDebugWindow",
                                                        "UICrateTest",           "UIOldInventoryWindow"};

/// Empty for one of those names, else why it is refused.
[[nodiscard]] std::string CheckName(std::string_view windowName);
/// Once a process.
void OpenOnStart(std::string windowName);
} // namespace DeveloperWindows
