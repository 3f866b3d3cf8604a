#include "host/MainLoop.h"

#include "engine/Frame.h"
#include "engine/Lifecycle.h"
#include "engine/platform/Application.h"
#include "host/graphics/GameWindow.h"
#include "host/platform/DesktopPlatform.h"

#include <csignal>
#include <ctime>
#include <thread>

namespace
{
/// No frame takes this long: the machine has slept, or the process was stopped.
constexpr std::chrono::seconds kLongestFrame{5};
constexpr int kMinimisedPollMilliseconds = 200;

volatile std::sig_atomic_t s_Signalled = 0;

/// Unlike the steady clock, this one runs on while the machine sleeps.
std::chrono::duration<double> SinceBoot()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}
} // namespace

MainLoop::MainLoop(GameWindow& window, DesktopPlatform& platform) : m_Window(window), m_Platform(platform)
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { s_Signalled = 1; });
    std::signal(SIGPIPE, SIG_IGN);
    m_Platform.Notifier().onClicked = [&window] { window.Restore(); };
}

void MainLoop::Run(std::optional<int> frameLimit)
{
    MarkFrameStart();
    for (int frame = 0; frame != frameLimit; frame += frameLimit ? 1 : 0)
    {
        m_Window.PollEvents();
        CatchUpAfterSleep();
        WaitWhileMinimised();
        if (ShouldEnd())
            return;

        const Seconds previous = m_FrameStart;
        MarkFrameStart();
        m_Window.BeginFrame();
        RunFrame(static_cast<float>((m_FrameStart - previous).count()));
        m_Window.Present(Application::TargetFrameRate() > 0);
        m_Platform.Notifier().Poll(false);
        WaitForNextFrame();
    }
}

bool MainLoop::ShouldEnd() const
{
    return s_Signalled || m_Window.WasClosed() || Application::IsQuitRequested();
}

void MainLoop::WaitWhileMinimised()
{
    if (!m_Window.IsMinimised())
        return;
    Lifecycle::Pause();
    // The game's notifications come while it is away, and only then.
    while (m_Window.IsMinimised() && !ShouldEnd())
    {
        m_Platform.Notifier().Poll(true);
        m_Window.PollEvents(kMinimisedPollMilliseconds);
    }
    // Also before quitting, which would otherwise store the present date without the time away having counted.
    Lifecycle::Resume((SinceBoot() - m_FrameStart).count());
    MarkFrameStart();
}

void MainLoop::CatchUpAfterSleep()
{
    const Seconds gap = SinceBoot() - m_FrameStart;
    if (gap < kLongestFrame)
        return;
    // Nobody announced the sleep, so the pause is dated back to when it began: the game measures it by the wall clock.
    m_Platform.HoldClockAt(m_FrameStartDate);
    Lifecycle::Pause();
    m_Platform.HoldClockAt(std::nullopt);
    Lifecycle::Resume(gap.count());
    MarkFrameStart();
}

void MainLoop::MarkFrameStart()
{
    m_FrameStart = SinceBoot();
    m_FrameStartDate = m_Platform.Now();
}

void MainLoop::WaitForNextFrame()
{
    const int rate = Application::TargetFrameRate();
    if (rate <= 0)
        return;
    const Seconds now = SinceBoot();
    m_NextFrameDue = std::max(m_NextFrameDue + Seconds(1.0 / rate), now);
    std::this_thread::sleep_for(m_NextFrameDue - now);
}
