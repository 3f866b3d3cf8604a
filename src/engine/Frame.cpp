/*
 * Moves the game forward one frame at a time. Steps are put into a table per phase at startup;
 * RunFrame then advances the clocks and walks the phases in a fixed order, with the stage's hooks,
 * routines and destruction in between. The clocks move first, so everything in a frame reads the
 * same time through the Time functions.
 */
#include "engine/Frame.h"

#include "base/Log.h"
#include "base/Statics.h"
#include "engine/scene/Stage.h"

#include <algorithm>
#include <map>
#include <vector>

namespace
{
constexpr float kShortestFrame = 1e-5f;
constexpr float kLongestGameFrame = 1.0f / 3;

struct Clocks
{
    float delta = 1.0f / 30;
    float realDelta = 1.0f / 30;
    double game = 0;
    double real = 0;
    int frames = 0;
};

struct Step
{
    void (*run)();
    std::string_view name;
};

std::map<FramePhase, std::vector<Step>>& Steps()
{
    // Built at first use, so steps registered while other .cpp files are still being initialised
    // find it ready.
    static std::map<FramePhase, std::vector<Step>> steps;
    return steps;
}

void Run(FramePhase phase)
{
    // A phase without steps gets an empty list here. Each step is guarded by itself, so one that
    // throws does not keep the next from running.
    for (const Step& step : Steps()[phase])
        Guarded(step.name, step.run);
}

void AdvanceClocks(float seconds)
{
    Clocks& clocks = Static<Clocks>();
    clocks.realDelta = std::max(kShortestFrame, seconds);
    // A stall of 2 seconds adds 2 to the real clock but a third of a second to the game clock.
    clocks.delta = std::min(kLongestGameFrame, clocks.realDelta);
    clocks.game += static_cast<double>(clocks.delta);
    clocks.real += static_cast<double>(clocks.realDelta);
    ++clocks.frames;
}
} // namespace

float Time::DeltaTime()
{
    return Static<Clocks>().delta;
}

float Time::GameTime()
{
    return static_cast<float>(Static<Clocks>().game);
}

float Time::RealDeltaTime()
{
    return Static<Clocks>().realDelta;
}

float Time::RealTime()
{
    return static_cast<float>(Static<Clocks>().real);
}

int Time::FrameCount()
{
    return Static<Clocks>().frames;
}

double Time::PreciseGameTime()
{
    return Static<Clocks>().game;
}

void Time::SkipRealTime(double seconds)
{
    Static<Clocks>().real += seconds;
}

bool detail::AddFrameStep(FramePhase phase, void (*step)(), const char* name)
{
    // By name, so that the order within a phase does not depend on the linker.
    auto& steps = Steps()[phase];
    // Steps of equal name stay in the order in which they were added.
    steps.insert(std::ranges::upper_bound(steps, std::string_view(name), {}, &Step::name), {step, name});
    return true;
}

void RunFrame(float seconds)
{
    AdvanceClocks(seconds);
    Stage& stage = Static<Stage>();

    Run(FramePhase::Input);
    Run(FramePhase::Services);
    Run(FramePhase::InterfaceEvents);

    stage.RunFirstRuns();
    stage.RunFrameHook(FrameHook::Frame);
    stage.ResumeRoutines();
    Run(FramePhase::Animation);
    Run(FramePhase::Tweens);

    stage.RunFirstRuns();
    stage.RunFrameHook(FrameHook::Late);
    stage.RunFrameHook(FrameHook::AfterLate);
    stage.RunFirstRuns();
    Run(FramePhase::Panels);
    Run(FramePhase::Render);

    stage.ResumeEndOfFrameRoutines();
    stage.DestroyDying();
    Run(FramePhase::Cleanup);
    stage.LoadRequestedScenes();
    CollectObjects();
}
