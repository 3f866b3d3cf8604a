/*
 * Plays the shop through taps in a running game: the small shop that offers what a payment lacks,
 * the crate opening window, and the cards of shop and inventory. MiniShop starts with known money
 * and a price that the stock can't meet; its TryToBuild is both the first attempt and the callback
 * that the small shop resumes. Cards builds on it and opens a bare window, the shelf, which has to
 * be active whenever a pooled card is added. Layout checks of the same windows and cards come
 * last.
 */
#include "base/Format.h"
#include "base/Ranges.h"
#include "engine/scene/Scenes.h"
#include "game/common/ids/CharacterIds.h"
#include "game/common/ids/CrateIds.h"
#include "game/content/LocMan.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Tools.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/InventorySlot.h"
#include "game/economy/items/CrateItem.h"
#include "game/economy/items/ResourceItem.h"
#include "game/fleet/transport/TransportDummy.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/effects/UIFlyItemView.h"
#include "game/gui/items/PriceRow.h"
#include "game/gui/items/inventory/InventoryItemProxy.h"
#include "game/gui/items/inventory/UIInventoryItem.h"
#include "game/gui/tooltips/UITooltipView.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/hud/shields/ShieldControllers.h"
#include "game/hud/shields/UIHUDShieldPanel.h"
#include "game/locations/LocationManager.h"
#include "game/shop/CrateOpenWindowData.h"
#include "game/shop/UIShopItem.h"
#include "game/shop/UITinyShopWindow.h"
#include "game/shop/UITinyShopWindowItem.h"
#include "support/LayoutTest.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UISprite.h"

namespace
{
using namespace ResourceIds;

constexpr int kRope = 10103;
constexpr int kSupplyCrate = 10204;
constexpr int kCoalBundle = 10211;
constexpr int kBricksBundle = 10217;
constexpr int kBadger = 15;
constexpr int kBumblebee = 3503;
constexpr int kHopper = 10411;

// Gold is charged in whole pieces, so a remainder costs one more. With 3 units to a piece, 7 units
// cost (7 + 3 - 1) / 3 = 3 and 6 units cost 8 / 3 = 2 in integer division. The id must belong to a
// ResourceItem whose rate is above zero.
int GoldFor(int itemId, int amount)
{
    const int perGold = FindItem<ResourceItem>(itemId)->m_AmountPerOneGold;
    return (amount + perGold - 1) / perGold;
}

/// An empty window in which a test lays out cards of the pool.
void OpenShelf(PlayTest& test)
{
    test.AddAsset("Prefabs/GUI/Windows/Shelf.template",
                  R"({"components": [{"type": "UIBaseWindow"}, {"type": "UIPanel"}]})");
    test.OpenWindow("Shelf");
}

// Hangs a pooled card under the active window at the next free place, four to a row. A window has
// to be active, as the result is dereferenced at once.
SceneObject& AddCard(PanelsPool::PanelTypes type, std::string name)
{
    SceneObject& shelf = WindowsManager::Instance()->ActiveWindow()->GetSceneObject();
    // A child with a Crest counts as a card. The count is taken before the new card joins the
    // shelf, so that it doesn't count itself and the first one gets index 0.
    const int index = CountOf(Filtered(shelf.Children(), [](const auto& child) { return child->FindChild("Crest"); }));
    SceneObject& card = *WindowsManager::Instance()->CommonPanelsPool().PullPanel(type);
    card.SetName(std::move(name));
    card.SetParentKeepingLocal(shelf);
    // Integer division gives the row. Index 0 lands at (-630, 240); index 5 is column 1 of row 1
    // and lands at (420 - 630, 240 - 580) = (-210, -340).
    card.SetLocalXY(Vec2(index % 4 * 420 - 630, 240 - index / 4 * 580));
    return card;
}

UIShopItem& AddShopCard(int itemId, std::string_view warning = {})
{
    UIShopItem& card = *AddCard(PanelsPool::PanelTypes::ShopItem, "Card").GetComponent<UIShopItem>();
    card.Setup(FindItem(itemId), warning, true);
    return card;
}

UIInventoryItem& AddInventoryCard()
{
    return *AddCard(PanelsPool::PanelTypes::InventoryItem, "Card").AddComponent<UIInventoryItem>();
}

// The price asks for 100 silver, 7 bricks and 4 steel. A test first gives what it wants in stock,
// and whatever is then missing is what the small shop has to cover.
class MiniShop : public PlayTest
{
protected:
    MiniShop()
    {
        StartPlaying();
        SetMoney(1000, 100);
    }

    /// A paid action as the windows write it.
    void TryToBuild()
    {
        // The method passes itself on as the callback, so once the lack is covered the whole check
        // runs again. Only a pass in which the check succeeds reaches Withdraw, and m_Built counts
        // only payments that went through.
        if (Tools::CheckWithdraw(m_Price, [this] { TryToBuild(); }) &&
            Tools::Withdraw(m_Price, GameTransactionContextType::shop, 0))
            ++m_Built;
    }

    // The cells follow the order of the price's items, which the tests rely on: bricks at the
    // front, and an item pushed on to m_Price at the back.
    std::vector<Ref<UITinyShopWindowItem>> Cells()
    {
        return Window<UITinyShopWindow>().GetComponentsInChildren<UITinyShopWindowItem>();
    }
    // A Spot holds a point on the screen, so it can be tapped again after the cell beneath it has
    // changed.
    static Spot ButtonOf(Ref<UITinyShopWindowItem> cell) { return cell->GetComponentInChildren<UIBaseButton>(); }

    Pay m_Price{100, 0, {{kBricks, 7}, {kSteel, 4}}};
    int m_Built = 0;
};

TEST_F(MiniShop, BuyingWhatIsMissingResumesTheActionExactlyOnce)
{
    // With 2 of the 7 bricks in stock, 5 bricks and all 4 steel are lacking.
    Give(kBricks, 2);
    TryToBuild();
    for (const Spot button : Mapped(Cells(), ButtonOf))
    {
        EXPECT_EQ(m_Built, 0);
        Tap(button);
        // The second tap meets a card that is already covered. Were it to buy again, the gold
        // checked below would be too low.
        Tap(button);
    }
    EXPECT_EQ(Scenes::FindAll<UIFlyItemView>().back()->GetComponentInChildren<UILabel>()->Text(), "+4");
    RunFor(2);
    EXPECT_EQ(m_Built, 1);
    EXPECT_EQ(Silver(), 900);
    EXPECT_EQ(Gold(), 100 - GoldFor(kBricks, 5) - GoldFor(kSteel, 4));
    EXPECT_EQ(Stock(kBricks) + Stock(kSteel), 0);
}

// A covered card keeps its tile and says how the lack was covered, on a grey button that takes no tap.
TEST_F(MiniShop, ACoveredCardSaysHowAndItsButtonIsDead)
{
    // The rope is not bought here, which keeps the window open while the other two cards become
    // covered.
    m_Price.m_Items.push_back({kRope, 1});
    TryToBuild();
    const std::vector<Ref<UITinyShopWindowItem>> cells = Cells();
    ASSERT_EQ(cells.size(), 3u);
    const auto look = [](const Ref<UITinyShopWindowItem>& cell) {
        const auto button = cell->GetComponentInChildren<UIBaseButton>();
        return std::tuple(button->Caption(), button->GetComponentInChildren<UISprite>()->SpriteName(), button->Locked(),
                          cell->GetSceneObject().FindChild("PriceAmount")->IsActive());
    };
    EXPECT_EQ(look(cells[0]), std::tuple(std::string("Buy"), std::string("gold_button"), false, true));

    Tap(ButtonOf(cells[0]));
    const int gold = Gold();
    EXPECT_EQ(gold, 100 - GoldFor(kBricks, 7));
    // Steel that comes from elsewhere covers its card too, but the caption then reads Enough
    // instead of Bought.
    Give(kSteel, 4);
    EXPECT_EQ(look(cells[0]), std::tuple(std::string("Bought"), std::string("grey_button"), true, false));
    EXPECT_EQ(look(cells[1]), std::tuple(std::string("Enough"), std::string("grey_button"), true, false));
    for (const auto& cell : {cells[0], cells[1]})
        Tap(ButtonOf(cell));
    // Unchanged gold, and 7 bricks rather than 14, show that the taps on both grey buttons did
    // nothing.
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Stock(kBricks), 7);
    EXPECT_TRUE(Contains(OpenWindows(), "UITinyShopWindow")) << "the rope is still missing";
    EXPECT_EQ(m_Built, 0);
}

TEST_F(MiniShop, EveryOtherWayOutAbandonsTheAction)
{
    m_Price.m_Items.push_back({kRope, 1});
    // The last way is the rope's own button, found at the back because the rope was pushed last.
    // It leaves the small shop with the gold unspent. As no way out buys anything, each round
    // meets the same three missing items.
    const std::vector<Action> ways{[&] { PressEscape(); }, [&] { TapButton("Close"); }, [&] { Tap({20, 300}); },
                                   [&] { Tap(ButtonOf(Cells().back())); }};
    for (const Action& leave : ways)
    {
        TryToBuild();
        Window<UITinyShopWindow>();
        Tap(Part("Patter"));
        ASSERT_EQ(Cells().size(), 3u);
        leave();
        EXPECT_TRUE(OpenWindows().empty());
    }
    EXPECT_EQ(m_Built, 0);
    EXPECT_EQ(Gold(), 100);
}

TEST_F(MiniShop, WithoutGoldNothingIsBought)
{
    // Silver still covers its part of the price, so the lack of gold is what stops the purchase.
    SetMoney(1000, 0);
    TryToBuild();
    Tap(ButtonOf(Cells().front()));
    EXPECT_FALSE(Contains(OpenWindows(), "UITinyShopWindow"));
    EXPECT_EQ(Stock(kBricks) + m_Built, 0);
}

TEST_F(MiniShop, AnOwnedCrateIsUsedBeforeGold)
{
    // With the steel given, only bricks are lacking. One tap has to be enough to build, so the
    // bundle must hold at least the 7 bricks of the price.
    InventoryManager::Instance()->GetSlot(kBricksBundle)->RestoreAmount(1);
    Give(kSteel, 4);
    TryToBuild();
    Tap(ButtonOf(Cells().front()));
    EXPECT_EQ(m_Built, 1);
    EXPECT_EQ(Gold(), 100);
    EXPECT_EQ(Stock(kBricksBundle), 0);
}

TEST_F(MiniShop, AFifthItemTakesThePlaceOfTheFirstThatIsCovered)
{
    m_Price.m_Items = {{kBricks, 1}, {kSteel, 1}, {kGoods, 1}, {kClay, 1}, {kTitanium, 1}};
    TryToBuild();
    ASSERT_EQ(Cells().size(), 4u);
    // Both taps go to this one spot. The first buys the steel; 1.2 seconds later the titanium,
    // which had no cell at first, stands there and the second tap buys it.
    const Spot second = ButtonOf(Cells()[1]);
    Tap(second);
    RunFor(1.2f);
    Tap(second);
    EXPECT_EQ(Stock(kTitanium), 1);
    // The other three items arrive without a purchase, and once the last is in stock the action
    // resumes with no further tap.
    for (const int itemId : {kBricks, kGoods, kClay})
        Give(itemId, 1);
    EXPECT_EQ(m_Built, 1);
}

class Cards : public MiniShop
{
protected:
    // The base constructor runs first, so the game is already playing when the shelf opens.
    Cards() { OpenShelf(*this); }
};

TEST_F(Cards, GoldIsSpentOnlyAfterAYesAndOnlyThenReportedAsAPurchase)
{
    const int coal = Stock(kCoal);
    const CrateItem& bundle = *FindItem<CrateItem>(kCoalBundle);
    UIShopItem& card = AddShopCard(kCoalBundle);
    // Three rounds follow: one left with Escape, one confirmed, and one confirmed without gold.
    // Only the second may raise this event, so the count ends at 1.
    card.OnItemBuy.Add(&card, [this] { ++m_Built; });
    EXPECT_TRUE(Shows("PriceWell")) << "the price stands on its well";
    const auto buyAndAnswer = [&](std::string_view answer) {
        Window("Shelf");
        TapButton("Buy");
        Window("UIPurchaseConfirmWindow");
        answer.empty() ? PressEscape() : TapButton(answer);
    };
    buyAndAnswer("");
    buyAndAnswer("Ok");
    EXPECT_EQ(Gold(), 100 - bundle.m_priceReal);
    EXPECT_EQ(TextOf("Owned"), Format("You have {0}", coal + bundle.m_rewardItems[0].m_Amount));

    SetMoney(0, 0);
    buyAndAnswer("Ok");
    EXPECT_EQ(m_Built, 1);
}

TEST_F(Cards, ATooltipGoesWithTheWindowOfItsCard)
{
    AddShopCard(kBumblebee);
    MoveMouse(Part("Buy"));
    RunFor(1.5f);
    // The view is held while the window closes, so the checks below read the same tooltip. It has
    // to be seen showing first, or they would also hold for one that never appeared.
    const Ref<UITooltipView> tooltip = Scenes::Find<UITooltipView>();
    ASSERT_TRUE(tooltip && tooltip->State() == UITooltipView::TooltipState::Showing) << "the pointer rests on the card";
    PressEscape();
    RunFor(1);
    EXPECT_TRUE(OpenWindows().empty());
    EXPECT_EQ(tooltip->State(), UITooltipView::TooltipState::Hiden);
    EXPECT_FALSE(tooltip->IsActiveInHierarchy());
}

// Its well, where a price would be, stands only while the clock shows there how long until the next.
TEST_F(Cards, TheFreeCrateIsRevealedAndThenWaitsOutItsCooldown)
{
    UIShopItem& card = AddShopCard(CrateIds::kBasicParts);
    card.OnItemBuy.Add(&card, [this] { ++m_Built; });
    EXPECT_FALSE(Shows("PriceWell"));
    const Spot buy = card.BuyButton();
    Tap(buy);
    Window("UICrateOpenWindow");
    EXPECT_FALSE(Shows("Collect"));
    TapButton("Open");
    WaitUntil([] { return Shows("Collect"); }, 2);
    TapButton("Collect");

    Window("Shelf");
    Tap(buy);
    // A tap while it cools down says to come back later, and buys nothing.
    Window("UIInfoWindow");
    PressEscape();
    Window("Shelf");
    EXPECT_EQ(m_Built, 1);
    EXPECT_TRUE(Shows("Cooldown"));
    EXPECT_TRUE(Shows("PriceWell"));
    // The wait is read from the item's own data, and the ten seconds after it leave room for the
    // card to take its clock down.
    PauseFor(std::chrono::seconds(card.ItemData->m_PurchaseCooldownInSeconds));
    WaitUntil([&] { return !card.GetSceneObject().FindChild("Cooldown")->IsActive(); }, 10);
    EXPECT_FALSE(Shows("PriceWell"));
}

TEST_F(Cards, CratesAreShownOneAfterAnother)
{
    // Two crates are queued, one with 1 coal and one with 2 wood. Close on the first moves on to
    // the second, which is shown already open and without a counter.
    OpenWindow("UICrateOpenWindow", CrateOpenWindowData{nullptr, {{{kCoal, 1}}, {{kWood, 2}}}, true});
    EXPECT_EQ(TextOf("Counter"), "2");
    TapButton("Close");
    EXPECT_FALSE(Shows("Counter") || Shows("Open"));
    EXPECT_EQ(TextOf("Rewards"), ItemName(kWood) + "|2");
    TapButton("Collect");
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{"Shelf"});
}

TEST_F(Cards, AnInventoryCardActsOnItsCurrentEntryAlone)
{
    const Ref<TransportEngine> engine = TransportManager::Instance()->Engines().front();
    UIInventoryItem& card = AddInventoryCard();
    std::string heard;
    card.OnExploitChange.Add(&card, [&] { heard += "reserve "; });
    card.OnRefresh.Add(&card, [&] { heard += "refresh "; });
    card.OnItemUse.Add(&card, [&] { heard += "use "; });

    // Init runs twice with the same engine on purpose: if each call added a subscription, the
    // events below would be heard twice.
    card.Init(engine, false, false, "", true);
    card.Init(engine, false, false, "", true);
    TapButton("Main");
    engine->OnRefresh(engine);
    EXPECT_EQ(heard, "reserve refresh ");

    const Ref<InventorySlot> crates = InventoryManager::Instance()->GetSlot(kBricksBundle);
    crates->RestoreAmount(2);
    // The card now shows the crates and must have let go of the engine, so the refresh raised next
    // adds nothing to what was heard. The one tap after it uses both crates of the slot.
    card.Init(crates, false, false, "", false);
    engine->OnRefresh(engine);
    TapButton("Main");
    EXPECT_EQ(heard, "reserve refresh use ");
    EXPECT_EQ(Stock(kBricks), 2 * FindItem<CrateItem>(kBricksBundle)->m_rewardItems[0].m_Amount);
}

TEST_F(Cards, AnEngineAtWorkOnAnEventMapPointsToThatMapsShield)
{
    constexpr int kEventMap = LocationIds::kChristmas;
    const Ref<Location> location = LocationManager::Instance()->FindLocation(kEventMap);
    ASSERT_TRUE(location);
    const Ref<UIHUDShieldController> shield = UIHUDShieldPanel::Current()->CreateShield(location);
    ASSERT_TRUE(shield);
    const Ptr<TransportDummy> elsewhere = Make<TransportDummy>();
    elsewhere->Restore({{"location_item_id", kEventMap}});
    const Ref<TransportEngine> engine = TransportManager::Instance()->Engines().front();
    engine->SetTransport(elsewhere);

    AddInventoryCard().Init(engine, false, false, "", false);
    EXPECT_EQ(TextOf("InfoLabel"), LocMan::GetStrFormat("occupied_on_location", ItemName(kEventMap)));
    TapButton("Main");
    EXPECT_THAT(OpenWindows(), testing::IsEmpty());
    RunFor(1);
    const auto& pointers = GUIManager::Instance()->m_Pointer->Pointers();
    ASSERT_FALSE(pointers.empty());
    const Vec2 pointer = Spot(*pointers.front()->m_PointerTransform).point;
    // Only the horizontal place is compared, and the pointer may stand up to 100 to either side of
    // the shield's button.
    EXPECT_NEAR(pointer.x, Spot(shield->GetComponentInChildren<UIBaseButton>()).point.x, 100)
        << "at the shield, not the map button";
}
} // namespace

WINDOW_LAYOUT(UITinyShopWindow, UITinyShopWindowContext{CharacterIds::kMerchant, {.m_Items = {{kBricks, 12}}}});
WINDOW_LAYOUT(UICrateInfoWindow, FindItem(CrateIds::kBasicParts));

TEST_P(LayoutTest, UITinyShopWindowWithEveryRemedy)
{
    InventoryManager::Instance()->GetSlot(kBricksBundle)->RestoreAmount(1);
    OpenWindow("UITinyShopWindow",
               UITinyShopWindowContext{CharacterIds::kMechanic,
                                       {.m_Items = {{kGoods, 5}, {kBricks, 12}, {kRope, 3}, {kTitaniumOre, 1200}}}});
    // The goods come after the window has opened, so that the picture includes a card that has
    // been covered meanwhile.
    Give(kGoods, 5);
    CheckLayout();
}

TEST_P(LayoutTest, UICrateOpenWindow)
{
    const std::vector<ItemPrice> content{{kRope, 2}, {kBumblebee, 1}, {kCoal, 250}, {kHopper, 1}, {kTitaniumOre, 3}};
    OpenWindow("UICrateOpenWindow", CrateOpenWindowData{FindItem<CrateItem>(kSupplyCrate), {content, content}});
    CheckLayout("sealed");
    TapButton("Open");
    RunFor(1);
    CheckLayout("revealed");
}

TEST_P(LayoutTest, ShopCards)
{
    // Buying the free crate first starts its cooldown, so its card is shown waiting. Windows are
    // closed before the shelf opens, because AddCard hangs its cards under whichever window is
    // active.
    Tools::PurchaseItem(FindItem(CrateIds::kBasicParts), GameTransactionContextType::shop, "shop");
    CloseWindows();
    OpenShelf(*this);
    for (const int itemId : {14, kBadger, kBumblebee, kCoalBundle, CrateIds::kBasicParts, 10301, 0})
        AddShopCard(itemId);
    // With the seven cards above, this one makes eight and fills the second row of four.
    AddShopCard(703, "Too light for this engine");
    CheckLayout();
}

TEST_P(LayoutTest, InventoryCards)
{
    OpenShelf(*this);
    const Ref<TransportManager> fleet = TransportManager::Instance();
    const auto engine = [](int itemId) { return Make<TransportEngine>(itemId, FindItem<TransportItem>(itemId)); };
    AddInventoryCard().Init(fleet->Engines().front(), false, false, "", true);
    AddInventoryCard().Init(engine(kBumblebee), false, false, "", true);
    AddInventoryCard().Init(engine(kBadger), true, false, "", true);
    AddInventoryCard().Init(engine(10401), true, true, "", false);
    // Wagons of the same item are joined into one entry. Taking the front one needs a starting
    // fleet with at least one wagon.
    AddInventoryCard().Init(InventoryItemProxy::GroupByItem(fleet->Wagons()).front(), true, false,
                            "Too light for this engine", false);
    AddInventoryCard().Init(InventoryManager::Instance()->GetSlot(kSupplyCrate), false, false, "", false);
    AddInventoryCard().Init(InventoryManager::Instance()->GetSlot(10301), false, false, "", false);
    AddInventoryCard().Init(nullptr, false, false, "", false);
    CheckLayout();
}
