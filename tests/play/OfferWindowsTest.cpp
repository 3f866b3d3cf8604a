#include "base/Ranges.h"
#include "engine/assets/ValueAsset.h"
#include "game/common/ids/LocationIds.h"
#include "game/core/GameManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/items/UIResourceItem.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/shields/UIHUDShieldPanel.h"
#include "game/hud/shields/UIHUDShieldView.h"
#include "game/shop/offers/NewOffer.h"
#include "game/shop/offers/NewOfferManager.h"
#include "game/shop/offers/UIOfferWindows.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "play/EventMaps.h"
#include "play/ShippedOffers.h"
#include "server/Commands.h"
#include "server/LocalServer.h"
#include "support/LayoutTest.h"
#include "toolkit/widgets/UISprite.h"

#include <fmt/ranges.h>

namespace
{
using namespace std::chrono_literals;

/// The first noon after the time on a day on which the server sells the offers of that turn of its cycle.
DateTime NoonOfTurn(int turn, DateTime after)
{
    const int days = static_cast<int>(ValueAsset::Load(LocalServer::kTablesPath)["offer_days"].AsInteger());
    DateTime noon = std::chrono::floor<std::chrono::days>(after) + 12h;
    while (noon <= after || std::chrono::floor<std::chrono::days>(noon).time_since_epoch().count() % days != turn)
        noon += 24h;
    return noon;
}

std::vector<int> ListedIds()
{
    std::vector<int> ids;
    for (const Ptr<NewOffer>& offer : NewOfferManager::Instance()->Offers())
        ids.push_back(offer->Id());
    return ids;
}

class OfferWindowsTest : public PlayTest
{
protected:
    /// Open or waiting to open.
    [[nodiscard]] static bool ShowsAnOffer()
    {
        const WindowsManager& windows = *WindowsManager::Instance();
        return windows.IsWindowExistsOrEqueued("UIOfferWindow") ||
               windows.IsWindowExistsOrEqueued("UIOfferWindowSpecial");
    }

    /// Plays a game up to the level and launches it again on a day of that turn, at noon or the given time after it,
    /// as a player who has come so far. Returns once the launch's first list has come.
    void PlayOnTurn(int turn, int level = 14, std::chrono::seconds afterNoon = {})
    {
        UseGameServer();
        StartPlaying();
        EventMaps::LeaveOutTheDailyBonus(*m_Server);
        ReachLevel(level);
        const int requests = m_Server->Count("game.store_events");
        RestartAfter(NoonOfTurn(turn, m_Platform.now) + afterNoon - m_Platform.now);
        WaitUntil([&] { return m_Server->Count("game.store_events") > requests; });
        Frames(2);
    }
    /// PlayOnTurn(), with the window of the first list closed.
    void PlayOnTurnWithTheOfferAside(int turn)
    {
        PlayOnTurn(turn);
        Window();
        CloseWindows();
        RunFor(1);
    }

    static Ref<NewOffer> Listed(int id)
    {
        for (const Ptr<NewOffer>& offer : NewOfferManager::Instance()->Offers())
            if (offer->Id() == id)
                return offer;
        return nullptr;
    }
    [[nodiscard]] static Ref<UIHUDShieldView> ShieldOf(int id)
    {
        const Ref<NewOffer> offer = Listed(id);
        return offer ? UIHUDShieldPanel::Current()->GetView(offer) : nullptr;
    }
    /// Taps the offer's shield and waits for its window.
    UIBaseWindow& OpenFromShield(int id)
    {
        const Ref<UIHUDShieldView> shield = ShieldOf(id);
        if (!shield)
            throw std::runtime_error("No shield for offer " + std::to_string(id));
        Tap(shield);
        UIBaseWindow& window = Window();
        EXPECT_EQ(window.GetContext().As<NewOffer>(), Listed(id));
        return window;
    }
};
} // namespace

TEST_F(OfferWindowsTest, ALaunchOpensTheWindowOfItsOneOfferAndALoadOfTheMainMapNone)
{
    PlayOnTurn(0);
    // The laboratory's promotion comes without a window.
    EXPECT_EQ(ListedIds(), (std::vector{35, 40}));
    UIBaseWindow& window = Window();
    EXPECT_EQ(std::pair(window.Name(), window.GetContext().Get<NewOffer>().Id()),
              std::pair(std::string("UIOfferWindow"), 35));
    TapButton("Close");
    RunFor(2);
    EXPECT_FALSE(ShowsAnOffer());

    const int requests = m_Server->Count("game.store_events");
    Game().LoadLocation(LocationIds::kMainMap);
    WaitForLevel();
    WaitUntil([&] { return m_Server->Count("game.store_events") > requests && !ListedIds().empty(); });
    RunFor(2);
    EXPECT_EQ(ListedIds(), (std::vector{35, 40}));
    EXPECT_FALSE(ShowsAnOffer());
}

TEST_F(OfferWindowsTest, NoOfferComesBeforeLevelSix)
{
    PlayOnTurn(0, 5);
    RunFor(5);
    EXPECT_TRUE(ListedIds().empty());
    EXPECT_FALSE(ShowsAnOffer());
    EXPECT_FALSE(WindowsManager::Instance()->IsWindowExistsOrEqueued("UIBuyGoldTrainWindow"));
}

TEST_F(OfferWindowsTest, AFirstListThatComesDuringATutorialOpensNoWindow)
{
    UseGameServer();
    StartPlaying();
    EventMaps::LeaveOutTheDailyBonus(*m_Server);
    ReachLevel(14);
    m_Server->Hold("game.store_events");
    RestartAfter(NoonOfTurn(0, m_Platform.now) - m_Platform.now);
    TutorialManager::Instance()->StartTutorial(TutorialBuilder::NEW_RESIDENT_QUARTER_TUTORIAL_ID);
    WaitUntil([] { return NewOfferManager::Instance()->LockOfferWindow(); }, 5);
    m_Server->Release();
    WaitUntil([] { return !ListedIds().empty(); });
    // In the very frame of the list, since the tutorial soon closes all windows, the queued ones too.
    EXPECT_FALSE(ShowsAnOffer());
    for (int second = 0; second < 5; ++second)
    {
        RunFor(1);
        EXPECT_FALSE(ShowsAnOffer());
    }
}

TEST_F(OfferWindowsTest, AShieldOpensItsOfferAndOnlyTheOrdinaryWindowAsksBeforeGold)
{
    PlayOnTurnWithTheOfferAside(1);
    GUIManager::SetPurchaseConfirmEnabled(true);
    SetMoney(5000, 100);
    constexpr int kCoal = 99;
    const int coal = Stock(kCoal);

    EXPECT_EQ(OpenFromShield(35).Name(), "UIOfferWindow");
    TapButton("Buy");
    ASSERT_TRUE(IsOnTop("UIPurchaseConfirmWindow"));
    EXPECT_EQ(Gold(), 100);
    TapButton("Ok");
    RunFor(1);
    EXPECT_EQ(Gold(), 100 - 13);
    EXPECT_FALSE(Contains(OpenWindows(), "UIOfferWindow"));
    CloseWindows();

    // A day on, the coal. Two quick taps buy it once. Silver is paid on the ordinary face.
    PauseFor(24h);
    WaitUntil([] { return ShieldOf(32) != nullptr; });
    RunFor(1);
    OpenFromShield(32);
    EXPECT_EQ(Part("Buy/Face").GetComponent<UISprite>()->SpriteName(), "blue_button");
    const Spot buy(Part("Buy"));
    Tap(buy);
    Tap(buy);
    RunFor(1);
    EXPECT_FALSE(Contains(OpenWindows(), "UIPurchaseConfirmWindow"));
    EXPECT_EQ(std::tuple(Silver(), Stock(kCoal) - coal), std::tuple(5000 - 300, 150));
    CloseWindows();

    PauseFor(24h);
    WaitUntil([] { return ShieldOf(21) != nullptr; });
    RunFor(1);
    EXPECT_EQ(OpenFromShield(21).Name(), "UIOfferWindowSpecial");
    // Its rewards in the offer's order, the airship first.
    std::vector<std::pair<float, int>> rewards;
    for (const auto& cell : Part("Rewards").GetComponentsInChildren<UIResourceItem>())
        rewards.emplace_back(cell->GetSceneObject().LocalPosition().x, cell->ItemId());
    std::ranges::sort(rewards);
    EXPECT_EQ(Mapped(rewards, &std::pair<float, int>::second), Mapped(Listed(21)->RewardItems(), &ItemPrice::m_ItemId));
    TapButton("Buy");
    RunFor(1);
    EXPECT_FALSE(Contains(OpenWindows(), "UIPurchaseConfirmWindow"));
    EXPECT_EQ(Gold(), 100 - 13 - 25);
    EXPECT_EQ(m_Server->Count("game.store_event_complete"), 3);
}

TEST_F(OfferWindowsTest, AOneOffOffersShieldGoesOnceBoughtAndTheNextListLacksIt)
{
    PlayOnTurnWithTheOfferAside(6);
    GUIManager::SetPurchaseConfirmEnabled(false);
    SetMoney(5000, 100);
    OpenFromShield(31);
    TapButton("Buy");
    RunFor(1);
    EXPECT_EQ(Gold(), 90);
    EXPECT_FALSE(Listed(31));
    EXPECT_FALSE(ShieldOf(31));
    CloseWindows();

    const int requests = m_Server->Count("game.store_events");
    PauseFor(5s);
    WaitUntil([&] { return m_Server->Count("game.store_events") > requests; });
    RunFor(2);
    EXPECT_TRUE(ListedIds().empty());
}

TEST_F(OfferWindowsTest, TheRefreshWaitsWhileAWindowThatSellsIsOpen)
{
    PlayOnTurnWithTheOfferAside(0);
    OpenFromShield(35);
    const int requests = m_Server->Count("game.store_events");
    RunFor(NewOfferManager::REFRESH_OFFERS_INTERVAL + 20);
    EXPECT_EQ(m_Server->Count("game.store_events"), requests);
    TapButton("Close");
    RunFor(2);
    EXPECT_EQ(m_Server->Count("game.store_events"), requests + 1);
}

TEST_F(OfferWindowsTest, AReplacedOfferBuysNothing)
{
    UseGameServer();
    StartPlaying();
    EventMaps::LeaveOutTheDailyBonus(*m_Server);
    ReachLevel(14);
    // A launch a minute and a half before the server turns to the next day's offers, which sell the crates dearer.
    // A conversation holds the window of the first list back.
    m_Server->Hold("game.store_events");
    RestartAfter(NoonOfTurn(0, m_Platform.now) + 11h + 57min + 30s - m_Platform.now);
    OpenWindow("UIDialogWindow", {}, true);
    m_Server->Release();
    WaitUntil([] { return Listed(35) != nullptr; });
    PauseFor(90s);
    WaitUntil([] { return Listed(35) && Listed(35)->InGamePriceGold() == 13; });
    SetMoney(5000, 100);
    ReadTheDialog();
    // The queued window shows the offer of the first list, which the crates' dearer one has replaced.
    UIOfferWindow& window = Window<UIOfferWindow>();
    const NewOffer& shown = window.GetContext().Get<NewOffer>();
    ASSERT_EQ(std::tuple(shown.Id(), shown.InGamePriceGold()), std::tuple(35, 11));
    EXPECT_THAT(TextOf("Buy"), testing::HasSubstr("11"));
    TapButton("Buy");
    RunFor(1);
    EXPECT_EQ(Gold(), 100);
    EXPECT_TRUE(IsOnTop("UIOfferWindow")) << "it stays, and says nothing";
    EXPECT_EQ(m_Server->Count("game.store_event_complete"), 0);
}

TEST_F(OfferWindowsTest, AContextOtherThanAnOfferClosesTheWindow)
{
    StartPlaying();
    for (const char* name : {"UIOfferWindow", "UIOfferWindowSpecial"})
    {
        WindowsManager::Instance()->OpenWindow(name, 7);
        RunFor(1);
        EXPECT_FALSE(Contains(OpenWindows(), name)) << name;
    }
}

WINDOW_LAYOUT(UIOfferWindow, ShippedOffer(31));
WINDOW_LAYOUT(UIOfferWindowSpecial, ShippedOffer(7));

TEST_P(LayoutTest, UIOfferWindowSoldByAmountForSilver)
{
    OpenWindow("UIOfferWindow", ShippedOffer(32));
    CheckLayout();
}

TEST_P(LayoutTest, UIOfferWindowSpecialOfTheAirship)
{
    OpenWindow("UIOfferWindowSpecial", ShippedOffer(21));
    CheckLayout();
}
