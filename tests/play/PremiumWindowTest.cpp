/*
 * Plays through the window that sells engines, crates and offers for gold, by tapping it as a
 * player would and then comparing gold, stock, open windows and sprites. The first fixture starts
 * the game with 1000 gold and opens the window on a catalogue item or a hand-made one. The second
 * builds on it with the game's own server, whose clock is moved to the day of the wanted offer,
 * and reaches the window through the offer's shield on the HUD. Helpers find the window and its
 * buy button through the active window, so they need it on top when called. The layout tests at
 * the end open the same window with various contexts and check how it is laid out.
 */
#include "base/Format.h"
#include "base/Ranges.h"
#include "engine/assets/ValueAsset.h"
#include "engine/scene/Scenes.h"
#include "game/common/ids/ResourceIds.h"
#include "game/common/ids/TextureIds.h"
#include "game/common/ids/TransportIds.h"
#include "game/content/LocMan.h"
#include "game/economy/ItemManager.h"
#include "game/economy/inventory/LimitedPurchasesManager.h"
#include "game/economy/items/CrateItem.h"
#include "game/economy/items/FleetItems.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/controls/display/UITexturePlus.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/shields/ShieldViews.h"
#include "game/quests/GlobalEventManager.h"
#include "game/shop/UIShopItem.h"
#include "game/shop/UIShopWindow.h"
#include "game/shop/offers/NewOffer.h"
#include "game/shop/offers/NewOfferManager.h"
#include "game/shop/premium/UIBuyGoldTrainWindow.h"
#include "game/shop/premium/UIGoldTrainWindowBottomPanel.h"
#include "game/windows/locations/UIRatingGold.h"
#include "play/EventMaps.h"
#include "server/LocalServer.h"
#include "support/LayoutTest.h"
#include "support/TestServer.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UISprite.h"

namespace
{
using namespace TransportIds;

constexpr int kBadger = 15;
constexpr int kHalcyon = 5;
constexpr int kHiredBarge = 10439;
constexpr int kCollectorsChest = 10206;

/// In the depot or still in the inventory.
int Owned(int itemId)
{
    // The two places are added up, so a purchase raises the sum by one wherever the engine lands.
    // Tests compare it with a count taken beforehand, since the player may own some already.
    return PlayTest::Stock(itemId) + CountOf(Filtered(TransportManager::Instance()->Engines(),
                                                      [itemId](const auto& engine) { return engine->ID() == itemId; }));
}

class PremiumWindow : public PlayTest
{
protected:
    void SetUp() override
    {
        StartPlaying();
        // The collectors' chest is sold from this level on.
        ReachLevel(12);
        // The second amount is the gold. It is set after the level is reached, so the tests can
        // count from exactly 1000 whatever the climb did to the balance.
        SetMoney(0, 1000);
    }

    // The context is untyped because the tests hand over catalogue items by plain pointer and made
    // items and offers by Ptr. A made one is held by the test's own variable while the window
    // shows it.
    UIBuyGoldTrainWindow& Open(Any context)
    {
        return OpenWindow<UIBuyGoldTrainWindow>("UIBuyGoldTrainWindow", std::move(context), true);
    }
    // Dereferences the result of the lookup below, so it may be called only while the premium
    // window is the active one. With a question or news on top, use OpenedPremium and test it for
    // null.
    static UIBuyGoldTrainWindow& Premium() { return dynamic_cast<UIBuyGoldTrainWindow&>(*OpenedPremium()); }
    static Ref<UIBuyGoldTrainWindow> OpenedPremium()
    {
        // The cast gives null when the active window is of another type, which lets a test ask
        // whether the premium window is on top without failing.
        return dynamic_cast<UIBuyGoldTrainWindow*>(WindowsManager::Instance()->ActiveWindow().Get());
    }
    // Looks the button up anew at each call, so a test that taps again after closing a question
    // also relies on the premium window being active again.
    static Spot BuyButton() { return *Premium().BottomPanel()->BuyButton(); }
    /// Sprite names of the shown marks of a rating row.
    static std::vector<std::string> Marks(std::string_view row)
    {
        // Hidden marks are left out, so the length of the result is the rating shown. A row rated
        // three gives three strings of the form "sprite/background".
        std::vector<std::string> shown;
        for (const auto& mark : Part(row).GetComponent<UIRatingGold>()->RatingItems())
            if (mark.m_item->IsActive())
                shown.push_back(mark.m_sprite->SpriteName() + "/" + mark.m_background->SpriteName());
        return shown;
    }
    /// Two taps, as quick as a player's double tap.
    void DoubleTap(Spot at)
    {
        // The spot is worked out once, before the first tap. The second tap therefore goes to the
        // same spot even if the first has opened a question over the window.
        Tap(at);
        Tap(at);
    }
    // Confirms a purchase on the question window, which must have been opened by then. Ok is
    // tapped twice as well, so the exact gold expected by the callers also shows that a doubled
    // agreement pays once.
    void Agree()
    {
        Window("UIPurchaseConfirmWindow");
        DoubleTap(Part("Ok"));
        RunFor(1);
    }
};

TEST_F(PremiumWindow, TheShopsCollectorsChestGoesThroughThePremiumWindow)
{
    UIShopWindow& shop =
        OpenWindow<UIShopWindow>("UIShopWindow", UIShopWindowContext{.m_ShopSection = ShopSection::Special}, true);
    // The shop fills its panels some time after it opens, so the search for the card has to wait
    // for them.
    WaitUntil([&] { return !shop.ItemPanels().empty(); }, 1);
    const Ref<UIShopItem> card = FindFirst(shop.ItemPanels(), [](const Ref<UIShopItem>& cell) {
        // A cell may have no item data, so that is tested before the id is read.
        return cell->ItemData && cell->ItemData->m_itemId == kCollectorsChest;
    });
    // Stops the test here if the card is missing, because the next line dereferences it.
    ASSERT_TRUE(card);
    Tap(card->BuyButton());
    Window("UIBuyGoldTrainWindow");

    // The engine that it may hold shows, with the chest's own description, and the others as tiles.
    const auto& chest = *FindItem<CrateItem>(kCollectorsChest);
    // The window was opened for the chest, yet its item is the engine inside. Name and poster come
    // from that engine, while description and price stay the chest's.
    EXPECT_EQ(Premium().ItemData->m_itemId, kBumblebee);
    EXPECT_EQ(Part("Poster").GetComponent<UITexturePlus>()->TextureName(), "Textures/Dynamic/003503");
    EXPECT_EQ(TextOf("Description"), chest.Description());
    EXPECT_EQ(TextOf("CaptionLabel"), FindItem(kBumblebee)->Name());
    std::vector<int> tiles;
    for (const auto& tile :
         Part("List/Tiles").GetComponentsInChildren<UIGoldTrainWindowBottomPanelAdditionalRewardsItem>())
        tiles.push_back(tile->ItemId());
    std::vector<int> others = chest.GetContainingItemIds();
    // The engine on the poster is not repeated among the tiles. The comparison that follows also
    // holds the tiles to the chest's own order.
    std::erase(others, kBumblebee);
    EXPECT_EQ(tiles, others);
    EXPECT_EQ(TextOf("Buy"), ToText(chest.m_priceReal));

    const int before = Owned(kCollectorsChest);
    DoubleTap(BuyButton());
    Agree();
    EXPECT_EQ(Gold(), 1000 - chest.m_priceReal);
    // The chest opens as it comes, in its own window.
    EXPECT_EQ(Owned(kCollectorsChest), before);
    Window("UICrateOpenWindow");
}

TEST_F(PremiumWindow, TheGoldEngineAsksFirstThenComesOnceAndTheWindowStaysForAnother)
{
    // The setting is fixed explicitly because the steps below depend on the question appearing:
    // Agree fails without it.
    GUIManager::SetPurchaseConfirmEnabled(true);
    const auto& pheasant = *FindItem<TransportItem>(kGoldenPheasant);
    const int before = Owned(kGoldenPheasant);
    Open(&pheasant);
    EXPECT_EQ(TextOf("Price"), ToText(pheasant.m_priceReal));

    // Escape on the question buys nothing.
    DoubleTap(BuyButton());
    Window("UIPurchaseConfirmWindow");
    PressEscape();
    RunFor(1);
    EXPECT_EQ(Gold(), 1000);

    // The earlier Escape must have removed the question alone, since the buy button is looked up
    // here through the active premium window.
    Tap(BuyButton());
    Agree();
    CloseWindows();
    EXPECT_EQ(Gold(), 1000 - pheasant.m_priceReal);
    EXPECT_EQ(Owned(kGoldenPheasant), before + 1);
}

TEST_F(PremiumWindow, WithoutTheQuestionTwoQuickTapsBuyOne)
{
    GUIManager::SetPurchaseConfirmEnabled(false);
    const auto& pheasant = *FindItem<TransportItem>(kGoldenPheasant);
    Open(&pheasant);
    DoubleTap(BuyButton());
    RunFor(1);
    // The first tap buys at once here. Had the second bought too, the gold would be short by twice
    // the price.
    EXPECT_EQ(Gold(), 1000 - pheasant.m_priceReal);
    // One new engine is announced over the window, and the player closes its news.
    ASSERT_THAT(OpenWindows(), testing::ElementsAre("UIBuyGoldTrainWindow", "UINewTransportWindow"));
    TapButton("Close");
    RunFor(1);
    EXPECT_TRUE(OpenedPremium());
    EXPECT_TRUE(IsOnTop("UIBuyGoldTrainWindow"));
}

// Of the shipped catalogue only the free crate has a cooldown, and nothing has an end of sale, so the test makes such
// an engine for itself.
TEST_F(PremiumWindow, AnEngineOnCooldownOrOutOfSaleIsNotSold)
{
    GUIManager::SetPurchaseConfirmEnabled(false);
    // Built by hand with just the fields the test needs. Its name key is borrowed from the
    // catalogue engine of the same id.
    const Ptr<TransportItem> limited = Make<TransportItem>();
    limited->m_itemId = kGoldenPheasant;
    limited->m_itemNameKey = FindItem(kGoldenPheasant)->m_itemNameKey;
    limited->m_transportType = TransportType::Train;
    limited->m_priceReal = 50;
    limited->m_PurchaseCooldownInSeconds = 3600;
    Open(limited);
    Tap(BuyButton());
    RunFor(1);
    EXPECT_EQ(Gold(), 950);
    // The cooldown starts at 3600 seconds with the purchase and about one second has been played
    // since, so 3500 leaves a wide margin for time that passes in between.
    EXPECT_GT(LimitedPurchasesManager::Instance()->GetCurrentPurchasingCooldownInSeconds(*limited), 3500);
    Window("UINewTransportWindow");
    TapButton("Close");

    RunFor(1);
    // The window is still open on the same engine, now cooling down. The 950 gold left would cover
    // another 50, so an unchanged balance means that the cooldown refused the sale.
    Tap(BuyButton());
    RunFor(1);
    EXPECT_EQ(Gold(), 950);
    CloseWindows();

    const Ptr<TransportItem> withdrawn = Make<TransportItem>();
    withdrawn->m_itemId = kBadger;
    withdrawn->m_priceReal = 50;
    // The end of sale has already passed. The item has another id, no cooldown, and a price within
    // the 950 gold left, so neither money nor the earlier purchase explains the refusal.
    withdrawn->m_AvailabilityEndTimestamp = 1000;
    const int badgers = Owned(kBadger);
    Open(withdrawn);
    Tap(BuyButton());
    RunFor(1);
    EXPECT_EQ(Gold(), 950);
    EXPECT_EQ(Owned(kBadger), badgers);
}

TEST_F(PremiumWindow, TheRatingsAndTheLookFollowTheEngine)
{
    // Every premium engine has the level that the top row rates.
    for (const int id : NewOfferManager::GOLD_TRANSPORT_IDS)
        if (const BaseItem* item = FindItem(id))
            EXPECT_TRUE(item->m_itemLevel >= 1 && item->m_itemLevel <= 6) << id;

    // One engine with the look expected of it: gold or plain, which sprite and number the middle
    // row uses, whether the bottom row is rated, and whether the sticker shows.
    struct Case
    {
        int itemId;
        bool gold;
        std::string wagonSprite;
        /// Its wagon limit or its capacity, or nothing for a hired one.
        int (*wagons)(const TransportItem&);
        bool rated;
        bool sticker;
    };
    // These lambdas capture nothing, which is what lets them convert to the plain function pointer
    // in Case.
    const auto limit = [](const TransportItem& item) { return item.m_WagonCountLimit; };
    const auto capacity = [](const TransportItem& item) { return item.m_Capacity; };
    const auto none = [](const TransportItem&) { return 0; };
    for (const Case& each : {Case{UIBuyGoldTrainWindow::HURRICANE_TRAIN_ID, true, "tooltip_vagon", limit, true, true},
                             Case{UIBuyGoldTrainWindow::HARDWICK_TRAIN_ID, false, "tooltip_vagon", limit, true, true},
                             Case{kHalcyon, false, "tooltip_stuff", capacity, true, true},
                             Case{kBadger, false, "tooltip_vagon", limit, true, false},
                             Case{kHiredBarge, false, "tooltip_vagon", none, false, true}})
    {
        SCOPED_TRACE(each.itemId);
        const auto& item = *FindItem<TransportItem>(each.itemId);
        // A row shows at most six marks, so a limit of 9 is expected as 6. Clamping comes before
        // the conversion because a negative number would turn into a huge unsigned count.
        const auto shown = [](int rating) { return std::size_t(std::clamp(rating, 0, 6)); };
        Open(&item);
        const std::string back = each.gold ? "gold_slot" : "tooltip_icon_base";
        // The expected row is one string repeated: level 4 on a plain engine means four times
        // "tooltip_raiting1/tooltip_icon_base". A rating of 0 gives an empty list, as for the
        // lower two rows of the hired barge.
        EXPECT_EQ(Marks("Ratings/Top/Marks"), std::vector(shown(item.m_itemLevel), "tooltip_raiting1/" + back));
        EXPECT_EQ(Marks("Ratings/Middle/Marks"), std::vector(shown(each.wagons(item)), each.wagonSprite + "/" + back));
        EXPECT_EQ(Marks("Ratings/Bottom/Marks"),
                  std::vector(shown(each.rated ? item.GetStarsRating() : 0), "tooltip_strong/" + back));
        EXPECT_EQ(Shows("GoldBack"), each.gold);
        EXPECT_EQ(Shows("Back"), !each.gold);
        EXPECT_EQ(Shows("Sticker"), each.sticker);
        const Color lines =
            each.gold ? UIBuyGoldTrainWindow::INFO_TEXT_COLOR_GOLD : UIBuyGoldTrainWindow::INFO_TEXT_COLOR;
        EXPECT_EQ(Part("Ratings/Middle/Line").GetComponent<UILabel>()->GetColor(), lines);
        CloseWindows();
    }
}

TEST_F(PremiumWindow, AContextOfAnotherKindOrAnOfferWithoutAnEngineClosesTheWindow)
{
    const Ptr<NewOffer> coal = Make<NewOffer>();
    coal->m_RewardItems = {{ResourceIds::kCoal, 300}};
    coal->m_InGamePriceGold = 5;
    for (const Any& context : {Any(std::string("not an item")), Any(coal)})
    {
        // Opened through the manager because the fixture's Open has to return the window, and this
        // one does not stay. Neither a string nor an offer of coal alone gives it an engine to
        // show.
        WindowsManager::Instance()->OpenWindow("UIBuyGoldTrainWindow", context, true);
        RunFor(2);
        EXPECT_TRUE(OpenWindows().empty());
        // A window that gives up must not leave the loading of offers held back.
        EXPECT_FALSE(NewOfferManager::Instance()->DoNotLoadOffersFormServer());
    }
    EXPECT_EQ(Gold(), 1000);
}
// An empty object that stands as the subscriber when the fixture below registers its callback.
class RequestLog final : public Object
{};

/// Against the game's own server, on the day of its cycle on which it sells the Golden Pheasant alone, or, for the
/// Sovereign with steel and bolts, on that offer's day and at its level.
class PremiumOffer : public PremiumWindow
{
protected:
    // The server is chosen before the base fixture starts the game. Recording of window requests
    // begins before the first offers day is set, so requests made from then on are in the log.
    void SetUp() override
    {
        UseGameServer();
        PremiumWindow::SetUp();
        EventMaps::LeaveOutTheDailyBonus(*m_Server);
        GlobalEventManager::Instance()->RegisterCallBack(
            GlobalEvent::CreatingWindow, m_Requests.Get(),
            [this](GlobalEvent, const Any& request) { m_Asked.push_back(request.Get<PendingWindowProfile>().m_Name); });
        SellOnTurn(kPheasantTurn);
    }

    /// Sets the server's clock to a day of the turn, and lets the game fetch that day's offers as it comes back.
    void SellOnTurn(std::int64_t turn)
    {
        const std::int64_t cycle = ValueAsset::Load(LocalServer::kTablesPath)["offer_days"].AsInteger();
        const std::int64_t day = (Dates::ToUnixSeconds(m_Platform.now) + 60) / 86400;
        // Days from today's place in the cycle to the wanted turn. With a cycle of 10, today at 8
        // and turn 5, (5 - 8 + 10) % 10 gives 7 days, or 604800 seconds. Adding the cycle keeps
        // the remainder from going negative. The value replaces any earlier shift, so a test may
        // move to a second turn.
        m_Server->secondsAhead = (turn - day % cycle + cycle) % cycle * 86400;
        PauseFor(std::chrono::seconds(1));
    }

    /// Taps the offer's shield on the HUD, which shows its engine.
    UIBuyGoldTrainWindow& OpenFromItsShield(int engineId)
    {
        CloseWindows();
        WaitUntil([&] { return static_cast<bool>(FindShield(engineId)); }, 5);
        // As it slides in.
        RunFor(1);
        Tap(FindShield(engineId));
        return Window<UIBuyGoldTrainWindow>();
    }

    // Recognises a shield by an image whose texture id equals the engine's id. Shields hidden in
    // the hierarchy are passed over, and null means that no such offer is on the HUD.
    static Ref<UIHUDShieldViewOffer> FindShield(int engineId)
    {
        return FindFirst(Scenes::FindAll<UIHUDShieldViewOffer>(), [&](const Ref<UIHUDShieldViewOffer>& shield) {
            return shield->GetSceneObject().IsActiveInHierarchy() &&
                   std::ranges::any_of(shield->GetComponentsInChildren<UIBaseImage>(),
                                       [&](const auto& image) { return image->TextureId() == engineId; });
        });
    }

    // Turns count from 0, since they are compared with the day number modulo the cycle.
    static constexpr std::int64_t kPheasantTurn = 5;
    static constexpr std::int64_t kSovereignTurn = 7;
    Ptr<RequestLog> m_Requests = Make<RequestLog>();
    // Names of the windows requested so far. A test can find a window here that is no longer open
    // when it looks.
    std::vector<std::string> m_Asked;
};

TEST_F(PremiumOffer, APremiumOfferOpensTheWindowAndItsPurchaseBringsTheEngine)
{
    UIBuyGoldTrainWindow& window = OpenFromItsShield(kGoldenPheasant);
    ASSERT_TRUE(window.Offer());
    // The offer goes with the window.
    const int price = window.Offer()->InGamePriceGold();
    EXPECT_EQ(window.ItemData->m_itemId, kGoldenPheasant);
    EXPECT_TRUE(Shows("Timer"));
    EXPECT_FALSE(Shows("Amount"));
    EXPECT_EQ(TextOf("Buy"), LocMan::GetStrFormat("bank_buy_button", price));
    // Loading of offers is held back while the window shows one, and must be released once the
    // window has closed, as checked after the purchase.
    EXPECT_TRUE(NewOfferManager::Instance()->DoNotLoadOffersFormServer());

    const int owned = Owned(kGoldenPheasant);
    DoubleTap(BuyButton());
    Agree();
    EXPECT_EQ(Gold(), 1000 - price);
    EXPECT_EQ(Owned(kGoldenPheasant), owned + 1);
    // After an offer is bought the window closes, unlike after a catalogue engine, where it stays
    // open for another purchase.
    EXPECT_FALSE(Contains(OpenWindows(), "UIBuyGoldTrainWindow"));
    EXPECT_TRUE(Contains(m_Asked, "UINewTransportWindow"));
    EXPECT_FALSE(NewOfferManager::Instance()->DoNotLoadOffersFormServer());
    // A one-off offer, which goes once bought.
    EXPECT_FALSE(FindShield(kGoldenPheasant));
}

TEST_F(PremiumOffer, AnOfferThatThePlayerCannotPayTellsWhatIsLackingAndClosesTheWindow)
{
    SetMoney(0, 5);
    UIBuyGoldTrainWindow& window = OpenFromItsShield(kGoldenPheasant);
    // Guards the premise: if the offer cost 5 or less, the purchase would succeed and the rest
    // would test something else.
    ASSERT_GT(window.Offer()->InGamePriceGold(), 5);
    const int owned = Owned(kGoldenPheasant);
    DoubleTap(BuyButton());
    RunFor(1);
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{"UIInfoWindow"});
    EXPECT_EQ(std::tuple(Gold(), Owned(kGoldenPheasant)), std::tuple(5, owned));
    EXPECT_TRUE(FindShield(kGoldenPheasant));
    EXPECT_FALSE(NewOfferManager::Instance()->DoNotLoadOffersFormServer());
    // The refusal comes before the purchase is reported, so the server has counted no completed
    // store event.
    EXPECT_EQ(m_Server->Count("game.store_event_complete"), 0);
}

TEST_F(PremiumOffer, AnOfferThatHasGoneBuysNothingAndTellsNothingEvenWhenThePlayerCouldNotPayIt)
{
    SetMoney(0, 5);
    OpenFromItsShield(kGoldenPheasant);
    // Empties the list of offers while the window still shows one. With 5 gold the player is also
    // too poor, so the test settles which check wins: the missing offer, which closes the window
    // silently.
    NewOfferManager::Instance()->ProcessServerOffers({});
    DoubleTap(BuyButton());
    RunFor(1);
    // No word of what is lacking.
    EXPECT_FALSE(Contains(OpenWindows(), "UIBuyGoldTrainWindow"));
    EXPECT_FALSE(Contains(OpenWindows(), "UIInfoWindow")) << testing::PrintToString(OpenWindows());
    EXPECT_EQ(Gold(), 5);
}

TEST_F(PremiumOffer, AnOfferWithMoreThanAnEngineListsTheRestAndShowsThePriceThatItsButtonTakes)
{
    ReachLevel(28);
    SetMoney(0, 1000);
    // The day is changed after the level is reached, so the offers fetched on return are those for
    // a player of level 28.
    SellOnTurn(kSovereignTurn);
    UIBuyGoldTrainWindow& window = OpenFromItsShield(UIBuyGoldTrainWindow::HURRICANE_TRAIN_ID);
    ASSERT_TRUE(window.Offer());
    // A reference into the window's offer, to be read only while the window is open. The last use
    // comes before the Escape that closes it.
    const NewOffer& offer = *window.Offer();
    // Each of the rest with how many come.
    std::vector<std::string> tiles, others;
    for (const auto& tile :
         Part("List/Tiles").GetComponentsInChildren<UIGoldTrainWindowBottomPanelAdditionalRewardsItem>())
        tiles.push_back(Format("{0} x{1}", tile->ItemId(),
                               tile->GetSceneObject().FindDescendant("Count")->GetComponent<UILabel>()->Text()));
    for (const ItemPrice& reward : offer.RewardItems())
        if (reward.m_ItemId != UIBuyGoldTrainWindow::HURRICANE_TRAIN_ID)
            others.push_back(Format("{0} x{1}", reward.m_ItemId, reward.m_Amount));
    EXPECT_EQ(tiles, others);
    // Without an amount above one, labels that showed 1 for everything would pass the comparison
    // above.
    EXPECT_TRUE(std::ranges::any_of(offer.RewardItems(), [](const ItemPrice& reward) { return reward.m_Amount > 1; }))
        << "the shipped offer shows an amount above one";
    EXPECT_EQ(TextOf("Buy"), LocMan::GetStrFormat("bank_buy_button", offer.InGamePriceGold()));
    EXPECT_EQ(Part("Buy/PriceIcon").GetComponent<UIBaseImage>()->TextureId(), TextureIds::kGold);

    // Escape on the question buys nothing and leaves the window.
    Tap(BuyButton());
    Window("UIPurchaseConfirmWindow");
    PressEscape();
    RunFor(1);
    EXPECT_EQ(Gold(), 1000);
    EXPECT_TRUE(IsOnTop("UIBuyGoldTrainWindow"));
    EXPECT_TRUE(NewOfferManager::Instance()->DoNotLoadOffersFormServer());
    // The first Escape removed just the question. This second one closes the window itself, after
    // which the input lock and the hold on offers must both be gone.
    PressEscape();
    RunFor(1);
    EXPECT_FALSE(Contains(OpenWindows(), "UIBuyGoldTrainWindow"));
    CloseWindows();
    EXPECT_FALSE(GUIManager::Instance()->WindowsInputLock.Active());
    EXPECT_FALSE(NewOfferManager::Instance()->DoNotLoadOffersFormServer());
}
} // namespace

WINDOW_LAYOUT(UIBuyGoldTrainWindow, FindItem(kGoldenPheasant));

TEST_P(LayoutTest, UIBuyGoldTrainWindowWithTheCollectorsChest)
{
    // Its engines are unlocked by then.
    ReachLevel(12);
    OpenWindow("UIBuyGoldTrainWindow", FindItem(kCollectorsChest), true);
    CheckLayout();
}

TEST_P(LayoutTest, UIBuyGoldTrainWindowInGold)
{
    // Each layout checked within one test gets its own name, and the windows are closed in between
    // so that the next one is laid out alone.
    OpenWindow("UIBuyGoldTrainWindow", FindItem(UIBuyGoldTrainWindow::HURRICANE_TRAIN_ID), true);
    CheckLayout("sovereign");
    CloseWindows();
    OpenWindow("UIBuyGoldTrainWindow", FindItem(UIBuyGoldTrainWindow::SKYWHALE_AIRSHIP_ID), true);
    CheckLayout("aurora");
}

TEST_P(LayoutTest, UIBuyGoldTrainWindowWithOffers)
{
    const Ptr<NewOffer> timed = Make<NewOffer>();
    timed->m_RewardItems = {{TransportIds::kNightMail, 1}};
    timed->m_InGamePriceGold = 180;
    // Only the remaining time is set, with no amounts, so this layout has the timer without a
    // count.
    timed->m_RemainTime = 5000;
    OpenWindow("UIBuyGoldTrainWindow", timed, true);
    CheckLayout("timed");
    CloseWindows();

    const Ptr<NewOffer> more = Make<NewOffer>();
    // The engine comes first and three further rewards follow, with amounts of one, two and 300.
    // The price is in silver here, while the other two offers cost gold.
    more->m_RewardItems = {{TransportIds::kWhiteHart, 1}, {10411, 2}, {ResourceIds::kCoal, 300}, {10416, 1}};
    more->m_InGamePriceSilver = 25000;
    OpenWindow("UIBuyGoldTrainWindow", more, true);
    CheckLayout("more");
    CloseWindows();

    const Ptr<NewOffer> counted = Make<NewOffer>();
    counted->m_RewardItems = {{TransportIds::kRedDuchess, 1}};
    counted->m_InGamePriceGold = 300;
    // A limited offer with 13 of 20 left and no remaining time set, the counterpart of the timed
    // one.
    counted->m_OriginalAmount = 20;
    counted->m_RemainingAmount = 13;
    OpenWindow("UIBuyGoldTrainWindow", counted, true);
    CheckLayout("counted");
}
