/*
 * Remembers the name of one window and opens it as soon as the game can show it. The request waits
 * in a static, and a frame step in the Animation phase tries it until both managers are ready; a
 * later request replaces one still waiting.
 */
#include "game/automation/debug/DeveloperWindows.h"

#include "base/Statics.h"
#include "engine/Frame.h"
#include "game/core/GameManager.h"
#include "game/gui/windows/WindowsManager.h"

#include <algorithm>

namespace
{
struct Request
{
    std::string windowName;
};

void OpenWhenTheGameServesWindows()
{
    Request& request = Static<Request>();
    if (request.windowName.empty())
        return;
    const Ref<GameManager> game = GameManager::Instance();
    const Ref<WindowsManager> windows = WindowsManager::Instance();
    // The exchange empties the request as it hands the name over, so the window is opened once.
    if (game && game->IsInitialized() && windows && windows->IsProcessingWindows())
        windows->OpenWindow(std::exchange(request.windowName, {}));
}
} // namespace

REGISTER_FRAME_STEP(FramePhase::Animation, OpenWhenTheGameServesWindows);

std::string DeveloperWindows::CheckName(std::string_view windowName)
{
    // An empty result means that the name is known.
    if (std::ranges::count(kNames, windowName) > 0)
        return {};
    std::string known;
    for (const std::string_view name : kNames)
        known += (known.empty() ? "" : ", ") + std::string(name);
    return "expected one of " + known;
}

void DeveloperWindows::OpenOnStart(std::string windowName)
{
    Static<Request>().windowName = std::move(windowName);
}
