#pragma once

#include "base/Dates.h"

#include <chrono>
#include <optional>

class DesktopPlatform;
class GameWindow;

/// Runs frames at the game's pace until the player, a signal or the game ends it, and turns minimising and the
/// machine's sleep into a pause and a resume.
class MainLoop
{
public:
    /// From now on SIGINT and SIGTERM end the loop instead of the process.
    MainLoop(GameWindow& window, DesktopPlatform& platform);

    void Run(std::optional<int> frameLimit);

private:
    using Seconds = std::chrono::duration<double>;

    [[nodiscard]] bool ShouldEnd() const;
    void WaitWhileMinimised();
    void CatchUpAfterSleep();
    void MarkFrameStart();
    void WaitForNextFrame();

    GameWindow& m_Window;
    DesktopPlatform& m_Platform;
    /// When the latest frame began, since boot and by the wall clock.
    Seconds m_FrameStart{};
    DateTime m_FrameStartDate;
    Seconds m_NextFrameDue{};
};
