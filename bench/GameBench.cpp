// The shipped game on a late profile, with every zone open and every mine's route busy. docs/speed.md has the budgets.

#include "engine/Frame.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Rendering.h"
#include "game/core/GameManager.h"
#include "game/core/save/ServicesContainer.h"
#include "game/core/time/LogicTimeManager.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "support/LateGame.h"
#include "support/PlayTest.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace
{
class LateGame final : public PlayTest
{
public:
    LateGame()
    {
        StartPlaying();
        ArrangeLateGame(*this);
    }

    /// The frames end in a draw list, as they do before the graphics driver takes over.
    static void BuildDrawLists()
    {
        Graphics::Install(&Graphics::Device(), &Graphics::Codec(), Graphics::Output::DrawList);
    }

    /// One frame of a tour round the whole map.
    void Tour()
    {
        const float angle = static_cast<float>(Time::FrameCount()) / 150;
        MapCameraController::Current()->HardUpdateCameraPosition(Vec2(3000, -2300) +
                                                                 Vec2(1500 * std::cos(angle), 1200 * std::sin(angle)));
        Frames();
    }

private:
    void TestBody() override {}
};

/// Keeps the disk out of a measurement.
class UnwrittenFiles final : public File
{
    void WriteAllBytes(const Path&, std::string_view) override {}
    void Replace(const Path&, const Path&) override {}
};

double ThreadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void MapFrameUpToTheDrawList(benchmark::State& state)
{
    LateGame game;
    MapCameraController::Current()->ZoomTo(MapCameraController::Current()->MaxZoom());
    LateGame::BuildDrawLists();
    std::vector<double> times;
    int mostCalls = 0;
    for (auto _ : state)
    {
        const double start = ThreadMilliseconds();
        game.Tour();
        times.push_back(ThreadMilliseconds() - start);
        mostCalls = std::max(mostCalls, Rendering::LastCost().drawCalls);
    }
    std::ranges::sort(times);
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["most_calls"] = mostCalls;
    state.counters["transports"] = static_cast<double>(TransportManager::Instance()->Transport().size());
}
BENCHMARK(MapFrameUpToTheDrawList)->Unit(benchmark::kMillisecond)->Iterations(2000);

/// At 1600 x 900 with whatever GL the machine has. It includes reading the picture back, which the game does not do.
void MapFrameDrawn(benchmark::State& state)
{
    LateGame game;
    benchmark::DoNotOptimize(TestHost::Capture());
    for (auto _ : state)
    {
        game.Tour();
        benchmark::DoNotOptimize(TestHost::Capture());
    }
}
BENCHMARK(MapFrameDrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);

/// The two frames in which a window is made and its lists are filled, after it has been open once.
void OpeningAWindow(benchmark::State& state, const char* name, Any (*context)())
{
    LateGame game;
    LateGame::BuildDrawLists();
    game.OpenWindow(name, context());
    for (auto _ : state)
    {
        state.PauseTiming();
        game.CloseWindows();
        state.ResumeTiming();
        WindowsManager::Instance()->OpenWindow(name, context());
        game.Frames(2);
    }
}
BENCHMARK_CAPTURE(OpeningAWindow, Settings, "UISettingsWindow", [] { return Any(); })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

void StoringTheProfile(benchmark::State& state)
{
    const LateGame game;
    ServicesContainer::SetFile(std::make_unique<UnwrittenFiles>());
    for (auto _ : state)
        GameManager::Instance()->StoreImmediate();
}
BENCHMARK(StoringTheProfile)->Unit(benchmark::kMillisecond);

void CatchingUpThirtyDays(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        std::optional<LateGame> game(std::in_place);
        LogicTimeManager::Instance()->OnPause(true);
        game->m_Platform.now += std::chrono::days(30);
        state.ResumeTiming();
        LogicTimeManager::Instance()->OnPause(false);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(CatchingUpThirtyDays)->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace
