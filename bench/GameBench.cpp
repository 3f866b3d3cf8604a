// The shipped game on a late profile, with every zone open and every mine's route busy. docs/speed.md has the budgets.

#include "base/Text.h"
#include "engine/Frame.h"
#include "engine/assets/Assets.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Rendering.h"
#include "game/common/ids/CrateIds.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerStartupData.h"
#include "game/core/save/ServicesContainer.h"
#include "game/core/time/LogicTimeManager.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/gui/dialogs/UIActionWindowContext.h"
#include "game/gui/dialogs/UIInfoWindowContext.h"
#include "game/gui/rewards/UIItemActionWindow.h"
#include "game/gui/rewards/UIPurchaseCompleteWindow.h"
#include "game/gui/tooltips/UITooltipWindow.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/windows/city/UIOpenZoneWindowExContext.h"
#include "game/windows/city/UIUpgradeRouteWindowContext.h"
#include "game/windows/city/hall/UIReputationInsufficientWindowContext.h"
#include "game/windows/city/prompts/UIBuildingZoneLevelWindowContext.h"
#include "game/windows/city/prompts/UINewQuarterWindowContext.h"
#include "game/windows/city/prompts/UINewSlotWindowContext.h"
#include "game/windows/city/quarters/UILabQuarterWindowContext.h"
#include "game/windows/city/quarters/UIScienceQuarterWindowContext.h"
#include "game/world/bridges/BridgeManager.h"
#include "game/world/buildings/MapBuildingLogic.h"
#include "game/world/buildings/MapBuildingsManager.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"
#include "host/graphics/GameWindow.h"
#include "play/RunningContracts.h"
#include "support/LateGame.h"
#include "support/PlayTest.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>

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

    /// One frame of a tour round the whole map. Not inlined, so that callgrind can count it alone (docs/speed.md).
    [[gnu::noinline]] void Tour()
    {
        const float angle = static_cast<float>(Time::FrameCount()) / 150;
        MapCameraController::Current()->HardUpdateCameraPosition(Vec2(3000, -2300) +
                                                                 Vec2(1500 * std::cos(angle), 1200 * std::sin(angle)));
        Frames();
    }

    /// The mine's administrator slots log each refresh as an error, by design.
    void ClaimSlotRefreshes() { ExpectError("refresshing. "); }

private:
    void TestBody() override {}
};

/// Keeps the disk out of a measurement.
class UnwrittenFiles final : public File
{
    void WriteAllBytes(const Path&, std::string_view) override {}
    void Replace(const Path&, const Path&) override {}
};

/// Shows that the profile is as late as it claims: zones open of all, and routes with a transport of those working.
void CountTheLateGame(benchmark::State& state)
{
    const auto& zones = GlobalMapZoneManager::Instance()->Zones();
    const auto& routes = RouteManager::Instance()->Routes();
    state.counters["zones"] = static_cast<double>(zones.size());
    state.counters["zones_open"] = static_cast<double>(std::ranges::count_if(zones, &GlobalMapZone::Opened));
    state.counters["routes_working"] = static_cast<double>(
        std::ranges::count_if(routes, [](const auto& route) { return route->State() == RouteState::Working; }));
    state.counters["routes_busy"] = static_cast<double>(std::ranges::count_if(routes, &RouteLogic::Occupied));
    state.counters["transports"] = static_cast<double>(TransportManager::Instance()->Transport().size());
}

double ThreadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Touring the map at the zoom that a game starts with (0), and zoomed out as far as it goes (1), which shows the most
/// tiles of the ground. Copying tiles new to the view onto their shared pages takes no calls; `most_page_copies` counts
/// the most copies in a frame.
void MapFrameUpToTheDrawList(benchmark::State& state)
{
    LateGame game;
    if (state.range(0) == 1)
        MapCameraController::Current()->ZoomTo(MapCameraController::Current()->MaxZoom());
    LateGame::BuildDrawLists();
    std::vector<double> times;
    int mostCalls = 0;
    int mostCopies = 0;
    for (auto _ : state)
    {
        const double start = ThreadMilliseconds();
        game.Tour();
        times.push_back(ThreadMilliseconds() - start);
        const Rendering::FrameCost cost = Rendering::LastCost();
        mostCalls = std::max(mostCalls, cost.drawCalls);
        mostCopies = std::max(mostCopies, cost.pageCopies);
    }
    std::ranges::sort(times);
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["most_calls"] = mostCalls;
    state.counters["most_page_copies"] = mostCopies;
    CountTheLateGame(state);
}
BENCHMARK(MapFrameUpToTheDrawList)
    ->ArgName("zoomed_out")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2000);

/// The same tours as the game draws them, in an unseen window of 1600 x 900 with whatever GL the machine has: each
/// frame from clearing the window to presenting the picture, when the device has finished it. The CPU time is that of
/// the whole process, software GL's threads included; `p50_ms` and `p99_ms` are the median and the 99th percentile of
/// the frames' wall times.
void MapFrameDrawn(benchmark::State& state)
{
    // The game's textures go before the window's GL context.
    GameWindow window({.size = ImageSize{1600, 900}, .offscreen = true});
    LateGame game;
    if (state.range(0) == 1)
        MapCameraController::Current()->ZoomTo(MapCameraController::Current()->MaxZoom());
    Graphics::Install(&window.Device(), &Graphics::Codec(), Graphics::Output::Device);
    const auto frame = [&] {
        window.BeginFrame();
        game.Tour();
        window.Present(false);
    };
    frame();
    // With TARNWICK_BENCH_CAPTURES=FOLDER it also writes what the tour shows at a few frames, to compare two trees.
    const char* captures = std::getenv("TARNWICK_BENCH_CAPTURES");
    std::vector<double> times;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        frame();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (const auto shown = times.size(); captures && (shown % 25 == 0 || (shown < 40 && shown % 4 == 0)))
            std::ofstream(fmt::format("{}/{}-{:03}.png", captures, state.range(0), shown), std::ios::binary)
                << TestHost::Capture().EncodePng();
    }
    std::ranges::sort(times);
    state.counters["p50_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
}
BENCHMARK(MapFrameDrawn)
    ->ArgName("zoomed_out")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(300);

/// A screenshot of the tour at the starting zoom: drawn into a texture and read back, which a frame does not do.
void MapFrameCaptured(benchmark::State& state)
{
    LateGame game;
    benchmark::DoNotOptimize(TestHost::Capture());
    for (auto _ : state)
    {
        game.Tour();
        benchmark::DoNotOptimize(TestHost::Capture());
    }
}
BENCHMARK(MapFrameCaptured)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(300);

BaseQuarterLogic& QuarterOfType(QuarterType type)
{
    return *FindFirst(CityScreenManager::Instance()->GetAllQuarterList(type), &BaseQuarterLogic::IsPlaced);
}

MineLogic& WorkingMine()
{
    return *FindFirst(MineManager::Instance()->Mines(), [](const auto& mine) {
        return !mine->IncomingRoutes().empty() && mine->IncomingRoutes()[0]->Occupied();
    });
}

Ref<RouteLogic> BusyRoute()
{
    return WorkingMine().IncomingRoutes().front();
}

std::vector<Ref<Contract>> RunningHauls()
{
    std::vector<Ref<Contract>> hauls;
    for (const auto& contract : ContractManager::Instance()->Contracts())
        if (contract->IsTransportContract() && !contract->IsFinished())
            hauls.emplace_back(contract);
    return hauls;
}

struct WindowCase
{
    const char* name;
    std::function<Any()> context = [] { return Any(); };
};

/// The windows, each with what a player of the late game would open it for. docs/speed.md lists the layouts that are
/// not here, whose subjects the late game does not have (an offer in flight, a worked-out mine, a full warehouse).
std::vector<WindowCase> WindowCases()
{
    using namespace RunningContracts;
    return {
        {"UISettingsWindow"},
        {"UIContractsWindow"},
        {"UIRestoreProfileWindow"},
        {"UILabInfoWindow"},
        {"UIAirRepairWindow"},
        {"UIMapEventInfoWindow"},
        {"UIActionWindow", [] { return Any(UIActionWindowContext{"A newer version", "Update", "", "Get it now."}); }},
        {"UIConfirmationWindow", [] { return Any(UIActionWindowContext{"Pull it down?", "Yes", "No", "For good."}); }},
        {"UIInfoWindow", [] { return Any(UIInfoWindowContext{.m_Message = "The line to the colliery is open."}); }},
        {"UIInfoServiceWindow", [] { return Any(UIInfoWindowContext{.m_Message = "The server is away."}); }},
        {"UIRateGameWindow"},
        {"UITooltipWindow", [] { return Any(UITooltipWindow::ContextData{"Every engine needs a place.", 382}); }},
        {"UIItemActionWindow",
         [] {
             return Any(
                 UIItemActionWindow::ContextData{FindItem(14), {300, 2}, "Sell", "For silver.", "You get", "Sell"});
         }},
        {"UIPurchaseCompleteWindow",
         [] {
             return Any(
                 UIPurchaseCompleteWindow::ContextData{"Thanks", "All yours.", 9, 5, 30, {{ResourceIds::kCoal, 4}}});
         }},
        {"UILevelUpWindow",
         [] {
             PlayerLevelData level{.m_level = FindItem(15)->PlayerLevel(), .m_rewardGameMoney = 500};
             level.m_rewardItems.assign(7, {ResourceIds::kCoal, 25});
             return Any(level);
         }},
        {"UIMapQuarterBuildWindow", [] { return Any(WorkingMapQuarter(kHangar)); }},
        {"UIOpenZoneWindow", [] { return Any(GlobalMapZoneManager::Instance()->Zones().back()); }},
        {"UINewZoneWindow", [] { return Any(GlobalMapZoneManager::Instance()->Zones().back()); }},
        {"UIQuarterUpgradeWindow", [] { return Any(WorkingQuarter(QuarterType::Residential)); }},
        {"UIQuarterDestroyWindow", [] { return Any(WorkingQuarter(QuarterType::Residential)); }},
        {"UIResidentialWindow", [] { return Any(WorkingQuarter(QuarterType::Residential)); }},
        {"UIScienceQuarterUpgradeWindow", [] { return Any(QuarterOfType(QuarterType::Science)); }},
        {"UIBonusQuarterUpgradeWindow", [] { return Any(QuarterOfType(QuarterType::BonusQuarter)); }},
        {"UIBonusQuarterWindow", [] { return Any(QuarterOfType(QuarterType::BonusQuarter)); }},
        {"UIScienceQuarterWindow",
         [] {
             return Any(Make<UIScienceQuarterWindowContext>(
                 &dynamic_cast<ScienceQuarterLogic&>(QuarterOfType(QuarterType::Science))));
         }},
        {"UILabQuarterWindow",
         [] {
             return Any(
                 Make<UILabQuarterWindowContext>(&dynamic_cast<LabQuarterLogic&>(QuarterOfType(QuarterType::Lab))));
         }},
        {"UICityAdminView", [] { return Any(FirstCity().AdministartionQuarter()); }},
        {"UICityReputationWindow", [] { return Any(FirstCity().GetCityLogic()); }},
        {"UICityWarehouseView", [] { return Any(WorkingQuarter(QuarterType::Storage)); }},
        {"UIContractQuarterWindow", [] { return Any(WorkingQuarter(QuarterType::Trade)); }},
        {"UITransportQuarterWindow", [] { return Any(QuarterOfType(QuarterType::TransportTrain)); }},
        {"UIAirTransportQuarterWindow", [] { return Any(QuarterOfType(QuarterType::TransportAir)); }},
        {"UINewQuarterWindow", [] { return Any(UINewQuarterWindowContext{.m_City = &FirstCity()}); }},
        {"UINewSlotWindow", [] { return Any(UINewSlotWindowContext{TransportType::Water}); }},
        {"UIMapQuarterWindowFewContracts", [] { return Any(WorkingMapQuarter(kKilns)); }},
        {"UIMapQuarterWindow", [] { return Any(WorkingMapQuarter(kSmithy)); }},
        {"UIContractQuarterWindowFewContracts", [] { return Any(QuarterOfType(QuarterType::Science)); }},
        {"UIAcademyWindow", [] { return Any(QuarterOfType(QuarterType::Office)); }},
        {"UIAirTransportWindow", [] { return Any(QuarterOfType(QuarterType::TransportAir)); }},
        {"UIResidentialWindowEx", [] { return Any(WorkingQuarter(QuarterType::Residential)); }},
        {"UIBuildingZoneLevelWindow",
         [] { return Any(UIBuildingZoneLevelWindowContext{3, FirstCity().AdministartionQuarter()}); }},
        {"UIReputationInsufficientWindow",
         [] {
             return Any(UIReputationInsufficientWindowContext{
                 .m_City = FirstCity().GetCityLogic(), .m_currentAmount = 12345, .m_desiredAmount = 20000});
         }},
        {"UIRouteBuildWindow", [] { return Any(BusyRoute()); }},
        {"UIMapQuarterUpgradeWindow", [] { return Any(WorkingMapQuarter(kSmithy)); }},
        {"UIRapidCollectionTransportWindow", [] { return Any(StartOrder(WorkingMapQuarter(kHangar))); }},
        {"UICrateInfoWindow", [] { return Any(FindItem(CrateIds::kBasicParts)); }},
        {"UIRepairWindow", [] { return Any(TransportManager::Instance()->Engines().front()); }},
        {"UIRepairWindowEX", [] { return Any(TransportManager::Instance()->Wagons().front()); }},
        {"UIRapidContractWindow", [] { return Any(RunningHauls().front()); }},
        {"UIRapidMultiContractWindow", [] { return Any(RunningHauls()); }},
        {"UIMineWindow", [] { return Any(WorkingMine()); }},
        {"UIMineAdminWindow", [] { return Any(WorkingMine()); }},
        {"UIMineUpgradeWindow", [] { return Any(WorkingMine()); }},
        {"UIMineRecoverWindow", [] { return Any(WorkingMine()); }},
        {"UIUpgradeRouteWindow", [] { return Any(UIUpgradeRouteWindowContext{BusyRoute()}); }},
        {"UIRouteDestroyWindow", [] { return Any(BusyRoute()); }},
        {"UIMapBuildingUpgradeWindow", [] { return Any(MapBuildingsManager::Instance()->Buildings().front()); }},
        {"UIMapBuildingExchangeWindow", [] { return Any(MapBuildingsManager::Instance()->Buildings().front()); }},
        {"UIMapBuildingDropWindow",
         [] { return Any(MapBuildingsManager::Instance()->Buildings().front()->GetContractItem()); }},
        {"UIOpenZoneContentWindow", [] { return Any(GlobalMapZoneManager::Instance()->Zones().back()); }},
        {"UIOpenZoneWindowEx",
         [] { return Any(UIOpenZoneWindowExContext{GlobalMapZoneManager::Instance()->Zones().back()}); }},
        {"UIBridgeBuildWindow", [] { return Any(BridgeManager::Instance()->Bridges().front()); }},
    };
}

/// Each window of the table, opened once and then `kReopenings` times more: the two frames in which it is made and
/// its lists are filled, in CPU time. Reports the slowest window's slowest reopening.
void OpeningEveryWindow(benchmark::State& state)
{
    constexpr int kReopenings = 5;
    LateGame game;
    LateGame::BuildDrawLists();
    std::string slowest;
    double slowestTime = 0;
    int opened = 0;
    for (auto _ : state)
        for (const WindowCase& each : WindowCases())
        {
            game.OpenWindow(each.name, each.context());
            game.CloseWindows();
            for (int time = 0; time < kReopenings; ++time)
            {
                const Any context = each.context();
                const double start = ThreadMilliseconds();
                WindowsManager::Instance()->OpenWindow(each.name, context);
                game.Frames(2);
                const double took = ThreadMilliseconds() - start;
                if (game.OpenWindows() != std::vector<std::string>{each.name})
                    state.SkipWithError((std::string(each.name) + " did not open").c_str());
                if (took > slowestTime)
                    std::tie(slowest, slowestTime) = std::tie(each.name, took);
                game.CloseWindows();
            }
            ++opened;
        }
    game.ClaimSlotRefreshes();
    state.counters["windows"] = opened;
    state.counters["slowest_ms"] = slowestTime;
    state.SetLabel(slowest);
}
BENCHMARK(OpeningEveryWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

/// The window layouts that OpeningEveryWindow leaves out.
void WindowsNotOpened(benchmark::State& state)
{
    const LateGame game;
    std::vector<std::string> missing;
    for (auto _ : state)
    {
        const auto cases = WindowCases();
        for (const std::string& path : Assets::AllPaths())
        {
            const std::string name = path.substr(path.rfind('/') + 1);
            if (path.starts_with("prefabs/gui/windows/") && Assets::Load<UIBaseWindow>(path) &&
                std::ranges::none_of(cases, [&](const WindowCase& each) { return Text::ToLower(each.name) == name; }))
                missing.push_back(name);
        }
    }
    state.counters["left_out"] = static_cast<double>(missing.size());
    state.SetLabel(fmt::format("{}", fmt::join(missing, " ")));
}
BENCHMARK(WindowsNotOpened)->Iterations(1);

void StoringTheProfile(benchmark::State& state)
{
    const LateGame game;
    ServicesContainer::SetFile(std::make_unique<UnwrittenFiles>());
    for (auto _ : state)
        GameManager::Instance()->StoreImmediate();
}
BENCHMARK(StoringTheProfile)->Unit(benchmark::kMillisecond);

int FinishedHauls()
{
    return static_cast<int>(std::ranges::count_if(ContractManager::Instance()->Contracts(), [](const auto& contract) {
        return contract->IsTransportContract() && contract->IsFinished();
    }));
}

/// Counts the hauls that the time away finished, which should be all of them.
void CatchingUpThirtyDays(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        std::optional<LateGame> game(std::in_place);
        LogicTimeManager::Instance()->OnPause(true);
        game->m_Platform.now += std::chrono::days(30);
        const int before = FinishedHauls();
        state.ResumeTiming();
        LogicTimeManager::Instance()->OnPause(false);
        state.PauseTiming();
        state.counters["hauls_running"] = static_cast<double>(RunningHauls().size());
        state.counters["hauls_finished"] = FinishedHauls() - before;
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(CatchingUpThirtyDays)->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace
