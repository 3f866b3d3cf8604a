#pragma once

#include <string>

/// What the Android side knows about the installed app.
namespace ClientBundle
{
/// "0.0" when it cannot be asked.
[[nodiscard]] std::string GetVersion();
/// 0 when it cannot be asked.
[[nodiscard]] int GetVersionCode();
} // namespace ClientBundle
