// The shipped game on a late profile, with every zone open and every route busy. docs/speed.md has the budgets.

#include "base/Files.h"
#include "base/Json.h"
#include "base/Text.h"
#include "engine/Frame.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "game/automation/debug/DebugGui.h"
#include "game/automation/debug/DeveloperComponents.h"
#include "game/city/CityLogic.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/common/ids/CrateIds.h"
#include "game/common/ids/LocationIds.h"
#include "game/common/ids/ResourceIds.h"
#include "game/common/ids/TransportIds.h"
#include "game/content/LocMan.h"
#include "game/content/profiles/CityScreenProfiles.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/player/PlayerStartupData.h"
#include "game/core/rewards/ServerPendingReward.h"
#include "game/core/save/ServicesContainer.h"
#include "game/core/save/StorageController.h"
#include "game/core/time/LogicTimeManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Tools.h"
#include "game/economy/drops/Drop.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/items/CrateItem.h"
#include "game/economy/items/FleetItems.h"
#include "game/fleet/research/ResearchManager.h"
#include "game/fleet/transport/AirTransportLogic.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/gui/UiUtility.h"
#include "game/gui/dialogs/UIActionWindowContext.h"
#include "game/gui/dialogs/UIInfoWindowContext.h"
#include "game/gui/dialogs/UIProfileSyncWindowContext.h"
#include "game/gui/items/inventory/UIInventoryItem.h"
#include "game/gui/rewards/AmountListWindows.h"
#include "game/gui/rewards/UIDailyRewardWindowContext.h"
#include "game/gui/rewards/UIItemActionWindow.h"
#include "game/gui/rewards/UIPurchaseCompleteWindow.h"
#include "game/gui/screenshots/UIScreenshotWindowContext.h"
#include "game/gui/tooltips/UITooltipWindow.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/locations/Location.h"
#include "game/locations/LocationCompletedWindowContext.h"
#include "game/locations/LocationManager.h"
#include "game/locations/ReputationEventManager.h"
#include "game/locations/UILocationStartWindowContext.h"
#include "game/locations/UIReputationRewardWindowContext.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/shop/CrateOpenWindowData.h"
#include "game/shop/UIRewardInfoWindows.h"
#include "game/shop/UIShopWindowContext.h"
#include "game/shop/offers/NewOffer.h"
#include "game/shop/offers/NewOfferManager.h"
#include "game/shop/research/UIResearchInfoWindowContext.h"
#include "game/social/FacebookManager.h"
#include "game/social/FacebookUser.h"
#include "game/social/UICallFriendsWindowContext.h"
#include "game/social/UISelectFriendsWindowContext.h"
#include "game/social/profiles/LocalPlayerProfile.h"
#include "game/windows/city/building/UIBuildingWindowContext.h"
#include "game/windows/city/hall/UIReputationInsufficientWindowContext.h"
#include "game/windows/city/map/UIBridgeRequireWindowContext.h"
#include "game/windows/city/map/UIMapEventResultWindowContext.h"
#include "game/windows/city/map/UIOpenZoneWindowExContext.h"
#include "game/windows/city/map/UIUpgradeRouteWindowContext.h"
#include "game/windows/city/prompts/UIBuildingZoneLevelWindowContext.h"
#include "game/windows/city/prompts/UINewQuarterWindowContext.h"
#include "game/windows/city/prompts/UINewSlotWindowContext.h"
#include "game/windows/city/quarters/UILabQuarterWindowContext.h"
#include "game/windows/city/quarters/UIScienceQuarterWindowContext.h"
#include "game/windows/city/warehouse/UISellContractExcessWindowContext.h"
#include "game/windows/city/warehouse/UIWarehouseFullWindowContext.h"
#include "game/windows/fleet/UIAutohealWindowContext.h"
#include "game/windows/fleet/UICraftWindowContext.h"
#include "game/windows/fleet/UIDismantleWindowContext.h"
#include "game/windows/fleet/UIEngineWindowContext.h"
#include "game/windows/fleet/UIExchangeEngineWindowContext.h"
#include "game/windows/fleet/UINewModificationWindowContext.h"
#include "game/windows/fleet/UINewResearchWindowContext.h"
#include "game/windows/fleet/UIRentWindowContext.h"
#include "game/windows/fleet/UIResearchWindowContext.h"
#include "game/windows/fleet/UITransportUpgradeRewardWindowContext.h"
#include "game/windows/fleet/UITransportWindowContext.h"
#include "game/windows/locations/UIExtraFeeWindowContext.h"
#include "game/windows/locations/results/UICoffeeLocationInfoWindowContext.h"
#include "game/world/bridges/BridgeManager.h"
#include "game/world/buildings/MapBuildingLogic.h"
#include "game/world/buildings/MapBuildingsManager.h"
#include "game/world/events/MapEvent.h"
#include "game/world/events/MapEventsManager.h"
#include "game/world/mines/MineGroupLogic.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"
#include "host/graphics/GameWindow.h"
#include "play/EventMaps.h"
#include "play/RunningContracts.h"
#include "support/LateGame.h"
#include "support/PlayTest.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <concepts>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace
{
constexpr int kPuffin = 14, kLantern = 10101, kPitForeman = 10301, kIronBoltRecipe = 18011, kFirstResearch = 3331;

class LateGame final : public PlayTest
{
public:
    LateGame()
    {
        UseGameServer();
        StartPlaying();
        EventMaps::LeaveOutTheDailyBonus(*m_Server);
        ArrangeLateGame(*this);
        ArrangeLiveLateGame(*this, *m_Server);
    }

    /// The frames end in a draw list, as they do before the graphics driver takes over.
    static void BuildDrawLists()
    {
        Graphics::Install(&Graphics::Device(), &Graphics::Codec(), Graphics::Output::DrawList);
    }

    /// One frame of a tour round the whole map, a circle in 942 frames. Not inlined, so that callgrind can count it
    /// alone (docs/speed.md). Each tour starts at the same place however long the late game took to arrange, a little
    /// short of the circle's eastmost point: its first 300 frames pass the airfield, where the most pictures come into
    /// view, and peak as high as the whole circle does.
    [[gnu::noinline]] void Tour()
    {
        constexpr float kStart = 6.18f;
        const float angle = kStart + static_cast<float>(m_TourFrames++) / 150;
        MapCameraController::Current()->HardUpdateCameraPosition(Vec2(3000, -2300) +
                                                                 Vec2(1500 * std::cos(angle), 1200 * std::sin(angle)));
        Frames();
    }

    /// One frame in the first town, whose view stands still. Not inlined, so that callgrind can count it alone.
    [[gnu::noinline]] void TownFrame() { Frames(); }

    /// The mine's administrator slots log each refresh as an error, by design.
    void ClaimSlotRefreshes() { ExpectError("refresshing. "); }

private:
    void TestBody() override {}

    int m_TourFrames = 0;
};

/// Keeps the disk out of a measurement.
class UnwrittenFiles final : public File
{
    void WriteAllBytes(const Path&, std::string_view) override {}
    void Replace(const Path&, const Path&) override {}
};

/// A train or ship holds its route alone; airships share the airway, which is busy while one of them flies.
bool Busy(const RouteLogic& route)
{
    return route.Occupied() || std::ranges::any_of(TransportManager::Instance()->AirTransport(),
                                                   [&](const auto& airship) { return airship->Route() == &route; });
}

/// Shows that the profile is as late as it claims: zones open of all, routes with a transport of those working, of all
/// routes; the kinds of engine owned of those that a player can own, the offers on sale, the trains held up by map
/// events and the friends.
void CountTheLateGame(benchmark::State& state)
{
    const auto ownable = Filtered(ItemManager::Instance()->GetItems<TransportItem>(),
                                  [](const TransportItem* item) { return !item->m_Leasehold; });
    const auto& engines = TransportManager::Instance()->Engines();
    state.counters["engine_kinds"] = static_cast<double>(ownable.size());
    state.counters["engine_kinds_owned"] = static_cast<double>(std::ranges::count_if(ownable, [&](const auto* item) {
        return std::ranges::any_of(engines, [&](const auto& engine) { return engine->ItemData() == item; });
    }));
    state.counters["offers"] = static_cast<double>(NewOfferManager::Instance()->Offers().size());
    state.counters["held_up"] =
        static_cast<double>(std::ranges::count_if(MapEventsManager::Instance()->ActiveEvents(), &MapEvent::Hold));
    state.counters["friends"] = static_cast<double>(FacebookManager::Instance()->Friends().size());
    const auto& zones = GlobalMapZoneManager::Instance()->Zones();
    const auto& routes = RouteManager::Instance()->Routes();
    state.counters["zones"] = static_cast<double>(zones.size());
    state.counters["routes"] = static_cast<double>(routes.size());
    state.counters["zones_open"] = static_cast<double>(std::ranges::count_if(zones, &GlobalMapZone::Opened));
    state.counters["routes_working"] = static_cast<double>(
        std::ranges::count_if(routes, [](const auto& route) { return route->State() == RouteState::Working; }));
    state.counters["routes_busy"] =
        static_cast<double>(std::ranges::count_if(routes, [](const auto& route) { return Busy(*route); }));
    state.counters["transports"] = static_cast<double>(TransportManager::Instance()->Transport().size() +
                                                       TransportManager::Instance()->AirTransport().size());
}

double ThreadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// A window that the frames are drawn in as the game's are, with its GL programs kept between runs as the game keeps
/// them, but beside the bench, in a folder of its own: a bench writes nothing into the player's cache.
GameWindow::Settings DrawnWindow(ImageSize size, bool offscreen = true)
{
    return {.size = size, .offscreen = offscreen, .programs = Files::ExecutableFolder() / "bench-programs"};
}

/// Makes the window's device what frames draw into, and returns one frame drawn into it: `step`, then presented.
auto DrawingInto(GameWindow& window, std::invocable auto step)
{
    Graphics::Install(&window.Device(), &Graphics::Codec(), Graphics::Output::Device);
    return [&window, step = std::move(step)] {
        window.BeginFrame();
        step();
        window.Present(false);
    };
}

/// A line of /proc/self/status in megabytes, such as "VmRSS" or "VmHWM", the peak since it was last reset.
double ResidentMegabytes(std::string_view line)
{
    std::ifstream status("/proc/self/status");
    for (std::string text; std::getline(status, text);)
        if (text.starts_with(line))
            return std::stod(text.substr(text.find(':') + 1)) / 1024;
    return 0;
}

/// Starts the process's peak resident set anew from what it holds now.
void ResetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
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

/// A frame in a town, with its quarters' name plates and the running contracts over it.
void TownFrameUpToTheDrawList(benchmark::State& state)
{
    LateGame game;
    if (!GameManager::Instance()->ShowCityScreen(Scenes::FindAll<CityMapSprite>().front()))
        return state.SkipWithError("The first town cannot be entered");
    game.RunFor(2);
    LateGame::BuildDrawLists();
    std::vector<double> times;
    for (auto _ : state)
    {
        const double start = ThreadMilliseconds();
        game.TownFrame();
        times.push_back(ThreadMilliseconds() - start);
    }
    std::ranges::sort(times);
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
}
BENCHMARK(TownFrameUpToTheDrawList)->Unit(benchmark::kMillisecond)->Iterations(2000);

/// Draws the tour into the window, one frame an iteration, and counts the frames' wall times. `zoom` is as
/// MapFrameDrawn's `zoomed_out`.
void MeasureTheDrawnTour(benchmark::State& state, GameWindow& window, LateGame& game, int zoom)
{
    MapCameraController& camera = *MapCameraController::Current();
    const float startingZoom = camera.Zoom();
    if (zoom == 1)
        camera.ZoomTo(camera.MaxZoom());
    const auto frame = DrawingInto(window, [&game] { game.Tour(); });
    // With TARNWICK_BENCH_MEMORY=FILE it writes a line for each frame drawn, the first being the one before the tour:
    // how many have been drawn, the resident set in MB, its peak within that frame and the frame's CPU time of the
    // main thread in ms. Each tour adds its lines to the file, so that several in one process follow one another.
    std::ofstream memory;
    if (const char* file = std::getenv("TARNWICK_BENCH_MEMORY"))
        memory.open(file, std::ios::app);
    const auto noteMemory = [&](std::size_t shown, double mainThreadMs) {
        if (!memory.is_open())
            return;
        memory << fmt::format("{} {:.1f} {:.1f} {:.2f}\n", shown, ResidentMegabytes("VmRSS"),
                              ResidentMegabytes("VmHWM"), mainThreadMs);
        ResetPeakMemory();
    };
    noteMemory(0, 0);
    const double first = ThreadMilliseconds();
    frame();
    noteMemory(1, ThreadMilliseconds() - first);
    // With TARNWICK_BENCH_CAPTURES=FOLDER it also writes what the tour shows at a few frames, to compare two trees.
    const char* captures = std::getenv("TARNWICK_BENCH_CAPTURES");
    std::vector<double> times;
    std::vector<double> mainThread;
    for (auto _ : state)
    {
        if (zoom == 2 && times.size() % 40 == 0)
            camera.ZoomTo(times.size() % 80 == 0 ? camera.MaxZoom() : startingZoom);
        const auto start = std::chrono::steady_clock::now();
        const double started = ThreadMilliseconds();
        frame();
        mainThread.push_back(ThreadMilliseconds() - started);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        noteMemory(times.size() + 1, mainThread.back());
        if (const auto shown = times.size(); captures && (shown % 25 == 0 || (shown < 40 && shown % 4 == 0)))
            std::ofstream(fmt::format("{}/{}-{:03}.png", captures, state.range(0), shown), std::ios::binary)
                << TestHost::Capture().EncodePng();
    }
    std::ranges::sort(times);
    state.counters["p50_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    std::ranges::sort(mainThread);
    state.counters["p99_main_ms"] = mainThread[mainThread.size() * 99 / 100];
}

/// The same tours as the game draws them, in an unseen window of 1600 x 900 with whatever GL the machine has: each
/// frame from clearing the window to presenting the picture, when the device has finished it. The CPU time is that of
/// the whole process, software GL's threads included; `p50_ms` and `p99_ms` are the median and the 99th percentile of
/// the frames' wall times. `zoomed_out:2` zooms out as far as it goes and back in every 40 frames, as the camera
/// eases there.
void MapFrameDrawn(benchmark::State& state)
{
    // The game's textures go before the window's GL context.
    GameWindow window(DrawnWindow({1600, 900}));
    LateGame game;
    MeasureTheDrawnTour(state, window, game, static_cast<int>(state.range(0)));
}
BENCHMARK(MapFrameDrawn)
    ->ArgName("zoomed_out")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(300);

/// The tour at the starting zoom, as MapFrameDrawn draws it, under a developers' window or without one: with
/// `developer_window:1` the craft window's ImGui lies over the left third of the map, and ImGui's context is made.
void MapFrameDrawnUnderADeveloperWindow(benchmark::State& state)
{
    GameWindow window(DrawnWindow({1600, 900}));
    LateGame game;
    if (state.range(0) == 1)
        game.OpenWindow("UIDebugCraftWindow");
    MeasureTheDrawnTour(state, window, game, 0);
    state.counters["imgui"] = DebugGui::Exists();
}
BENCHMARK(MapFrameDrawnUnderADeveloperWindow)
    ->ArgName("developer_window")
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

/// A fresh profile as the play tests start it, the first tutorial left out, with only the HUD over the map.
class FreshGame final : public PlayTest
{
public:
    FreshGame()
    {
        StartPlaying();
        QuietenTheMap();
    }

private:
    void TestBody() override {}
};

/// The process's CPU time so far, all its threads, in seconds.
double ProcessSeconds()
{
    std::ifstream stat("/proc/self/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), {});
    // The fields after the command's name, which may hold spaces, start with the state; utime and stime are the
    // 12th and 13th of them.
    std::istringstream fields(all.substr(all.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int index = 0; index < 13 && fields >> field; ++index)
        if (index >= 11)
            ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// The game left alone on the main map in a window of 1280 x 720, at its 30 frames a second, each frame drawn and
/// shown as the game's own loop does: `cores` is the process's CPU time, all its threads, software GL's among them,
/// over 60 s of wall time (`TARNWICK_BENCH_IDLE_SECONDS`) after 5 s to settle, divided by that time; the budget is 0.4.
/// `fresh:1` plays a fresh profile, as the play tests start it, `fresh:0` the late game. The window is that of
/// `DISPLAY`, as under `xvfb-run -s "-screen 0 1280x720x24"`, or unseen without one.
void IdleCost(benchmark::State& state)
{
    const bool seen = std::getenv("DISPLAY") != nullptr;
    GameWindow window(DrawnWindow({1280, 720}, !seen));
    if (seen)
        window.Show();
    std::unique_ptr<PlayTest> game =
        state.range(0) == 1 ? std::unique_ptr<PlayTest>(std::make_unique<FreshGame>()) : std::make_unique<LateGame>();
    const auto frame = DrawingInto(window, [&game] { game->Frames(); });
    const char* asked = std::getenv("TARNWICK_BENCH_IDLE_SECONDS");
    const double seconds = asked ? std::stod(asked) : 60;
    using Clock = std::chrono::steady_clock;
    auto due = Clock::now();
    const auto play = [&](double forSeconds) {
        for (const auto end = Clock::now() + std::chrono::duration<double>(forSeconds); Clock::now() < end;)
        {
            window.PollEvents();
            frame();
            due = std::max(due + std::chrono::microseconds(1'000'000 / 30), Clock::now());
            std::this_thread::sleep_until(due);
        }
    };
    for (auto _ : state)
    {
        play(5);
        const double before = ProcessSeconds();
        const auto start = Clock::now();
        play(seconds);
        state.counters["cores"] =
            (ProcessSeconds() - before) / std::chrono::duration<double>(Clock::now() - start).count();
    }
    if (const char* captures = std::getenv("TARNWICK_BENCH_CAPTURES"))
        std::ofstream(fmt::format("{}/idle-{}.png", captures, state.range(0) == 1 ? "fresh" : "late"), std::ios::binary)
            << window.ReadScreen().EncodePng();
}
BENCHMARK(IdleCost)->ArgName("fresh")->Arg(1)->Arg(0)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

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
        if (contract->IsTransportContract() && contract->State() == ContractState::Executing)
            hauls.emplace_back(contract);
    return hauls;
}

Ptr<Contract> HaulOn(const RouteLogic& route)
{
    return ContractManager::Instance()->GetContract(route.Id());
}

/// A month of daily bonuses on its twelfth day, silver, gold and coal in turn, each week's last day a major one.
Ptr<UIDailyRewardWindowContext> ACalendar()
{
    ServerPendingRewardDailyBonus::Metadata calendar{.CurrentDayNumber = 12};
    for (int day = 1; day <= 30; ++day)
        calendar.DailyRewards.push_back({day, day % 7 == 0,
                                         day % 3 == 0   ? Pay{.m_RealMoney = day}
                                         : day % 3 == 1 ? Pay{.m_GameMoney = 100 * day}
                                                        : Pay{.m_Items = {{ResourceIds::kCoal, day / 2}}}});
    const Pay today = calendar.DailyRewards.at(11).m_Reward;
    return Make<UIDailyRewardWindowContext>(Make<ServerPendingRewardDailyBonus>(1, today, std::move(calendar)));
}

/// The first train engine of a kind that takes modifications, as the depot's first card shows it.
Ref<TransportEngine> ModifiableEngine()
{
    return FindFirst(TransportManager::Instance()->Engines(), [](const Ptr<TransportEngine>& engine) {
        return engine->Type() == TransportType::Train && !engine->ItemData()->m_ModificationItemIds.empty();
    });
}

/// A working mine's contracts, as its window hands them to the train window.
UITransportWindowContext TrainFor(MineLogic& mine)
{
    const Ref<RouteLogic> route = mine.IncomingRoutes().front();
    UITransportWindowContext context{
        .m_UniqueId = route->Id(), .m_Route = route, .m_Mine = &mine, .m_TransportStartReverse = true};
    for (const ContractItem* item : mine.GetAvailableContractsData(route->GetTransportType()))
        context.m_Contracts.push_back(Make<Contract>(ContractData(route, *item, 0, &mine)));
    return context;
}

constexpr int kReopenings = 5;

/// What a late game comes to now and then, for the windows about it: trains held up by events, two hauls home to a
/// warehouse that has no room for their loads, a mine worked out, another sold so that its group offers the next site,
/// a quarter pulled down, which frees its plot, another being upgraded, a map building back on its site, and an engine
/// with its last modification in. The four mines' routes are free then.
struct LaterOn
{
    explicit LaterOn(LateGame& game)
    {
        // First, while the hauls of the late game are young: trains held up anew by events, one for each kind. The
        // first is the event window's, which lets it run out once closed; the result's window, whose closing applies
        // the result and ends the event, takes one of the others for each opening.
        heldUp = HoldUpTrains(game);

        std::vector<Ref<MineLogic>> mines;
        for (const auto& mine : MineManager::Instance()->Mines())
            if (mine->State() == MineState::Working && mine->IncomingRoutes().size() == 1 &&
                MineManager::Instance()->GetMineGroup(mine->GroupId())->Mines().size() > 1 &&
                mine->IncomingRoutes().front()->Occupied() &&
                !FindBy(heldUp, &MapEvent::Route, mine->IncomingRoutes().front()))
                mines.emplace_back(mine);
        const auto bringHome = [&](const MineLogic& mine) {
            const Ptr<Contract> haul = HaulOn(*mine.IncomingRoutes().front());
            haul->FreeSpeedUp();
            game.WaitUntil([&] { return haul->State() == ContractState::WaitingForClose; });
            return haul;
        };
        const auto workOut = [&](MineLogic& mine) {
            bringHome(mine);
            mine.ConsumeResource(mine.ResourceCapacity());
            mine.StartDecaying();
        };

        haulsWithoutRoom = {bringHome(*mines.at(0)), bringHome(*mines.at(1))};
        for (const Ptr<Contract>& haul : haulsWithoutRoom)
            for (const ItemPrice& load : haul->GetFixedReward().m_Items)
                PlayTest::Give(load.m_ItemId, InventoryManager::Instance()->GetSlot(load.m_ItemId)->GetFreeSpace());

        workedOut = mines.at(2);
        workOut(*workedOut);
        MineLogic& sold = *mines.at(3);
        workOut(sold);
        sold.Sell();
        site = FindBy(MineManager::Instance()->GetMineGroup(sold.GroupId())->Mines(), &MineLogic::State,
                      MineState::WaitingForBuilding);

        // In the last city, away from the first one's quarters that the other windows show.
        CityScreenLogic& city = *CityScreenManager::Instance()->Cities().back();
        const auto placed = Filtered(city.Quarters(), &BaseQuarterLogic::IsPlaced);
        BaseQuarterLogic& pulledDown = *FindFirst(placed, &BaseQuarterLogic::Destroyable);
        plot = {.m_CityId = city.GetCityLogic()->Id(),
                .m_BuildingZoneItemId = pulledDown.Profile().m_BuildingZoneItemId};
        city.DestroyQuarter(pulledDown);
        upgrading = FindFirst(placed, [&](const auto& quarter) {
            return quarter != &pulledDown && quarter->IsWorking() && quarter->HasUpgrade();
        });
        upgrading->ForcingStartUpgrading();

        // A map building back on its site, as one that the player has still to build: the late game has built them
        // all, and a built one has no way back. The first that takes the site's state and runs no contract.
        for (const auto& building : MapBuildingsManager::Instance()->Buildings() | std::views::reverse)
            if (!building->ActiveContract())
            {
                Dictionary record;
                building->Store(record);
                record["state"] = static_cast<int>(MapBuildingState::WaitingForBuilding);
                building->Restore(record);
                if (building->State() == MapBuildingState::WaitingForBuilding)
                {
                    unbuilt = building;
                    break;
                }
            }

        // An engine of the depot whose last modification is in, its reward not yet collected.
        topped = *std::ranges::find_if(
            TransportManager::Instance()->Engines() | std::views::reverse,
            [](const Ptr<TransportEngine>& engine) { return !engine->ItemData()->m_ModificationItemIds.empty(); });
        topped->Modification().SetLevel(topped->Modification().MaxLevel());
        game.Frames(2);
        game.CloseWindows();
    }

    std::vector<Ref<MapEvent>> heldUp;
    std::vector<Ptr<Contract>> haulsWithoutRoom;
    Ref<MineLogic> workedOut;
    Ref<MineLogic> site;
    UIBuildingWindowContext plot;
    Ref<BaseQuarterLogic> upgrading;
    Ref<TransportEngine> topped;
    Ref<MapBuildingLogic> unbuilt;
};

Ref<Quest> FirstQuestWhere(const std::function<bool(const Quest&)>& wanted)
{
    return FindFirst(QuestManager::Instance()->Quests(), [&](const auto& quest) { return wanted(*quest); });
}

/// How each window is asked for. Most are asked for by name with a context; `open` stands for the few that the game
/// asks for through a function of its own.
struct WindowCase
{
    const char* name;
    std::function<Any()> context;
    std::function<void()> open;
    std::size_t reopenings = kReopenings;
};

/// An event map that none of the others' windows show: a race.
int ARace()
{
    for (const auto& location : LocationManager::Instance()->Locations())
        if (!Contains(std::array{LocationIds::kMainMap, LocationIds::kChristmas, LocationIds::kAirEvent,
                                 LocationIds::kCoffeeEvent},
                      location->ItemId()))
            return location->ItemId();
    throw std::runtime_error("The game has no race");
}

LocationCompletedWindowContext EventResult(int location, bool won)
{
    return {.m_LocationItemId = location,
            .m_Reward = won ? Pay{.m_GameMoney = 2000, .m_Items = {{CrateIds::kBasicParts, 1}}} : Pay{}};
}

/// The window layouts that the table leaves out, and why.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kNotOpened{{
    {"UIQuestBubbleWindow", "the quest column asks for it itself as a plot quest comes up, and the harness of the play "
                            "tests turns every request for it down, so that no bubble stands over the map"},
    {"UIDebugCraftWindow", "a developers' window"},
    {"UIDebugEngineModWindow", "a developers' window"},
    {"UIDebugResearchWindow", "a developers' window"},
    {"UILocationDebugWindow", "a developers' window"},
    {"UICrateTest", "a developers' window"},
    {"UIOldInventoryWindow", "a developers' window, which nothing in the game opens"},
}};

/// Every window whose layout the game ships but those of kNotOpened, each with what a player of the late game would
/// open it for.
std::vector<WindowCase> WindowCases(const LaterOn* later)
{
    using namespace RunningContracts;
    return {
        // First, while the held-up trains' events are young: once its window has closed, an event runs out at the
        // next tick past its time.
        {"UIMapEventWindow", [=] { return Any(later->heldUp.front()); }},
        {"UIMapEventResultWindow",
         [=, next = std::make_shared<std::size_t>(1)] {
             return Any(UIMapEventResultWindowContext{later->heldUp.at((*next)++), true});
         },
         {},
         kMapEventKinds - 2},
        {"UISettingsWindow"},
        {"UIContractsWindow"},
        {"UIRestoreProfileWindow"},
        {"UIProfileSyncWindow",
         [] {
             // The server's copy of this player, from before the latest levels.
             return Any(
                 UIProfileSyncWindowContext{{"tarnwick-player", PlayerProfileManager::Instance()->Experience() / 2,
                                             PlayTest::Silver() / 2, PlayTest::Gold() / 2, 1'700'000'000}});
         }},
        {"UILabInfoWindow"},
        {"UIAirRepairWindow"},
        {"UIDepoWindow"},
        {"UIMapEventInfoWindow"},
        {"UIActionWindow", [] { return Any(UIActionWindowContext{"A newer version", "Update", "", "Get it now."}); }},
        {"UIConfirmationWindow", [] { return Any(UIActionWindowContext{"Pull it down?", "Yes", "No", "For good."}); }},
        {"UIPurchaseConfirmWindow", {}, [] { UiUtility::ShowPurchaseConfirmWindow({}); }},
        {"UIInfoWindow", [] { return Any(UIInfoWindowContext{.m_Message = "The line to the colliery is open."}); }},
        {"UIInfoServiceWindow", [] { return Any(UIInfoWindowContext{.m_Message = "The server is away."}); }},
        {"UIInfoWindowEx",
         [] {
             return Any(UIInfoWindowExContext{
                 .m_Message = LocMan::GetStr("require_control_center"),
                 .m_Buttons = {{.m_ButtonText = LocMan::GetStr("start_build"), .m_ButtonAction = [] {}}}});
         }},
        {"UIInfoInventoryItemWindow", {}, [] { UiUtility::ShowObjectInformationWindow(FindItem(kLantern)); }},
        {"UIInfoMineAdminWindow", {}, [] { UiUtility::ShowObjectInformationWindow(FindItem(kPitForeman)); }},
        {"UIRateGameWindow"},
        {"UITooltipWindow", [] { return Any(UITooltipWindow::ContextData{"Every engine needs a place.", 382}); }},
        {"UIScreenshotWindow", [] { return Any(UIScreenshotWindowContext{Make<Texture>(TestHost::Capture())}); }},
        {"UIItemActionWindow",
         [] {
             return Any(UIItemActionWindow::ContextData{
                 FindItem(kPuffin), {300, 2}, "Sell", "For silver.", "You get", "Sell"});
         }},
        {"UIPurchaseCompleteWindow",
         [] {
             return Any(
                 UIPurchaseCompleteWindow::ContextData{"Thanks", "All yours.", 9, 5, 30, {{ResourceIds::kCoal, 4}}});
         }},
        {"UIPurchaseCompleteWindowEx", {}, [] { UiUtility::ShowPurchaseSuccessWindow({1200, 0, {{kPuffin, 1}}}); }},
        // Nothing in the game asks for these three yet; they show a real price and a real reward.
        {"UIRequirementWindow", [=] { return Any(UIRequirementWindow::Context{later->upgrading->UpgradePrice()}); }},
        {"UIRewardWindow",
         [] {
             const Ref<Contract> haul = RunningHauls().front();
             return Any(RewardWindowData{Tools::CreateDropFromPay(haul->GetFixedReward(), false,
                                                                  GameTransactionContextType::contract, haul->ID())});
         }},
        {"UIContractRewardWindow",
         [] {
             const Ref<Contract> haul = RunningHauls().front();
             return Any(UIContractRewardWindow::ContractRewardWindowData{
                 haul, Tools::CreateDropFromPay(haul->GetFixedReward(), false, GameTransactionContextType::contract,
                                                haul->ID())});
         }},
        // What a contract's card and a race's reward show at their information buttons.
        {"UIContractInfoWindow", [] { return Any(const_cast<ContractItem*>(RunningHauls().front()->ItemData())); }},
        {"UIRewardInfoWindow",
         [] {
             const Location& race = *LocationManager::Instance()->FindLocation(ARace());
             return Any(race.CurrentLevelParameters()->m_Rewards.front().m_Items);
         }},
        // The news of a research finished, an engine come and an engine's last modification, and that one's reward.
        {"UINewResearchWindow",
         [] {
             return Any(Make<UINewResearchWindowContext>(ResearchManager::Instance()->FindResearch(kFirstResearch)));
         }},
        {"UINewTransportWindow", {}, [] { TransportManager::OpenNewTransportWindow(ModifiableEngine()->ItemData()); }},
        {"UINewModificationWindow",
         [=] {
             const TransportItem* engine = later->topped->ItemData();
             return Any(Make<UINewModificationWindowContext>(
                 engine, FindItem<EngineModificationItem>(engine->m_ModificationItemIds.back())));
         }},
        {"UITransportUpgradeRewardWindow",
         [=] { return Any(Make<UITransportUpgradeRewardWindowContext>(later->topped)); }},
        {"UILevelUpWindow",
         [] {
             PlayerLevelData level{.m_level = FindItem(15)->PlayerLevel(), .m_rewardGameMoney = 500};
             level.m_rewardItems.assign(7, {ResourceIds::kCoal, 25});
             return Any(level);
         }},
        {"UICrateInfoWindow", [] { return Any(FindItem(CrateIds::kBasicParts)); }},
        {"UICrateOpenWindow",
         [] {
             const auto* crate = FindItem<CrateItem>(CrateIds::kBasicParts);
             return Any(CrateOpenWindowData{.crate = crate, .allRewards = {crate->m_rewardItems}});
         }},
        {"UIShopWindow", [] { return Any(UIShopWindowContext{}); }},
        {"UIBuyGoldTrainWindow", [] { return Any(FindItem<TransportItem>(13)); }},
        {"UIGiftTrainWindow", [] { return Any(FindItem<TransportItem>(TransportIds::kYuleStar)); }},
        {"UIExtraFeeWindow",
         [] { return Any(UIExtraFeeWindowContext{{.m_GameMoney = 900, .m_Items = {{ResourceIds::kCoal, 40}}}}); }},
        {"UILocationsWindow"},
        {"UILocationStartWindow",
         [] {
             return Any(UILocationStartWindowContext{
                 LocationManager::Instance()->FindLocation(Location::CHRISTMAS_ITEM_ID), true});
         }},
        // The fitter's chest for less than the shop asks, and the winter offer with all its rewards.
        {"UIOfferWindow",
         [] {
             return Any(NewOffer::Parse(Json::Parse(R"({"id": 31, "money_game": 0, "money_real": 10, "left_time": 3600,
                 "name_key": "offer_31_name", "desc_key": "offer_31_desc", "person_item_id": 3727,
                 "items": {"10202": 1}})")
                                            .AsDictionary()));
         }},
        {"UIOfferWindowSpecial",
         [] {
             return Any(NewOffer::Parse(Json::Parse(R"({"id": 7, "money_game": 0, "money_real": 40, "left_time": 3600,
                 "name_key": "offer_7_name", "desc_key": "offer_7_desc", "person_item_id": 2720, "icon_item_id": 2715,
                 "event_tag": "-50%", "items": {"2715": 1, "99": 300, "702": 200}})")
                                            .AsDictionary()));
         }},
        {"UICommentGameWindow", [] { return Any(2); }},
        {"UIResearchWindow", [] { return Any(UIResearchWindowContext{}); }},
        {"UIResearchInfoWindow",
         [] { return Any(UIResearchInfoWindowContext{ResearchManager::Instance()->FindResearch(kFirstResearch)}); }},
        {"UIDailyRewardWindow", [] { return Any(ACalendar()); }},
        {"UIReputationEventWindow", [] { return Any(FirstCity().GetCityLogic()); }},
        {"UIReputationRewardWindow",
         [] {
             // Pending, or the queue drops the request.
             const auto reward = Make<ServerPendingRewardReputationLeaderboard>(
                 1, Pay{.m_GameMoney = 5000, .m_RealMoney = 25, .m_Items = {{CrateIds::kBasicParts, 1}}},
                 ServerPendingRewardReputationLeaderboard::Metadata{FirstCity().CityItemId(), 1});
             ReputationEventManager::Instance()->RegisterPendingReward(reward);
             return Any(Make<UIReputationRewardWindowContext>(reward));
         }},
        {"UIReputationRevardInfoWindow",
         [] {
             return Any(
                 ReputationEventRevardData{.m_Place = 5, .m_MinLevel = 4, .m_MaxLevel = 10, .m_MoneyGame = 1000});
         }},
        {"UITinyShopWindow",
         {},
         [] {
             Tools::CheckWithdraw({.m_Items = {{ResourceIds::kBricks, PlayTest::Stock(ResourceIds::kBricks) + 12}}});
         }},
        {"UIQuestWindow", [] { return Any(QuestManager::Instance()->ActualQuests().front()); }},
        {"UIQuestFinishWindow",
         [] { return Any(FirstQuestWhere([](const Quest& quest) { return quest.IsClosed(); })); }},
        {"UIDialogWindow",
         [] { return Any(FirstQuestWhere([](const Quest& quest) { return quest.ItemData()->m_IsDialog; })); }},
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
        // The parts: the longest of its lists.
        {"UICraftWindow", [] { return Any(UICraftWindowContext{.m_FocusItemId = kIronBoltRecipe}); }},
        {"UIBuildingWindow", [=] { return Any(later->plot); }},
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
        // The late game has built every bridge: the window tells of the first as it would to a route waiting for it.
        {"UIBridgeRequireWindow",
         [] {
             return Any(UIBridgeRequireWindowContext{LocMan::GetStr("need_build_bridge_info_message"),
                                                     {BridgeManager::Instance()->Bridges().front()}});
         }},
        {"UIMapQuarterUpgradeWindow", [] { return Any(WorkingMapQuarter(kSmithy)); }},
        {"UIRapidCollectionTransportWindow", [] { return Any(StartOrder(WorkingMapQuarter(kHangar))); }},
        {"UIEngineWindow",
         [] {
             auto context = Make<UIEngineWindowContext>(Any(ModifiableEngine()));
             context->m_FocusWindowSection = EngineWindowSection::Modifications;
             return Any(context);
         }},
        {"UIAllModificationWindow", [] { return Any(ModifiableEngine()); }},
        {"UIAutohealWindow", [] { return Any(UIAutohealWindowContext{ModifiableEngine()}); }},
        {"UIDismantleWindow",
         [] {
             return Any(UIDismantleWindowContext{
                 {ModifiableEngine()->ItemData(), {.m_GameMoney = 50, .m_Items = {{kLantern, 2}, {kPitForeman, 1}}}}});
         }},
        {"UIExchangeEngineWindow",
         [] {
             const auto* festive = FindItem<TransportItem>(UIInventoryItem::CHRISTMAS_EXCHANGE_ITEM_ID_CHRIST);
             return Any(UIExchangeEngineWindowContext{ModifiableEngine(), festive, festive->GetUpgradePrice()});
         }},
        {"UICollectionTransportWindow", [] { return Any(WorkingMapQuarter(kHangar)); }},
        {"UIRepairWindow", [] { return Any(TransportManager::Instance()->Engines().front()); }},
        {"UIRepairWindowEX", [] { return Any(TransportManager::Instance()->Wagons().front()); }},
        {"UITransportWindow", [] { return Any(TrainFor(WorkingMine())); }},
        {"UIRentWindow", {}, [] { OfferRent(TrainFor(WorkingMine()).m_Contracts.front(), {}); }},
        {"UIRapidContractWindow", [] { return Any(RunningHauls().front()); }},
        // A tap offers it for a mine whose routes all run hauls, when there are several. Each mine of the shipped map
        // has one route, so two hauls of two mines stand in.
        {"UIRapidMultiContractWindow",
         [] {
             const auto hauls = RunningHauls();
             return Any(std::vector(hauls.begin(), hauls.begin() + 2));
         }},
        {"UIRapidWindow", [=] { return Any(later->upgrading); }},
        {"UISpeedUpBuilding", [=] { return Any(later->upgrading); }},
        {"UIWarehouseFullWindow", [=] { return Any(UIWarehouseFullWindowContext{later->haulsWithoutRoom.front()}); }},
        {"UISellContractExcessWindow", [=] { return Any(UISellContractExcessWindowContext{later->haulsWithoutRoom}); }},
        {"UIMineWindow", [] { return Any(WorkingMine()); }},
        {"UIMineAdminWindow", [] { return Any(WorkingMine()); }},
        {"UIMineUpgradeWindow", [] { return Any(WorkingMine()); }},
        {"UIMineRecoverWindow", [=] { return Any(later->workedOut); }},
        {"UIMineSellWindow", [=] { return Any(later->workedOut); }},
        {"UIMineBuildWindow", [=] { return Any(later->site); }},
        {"UIUpgradeRouteWindow", [] { return Any(UIUpgradeRouteWindowContext{BusyRoute()}); }},
        {"UIRouteDestroyWindow", [] { return Any(BusyRoute()); }},
        {"UIMapBuildingBuildWindow", [=] { return Any(later->unbuilt); }},
        {"UIMapBuildingUpgradeWindow", [] { return Any(MapBuildingsManager::Instance()->Buildings().front()); }},
        {"UIMapBuildingExchangeWindow", [] { return Any(MapBuildingsManager::Instance()->Buildings().front()); }},
        {"UIMapBuildingRapidWindow",
         [] {
             return Any(FindFirst(MapBuildingsManager::Instance()->Buildings(),
                                  [](const auto& building) { return building->ActiveContract() != nullptr; }));
         }},
        {"UIMapBuildingDropWindow",
         [] { return Any(MapBuildingsManager::Instance()->Buildings().front()->GetContractItem()); }},
        {"UIOpenZoneContentWindow", [] { return Any(GlobalMapZoneManager::Instance()->Zones().back()); }},
        {"UIOpenZoneWindowEx",
         [] { return Any(UIOpenZoneWindowExContext{GlobalMapZoneManager::Instance()->Zones().back()}); }},
        {"UIBridgeBuildWindow", [] { return Any(BridgeManager::Instance()->Bridges().front()); }},
        // The player's own profile, as the level's badge opens it, and the friends' windows.
        {"UIPlayerProfileWindow", [] { return Any(Make<LocalPlayerProfile>()); }},
        {"UIGameNoticeWindow"},
        {"UICallFriendsWindow", [] { return Any(UICallFriendsWindowContext{WorkingMine().Id()}); }},
        {"UISelectFriendsWindow",
         [] {
             return Any(UISelectFriendsWindowContext{.m_WindowCaptionText = "Gifts",
                                                     .m_WindowMessageText = "Send a crate of parts.",
                                                     .m_ActionButtonText = "Send",
                                                     .m_FacebookUsers = FacebookManager::Instance()->RegularFriends(),
                                                     .m_Action = [](const std::vector<std::string>&) {}});
         }},
        // The event maps' results, as they come back to the main map, and the harvest's own window.
        {"UILocationVictoryWindow", [] { return Any(EventResult(ARace(), true)); }},
        {"UILocationVictoryWinterWindow", [] { return Any(EventResult(LocationIds::kChristmas, true)); }},
        {"UICoffeeLocationVictoryWindow", [] { return Any(EventResult(LocationIds::kCoffeeEvent, true)); }},
        {"UILocationDefeatWindow", [] { return Any(EventResult(LocationIds::kAirEvent, false)); }},
        {"UICoffeeLocationInfoWindow",
         [] {
             const Location& harvest = *LocationManager::Instance()->FindLocation(LocationIds::kCoffeeEvent);
             return Any(Make<UICoffeeLocationInfoWindowContext>(harvest.Item(), harvest.CurrentLevelParameters(), 0));
         }},
    };
}

/// What one window's later openings took.
struct WindowTimes
{
    std::string name;
    double median = 0;
    double slowest = 0;
};

/// One opening, from the request to the end of the second frame, when the window is made and its lists are filled, in
/// the CPU time of the main thread. Not inlined, so that callgrind can count it alone (docs/speed.md).
[[gnu::noinline]] double TimeOneOpening(LateGame& game, const std::function<void()>& request)
{
    const double start = ThreadMilliseconds();
    request();
    game.Frames(2);
    return ThreadMilliseconds() - start;
}

/// Each window of the table, opened once and then `kReopenings` times more, each time just after the profile is
/// stored, so that no store that a change asked for falls due within the opening. `slowest_median_ms` is the largest of
/// the windows' medians, which a busy machine moves less, and `slowest_ms` the slowest single opening of all. The label
/// names the window of the largest median with its median and slowest opening, then the four next by their medians,
/// and the window of the slowest single opening where that is another. With TARNWICK_BENCH_WINDOW=NAME it opens that
/// window alone, 200 times, for a profiler.
void OpeningEveryWindow(benchmark::State& state)
{
    LateGame game;
    const LaterOn later(game);
    LateGame::BuildDrawLists();
    // The profile's upload, once a minute, would fall in whichever opening its minute ends in, as a store would:
    // `UploadingTheProfile` measures it.
    GameManager::Instance()->GetStorageController()->SetAllowSendProfileFlag(false);
    const char* only = std::getenv("TARNWICK_BENCH_WINDOW");
    // With TARNWICK_BENCH_CAPTURES=FOLDER it also writes what each window's last opening shows, to compare two trees.
    const char* captures = std::getenv("TARNWICK_BENCH_CAPTURES");
    std::vector<WindowTimes> windows;
    std::vector<std::string> failed;
    for (auto _ : state)
        for (WindowCase& each : WindowCases(&later))
        {
            if (only && each.name != std::string_view(only))
                continue;
            if (only && each.reopenings == kReopenings)
                each.reopenings = 200;
            const auto context = [&] { return each.context ? each.context() : Any(); };
            const auto request = [&](const Any& subject) {
                if (each.open)
                    each.open();
                else
                    WindowsManager::Instance()->OpenWindow(each.name, subject);
            };
            request(context());
            game.Window(each.name);
            game.CloseWindows();
            std::vector<double> times;
            for (std::size_t time = 0; time < each.reopenings; ++time)
            {
                const Any subject = context();
                // StoringTheProfile measures the store.
                GameManager::Instance()->StoreImmediate();
                times.push_back(TimeOneOpening(game, [&] { request(subject); }));
                if (const auto shown = game.OpenWindows(); shown != std::vector<std::string>{each.name})
                    failed.push_back(fmt::format("{} ({})", each.name, fmt::join(shown, ", ")));
                if (captures && time + 1 == each.reopenings)
                    std::ofstream(fmt::format("{}/{}.png", captures, each.name), std::ios::binary)
                        << TestHost::Capture().EncodePng();
                game.CloseWindows();
            }
            std::ranges::sort(times);
            windows.push_back({each.name, times[times.size() / 2], times.back()});
        }
    game.ClaimSlotRefreshes();
    if (!failed.empty())
        state.SkipWithError(fmt::format("Shown in place of the window alone: {}", fmt::join(failed, "; ")).c_str());
    if (windows.empty())
        return state.SkipWithError("No window of the table has that name");
    std::ranges::sort(windows, std::greater(), &WindowTimes::median);
    // With TARNWICK_BENCH_TABLE set it prints every window's median and slowest opening, slowest median first.
    if (std::getenv("TARNWICK_BENCH_TABLE"))
        for (const WindowTimes& each : windows)
            fmt::print(stderr, "{:<40} {:6.2f} {:6.2f}\n", each.name, each.median, each.slowest);
    const WindowTimes& slowest = windows.front();
    const WindowTimes& slowestOnce = *std::ranges::max_element(windows, {}, &WindowTimes::slowest);
    state.counters["windows"] = static_cast<double>(windows.size());
    state.counters["slowest_median_ms"] = slowest.median;
    state.counters["slowest_ms"] = slowestOnce.slowest;
    std::string label =
        fmt::format("slowest {}: median {:.2f} ms, slowest {:.2f} ms", slowest.name, slowest.median, slowest.slowest);
    if (windows.size() > 1)
    {
        const auto next =
            windows | std::views::drop(1) | std::views::take(4) | std::views::transform([](const WindowTimes& each) {
                return fmt::format("{} {:.2f} ({:.2f})", each.name, each.median, each.slowest);
            });
        label += fmt::format("; then, median (slowest): {}", fmt::join(next, ", "));
    }
    if (&slowestOnce != &slowest)
        label += fmt::format("; slowest once {}: {:.2f} ms, median {:.2f} ms", slowestOnce.name, slowestOnce.slowest,
                             slowestOnce.median);
    state.SetLabel(label);
}
BENCHMARK(OpeningEveryWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

/// The window layouts that OpeningEveryWindow leaves out, each with why; `unexplained` counts those that are neither
/// in its table nor in kNotOpened, and the label names them first.
void WindowsNotOpened(benchmark::State& state)
{
    const LateGame game;
    std::vector<std::string> missing;
    std::vector<std::string> unexplained;
    int layouts = 0;
    for (auto _ : state)
    {
        const auto cases = WindowCases(nullptr);
        for (const std::string& path : Assets::AllPaths())
        {
            const std::string name = path.substr(path.rfind('/') + 1);
            if (!path.starts_with("prefabs/gui/windows/") || !Assets::Load<UIBaseWindow>(path))
                continue;
            ++layouts;
            const auto named = [&](std::string_view each) { return Text::ToLower(each) == name; };
            if (std::ranges::any_of(cases, [&](const WindowCase& each) { return named(each.name); }))
                continue;
            if (const auto* left = FindFirst(kNotOpened, [&](const auto& each) { return named(each.first); }))
                missing.push_back(fmt::format("{} ({})", left->first, left->second));
            else
                unexplained.push_back(name);
        }
    }
    state.counters["layouts"] = layouts;
    state.counters["left_out"] = static_cast<double>(missing.size() + unexplained.size());
    state.counters["unexplained"] = static_cast<double>(unexplained.size());
    state.SetLabel(
        fmt::format("{}{}{}", fmt::join(unexplained, " "), unexplained.empty() ? "" : "; ", fmt::join(missing, "; ")));
}
BENCHMARK(WindowsNotOpened)->Iterations(1);

/// The frames that show the HUD again after a story's scene has hidden it for three seconds, drawn as `MapFrameDrawn`
/// draws: `shown_again_ms` is the main thread's CPU time of the slowest of the first ten, where a page of the HUD let
/// go of while it was hidden would be decoded again.
void HudShownAgain(benchmark::State& state)
{
    GameWindow window(DrawnWindow({1600, 900}));
    LateGame game;
    const auto frame = DrawingInto(window, [&game] { game.Frames(); });
    for (int shown = 0; shown < 10; ++shown)
        frame();
    double slowest = 0;
    for (auto _ : state)
    {
        WindowsManager::Instance()->OpenWindow(
            "UIDialogWindow", Any(FirstQuestWhere([](const Quest& quest) { return quest.ItemData()->m_IsDialog; })));
        for (int hidden = 0; hidden < 90; ++hidden)
            frame();
        game.CloseWindows();
        for (int shown = 0; shown < 10; ++shown)
        {
            const double started = ThreadMilliseconds();
            frame();
            slowest = std::max(slowest, ThreadMilliseconds() - started);
        }
    }
    state.counters["shown_again_ms"] = slowest;
}
BENCHMARK(HudShownAgain)->Unit(benchmark::kMillisecond)->Iterations(1);

void StoringTheProfile(benchmark::State& state)
{
    const LateGame game;
    ServicesContainer::SetFile(std::make_unique<UnwrittenFiles>());
    for (auto _ : state)
        GameManager::Instance()->StoreImmediate();
    CountTheLateGame(state);
}
BENCHMARK(StoringTheProfile)->Unit(benchmark::kMillisecond);

/// The upload of the profile as last stored, which the game makes once a minute: written out, compressed and handed to
/// the server's queue with the public profile beside it.
void UploadingTheProfile(benchmark::State& state)
{
    const LateGame game;
    ServicesContainer::SetFile(std::make_unique<UnwrittenFiles>());
    StorageController& storage = *GameManager::Instance()->GetStorageController();
    storage.StoreImmediate();
    for (auto _ : state)
        storage.SendProfileToServer(false);
}
BENCHMARK(UploadingTheProfile)->Unit(benchmark::kMillisecond)->Iterations(20);

/// The whole map's picture as CreateGlobalMap takes it on the map's camera in the late game, its file left unwritten:
/// the time, and the process's peak resident memory while it works beside what it held before. Without a window the
/// first frame that it draws makes the device's context too.
void PhotographingTheWholeMap(benchmark::State& state)
{
    LateGame game;
    ServicesContainer::SetFile(std::make_unique<UnwrittenFiles>());
    const double before = ResidentMegabytes("VmRSS");
    ResetPeakMemory();
    for (auto _ : state)
    {
        const Ref<CreateGlobalMap> photographer =
            GameManager::Instance()->MainCamera()->GetSceneObject().AddComponent<CreateGlobalMap>();
        game.WaitUntil([&] { return !photographer; }, 3600);
    }
    state.counters["resident_before_mb"] = before;
    state.counters["peak_mb"] = ResidentMegabytes("VmHWM");
}
BENCHMARK(PhotographingTheWholeMap)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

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
        CountTheLateGame(state);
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
/// The shipped game on its own server, at the coffee harvest's run.
class EventGame final : public PlayTest
{
public:
    EventGame()
    {
        UseGameServer();
        StartPlaying();
        EventMaps::LeaveOutTheDailyBonus(*m_Server);
        EventMaps::ComeBackWhenItRuns(*this, LocationIds::kCoffeeEvent);
    }

    /// The harvest falls in the week after the tests' clock, which the contest logs as an error, by design, once it has
    /// heard from the server.
    void ClaimWeekChange()
    {
        if (Logged("RESET_WEEK"))
            ExpectError("RESET_WEEK");
    }

private:
    void TestBody() override {}
};

/// The coffee harvest's map as a player reaches it, drawn as `MapFrameDrawn` draws, in an unseen window of 1600 x 900:
/// `to_the_map_ms` is the wall time from the tap on the harvest's card on the main map to the end of the first frame
/// drawn on its map, the start window's button tapped between; then 300 frames there, the view standing still under
/// the harvest's panel; `peak_mb` is the largest resident set after them; `home_ms` the wall time from the tap on the
/// victory window's button to the end of the main map's first frame.
void EventMapFrameDrawn(benchmark::State& state)
{
    GameWindow window(DrawnWindow({1600, 900}));
    EventGame game;
    const auto frame = DrawingInto(window, [&game] { game.Frames(); });
    const auto milliseconds = [](std::chrono::steady_clock::duration duration) {
        return std::chrono::duration<double, std::milli>(duration).count();
    };
    const auto tapped = std::chrono::steady_clock::now();
    EventMaps::TapItsCard(game, LocationIds::kCoffeeEvent);
    int frames = 1;
    for (; !EventMaps::IsPlayedOn(LocationIds::kCoffeeEvent); ++frames)
        frame();
    frame();
    state.counters["to_the_map_ms"] = milliseconds(std::chrono::steady_clock::now() - tapped);
    state.counters["to_the_map_frames"] = frames;

    std::vector<double> times;
    std::vector<double> mainThread;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        const double started = ThreadMilliseconds();
        frame();
        mainThread.push_back(ThreadMilliseconds() - started);
        times.push_back(milliseconds(std::chrono::steady_clock::now() - start));
    }
    state.counters["peak_mb"] = ResidentMegabytes("VmHWM");
    std::ranges::sort(times);
    state.counters["p50_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    std::ranges::sort(mainThread);
    state.counters["p99_main_ms"] = mainThread[mainThread.size() * 99 / 100];

    const Location& harvest = *EventMaps::EventMap(LocationIds::kCoffeeEvent);
    PlayTest::Give(harvest.Item()->m_ConditionResourceItemId, harvest.Item()->m_ConditionResourceAmount);
    // Each frame shown, as a player's game shows it: software GL's work for frames that are never shown piles up, and
    // the heap that it grew stays.
    for (int waited = 0; !PlayTest::IsOnTop("UICoffeeLocationVictoryWindow"); ++waited)
    {
        if (waited == 300)
            return state.SkipWithError("The harvest's victory window never came");
        frame();
    }
    for (int shown = 0; shown < 30; ++shown)
        frame();
    game.Window("UICoffeeLocationVictoryWindow");
    const auto home = std::chrono::steady_clock::now();
    game.TapButton("Continue");
    for (frames = 1; !EventMaps::IsPlayedOn(LocationIds::kMainMap); ++frames)
        frame();
    frame();
    state.counters["home_ms"] = milliseconds(std::chrono::steady_clock::now() - home);
    state.counters["home_frames"] = frames;
    state.counters["peak_home_mb"] = ResidentMegabytes("VmHWM");
    game.ClaimWeekChange();
}
BENCHMARK(EventMapFrameDrawn)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(300);

} // namespace
