#include "base/Format.h"
#include "base/Ranges.h"
#include "game/common/ids/TransportIds.h"
#include "game/economy/ItemManager.h"
#include "game/economy/inventory/LimitedPurchasesManager.h"
#include "game/economy/items/CrateItem.h"
#include "game/economy/items/FleetItems.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/controls/display/UITexturePlus.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/shop/UIShopItem.h"
#include "game/shop/UIShopWindow.h"
#include "game/shop/premium/UIBuyGoldTrainWindow.h"
#include "game/shop/premium/UIGoldTrainWindowBottomPanel.h"
#include "game/windows/locations/UIRatingGold.h"
#include "support/LayoutTest.h"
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
    return PlayTest::Stock(itemId) + CountOf(Filtered(TransportManager::Instance()->Engines(),
                                                      [itemId](const auto& engine) { return engine->ID() == itemId; }));
}

class PremiumWindow : public PlayTest
{
protected:
    PremiumWindow()
    {
        StartPlaying();
        // The collectors' chest is sold from this level on.
        ReachLevel(12);
        SetMoney(0, 1000);
    }

    UIBuyGoldTrainWindow& Open(Any context)
    {
        return OpenWindow<UIBuyGoldTrainWindow>("UIBuyGoldTrainWindow", std::move(context), true);
    }
    static UIBuyGoldTrainWindow& Premium() { return dynamic_cast<UIBuyGoldTrainWindow&>(*OpenedPremium()); }
    static Ref<UIBuyGoldTrainWindow> OpenedPremium()
    {
        return dynamic_cast<UIBuyGoldTrainWindow*>(WindowsManager::Instance()->ActiveWindow().Get());
    }
    static Spot BuyButton() { return *Premium().BottomPanel()->BuyButton(); }
    /// Sprite names of the shown marks of a rating row.
    static std::vector<std::string> Marks(std::string_view row)
    {
        std::vector<std::string> shown;
        for (const auto& mark : Part(row).GetComponent<UIRatingGold>()->RatingItems())
            if (mark.m_item->IsActive())
                shown.push_back(mark.m_sprite->SpriteName() + "/" + mark.m_background->SpriteName());
        return shown;
    }
    /// Two taps, as quick as a player's double tap.
    void DoubleTap(Spot at)
    {
        Tap(at);
        Tap(at);
    }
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
    WaitUntil([&] { return !shop.ItemPanels().empty(); }, 1);
    const Ref<UIShopItem> card = FindFirst(shop.ItemPanels(), [](const Ref<UIShopItem>& cell) {
        return cell->ItemData && cell->ItemData->m_itemId == kCollectorsChest;
    });
    ASSERT_TRUE(card);
    Tap(card->BuyButton());
    Window("UIBuyGoldTrainWindow");

    // The engine that it may hold shows, with the chest's own description, and the others as tiles.
    const auto& chest = *FindItem<CrateItem>(kCollectorsChest);
    EXPECT_EQ(Premium().ItemData->m_itemId, kBumblebee);
    EXPECT_EQ(Part("Poster").GetComponent<UITexturePlus>()->TextureName(), "Textures/Dynamic/003503");
    EXPECT_EQ(TextOf("Description"), chest.Description());
    EXPECT_EQ(TextOf("CaptionLabel"), FindItem(kBumblebee)->Name());
    std::vector<int> tiles;
    for (const auto& tile :
         Part("List/Tiles").GetComponentsInChildren<UIGoldTrainWindowBottomPanelAdditionalRewardsItem>())
        tiles.push_back(tile->ItemId());
    std::vector<int> others = chest.GetContainingItemIds();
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
    EXPECT_EQ(Gold(), 1000 - pheasant.m_priceReal);
    EXPECT_TRUE(OpenedPremium());
    EXPECT_TRUE(IsOnTop("UIBuyGoldTrainWindow"));
}

// Of the shipped catalogue only the free crate has a cooldown, and nothing has an end of sale, so the test makes such
// an engine for itself.
TEST_F(PremiumWindow, AnEngineOnCooldownOrOutOfSaleIsNotSold)
{
    GUIManager::SetPurchaseConfirmEnabled(false);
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
    EXPECT_GT(LimitedPurchasesManager::Instance()->GetCurrentPurchasingCooldownInSeconds(*limited), 3500);

    RunFor(1);
    Tap(BuyButton());
    RunFor(1);
    EXPECT_EQ(Gold(), 950);
    CloseWindows();

    const Ptr<TransportItem> withdrawn = Make<TransportItem>();
    withdrawn->m_itemId = kBadger;
    withdrawn->m_priceReal = 50;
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
        const auto shown = [](int rating) { return std::size_t(std::clamp(rating, 0, 6)); };
        Open(&item);
        const std::string back = each.gold ? "gold_slot" : "tooltip_icon_base";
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

TEST_F(PremiumWindow, AContextOfAnotherKindClosesTheWindow)
{
    WindowsManager::Instance()->OpenWindow("UIBuyGoldTrainWindow", std::string("not an item"), true);
    RunFor(2);
    EXPECT_TRUE(OpenWindows().empty());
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
    OpenWindow("UIBuyGoldTrainWindow", FindItem(UIBuyGoldTrainWindow::HURRICANE_TRAIN_ID), true);
    CheckLayout("sovereign");
    CloseWindows();
    OpenWindow("UIBuyGoldTrainWindow", FindItem(UIBuyGoldTrainWindow::SKYWHALE_AIRSHIP_ID), true);
    CheckLayout("aurora");
}
