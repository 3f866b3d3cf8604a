/*
 * Runs a level frame by frame and checks what its root object does over time: which managers it
 * holds, which map switch it carries out, how it limits memory warnings, when it looks for an
 * update, and how named tasks and the rating prompt are scheduled. Each test starts the level,
 * moves the game on with Frames or RunFor, and then looks at windows, logged errors or counters.
 * The last test uses the online fixture because its trigger arrives in a server answer.
 */
#include "game/core/GameManager.h"
#include "game/core/util/AsyncTaskManager.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/locations/LocationManager.h"
#include "game/services/statistics/StatisticsManager.h"
#include "support/GameTest.h"
#include "support/OnlineGameTest.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace
{
constexpr int kEventMap = 3103;
constexpr int kIdleMap = LocationIds::kChristmas;

class SceneRoot : public GameTest
{
protected:
    // A window that is only queued counts too, so a test need not wait until it is on screen.
    [[nodiscard]] static bool Asks(const char* window)
    {
        return WindowsManager::Instance()->IsWindowExistsOrEqueued(window);
    }
};
} // namespace

TEST_F(SceneRoot, ManagersAreRegisteredInTheirOrderAndFoundByTheirExactClass)
{
    // The object gets a name of its own, by which the check further down tells it from a manager
    // the game would have created.
    LevelObject(R"({"name": "Statistics of the level", "components": [{"type": "StatisticsManager"}]})");
    StartLevel();
    std::vector<std::string> names;
    for (const auto& manager : Game().Managers())
        names.push_back(manager->ClassName());
    // ElementsAre compares order and length as well, so adding, moving or removing a manager means
    // changing this list.
    EXPECT_THAT(names, ElementsAre("GlobalMapZoneManager", "InputController", "PlayerProfileManager", "ContractManager",
                                   "TransportManager", "BridgeManager", "InventoryManager", "CityScreenManager",
                                   "WindowsManager", "GUIManager", "DropManager", "MapEventsManager",
                                   "MapBuildingsManager", "MapQuartersManager", "MineManager", "RouteManager",
                                   "QuestManager", "CityReputationManager", "TutorialManager", "RandomManager",
                                   "ServerCommandTransport", "PlimsyManager", "FacebookManager", "FyberManager",
                                   "StatisticsManager", "NotificationManager", "FacebookMineAdminManager",
                                   "DailyRewardManager", "ConnectToSocialManager", "NewOfferManager",
                                   "GameSettingsManager", "QuestsAssistant", "GlobalEventManager", "MessageManager",
                                   "LocationManager", "DeepLinkingManager", "ReputationEventManager", "GiftManager",
                                   "ResourceProductivityManager", "PlayerProfileSyncManager", "GameSessionManager",
                                   "ResearchManager", "LimitedPurchasesManager", "ServerPendingRewardManager",
                                   "GameCenterManager", "GooglePlayServicesManager", "AmazonGameCircleManager",
                                   "MicrosoftLiveManager", "LogicTimeManager"));
    EXPECT_EQ(StatisticsManager::Instance()->GetSceneObject().Name(), "Statistics of the level")
        << "a manager that stands in the level is taken as it is";

    EXPECT_FALSE(Game().GetManager<BaseManager>());
    ExpectError("Cannot find manager type = BaseManager");
}

TEST_F(SceneRoot, OnlyTheLastSwitchOfAFrameIsCarriedOutAndOnlyToAMapThatRuns)
{
    StartLevel();
    const auto root = GameManager::Instance();
    Game().LoadLocation(999);
    Frames();
    ExpectError("Unable to find location");
    Game().LoadLocation(kIdleMap);
    Frames();
    ExpectError("Invalid location state");
    EXPECT_EQ(GameManager::Instance(), root) << "a refused switch leaves the level alone";

    // No frame runs between the two requests, so the second replaces the first. The idle map is
    // still not running, and only the event map started here gets loaded.
    LocationManager::Instance()->FindLocation(kEventMap)->Start(0, 0);
    Game().LoadLocation(kIdleMap);
    Game().LoadLocation(kEventMap);
    WaitForLevel();
    EXPECT_EQ(GameManager::LocationItemId(), kEventMap);
}

TEST_F(SceneRoot, AWarningOfLowMemoryIsHandledOncePerTenSeconds)
{
    StartLevel();
    // Serves only as the owner of the log subscription.
    struct Witness final : Object
    {};
    const auto witness = Make<Witness>();
    int handled = 0;
    Log::Written().Add(witness.Get(), [&](const LogEntry& entry) {
        handled += entry.message == "GameManager RECEIVED LOW MEMORY WARNING!";
    });
    // The warnings come at 0, 5 and 10.5 s. The second falls within ten seconds of the first and
    // is dropped. The third is handled because the wait counts from the last handled warning;
    // counted from the dropped one, only 5.5 s would have passed and the total would be 1.
    for (const float wait : {0.0f, 5.0f, 5.5f})
    {
        RunFor(wait);
        Game().GetSceneObject().SendMessage("ReceivedMemoryWarning", std::string("low"));
    }
    EXPECT_EQ(handled, 2);
}

TEST_F(SceneRoot, AResumeDelaysTheUpdateCheckOnlyWhenItIsDueSoon)
{
    StartLevel();
    RunFor(4); // The first check has found no newer version.
    // From here on a check would ask for the update, so the window shows whether one has run.
    Game().SetServerBundleVersion("99.0.0");
    RunFor(96);
    // About 100 s have run and the next check is some 80 s away, so this resume must not touch it.
    // Moved to 3 s from now, it would open the window during the next 82 s.
    PauseFor(0s);
    RunFor(82);
    EXPECT_FALSE(Asks("UIActionWindow")) << "the check of 180 s after the first was kept";
    // At 182 s the check is due by 184 s at the latest, so this resume puts it off to 185 s. There
    // is still no window at 184.5 s, and there is one at 185.5 s.
    PauseFor(0s);
    RunFor(2.5f);
    EXPECT_FALSE(Asks("UIActionWindow")) << "a resume gives the game 3 s before the check";
    RunFor(1);
    EXPECT_TRUE(Asks("UIActionWindow"));
}

TEST_F(SceneRoot, NamedTasksRunOnePerFrameInTheOrderOfTheirNames)
{
    StartLevel();
    std::vector<std::string> ran;
    // The name is captured by value because the task runs in a later frame, when the parameter is
    // gone.
    const auto task = [&](std::string name) { return [&ran, name] { ran.push_back(name); }; };
    const auto tasks = AsyncTaskManager::Instance();
    tasks->AddTask(task("a"), "first");
    tasks->AddTask(task("b"), "second");
    tasks->AddTask(task("c"), "third");
    // A name already in use has its waiting task replaced, so "a" never runs.
    tasks->AddTask(task("a again"), "first");
    tasks->RemoveTask("third");
    Frames();
    EXPECT_THAT(ran, ElementsAre("a again"));
    // Three frames for the one task left give a replaced or removed task the chance to show up.
    Frames(3);
    EXPECT_THAT(ran, ElementsAre("a again", "b"));
}

TEST_F(OnlineGameTest, AResumeThatAsksForARatingPromptsThePlayerThirtySecondsLater)
{
    StartOnline();
    const auto asks = [] { return WindowsManager::Instance()->IsWindowExistsOrEqueued("UIRateGameWindow"); };
    // Two answers are prepared because each of the two resumes below uses one up.
    for (int resume = 0; resume < 2; ++resume)
        m_Server.AnswerNext("game.resume",
                            R"({"status": 100, "game_parameters": {"show_feedback_window_to_user": 1}})");
    PauseFor(0s);
    WaitForCommands();
    RunFor(15);
    PauseFor(0s); // A second request while armed changes nothing.
    WaitForCommands();
    // This makes 28 s since the first request, and the next step 31 s. Had the second request
    // restarted the wait, only 16 s would have passed by then and no window would show.
    RunFor(13);
    EXPECT_FALSE(asks());
    RunFor(3);
    EXPECT_TRUE(asks());
}
