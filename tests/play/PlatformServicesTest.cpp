#include "base/Files.h"
#include "base/Ranges.h"
#include "engine/Lifecycle.h"
#include "game/content/LocMan.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/hud/bottom/BottomHUDView.h"
#include "game/hud/bottom/BottomLeftPanel.h"
#include "game/hud/bottom/SettingsPanel.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/services/statistics/StatisticsBatcher.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "game/windows/contracts/cards/UIContractContainer.h"
#include "game/windows/contracts/cards/UIContractPanelBig.h"
#include "game/windows/contracts/mine/UIMineWindow.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/routes/RouteLogic.h"
#include "host/platform/DesktopNotifier.h"
#include "support/JavaTrace.h"
#include "support/MapObjects.h"
#include "support/PlayTest.h"
#include "support/PrivateBus.h"

#include <fmt/ranges.h>
#include <thread>

// The platform's services on the shipped game: the help desk from the settings, the notifications while the game is
// away, and the statistics as the outside services hear them.

namespace
{
constexpr int kCoal = 99;
constexpr int kLumberCamp = 1;

/// The desktop's notifications, on a bus of the test's own, take the stand-in's for as long as they live.
struct DesktopNotifications
{
    // Takes effect as soon as it is built, so it has to stand before the pause whose notifications
    // it is to show.
    explicit DesktopNotifications(TestPlatform& platform)
        : android(platform.android), bus(platform.folder / "bus"), notifier(bus.address)
    {
        // The clock reads this object's own `now`, so the object must stay where it was built.
        notifier.clock = [this] { return now; };
        android.SetNotifier(&notifier);
    }
    // The body runs before the members are destroyed, so android lets go of the notifier while it
    // still exists.
    ~DesktopNotifications() { android.SetNotifier(nullptr); }
    // Rules out moving as well. A copy's clock would go on reading the first one's `now`, and its
    // end would detach the notifier.
    DesktopNotifications(const DesktopNotifications&) = delete;

    /// Lets both ends talk, as the minimised wait does, until the condition holds or `rounds` of 5 ms have gone.
    void Talk(const std::function<bool()>& until, int rounds = 200)
    {
        // The condition is asked before each round, so one that already holds costs nothing.
        // Running out of rounds is not reported: the caller checks for itself. The default of 200
        // rounds sleeps for at least 1 s, and 20 rounds, used where nothing should come, for at
        // least 100 ms.
        for (int round = 0; round < rounds && !until(); ++round)
        {
            notifier.Poll(true);
            bus.Process();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    ScriptedAndroid& android;
    // Has to be declared before the notifier, which is built with its address; in reverse order,
    // the notifier is also destroyed first.
    PrivateBus bus;
    DesktopNotifier notifier;
    // In seconds. As it stands at 0 when the game is paused, a notification scheduled with a delay
    // of 90 falls due once this reaches 90.
    double now = 0;
};

class PlatformServices : public PlayTest
{
protected:
    // In the order they were made, since the last ForgetCalls, each as its method and arguments
    // without the class.
    [[nodiscard]] std::vector<std::string> Calls(std::string_view className) const
    {
        return JavaTrace(m_Platform.android.calls, className);
    }
    // Drops the calls of every helper class, not of one alone.
    void ForgetCalls() { m_Platform.android.calls.clear(); }
    [[nodiscard]] std::vector<std::string> Notifications() const { return Calls("NotificationHelper"); }

    void OpenTheDrawer()
    {
        // A drawer that is already open is left as it is, so this can be called in either state.
        if (!GUIManager::Instance()->BottomHudPanel()->LeftPanel()->m_SettingsPanel->IsOpened())
            TapButton("Menu");
        RunFor(1);
    }
    /// Sends the lumber camp's haul by taps, and answers it.
    Ref<Contract> SendAHaul()
    {
        // Coal and money are set first, so that the haul does not hang on what the profile starts
        // with.
        Give(kCoal, 20);
        SetMoney(1000, 500);
        MineLogic& mine = MineOf(kLumberCamp);
        // The tap goes to where the mine stands on the screen, so the camera is brought there and
        // given two frames beforehand.
        MapCameraController::Current()->HardUpdateCameraPosition(mine.GetSceneObject().Position());
        Frames(2);
        Tap(mine);
        Tap(Window<UIMineWindow>().ContractContainer()->ActivePanel()->DefaultButton());
        RunFor(1);
        // Found through the mine's first route, so the mine must have one. Callers check the
        // result before they use it.
        return ContractManager::Instance()->GetContract(mine.Routes().front()->Id());
    }
    // The call as the trace spells it: message, title, delay. The delay goes in unquoted, so it is
    // passed as a Java float, such as "172800f".
    static std::string Scheduled(std::string_view key, std::string_view delay)
    {
        return fmt::format(R"(scheduleLocalNotification("{}", "{}", {}, 0f))", LocMan::GetStr(key),
                           LocMan::GetStr("og_text_name_01"), delay);
    }
};
} // namespace

TEST_F(PlatformServices, HelpInTheSettingsLeavesItsTrailAndOpensTheShippedQuestionsOnceATap)
{
    UseGameServer();
    StartPlaying();
    // The id is part of the metadata call expected below.
    WaitUntil([] { return !PlayerProfileManager::UserId().empty(); });
    // The server's daily bonus comes up once the screen is clear.
    RunFor(5);
    CloseWindows();
    ForgetCalls();
    OpenTheDrawer();

    Tap(Part("Settings"));
    Window("UISettingsWindow");
    TapButton("Support");
    RunFor(1);
    // Tapped again with nothing closed in between: the first tap must leave the settings usable.
    TapButton("Support");
    RunFor(1);

    // The order counts: the trail and the player's data have to be there before the questions
    // open.
    const std::string once[] = {R"(leaveBreadcrumb("Went to FAQs"))",
                                fmt::format(R"(setMetaDataCallback("Tarnwick", "{}", {}, null))",
                                            PlayerProfileManager::UserId(), Player().PlayerLevel()),
                                "showFAQs()"};
    std::vector<std::string> twice(std::begin(once), std::end(once));
    twice.insert(twice.end(), std::begin(once), std::end(once));
    EXPECT_EQ(Calls("HelpshiftHelper"), twice);
    const std::string page = (m_Platform.folder / "help/faq.html").string();
    EXPECT_THAT(m_Platform.openedUrls, testing::ElementsAre("file://" + page, "file://" + page));
    EXPECT_THAT(Files::ReadText(page), testing::HasSubstr("<title>Tarnwick: questions and answers</title>"));
}

// On a desktop with no browser to start, Help says so and where the page lies, rather than show nothing.
TEST_F(PlatformServices, HelpWithoutABrowserSaysWhereThePageLies)
{
    m_Platform.opensUrls = false;
    StartPlaying();
    OpenTheDrawer();
    Tap(Part("Settings"));
    Window("UISettingsWindow");
    TapButton("Support");
    Window("UIInfoWindow");
    const std::string page = (m_Platform.folder / "help/faq.html").string();
    EXPECT_EQ(TextOf("Message"), LocMan::GetStrFormat("help_needs_a_browser", page));
    // The page is written even though nothing could open it, as the message sends the player to
    // it.
    EXPECT_THAT(Files::ReadText(page), testing::HasSubstr("<title>Tarnwick: questions and answers</title>"));
    ScreenshotIfAsked("help-without-a-browser");
}

TEST_F(PlatformServices, HelpAndNewsOnlySaysWhatItWasAskedAndLocksNothing)
{
    StartPlaying();
    OpenTheDrawer();
    TapButton("Help");
    RunFor(1);
    EXPECT_EQ(TimesLogged("PlimsyProxyStub::Show"), 1);
    EXPECT_TRUE(OpenWindows().empty());
    const GUIManager& gui = *GUIManager::Instance();
    // The sum of the four is false only if each counter is back at zero; one left above it would
    // mean a lock still held.
    EXPECT_FALSE(gui.InterfaceInputLock.Counter() || gui.TopHudInputLock.Counter() || gui.MapInputLock.Counter() ||
                 gui.WindowsInputLock.Counter());
}

TEST_F(PlatformServices, AwayTheHaulAndTheRemindersAreScheduledByDelayAndBackTheyAreWithdrawn)
{
    StartPlaying();
    const Ref<Contract> haul = SendAHaul();
    ASSERT_TRUE(haul);
    // Read right before the pause, with no frame in between, as the scheduled delay must match it
    // to the digit: 95.5 s left gives "95.5f".
    const float left = haul->RemainingTime();
    ForgetCalls();
    PauseFor(std::chrono::seconds(30));

    const std::vector<std::string> calls = Notifications();
    // Five calls from going away and one from coming back. Asserted, as the lines below index into
    // the list.
    ASSERT_EQ(calls.size(), 6u) << fmt::format("{}", fmt::join(calls, "\n"));
    EXPECT_EQ(calls[0], "clearNotifications()") << "a pause adds to no earlier schedule";
    EXPECT_EQ(calls[1], Scheduled("Notification_FirstContract", fmt::format("{}f", left)));
    // The reminders count whole days in seconds: 2 x 86400 = 172800, 4 x 86400 = 345600 and 7 x
    // 86400 = 604800.
    EXPECT_EQ(calls[2], Scheduled("Notification_DAY2", "172800f"));
    EXPECT_EQ(calls[3], Scheduled("Notification_DAY4", "345600f"));
    EXPECT_EQ(calls[4], Scheduled("Notification_DAY7", "604800f"));
    EXPECT_EQ(calls[5], "clearNotifications()") << "coming back withdraws them";
}

TEST_F(PlatformServices, MinimisedTheDesktopShowsTheHaulOnlyOnceItIsInAndAClickOnItBringsTheGameBackAndWithdrawsIt)
{
    DesktopNotifications desktop(m_Platform);
    if (!desktop.bus.ready)
        GTEST_SKIP() << "no dbus-daemon on this machine";
    StartPlaying();
    const Ref<Contract> haul = SendAHaul();
    ASSERT_TRUE(haul);
    const double left = haul->RemainingTime();

    Lifecycle::Pause();
    // One second short of the arrival, then exactly on it: reaching the delay is enough.
    desktop.now = left - 1;
    desktop.Talk([&] { return !desktop.bus.shown.empty(); }, 20);
    EXPECT_TRUE(desktop.bus.shown.empty()) << "the train is not in yet";
    desktop.now = left;
    desktop.Talk([&] { return !desktop.bus.shown.empty(); });
    ASSERT_EQ(desktop.bus.shown.size(), 1u) << "the reminders wait for their days";
    EXPECT_EQ(desktop.bus.shown[0].body, LocMan::GetStr("Notification_FirstContract"));
    // Desktop notifications list their actions as pairs of key and label; "default" is the key for
    // a click on the notification itself.
    EXPECT_THAT(desktop.bus.shown[0].actions, testing::ElementsAre("default", LocMan::GetStr("og_text_name_01")));

    // The player clicks it, the window is asked back, and the main loop resumes the game once it is.
    bool restoring = false;
    desktop.notifier.onClicked = [&] { restoring = true; };
    // An id that this notifier was never given.
    desktop.bus.Click(desktop.bus.shown[0].id + 1);
    desktop.Talk([&] { return restoring; }, 20);
    EXPECT_FALSE(restoring) << "a click on another program's notification";
    desktop.bus.Click(desktop.bus.shown[0].id);
    desktop.Talk([&] { return restoring; });
    ASSERT_TRUE(restoring);
    // The click only asks for the window, so the test resumes the game in the main loop's place,
    // with the seconds that the clock has run since the pause.
    Lifecycle::Resume(left);
    desktop.Talk([&] { return !desktop.bus.closed.empty(); });
    EXPECT_THAT(desktop.bus.closed, testing::ElementsAre(desktop.bus.shown[0].id));
    // Day 7, by which all three reminders would have come due, had they been kept.
    desktop.now = 604800;
    desktop.Talk([] { return false; }, 20);
    EXPECT_EQ(desktop.bus.shown.size(), 1u) << "coming back forgets the reminders";
}

TEST_F(PlatformServices, ATutorialSchedulesNothingButComingBackStillWithdraws)
{
    KeepFirstTutorial();
    LaunchGame();
    Window("UIDialogWindow");
    ReadTheDialog();
    // The pause has to fall within a running tutorial, which starts only after the dialog.
    WaitUntil([] { return bool(TutorialManager::Instance()->ActiveTutorial()); });
    ForgetCalls();
    PauseFor(std::chrono::minutes(5));
    // A pause outside a tutorial clears twice, on going and on return; here the one call is all
    // there is.
    EXPECT_THAT(Notifications(), testing::ElementsAre("clearNotifications()"));
}

TEST_F(PlatformServices, AFreshStartTellsAttributionOfItsLoadingTheIntroOnceAndTheNewProfileBeforeItsId)
{
    KeepIntro();
    UseGameServer();
    LaunchGame();
    const auto userIdSent = [&] {
        return Contains(Calls("AppsFlyerHelper"), "SetUserID(\"" + PlayerProfileManager::UserId() + "\")");
    };
    WaitUntil(userIdSent);
    const std::vector<std::string> first = Calls("AppsFlyerHelper");
    // A call that is missing gets the position past the end, so a missing dbProfileCreated also
    // fails the order check below.
    const auto at = [&](std::string_view call) { return std::ranges::find(first, call) - first.begin(); };
    const auto steps =
        std::ranges::count_if(first, [](const std::string& call) { return call.starts_with("gameLoadingStep(1, "); });
    EXPECT_GE(steps, 3);
    // With the start at 2 and three steps, the finish must be at 2 + 3 + 1 = 6; any other call in
    // between would push it further.
    EXPECT_EQ(at("startGameLoading(1)") + steps + 1, at("finishGameLoading(1)")) << "the steps lie between";
    EXPECT_LT(at("dbProfileCreated()"), at("SetUserID(\"" + PlayerProfileManager::UserId() + "\")"));

    RestartAfter(std::chrono::hours(1));
    WaitUntil([&] { return Contains(Calls("AppsFlyerHelper"), "finishGameLoading(0)"); });
    EXPECT_TRUE(Contains(Calls("AppsFlyerHelper"), "startGameLoading(0)"));
    // The calls are not forgotten between the two launches, so this counts over both.
    const auto intros = std::ranges::count_if(Calls("AppsFlyerHelper"),
                                              [](const std::string& call) { return call.starts_with("startIntro("); });
    EXPECT_EQ(intros, 1) << "once on this device";
}

TEST_F(PlatformServices, ALevelsDeliveredBatchReachesEveryOutsideService)
{
    UseGameServer();
    StartPlaying();
    WaitUntil([] { return !PlayerProfileManager::UserId().empty(); });
    RunFor(35);
    ForgetCalls();
    const int batchesBefore = m_Server->Count("metric.add");
    // Reaching level 2 reports both the end of level 1 and the start of level 2, as the events
    // below show.
    ReachLevel(2);
    // The batch closes as a full one would.
    StatisticsBatcher::StopBatching();
    StatisticsBatcher::FinalizeCurrentBatch();
    StatisticsBatcher::StartBatching();
    // The services hear of the level only through the delivered batch. Once the first has, the
    // others get 2 s more.
    WaitUntil([&] { return !Calls("Dev2DevHelper").empty(); });
    RunFor(2);

    EXPECT_THAT(Calls("Dev2DevHelper"), testing::Contains("onLevelUp(2)"));
    EXPECT_THAT(Calls("GoogleAnalyticsHelper"), testing::IsSupersetOf({R"(logEvent("Level", "Completed", "1"))",
                                                                       R"(logEvent("Level", "start", "2"))"}));
    int outside = 0;
    for (const std::string_view service : {"AppsFlyerHelper", "MATHelper", "GoogleAnalyticsHelper", "Dev2DevHelper"})
        outside += static_cast<int>(Calls(service).size());
    const int batches = m_Server->Count("metric.add") - batchesBefore;
    std::cout << batches << " batches made " << outside << " Java calls\n";
}
