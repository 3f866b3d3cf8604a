/*
 * Plays a table of quest task kinds through one scenario, then covers special cases in single
 * tests. The fixture's constructor sets up the world, StartWith adds the task under test with its
 * quest and starts the level, and Task() reads the task from the running game. In the scenario a
 * near miss must leave the count at 0, the right event must raise it, and after a restart the
 * count must be what the table says. A row holds its events as functions, which run only once the
 * level is up.
 */
#include "../fleet/FleetTest.h"
#include "game/economy/Tools.h"
#include "game/economy/items/QuestItem.h"
#include "game/fleet/research/Research.h"
#include "game/fleet/research/ResearchManager.h"
#include "game/gui/screenshots/ScreenshotHandler.h"
#include "game/quests/QuestManager.h"
#include "game/quests/QuestTask.h"
#include "game/quests/guide/ActionQueue.h"
#include "game/tutorial/TutorialKit.h"
#include "game/world/buildings/MapBuildingLogic.h"
#include "game/world/events/MapEventsManager.h"
#include "game/world/zones/GlobalMapZone.h"

namespace
{
/// FleetTest's world, with a mine, a railway, a building, a zone and a research still to be had, and one quest.
class QuestTasks : public FleetTest
{
public:
    // The JSON texts of the table spell some of these ids out again, such as 8005 for kNewRailway
    // and 530 for kZone, so a change here has to be made there too.
    static constexpr int kQuest = 900, kTask = 901, kNewMine = 7002, kNewRailway = 8005, kMill = 7400, kZone = 530;

    // One row of the table: the task's kind and JSON fields, two events to play in the order miss,
    // hit, and the counts expected afterwards.
    struct Case
    {
        std::string kind, fields;
        /// Comes close, but must not count.
        std::function<void(QuestTasks&)> miss;
        std::function<void(QuestTasks&)> hit;
        int value = 1;
        // Takes over value unless a row gives its own. The rows that end in 1, 0 are kinds whose
        // count starts again at zero after a restart.
        int valueAfterRestart = value;

        // googletest finds this by argument-dependent lookup, and PrintToStringParamName makes the
        // test's name from it. Each kind must therefore be unique and consist of letters, digits
        // and underscores.
        friend void PrintTo(const Case& own, std::ostream* out) { *out << own.kind; }
    };
    static std::vector<Case> Cases();

protected:
    QuestTasks()
    {
        AddItem<MineItem>(kMineItem, R"("m_resourceItemId": 99, "m_contractIds": [610, 611], "m_upgradeItemId": 501)");
        // The item that the mine turns into through m_upgradeItemId; the BuildMineByItem row waits
        // for exactly this one.
        AddItem<MineItem>(501, R"("m_resourceItemId": 99, "m_itemLevel": 2)");
        AddItem<MapBuildingItem>(510);
        AddItem<AreaItem>(kZone, R"("m_priceGame": 5)");
        AddItem<ResearchItem>(300);
        AddItem<ResearchItem>(301);
        PlaceMine(kNewMine, 2, kMineItem, TileAt(6, 12));
        PlaceRailway(kNewRailway, kTown, kNewMine, TilesAlong(12, 1, 6));
        PlaceBuilding(kMill, 510);
        PlaceZone(kZone);
    }

    /// A second task, which never ends, keeps the quest active.
    void StartWith(const std::string& kind, const std::string& fields)
    {
        // The item's type name is put together from the kind, so "GetItem" adds a GetItemTaskItem.
        AddItem(kind + "TaskItem", kTask, fields);
        AddItem("GetPlayerLevelTaskItem", kTask + 1, R"("m_TargetLevel": 99)");
        // Only 901 and 902 are added here as tasks. The other two ids must not take a place in the
        // quest's list, because Task() expects 901 at index 0.
        AddItem<QuestItem>(kQuest, R"("m_TaskItemIds": [555, 901, 99, 902])");
        StartLevel();
    }
    // Looks the task up at each call, so that after a restart it gives the task of the new game.
    static QuestTask& Task() { return *QuestManager::Instance()->GetQuest(kQuest)->Tasks().at(0); }

    static Ptr<Contract> Haul(int routeId = kRailway, int item = kHaul)
    {
        // The contract is started and left running; a caller that wants it finished calls
        // ForcedClose on the result.
        return Start(ContractData(Route(routeId), Job(item), kTown, Route(routeId).TailNode().As<MineLogic>()));
    }
    void BuildMine()
    {
        Mine(kNewMine).StartBuilding();
        WaitUntil([] { return Mine(kNewMine).IsBuilt(); });
    }

private:
    /// The guide of a task that names the depot's lesson starts it; here the lesson is none but the test's own.
    const ScopedScript m_DepotLesson{TutorialBuilder::NEW_DEPO_TUTORIAL_ID, {}};
};

// googletest calls this while it registers the tests, before there is a fixture or a game. Code
// that touches the game must therefore stay inside the lambdas, which get the running test as
// their argument.
std::vector<QuestTasks::Case> QuestTasks::Cases()
{
    using T = QuestTasks&;
    const auto nothing = [](T) {};
    const auto startMine = [](T) { Mine(kNewMine).StartBuilding(); };
    const auto buildMine = [](T test) { test.BuildMine(); };
    // The mine at the railway's end is built first. The railway itself is only begun, for
    // finishRailway to complete later.
    const auto startRailway = [](T test) {
        test.BuildMine();
        Route(kNewRailway).StartBuilding();
    };
    const auto finishRailway = [](T) { Route(kNewRailway).RapidFinishBuilding(); };
    // The inner lambda captures by value, since route and item are gone by the time it is played.
    // This one leaves the contract running, while run closes it too.
    const auto start = [](int route, int item = kHaul) { return [=](T) { Haul(route, item); }; };
    const auto run = [](int route, int item = kHaul) { return [=](T) { Haul(route, item)->ForcedClose(); }; };
    const auto hurry = [](int item) {
        return [=](T) {
            const auto contract = Haul(kRailway, item);
            contract->FreeRapidCompleteExecution();
            contract->ForcedClose();
        };
    };
    const auto sell = [](int city) {
        return [=](T) { Start(Quarter(kMarketIndex, city), kSilverJob)->ForcedClose(); };
    };
    const auto give = [](int item, int amount = 1) { return [=](T) { Give(item, amount); }; };
    const auto research = [](int id) { return [=](T) { ResearchManager::Instance()->FindResearch(id)->Grant(); }; };
    const auto tutorial = [](int id) {
        return [=](T test) {
            // Static, so that the log outlives this call and the script's lambda can use it
            // without a capture.
            static std::string log;
            const ScopedScript script(id, [](int) { return PhasesOf({Make<LoggedPhase>("only", log, true)}); });
            TutorialManager::Instance()->StartTutorial(id);
            test.WaitUntil([] { return !TutorialManager::Instance()->ActiveTutorial(); });
        };
    };
    // Starts with a comma because it is appended to other fields. With a target of 5 a single hit
    // leaves the task open, so these rows test the counting and not the finish.
    const std::string many = R"(, "m_TargetCount": 5)";
    const std::string group = R"("m_TargetMineGroupId": [1, 77])" + many,
                      haulAtGroup = group + R"(, "m_TargetContractItemId": 610)";

    return {
        {"BuildMapBuildingByItem", R"("m_MapBuildingItemId": 510)", [](T) { Building(kMill).StartBuilding(); },
         [](T) { Building(kMill).CompleteBuilding(); }},
        {"BuildMineByGroup", R"("m_TargetMineGroupId": 2)", startMine, buildMine},
        {"BuildMineByItem", R"("m_TargetMineItemId": 501)", buildMine,
         [](T test) {
             Mine(kMine).StartUpgrading();
             // UpgradeLevel counts upgrades from 0, so the first one gives 1, although the item
             // reached, 501, has m_itemLevel 2.
             test.WaitUntil([] { return Mine(kMine).UpgradeLevel() == 1; });
         }},
        {"BuildQuarterByItemByCity", R"("m_TargetCityId": 31, "m_TargetQuartersItemId": [151])" + many,
         [](T) { Upgrade(Quarter(kMarketIndex, kPort)); }, [](T) { Upgrade(Quarter(kMarketIndex)); }},
        {"BuildRouteById", R"("m_TargetRouteId": 8005)", startRailway, finishRailway},
        {"BuildRouteByMineGroup", R"("m_TargetMineGroupId": 2)" + many, startRailway, finishRailway},

        {"CompleteContractByMineGroupByItem", haulAtGroup, run(kNewRailway), run(kRailway)},
        {"CompleteContractByMineGroup", group, run(kNewRailway), run(kRailway, kVoyage)},
        {"CompleteContractByCity", R"("m_TargetCityItemId": 32, "m_ContractItemIds": [600])" + many, sell(kTown),
         sell(kPort)},
        {"CompleteContracts", R"("m_ContractItemIds": [610])" + many, start(kNewRailway), run(kRailway)},
        {"ExecuteContractByMineGroupByItem", haulAtGroup, start(kNewRailway), run(kRailway)},
        {"ExecuteContractByMineGroup", group, sell(kTown), run(kNewRailway)},
        {"ExecuteContracts", R"("m_ContractItemIds": [610])" + many, run(kRailway, kVoyage), run(kRailway)},
        {"ExecuteContractPassenger", R"("m_CityItemId1": 32, "m_CityItemId2": 31)" + many, run(kRailway),
         run(kMainLine)},
        {"RapidCompleteContractByMineGroupByItem", haulAtGroup, hurry(kVoyage), hurry(kHaul)},
        {"StartFinishContract", R"("m_MineGroupId": 1, "m_RouteObjectIds": [8001, 8005])" + many, run(kNewRailway),
         run(kRailway)},

        {"GetResource", R"("m_TargetResourceItemId": 99)" + many, give(kWood),
         [](T) {
             // Three coal given and one left over from a sell contract make the 4 that the row
             // expects, one short of the target.
             Give(kCoal, 3);
             Contracts().OnSellContractExcess({kCoal, 1});
         },
         4},
        {"GetItem", R"("m_TargetItemId": 200)" + many, give(kExpress), give(kEngine, 2), 2},
        {"GetItemByContracts", R"("m_TargetItemId": 99)" + many, give(kWood), give(kCoal, 3), 3},
        {"GetEngine", R"("m_TransportType": "Water")" + many, give(kEngine), give(kShip)},
        {"InstallEngineModification", R"("m_ModificationId": 220)" + many, give(kEngine),
         [](T) { NewEngine().Modification().Upgrade(); }},

        {"GetMaxCityReputation", R"("m_TargetCityId": 31, "m_TargetCityReputationLevel": 1)",
         [](T) { Town().AddReputation(99); }, [](T) { Town().AddReputation(1); }},
        {"GetPlayerLevel", R"("m_TargetLevel": 3)", [](T) { Player().AddExperience(100); },
         [](T) { Player().AddExperience(100); }},
        {"OpenArea", R"("m_TargetAreaItemId": 530)", nothing, [](T) { Zone(kZone).OpenInstant(); }},
        {"CompleteResearch", R"("m_ResearchId": 300)", research(301), research(300)},
        {"CompleteMapEvent", R"("m_TargetCount": 5)",
         [](T) { MapEventsManager::Instance()->MapEventFinished(nullptr); },
         [](T) { MapEventsManager::Instance()->MapEventProcessed(nullptr); }},
        {"CompleteTutorial", R"("m_TutorialId": 10003)", tutorial(TutorialBuilder::NEW_RESIDENT_QUARTER_TUTORIAL_ID),
         tutorial(TutorialBuilder::NEW_DEPO_TUTORIAL_ID)},
        {"TransportRepair", R"("m_TargetCount": 5)",
         [](T) {
             NewEngine();
             NewEngine().Break();
         },
         [](T) {
             // The last engine is the one that the miss added and broke; without the miss before
             // it there would be nothing to repair here.
             Fleet().Engines().back()->StartRepairing(true);
             Fleet().Engines().back()->RapidFinishRepairing(true);
         },
         1, 0},
        {"MakeScreenshot", R"("m_TargetCount": 5)", nothing, [](T) { ScreenshotTools::SaveScreenshotToGallery()(); }, 1,
         0},
    };
}

// Adds the parameter in a class of its own, so that the plain tests below can use QuestTasks
// without one.
class EveryKind : public QuestTasks, public testing::WithParamInterface<QuestTasks::Case>
{};
} // namespace

TEST_P(EveryKind, CountsItsOwnEventsAndComesBackAfterARestart)
{
    const Case& own = GetParam();
    StartWith(own.kind, own.fields);
    // The guide must cope with each stage of the work, also in a level without an interface.
    Task().ShowGuide();
    own.miss(*this);
    Task().ShowGuide();
    EXPECT_EQ(Task().Value(), 0);
    // The hit builds on what the miss left behind. In the reputation row 99 + 1 points reach the
    // 100 of level 1; in the level row the first 100 experience give level 2 and the next 100
    // level 3.
    own.hit(*this);
    EXPECT_EQ(Task().Value(), own.value);
    // One hit finishes a task with target 1; with a target of 5, even the row that reaches 4 must
    // stay open.
    EXPECT_EQ(Task().IsDone(), Task().TargetValue() == 1);
    RestartAfter();
    EXPECT_EQ(Task().Value(), own.valueAfterRestart);
}
INSTANTIATE_TEST_SUITE_P(QuestTasks, EveryKind, testing::ValuesIn(QuestTasks::Cases()),
                         testing::PrintToStringParamName());

TEST_F(QuestTasks, AnEngineUpgradeIsDoneAtOnce)
{
    StartWith("StartEngineUpgrading", R"("m_TargetCount": 3)");
    // No engine was upgraded, and the target is 3: a task of this kind counts as done from the
    // start.
    EXPECT_TRUE(Task().IsDone());
}

TEST_F(QuestTasks, SpendingShowsWithTheNextAdditionAndPayingHandsOverTheRestOnce)
{
    StartWith("GetItem", R"("m_TargetItemId": 99, "m_TargetCount": 30, "m_fastDeliveryPriceReal": 7)");
    Give(kCoal, 8);
    // Takes 5 of the 8 coal. The task does not follow a withdrawal and still shows 8; the next
    // coal makes it read the stock again, 8 - 5 + 1 = 4.
    Tools::Withdraw({.m_Items = {{kCoal, 5}}}, GameTransactionContextType::Unknown, 0);
    EXPECT_EQ(Task().Value(), 8);
    Give(kCoal, 1);
    EXPECT_EQ(Task().Value(), 4);

    // Hands over the missing 26 coal, which brings the stock to 30, and takes 7 of the 50. The
    // second call finds the task done and must neither give nor charge again.
    Task().RapidComplete();
    Task().RapidComplete();
    EXPECT_TRUE(Task().IsDone());
    EXPECT_EQ(Stock(kCoal), 30);
    EXPECT_EQ(Player().MoneyReal(), 43);
}

TEST_F(QuestTasks, ATaskThatCannotBePaidForStaysOpen)
{
    // The price is one more than the 50 the player has, so the payment fails and must leave both
    // task and money as they were.
    StartWith("MakeScreenshot", R"("m_fastDeliveryPriceReal": 51)");
    Task().RapidComplete();
    EXPECT_FALSE(Task().IsDone());
    EXPECT_EQ(Player().MoneyReal(), 50);
}

TEST_F(QuestTasks, AJourneyBetweenACityAndOneThatTheMapLacksShowsNoGuide)
{
    StartWith("ExecuteContractPassenger", R"("m_CityItemId1": 32, "m_CityItemId2": 3999, "m_TargetCount": 5)");
    Task().ShowGuide();
    // City 3999 is not on the map, so there is no journey to point at, and no queue of guide
    // actions may have been started.
    EXPECT_FALSE(ActionQueue::Live());
}

TEST_F(QuestTasks, AReputationTaskShowsTheCitysReputationAgainstWhatTheAskedLevelHolds)
{
    using Shown = std::pair<int, int>;
    const auto shown = [] { return Shown(Task().ShownProgress().value, Task().ShownProgress().target); };
    StartWith("GetMaxCityReputation", R"("m_TargetCityId": 31, "m_TargetCityReputationLevel": 1)");
    // The handler is registered together with an Object, so the counter sits in one that lives to
    // the end of the test.
    struct Row final : Object
    {
        int redraws = 0;
    };
    const Ptr<Row> row = Make<Row>();
    Task().ValueChanged.Add(row.Get(), [&] { ++row->redraws; });
    EXPECT_EQ(shown(), Shown(0, 100));
    Town().AddReputation(60);
    EXPECT_EQ(shown(), Shown(60, 100));
    EXPECT_EQ(row->redraws, 1) << "its rows redraw as the reputation grows";
    Town().AddReputation(40);
    EXPECT_TRUE(Task().IsDone());
    // The finished task stays at 100 of 100 and does not go on to the city's next level, also
    // after the restart below.
    EXPECT_EQ(shown(), Shown(100, 100));
    RestartAfter();
    EXPECT_EQ(shown(), Shown(100, 100));
}

TEST_F(QuestTasks, AReputationTaskOfAHigherLevelCountsOnlyOnceTheCityIsThere)
{
    StartWith("GetMaxCityReputation", R"("m_TargetCityId": 31, "m_TargetCityReputationLevel": 2)");
    Town().AddReputation(60);
    // The 60 points still belong to the level below. They must not show as progress towards the
    // 200 of level 2, which begins at 0.
    EXPECT_EQ(Task().ShownProgress().value, 0);
    EXPECT_EQ(Task().ShownProgress().target, 200);
}
