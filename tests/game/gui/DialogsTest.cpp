/*
 * Opens the game's dialogs and checks them in two ways. The layout cases bring a window up with
 * long or mixed content, tap it into the wanted state if need be and end in CheckLayout. The
 * Dialogs cases start a game, open windows by name or through UiUtility, tap buttons by their
 * names, and then compare the open windows, the money and the notes in m_Calls with what is
 * expected. Windows and animations need frames to come and go, so the steps between a tap and its
 * check often let the game run on.
 */
#include "base/Files.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/common/GameError.h"
#include "game/common/ids/CrateIds.h"
#include "game/content/LocMan.h"
#include "game/content/device/RunOptions.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettingsManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/player/PlayerStartupData.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Spend.h"
#include "game/economy/drops/Drop.h"
#include "game/gui/GUIManager.h"
#include "game/gui/UiUtility.h"
#include "game/gui/dialogs/UIInfoWindowContext.h"
#include "game/gui/dialogs/UIProfileSyncWindowContext.h"
#include "game/gui/rewards/AmountListWindows.h"
#include "game/gui/rewards/UIItemActionWindow.h"
#include "game/gui/rewards/UIPurchaseCompleteWindow.h"
#include "game/gui/rewards/UIPurchaseCompleteWindowExContext.h"
#include "game/gui/screenshots/ScreenshotHandler.h"
#include "game/gui/tooltips/UITooltipWindow.h"
#include "game/gui/windows/PaidAction.h"
#include "game/gui/windows/WindowKit.h"
#include "game/presentation/city/CityScreen.h"
#include "game/presentation/sound/SoundManager.h"
#include "support/LayoutTest.h"
#include "support/TestServer.h"
#include "toolkit/widgets/UIWidget.h"
#include "toolkit/widgets/controls/UICheckbox.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{
using ButtonType = UIInfoWindowExButtonData::ButtonType;
constexpr int kCoal = ResourceIds::kCoal;
constexpr int kPuffin = 14;
constexpr int kGoldenPheasant = 13;
constexpr int kLantern = 10101;
constexpr int kPitForeman = 10301;
constexpr const char* kLongText = "Every engine needs a place in the depot, and yours is full to the rafters. Upgrade "
                                  "the station in one of your cities to make room for another.";

// In order: silver, gold, then items with their amounts. The reward, requirement and scrolling
// tests share it, and the first two spell these numbers out in their expected texts, so a change
// here must be made there too.
const Pay kMixedPay{1200, 5, {{kCoal, 40}, {kLantern, 1}, {kPuffin, 1}}};

class Dialogs : public PlayTest
{
protected:
    void SetUp() override { StartPlaying(); }

    // The action holds the fixture and the bare pointer, not a copy of the text, so pass a string
    // literal and let no action outlive the test.
    Action Noting(const char* what)
    {
        return [this, what] { m_Calls.emplace_back(what); };
    }

    // Notes in the order in which the callbacks ran. Nothing clears them within a test, so each
    // later expectation lists the earlier calls as well.
    std::vector<std::string> m_Calls;
};
} // namespace

WINDOW_LAYOUT(UIActionWindow, UIActionWindowContext{"A newer version", "Update", "", kLongText});
WINDOW_LAYOUT(UIConfirmationWindow, UIActionWindowContext{"Pull it down?", "Yes", "No", kLongText});
WINDOW_LAYOUT(UIInfoWindow, UIInfoWindowContext{381, kLongText, "No room", [] {}, {}, "Show me"});
WINDOW_LAYOUT(UIInfoServiceWindow, UIInfoWindowContext{.m_Message = kLongText});
// Three buttons in one row, the first with the default type and the others gold and red, beneath a
// long text.
WINDOW_LAYOUT(UIInfoWindowEx,
              UIInfoWindowExContext{
                  489, kLongText, {{"Upgrade"}, {"Shop", ButtonType::gold}, {"Later", ButtonType::red}}});
WINDOW_LAYOUT(UITooltipWindow, UITooltipWindow::ContextData{kLongText, 382});
WINDOW_LAYOUT(UISettingsWindow);

// The copy button's caption while it says that it has copied.
TEST_P(LayoutTest, UISettingsWindowCopied)
{
    // Without an id the settings window hides its Copy button, and there would be nothing to tap.
    PlayerProfileManager::SetUserId("4711");
    OpenWindow("UISettingsWindow");
    TapButton("Copy");
    // The caption goes back by itself after a short while, so this makes sure that the layout is
    // checked while the other text still stands.
    EXPECT_EQ(TextOf("Copy/Label"), "Copied!");
    CheckLayout();
}
WINDOW_LAYOUT(UIRestoreProfileWindow);
WINDOW_LAYOUT(UIProfileSyncWindow, UIProfileSyncWindowContext{{"other", 2400, 900, 12, 1700000000}});
WINDOW_LAYOUT(UIPurchaseCompleteWindow,
              UIPurchaseCompleteWindow::ContextData{"Thanks", "All yours.", 9, 5, 30, {{kCoal, 4}}});
WINDOW_LAYOUT(UIRequirementWindow, UIRequirementWindow::Context{kMixedPay});
WINDOW_LAYOUT(UIRewardWindow, RewardWindowData{{Make<ExperienceDrop>(40), Make<ReputationDrop>(3, 0)}});
WINDOW_LAYOUT(UIItemActionWindow,
              UIItemActionWindow::ContextData{FindItem(kPuffin), {300, 2}, "Sell", kLongText, "You get", "Sell it"});

// The quit question of the system, as the desktop puts it in the game's own window.
TEST_P(LayoutTest, UIConfirmationWindowAskingToQuit)
{
    // Must be set before Escape is pressed, or the question goes to the platform and no
    // UIConfirmationWindow comes up.
    m_Platform.questionsInTheGame = true;
    PressEscape();
    Window("UIConfirmationWindow");
    CheckLayout();
}

TEST_P(LayoutTest, UIPurchaseConfirmWindow)
{
    UiUtility::ShowPurchaseConfirmWindow({});
    CheckLayout();
}

TEST_P(LayoutTest, UIInfoInventoryItemWindow)
{
    // The kind of the object picks the window: the lantern leads to the inventory window, the
    // foreman in the next test to the mine admin window.
    UiUtility::ShowObjectInformationWindow(FindItem(kLantern));
    Window("UIInfoInventoryItemWindow");
    CheckLayout();
}

TEST_P(LayoutTest, UIInfoMineAdminWindow)
{
    UiUtility::ShowObjectInformationWindow(FindItem(kPitForeman));
    Window("UIInfoMineAdminWindow");
    CheckLayout();
}

TEST_P(LayoutTest, UIRateGameWindow)
{
    OpenWindow("UIRateGameWindow");
    // The window opens without its Rate button, so a star is chosen before the layout is checked.
    TapButton("Star4");
    CheckLayout();
}

TEST_P(LayoutTest, UIPurchaseCompleteWindowEx)
{
    // The window shows one part of the reward at a time. With no gold in it, silver comes first
    // and a tap on Get moves on to the engine, so both pages can be checked under names of their
    // own.
    OpenWindow("UIPurchaseCompleteWindowEx", UIPurchaseCompleteWindowExContext{{1200, 0, {{kPuffin, 1}}}});
    CheckLayout("silver");
    TapButton("Get");
    CheckLayout("engine");
}

// The second engine's name takes two lines beside the badge that calls it new.
TEST_P(LayoutTest, UILevelUpWindow)
{
    for (const int engine : {15, kGoldenPheasant})
    {
        // The level is taken from the engine itself, so that reaching it unlocks this engine and
        // the NewVehicle part is shown.
        PlayerLevelData level{
            .m_level = FindItem(engine)->PlayerLevel(), .m_rewardGameMoney = 500, .m_rewardRealMoney = 3};
        // Seven stacks besides the silver and the gold are more than the row takes: it is expected
        // to stop at six children.
        level.m_rewardItems.assign(7, {kCoal, 25});
        OpenWindow("UILevelUpWindow", level);
        EXPECT_EQ(Part("Rewards").ChildCount(), 6);
        EXPECT_TRUE(Shows("NewVehicle"));
        const Rect badge = AbsoluteWidgetBounds(Part("NewVehicle/New")).ToRect();
        const Rect name = AbsoluteWidgetBounds(Part("NewVehicle/Vehicle/Name")).ToRect();
        // Compares the bounds on the screen, since badge and name sit under different parents and
        // their local positions can't be set against each other.
        EXPECT_FALSE(badge.Overlaps(name)) << engine;
        CheckLayout(std::to_string(engine));
        // Closed before the next round, so that Part and Shows then look into the window of the
        // second engine.
        CloseWindows();
    }
}

TEST_P(LayoutTest, UIScreenshotWindow)
{
    GUIManager::Instance()->TakeScreenshot();
    Window("UIScreenshotWindow");
    CheckLayout();
}

TEST_F(Dialogs, AQuestionReportsTheWayItWasClosed)
{
    // One context serves both openings, so the same callbacks tell a confirmed question from a
    // cancelled one.
    const UIActionWindowContext question{
        .m_Action = Noting("action"),
        .m_CloseAction = Noting("close"),
        .m_CancelAction = Noting("cancel"),
        .m_DialogCallback = [&](DialogResult result) { m_Calls.emplace_back(EnumName(result)); }};
    OpenWindow("UIConfirmationWindow", question);
    TapButton("Ok");
    Frames(2);
    OpenWindow("UIConfirmationWindow", question);
    PressEscape();
    // The first three notes come from Ok, the last three from Escape. Either way the specific
    // action runs first, then the callback with the result, and the close action last.
    EXPECT_THAT(m_Calls, ElementsAre("action", "Ok", "close", "cancel", "Cancel", "close"));
}

TEST_F(Dialogs, InformationWindowsCloseBeforeTheyAct)
{
    OpenWindow("UIInfoWindow", UIInfoWindowContext{.m_ButtonAction = Noting("act"), .m_CloseAction = Noting("close")});
    TapButton("Action");
    // The reverse of the question above: here the window is closed before its action runs, so an
    // action can open another window without the old one in its way.
    EXPECT_THAT(m_Calls, ElementsAre("close", "act"));

    Frames(2);
    OpenWindow("UIInfoWindow", UIInfoWindowContext{});
    EXPECT_FALSE(Shows("Action"));
    OpenWindow(
        "UIInfoWindowEx",
        UIInfoWindowExContext{.m_Buttons = {{"Idle"}, {"Go", {}, [] { UiUtility::ShowServiceMessage("Gone"); }}}});
    // A button without an action must leave the window open, as the next tap needs a button of the
    // same window.
    TapButton("Buttons/000");
    TapButton("Buttons/001");
    EXPECT_THAT(OpenWindows(), ElementsAre("UIInfoServiceWindow"));
}

TEST_F(Dialogs, ObjectInformationGoesToTheWindowOfItsKind)
{
    // The objects travel as Any, so the choice of window rests on the type held inside and not on
    // the static type at the call.
    const std::pair<Any, const char*> cases[]{
        {FindItem(kPitForeman), "UIInfoMineAdminWindow"},
        {FindItem(CrateIds::kBasicParts), "UICrateInfoWindow"},
        {FindItem(kLantern), "UIInfoInventoryItemWindow"},
    };
    for (const auto& [object, window] : cases)
    {
        UiUtility::ShowObjectInformationWindow(object);
        Window(window);
        CloseWindows();
    }
    // Neither a type that has no window nor an empty Any may open something. The two frames that
    // follow give a wrongly requested window the time to appear.
    UiUtility::ShowObjectInformationWindow(std::string("a note"));
    UiUtility::ShowObjectInformationWindow({});
    Frames(2);
    EXPECT_THAT(OpenWindows(), IsEmpty());
}

TEST_F(Dialogs, ACityIsShownOnceAndItsCallbackRunsAtOnce)
{
    const Ref<CityScreenManager> cities = CityScreenManager::Instance();
    CityLogic& city = *cities->Cities().front()->GetCityLogic();
    int calls = 0;
    UiUtility::OpenCityScreen(city, [&] { ++calls; });
    // Checked before a single frame has run: the callback doesn't wait for the screen, which is
    // only there some time later.
    EXPECT_EQ(calls, 1);
    WaitUntil([&] { return static_cast<bool>(cities->GetCityScreen()); }, 5);

    // Keeps the first screen to compare with. A second request for the same city runs its callback
    // again but must not build a new screen, and the second of running time would let a
    // replacement show up.
    const Ref<CityScreen> shown = cities->GetCityScreen();
    UiUtility::OpenCityScreen(city, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    RunFor(1);
    EXPECT_EQ(cities->GetCityScreen(), shown) << "the city shown already stays";
}

TEST_F(Dialogs, APaidActionAsksForGoldUntilThePlayerTellsItNotTo)
{
    SetMoney(0, 10);
    // The price is what the action checks and asks about, while the spending is left to act. Were
    // Run to take the gold as well, 10 would fall to 2 and not to the 6 expected below.
    const PaidAction purchase{.price = {.m_RealMoney = 4}, .confirmGold = true, .act = [&] {
                                  Tools::Spend({.m_RealMoney = 4}, GameTransactionContextType::bridge, 0);
                                  m_Calls.emplace_back("bought");
                              }};
    UIBaseWindow& shop = OpenWindow("UIRestoreProfileWindow");
    purchase.Run(shop);
    Window("UIPurchaseConfirmWindow");
    // The choice not to be asked again counts even though this purchase is then cancelled.
    TapButton("DontAsk");
    TapButton("Cancel");
    EXPECT_EQ(Gold(), 10);

    purchase.Run(shop);
    // Read straight after Run, with no window to confirm in between, so the purchase went through
    // at once. It also closes the shop, as the empty list of windows below shows.
    EXPECT_EQ(Gold(), 6);
    EXPECT_THAT(m_Calls, ElementsAre("bought"));
    EXPECT_THAT(OpenWindows(), IsEmpty());
}

// The operation's check refuses for its own reasons, which its window answers, and for a lack, which the action shows.
TEST_F(Dialogs, APaidActionShowsALackItselfAndHandsItsOperationsOtherRefusalsOn)
{
    bool allowed = false;
    std::vector<GameErrorCode> refused;
    const Pay price{.m_RealMoney = 4};
    const PaidAction purchase{.price = price,
                              .check =
                                  [&](OptionalOut<GameError> error) {
                                      // While allowed is false, Fail writes InvalidState into the
                                      // error and the money is never looked at. Once it is true,
                                      // only CheckPayWithdraw can refuse.
                                      return (allowed || Fail(error, GameErrorCode::InvalidState)) &&
                                             Tools::CheckPayWithdraw(price, error);
                                  },
                              .refuse = [&](const Ptr<GameError>& error) { refused.push_back(error->Code()); },
                              .act = Noting("bought")};
    UIBaseWindow& shop = OpenWindow("UIRestoreProfileWindow");
    SetMoney(0, 10);
    purchase.Run(shop);
    // There is gold enough here, 10 against a price of 4, so the state alone refuses. The code
    // goes to refuse and the action opens no window of its own.
    EXPECT_THAT(refused, ElementsAre(GameErrorCode::InvalidState));
    EXPECT_THAT(OpenWindows(), ElementsAre("UIRestoreProfileWindow"));

    allowed = true;
    // Now only the money is short: 3 of 4 gold, which gives the "1 more" in the message.
    SetMoney(0, 3);
    purchase.Run(shop);
    Window("UIInfoWindow");
    EXPECT_THAT(TextOf(), HasSubstr("You need 1 more gold."));
    // Still the one entry from the first run: the lack didn't reach refuse. The shop stays open
    // too, unlike after a purchase.
    EXPECT_THAT(refused, ElementsAre(GameErrorCode::InvalidState));
    EXPECT_THAT(m_Calls, IsEmpty());
    EXPECT_TRUE(shop.IsOpen());
}

TEST_F(Dialogs, APaidActionOfAClosedWindowNeitherBuysNorTellsOfALack)
{
    UIBaseWindow& shop = OpenWindow("UIRestoreProfileWindow");
    shop.Close();
    // With 10 gold a wrong run would buy, with 3 it would tell of the lack. Both must stay silent
    // because the shop is already closed.
    for (const int gold : {10, 3})
    {
        SetMoney(0, gold);
        PaidAction{.price = {.m_RealMoney = 4}, .act = Noting("bought")}.Run(shop);
    }
    RunFor(1);
    EXPECT_THAT(m_Calls, IsEmpty());
    EXPECT_THAT(OpenWindows(), IsEmpty());
}

TEST_F(Dialogs, APaidActionDoesNothingOnceItsMoneyOrItsWindowHasGone)
{
    const PaidAction purchase{.price = {.m_RealMoney = 4}, .confirmGold = true, .act = [] { FAIL(); }};
    // Each round takes away one condition while the confirmation is up. First the shop closes and
    // the 10 gold stay, then the shop stays and the gold falls to 3, below the price of 4. Ok is
    // tapped only afterwards, and act fails the test if it is reached.
    for (const bool subjectGoes : {true, false})
    {
        SetMoney(0, 10);
        Event<> subjectChange;
        UIBaseWindow& shop = OpenWindow("UIRestoreProfileWindow");
        // Closes the shop when the event fires and the condition no longer holds, which is the
        // case only in the first round.
        CloseUnless(&shop, [&] { return !subjectGoes; }, subjectChange);
        purchase.Run(shop);
        Window("UIPurchaseConfirmWindow");
        subjectChange();
        EXPECT_EQ(shop.IsOpen(), !subjectGoes);
        SetMoney(0, subjectGoes ? 10 : 3);
        TapButton("Ok");
        CloseWindows();
    }
}

TEST_F(Dialogs, ARewardIsShownPartByPartWhicheverButtonIsTapped)
{
    UiUtility::ShowPurchaseSuccessWindow(kMixedPay);
    Window("UIPurchaseCompleteWindowEx");
    // Gold comes before silver, then the items in the order of the pay. An item that comes singly
    // shows its name without an amount.
    for (const std::string& expected : {std::string("5|Gold"), std::string("1200|Silver"), "40|" + ItemName(kCoal),
                                        ItemName(kLantern), ItemName(kPuffin)})
    {
        EXPECT_EQ(TextOf("Prize"), expected);
        // The length of the text picks the button, so both get used: "5|Gold" has 6 characters and
        // takes Close, "1200|Silver" has 11 and takes Get. Close, too, only moves on to the next
        // part.
        TapButton(expected.size() % 2 ? "Get" : "Close");
    }
    EXPECT_THAT(OpenWindows(), IsEmpty());
}

TEST_F(Dialogs, ALongRewardListScrollsByItsButtons)
{
    OpenWindow("UIPurchaseCompleteWindow", UIPurchaseCompleteWindow::ContextData{"", "", 1, 2, 3, kMixedPay.m_Items});
    const float start = Part("Rewards").Position().x;
    TapButton("Right");
    RunFor(1);
    // A button to the right moves the content to the left, so x has to fall, by more than 150
    // within the second.
    EXPECT_LT(Part("Rewards").Position().x, start - 150);
}

TEST_F(Dialogs, TheRequirementListPopsOutAtAPressAnywhere)
{
    OpenWindow("UIRequirementWindow", UIRequirementWindow::Context{kMixedPay});
    // Amounts only, with gold ahead of silver although the pay names silver first.
    EXPECT_EQ(TextOf("List"), "5|1200|40|1|1");
    Tap({20, 20});
    // Right after the tap the window still counts as open, since it plays its way out first; 0.3
    // seconds later it is gone.
    EXPECT_THAT(OpenWindows(), ElementsAre("UIRequirementWindow"));
    RunFor(0.3f);
    EXPECT_THAT(OpenWindows(), IsEmpty());
}

TEST_F(Dialogs, AnItemActionWindowClosesOnlyWhenItsActionSaysSo)
{
    bool done = false;
    // Only two entries can be shown: the 3 gold and the lanterns. No silver is given, the coal has
    // an amount of 0 and the item with id 0 doesn't exist.
    const Pay reward{0, 3, {{kCoal, 0}, {0, 5}, {kLantern, 2}}};
    OpenWindow("UIItemActionWindow",
               UIItemActionWindow::ContextData{FindItem(kPuffin), reward, "", "", "", "Sell", [&] { return done; }});
    EXPECT_EQ(Part("Rewards").ChildCount(), 2) << "gold and silver, then only items that are there";
    TapButton("Action");
    EXPECT_THAT(OpenWindows(), ElementsAre("UIItemActionWindow"));
    done = true;
    TapButton("Action");
    EXPECT_THAT(OpenWindows(), IsEmpty());

    OpenWindow("UIItemActionWindow", UIItemActionWindow::ContextData{FindItem(kPuffin)});
    EXPECT_FALSE(Shows("Reward"));
    TapButton("Action");
    EXPECT_THAT(OpenWindows(), ElementsAre("UIItemActionWindow")) << "without an action it stays";
}

TEST_F(Dialogs, SettingsGoStraightToTheirOwners)
{
    // Until the server has given the player an id, the window says so and offers nothing to copy.
    PlayerProfileManager::SetUserId("");
    OpenWindow("UISettingsWindow");
    EXPECT_EQ(TextOf("UserId"), LocMan::GetStr("settings_user_id_pending"));
    EXPECT_FALSE(Shows("Copy"));
    CloseWindows();

    PlayerProfileManager::SetUserId("4711");
    OpenWindow("UISettingsWindow");
    EXPECT_EQ(TextOf("UserId"), "4711");
    EXPECT_FALSE(Shows("Network") || Shows("Twitter") || Shows("MicrosoftLive"));
    // Both buttons lie at the same distance from the middle, one to each side.
    EXPECT_FLOAT_EQ(Part("Copy").LocalPosition().x, -Part("Support").LocalPosition().x) << "what is left is centred";
    // The copy button says for a moment that it has copied, and a second tap starts the moment again.
    TapButton("Copy");
    EXPECT_EQ(m_Platform.clipboard, "4711");
    EXPECT_EQ(TextOf("Copy/Label"), LocMan::GetStr("copy_clipboard_done"));
    RunFor(1.5f);
    TapButton("Copy");
    RunFor(1.5f);
    // Three seconds after the first tap but only 1.5 after the second. Had the second tap not
    // started the time afresh, the caption would be back already; one second later it is.
    EXPECT_EQ(TextOf("Copy/Label"), LocMan::GetStr("copy_clipboard_done"));
    RunFor(1);
    EXPECT_EQ(TextOf("Copy/Label"), LocMan::GetStr("copy_clipboard_label"));
    EXPECT_FLOAT_EQ(SoundManager::Instance()->MusicVolume(), 0.1f);
    TapButton("Music/Track");
    // The slider writes to the SoundManager at once, without a button to confirm. The value
    // follows from where the tap lands, hence the tolerance.
    EXPECT_NEAR(SoundManager::Instance()->MusicVolume(), 0.075f, 0.002f);
    TapButton("Messages");
    EXPECT_FALSE(GameSettingsManager::Instance()->ShowMessages());

    TapButton("BiggerInterface");
    Window("UIActionWindow");
    // The change of scale asks first. Escape refuses it, and the tick that the tap had set must be
    // taken back.
    PressEscape();
    Window("UISettingsWindow");
    EXPECT_FALSE(Part("BiggerInterface").GetComponent<UICheckbox>()->IsChecked());

    TapButton("BiggerInterface");
    Window("UIActionWindow");
    TapButton("Ok");
    // Agreeing loads the level anew, so the scale is read only after that.
    WaitForLevel();
    EXPECT_GT(RunOptions::Container().WindowScale.GetValue(), 1);
}

// The message that tells where a saved postcard went, whose folder may be long.
TEST_P(LayoutTest, UIScreenshotWindowSaved)
{
    GUIManager::Instance()->TakeScreenshot();
    Window("UIScreenshotWindow");
    TapButton("Save");
    Window("UIInfoWindow");
    CheckLayout();
}

TEST_F(Dialogs, AScreenshotIsWrittenOnlyWhenThePlayerSavesIt)
{
    ScreenshotTools::SaveScreenshotToGallery().Add(&Game(), Noting("saved"));
    const auto file = m_Platform.folder / "screenshot.jpg";
    // Close has to come first: the check at the start of the Save round then proves that closing
    // wrote no file.
    for (const std::string button : {"Close", "Save"})
    {
        EXPECT_FALSE(std::filesystem::exists(file));
        GUIManager::Instance()->TakeScreenshot();
        Window("UIScreenshotWindow");
        TapButton(button);
        // Either button lets go of the picture held for the window.
        EXPECT_FALSE(GUIManager::Instance()->m_screenshot->m_texture);
    }
    // Reading the file back as a texture shows that it holds a whole picture, where its mere
    // existence would not.
    EXPECT_EQ(Texture::FromFile(Files::Read(file))->Width(), 1600);
    EXPECT_THAT(m_Calls, ElementsAre("saved"));

    // A message says where the copy went.
    const Files::Path gallery = m_Platform.folder / "screenshots";
    EXPECT_TRUE(Files::Exists(gallery / "tarnwick-001.jpg"));
    Window("UIInfoWindow");
    EXPECT_EQ(TextOf("Message"), "Your postcard is saved in " + gallery.string());
}

TEST_F(Dialogs, AProfileCardShowsTheLevelAndNoDateForTheRunningGame)
{
    // One point short of the fourth level leaves the profile at level 3, with the fourth level's
    // threshold as the goal beside it.
    const int fourth = Player().FindPlayerLevelDataForLevel(4)->m_experience;
    OpenWindow("UIProfileSyncWindow", UIProfileSyncWindowContext{{"other", fourth - 1, 0, 0, 1700000000}});
    EXPECT_EQ(TextOf("Server/Level"), "3");
    EXPECT_EQ(TextOf("Server/Experience"), Format("{0}/{1}", fourth - 1, fourth));
    // The time falls late on the 14th in UTC and on the 15th further east. Leaving out the last
    // digit of the day lets the test pass in either time zone.
    EXPECT_THAT(TextOf("Server/Time"), HasSubstr("2023-11-1"));
    EXPECT_EQ(TextOf("Local/Time"), "");
}

// Built on PlayTest and not on Dialogs, whose SetUp would start the game before the server is
// there to answer it.
TEST_F(PlayTest, AGoodRatingGoesToTheServer)
{
    const TestServer server(m_Platform);
    StartPlaying();
    OpenWindow("UIRateGameWindow");
    EXPECT_FALSE(Shows("Rate"));
    TapButton("Star5");
    TapButton("Star5");
    TapButton("Rate");
    WaitUntil([&] { return server.Count("game.save_feedback") > 0; });
    // Two taps on Star5 end in a rating of 4. The pattern allows an optional quote, so the number
    // may be sent as text or as a plain number.
    EXPECT_THAT(server.Requests("game.save_feedback").back().body, testing::ContainsRegex(R"("stars":"?4)"));
    EXPECT_THAT(OpenWindows(), IsEmpty());

    OpenWindow("UIRateGameWindow");
    TapButton("Close");
    // Closing without a rating sends feedback too, with 0 stars. The count must pass 1, or back()
    // would still be the first request.
    WaitUntil([&] { return server.Count("game.save_feedback") > 1; });
    EXPECT_THAT(server.Requests("game.save_feedback").back().body, testing::ContainsRegex(R"("stars":"?0)"));
}
