/*
 * Plays both ends of the bridge between the game and the support platform: what the game asks
 * lands in the fake Android's call trace, and what Android answers is posted as a Java message or
 * called on the proxy directly. Most tests go online and swap in PlimsyProxyAndroid, which makes
 * its start-up calls at once, so they clear the trace before the part they check. Messages and key
 * presses take effect on later frames, so frames must run before the results are read. Rewards
 * also pass through the scripted server and end up in the player's money, the stock, the reports
 * and the log.
 */
#include "base/Json.h"
#include "engine/platform/Java.h"
#include "game/common/ToolsPlatform.h"
#include "game/content/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/InventorySlot.h"
#include "game/economy/items/ResourceItem.h"
#include "game/gui/GUIManager.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/services/FyberManager.h"
#include "game/services/PlimsyManager.h"
#include "game/tutorial/TutorialReports.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "support/JavaTrace.h"
#include "support/OnlineGameTest.h"

namespace
{
constexpr int kCoal = 99, kWood = 98;

class SupportPlatform : public OnlineGameTest
{
protected:
    // Runs before the test body starts the level, so the two items and the level object are
    // already defined by then.
    SupportPlatform()
    {
        AddItem<ResourceItem>(kCoal);
        AddItem<ResourceItem>(kWood);
        LevelObject(R"({"components": [{"type": "StatisticsBatcherBehaviour"}]})");
    }

    static PlimsyManager& Platform() { return *PlimsyManager::Instance(); }
    /// What the platform's Java object was asked, but for the push token that every signed command takes along.
    [[nodiscard]] std::vector<std::string> Calls() const
    {
        std::vector<std::string> calls = JavaTrace(m_Platform.android.calls, "plimsy.PlimsyManager");
        // The fetch of the Java singleton is dropped as well, because it appears only while the
        // proxy does not hold the object yet. The last test, which is about those fetches, reads
        // the unfiltered trace instead.
        std::erase_if(calls, [](const std::string& call) { return call == "Instance()" || call == "getPushToken()"; });
        return calls;
    }
    // Empties the whole trace, entries of other Java classes included.
    void ForgetCalls() { m_Platform.android.calls.clear(); }
    /// As the Android side tells it, a frame later.
    void Send(const char* message, std::string text = {})
    {
        Java::PostMessage(std::string(PlimsyManager::kBridgeObjectName), message, std::move(text));
        Frames(2);
    }
    [[nodiscard]] static int Stock(int itemId) { return InventoryManager::Instance()->GetSlot(itemId)->Amount(); }
    // True as soon as one of the four locks is held, so a false result proves that none is left
    // over.
    [[nodiscard]] static bool InputLocked()
    {
        const GUIManager& gui = *GUIManager::Instance();
        return gui.InterfaceInputLock.Active() || gui.TopHudInputLock.Active() || gui.MapInputLock.Active() ||
               gui.WindowsInputLock.Active();
    }
};
} // namespace

TEST_F(SupportPlatform, APlayerWithoutAnIdIsStartedOnceTheServerGivesHimOne)
{
    // StartLevel instead of StartOnline keeps the moment before the server has given an id; the
    // assertion below guards that premise.
    StartLevel();
    ASSERT_TRUE(PlayerProfileManager::UserId().empty());
    Platform().InstallProxy<PlimsyProxyAndroid>();
    EXPECT_TRUE(Calls().empty());
    WaitUntil(PlayerProfileManager::HasCredentials);
    WaitForCommands();
    const std::string id = PlayerProfileManager::UserId();
    EXPECT_THAT(Calls(), testing::ElementsAre("start()", "setPlayerLevel(1)", fmt::format(R"(setSupportID("{}"))", id),
                                              "enableNotifications(true)"));
    ForgetCalls();
    // The start-up calls reported level 1. 100 experience is enough for level 2, and the change
    // sends the level alone, without repeating the rest of the start-up.
    Player().AddExperience(100);
    Frames(2);
    EXPECT_THAT(Calls(), testing::ElementsAre("setPlayerLevel(2)"));
}

TEST_F(SupportPlatform, MessagesAreSwitchedOnlyWhenTheWindowsTutorialsAndOfferWallTogetherChange)
{
    StartOnline();
    Platform().InstallProxy<PlimsyProxyAndroid>();
    ForgetCalls();
    TutorialManager& tutorials = *TutorialManager::Instance();
    WindowsManager& windows = *WindowsManager::Instance();
    // Six notices make four calls. The tutorial switches messages off; the window opening and
    // closing changes nothing, since the tutorial still runs; its end switches them on. The offer
    // wall then does one more off and on, even though it ends as aborted.
    tutorials.TutorialStarted(nullptr);
    windows.OnWindowCreate(nullptr);
    windows.OnLastWindowDestroy(nullptr);
    tutorials.TutorialCompleted(nullptr);
    FyberManager::Instance()->OfferStarted();
    FyberManager::Instance()->OfferFinished(FyberStartOffersResult::Aborted);
    EXPECT_THAT(Calls(), testing::ElementsAre("enableNotifications(false)", "enableNotifications(true)",
                                              "enableNotifications(false)", "enableNotifications(true)"));
}

TEST_F(SupportPlatform, ItsWindowLocksTheGameOnceAndTheBackKeyOnlyClosesIt)
{
    StartOnline();
    Platform().InstallProxy<PlimsyProxyAndroid>();
    ForgetCalls();
    Platform().ShowWindow();
    Send("ShowCallback");
    Send("ShowCallback");
    EXPECT_TRUE(Platform().WindowVisible());
    // The second ShowCallback must not count: with the lock at 2, one release would leave the map
    // locked after the window has gone.
    EXPECT_EQ(GUIManager::Instance()->MapInputLock.Counter(), 1);
    PressEscape();
    Frames(2);
    EXPECT_THAT(Calls(), testing::ElementsAre("showPlimsy()", "hidePlimsy()"));
    EXPECT_TRUE(WindowsManager::Instance()->TopWindowQueue().empty()) << "no question to quit";
    // Pressing back only asked Java to hide the window. The fake Java does not answer by itself,
    // so the test posts the callback, twice again, to show that a repeated one does no harm to the
    // locks.
    Send("HideCallback");
    Send("HideCallback");
    EXPECT_FALSE(Platform().WindowVisible() || InputLocked());
}

TEST_F(SupportPlatform, ARewardOfGoldAndTwoItemsIsDepositedAnsweredTrueAndItsKeyIsNeverLogged)
{
    StartOnline();
    // Extra logging is on while the key is searched for in the log, so its absence says more. The
    // cast is needed because the configuration is handed out as const.
    const_cast<GameConfig&>(Game().Configuration()).LogExtraInfo = true;
    Platform().InstallProxy<PlimsyProxyAndroid>();
    KeepReportsInOneBatch();
    ForgetCalls();
    const int gold = Player().MoneyReal();
    const int silver = Player().MoneyGame();
    // Queued before the message is posted, because handling the message is what sends
    // game.qfc_reward.
    m_Server.AnswerNext(
        "game.qfc_reward",
        fmt::format(R"({{"status": 100, "money_game": 0, "money_real": 5, "items": {{"{}": 2, "{}": 3}}}})", kCoal,
                    kWood));
    Send("RequestServerForRewardCallback", R"({"data": {"promo": 7}, "request_id": "r-1", "key": "k-4f1c0de"})");
    WaitForCommands();

    EXPECT_EQ(Player().MoneyReal(), gold + 5);
    EXPECT_EQ(Player().MoneyGame(), silver);
    EXPECT_EQ(Stock(kCoal), 2);
    EXPECT_EQ(Stock(kWood), 3);
    // The request id goes back with the verdict, which is the text "true" and not a boolean.
    EXPECT_THAT(Calls(), testing::ElementsAre(R"(notifyRewardResult("r-1", "true"))"));
    const auto deposits = ReportsOf<GameTransactionReport>();
    // 5 gold, 2 of kCoal and 3 of kWood make one report each, which gives 3; the 0 silver adds
    // none.
    EXPECT_EQ(std::ranges::count_if(
                  deposits,
                  [](const GameTransactionReport& report) { return report.IsIncome && report.ContextTypeCode == 18; }),
              3);
    EXPECT_EQ(TimesLogged("k-4f1c0de"), 0);
    EXPECT_TRUE(Logged(R"("request_id":"r-1")")) << "the rest of the message is logged";
    // The platform's rewards are logged at the error level, as they always were.
    ExpectError("PlimsyManager::OnResourceReceived type=GOLD amount=5");
    ExpectError("PlimsyManager::OnItemReceived id=");
}

TEST_F(SupportPlatform, ARefusedFailedMalformedOrRepeatedRewardGivesNothing)
{
    StartOnline();
    Platform().InstallProxy<PlimsyProxyAndroid>();
    ForgetCalls();
    const int gold = Player().MoneyReal();
    // The answer carries 5 gold, but its status is not 100, so the gold must be ignored and Java
    // is told "false".
    m_Server.AnswerNext("game.qfc_reward", R"({"status": 111, "money_real": 5})");
    Send("RequestServerForRewardCallback", R"({"data": {}, "request_id": "r-1", "key": "k"})");
    WaitForCommands();
    // First r-1 again, which counts as used although it was refused, then a message without data,
    // one with a numeric id, one that is no Json and an empty one. Each costs one log line, five
    // together, and none is answered to Java.
    for (const char* message :
         {R"({"data": {}, "request_id": "r-1", "key": "k"})", R"({"request_id": "r-2", "key": "k"})",
          R"({"data": {}, "request_id": 3, "key": "k"})", "no json", ""})
        Send("RequestServerForRewardCallback", message);
    WaitForCommands();
    EXPECT_EQ(Player().MoneyReal(), gold);
    EXPECT_THAT(Calls(), testing::ElementsAre(R"(notifyRewardResult("r-1", "false"))"));
    EXPECT_EQ(TimesLogged("PlimsyProxyMobile: "), 5);
}

TEST_F(SupportPlatform, WhatTheManagerIsGivenIsDepositedByItsUpperCaseKind)
{
    StartOnline();
    PlimsyProxyAndroid& bridge = Platform().InstallProxy<PlimsyProxyAndroid>();
    const int gold = Player().MoneyReal();
    const int silver = Player().MoneyGame();
    // Called on the proxy itself, so no frames are needed. Lower-case "silver" is deposited, while
    // an unknown kind, an amount of 0 and a negative amount leave money and stock as they were.
    bridge.ResourceReceived("silver", 40);
    bridge.ResourceReceived("wood", 40);
    bridge.ResourceReceived("GOLD", 0);
    bridge.ItemReceived(kCoal, -1);
    EXPECT_EQ(Player().MoneyGame(), silver + 40);
    EXPECT_EQ(Player().MoneyReal(), gold);
    EXPECT_EQ(Stock(kCoal), 0);
    ExpectError("PlimsyManager::On");
}

TEST_F(SupportPlatform, TheStubOnlySaysWhatItIsAskedAndTheDesktopHasNoPushToken)
{
    // No proxy is installed here, so the manager works with its stub, which writes requests to the
    // log and leaves the Java trace empty.
    StartOnline();
    Platform().ShowWindow();
    Platform().HideWindow();
    EXPECT_FALSE(Platform().Available());
    EXPECT_TRUE(Logged("PlimsyProxyStub::Initialize"));
    EXPECT_TRUE(Logged("PlimsyProxyStub::SetPlayerSupportId supportId=" + PlayerProfileManager::UserId()));
    EXPECT_TRUE(Logged("PlimsyProxyStub::Show"));
    EXPECT_TRUE(Logged("PlimsyProxyStub::Hide"));
    EXPECT_TRUE(Logged("PlimsyProxyStub::SetMessagesEnabled enabled=True"));
    EXPECT_EQ(Tools::GetDevicePushToken(), std::nullopt);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(SupportPlatform, ATypedKeyReachesThePlatformsViewDownAndUpWithShiftWhereItNeedsIt)
{
    StartOnline();
    Platform().InstallProxy<PlimsyProxyAndroid>();
    const std::string keys = "android.view.KeyEvent";
    // These values come back in the events checked at the end: 29 as the key code, 1 as the shift
    // state and 1 as the action of the key going up.
    m_Platform.android.Define(keys, "KEYCODE_A", 29);
    m_Platform.android.Define(keys, "META_SHIFT_ON", 1);
    m_Platform.android.Define(keys, "ACTION_UP", 1);
    Type("é");
    Type("A");
    Frames(2);
    ExpectError("plimsyView is null");

    // From here on Java has a view to hand out, so the next typed key can be delivered instead of
    // ending in the error above.
    m_Platform.android.DefineMethod(std::string(PlimsyProxyAndroid::kClassName), "getPlimsyView", {},
                                    [](const JavaCall&) { return JavaValue(JavaObject("android.view.View")); });
    ForgetCalls();
    Type("A");
    Frames(2);
    std::vector<std::string> events = JavaTrace(m_Platform.android.calls, "KeyEvent");
    std::erase_if(events, [](const std::string& call) { return !call.starts_with("<init>"); });
    // The third argument is the action, 0 for down and 1 for up; the fourth is the key code and
    // the sixth the shift state, set because the letter is a capital.
    EXPECT_THAT(events, testing::ElementsAre("<init>(0L, 0L, 0, 29, 0, 1, 0, 0)", "<init>(0L, 0L, 1, 29, 0, 1, 0, 0)"));
    EXPECT_THAT(
        JavaTrace(m_Platform.android.calls, "android.view.View"),
        testing::ElementsAre("dispatchKeyEvent(android.view.KeyEvent)", "dispatchKeyEvent(android.view.KeyEvent)"));
}

TEST_F(SupportPlatform, AJavaObjectThatCannotBeHadIsAskedForAgainAtTheNextCall)
{
    StartOnline();
    const std::string platform(PlimsyProxyAndroid::kClassName);
    m_Platform.android.Throw(platform, "Instance");
    ForgetCalls();
    Platform().InstallProxy<PlimsyProxyAndroid>();
    Platform().ShowWindow();
    EXPECT_EQ(Tools::GetDevicePushToken(), std::nullopt);
    // Counted on the raw trace, since Calls() removes Instance().
    EXPECT_EQ(std::ranges::count(JavaTrace(m_Platform.android.calls, "plimsy.PlimsyManager"), "Instance()"), 6)
        << "start, the level, the support id, the messages, the window and the token each ask";
    ExpectError("Instance failed");
    m_Platform.android.DefineStatic(platform, "Instance", {},
                                    [](const JavaCall& call) { return JavaValue(JavaObject(call.className)); });
    ForgetCalls();
    // Once the fetch succeeds the object is kept: Instance() comes before showPlimsy() but not
    // again before hidePlimsy().
    Platform().ShowWindow();
    Platform().HideWindow();
    EXPECT_THAT(JavaTrace(m_Platform.android.calls, "plimsy.PlimsyManager"),
                testing::ElementsAre("Instance()", "showPlimsy()", "hidePlimsy()"));
}
