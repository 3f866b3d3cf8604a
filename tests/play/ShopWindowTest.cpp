// The shop window: its sections of pooled cards, the free parts crate that the HUD leads to, and what a purchase shows.
#include "../game/tutorial/PhaseTest.h"
#include "base/Format.h"
#include "base/Ranges.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/common/ToolsScene.h"
#include "game/common/ids/CrateIds.h"
#include "game/content/LocMan.h"
#include "game/economy/ItemManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/InventorySlot.h"
#include "game/economy/inventory/LimitedPurchasesManager.h"
#include "game/economy/items/CrateItem.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/controls/lists/UIListView.h"
#include "game/gui/effects/UIFlyItemView.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/quests/GlobalEventManager.h"
#include "game/shop/UIShopItem.h"
#include "game/shop/UIShopWindow.h"
#include "game/tutorial/engine/TutorialButtonController.h"
#include "game/tutorial/engine/UITutorialButton.h"
#include "game/tutorial/phases/WidgetClickPhases.h"
#include "support/GuideMark.h"
#include "support/LayoutTest.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UISprite.h"

namespace
{
// The error texts expected by the test of the hook spell out 10211 as text, so a change of
// kCoalBundle has to be made there as well.
constexpr int kCoalBundle = 10211;
constexpr int kCollectorsCrate = 10206;
constexpr int kWorkshopCrate = 10201;

// Carries no data. Its one instance is the object under which SetUp registers the callback for
// window requests.
class RequestLog final : public Object
{};

// Starts each test in a running game with 1000 silver and 500 gold, and logs the name of each
// window that the game sets out to create. The helpers work on the section that the shop shows at
// the time, so a test changes the tab before it looks for a cell of another section.
class ShopWindowTest : public PlayTest
{
protected:
    void SetUp() override
    {
        StartPlaying();
        SetMoney(1000, 500);
        // The event comes with the request for a window, not with the open window. A test can
        // therefore check that a window was asked for without waiting for it to open.
        GlobalEventManager::Instance()->RegisterCallBack(
            GlobalEvent::CreatingWindow, m_Requests.Get(),
            [this](GlobalEvent, const Any& request) { m_Asked.push_back(request.Get<PendingWindowProfile>().m_Name); });
    }

    UIShopWindow& OpenShop(UIShopWindowContext context = {})
    {
        UIShopWindow& shop = OpenWindow<UIShopWindow>("UIShopWindow", context, true);
        // The cells may come later than the window itself, so a caller that looked for one at once
        // could find none. A test that closes the shop takes a new reference from its next call.
        WaitUntil([&] { return !shop.ItemPanels().empty(); }, 1);
        return shop;
    }

    UIShopWindow& Shop() { return Window<UIShopWindow>(); }

    /// What the list shows, in its order: an item's id, -1 for a fixed cell and 0 for padding.
    static std::vector<int> Shown(const UIShopWindow& shop)
    {
        shop.ItemsListView()->Refresh();
        return Mapped(shop.ItemsListView()->Items(), [](const Ref<SceneObject>& object) {
            // A list object without a UIShopItem is a fixed cell, and a UIShopItem without
            // ItemData is padding. Two items followed by a fixed card thus give something like
            // {10211, 10212, -1}.
            const Ref<UIShopItem> cell = object->GetComponent<UIShopItem>();
            return !cell ? -1 : cell->ItemData ? cell->ItemData->m_itemId : 0;
        });
    }

    // Gives an empty Ref when the section on show has no such item, so the tests assert on the
    // result before they use it. Padding cells have no ItemData, hence the check before the id is
    // read.
    static Ref<UIShopItem> CellOf(const UIShopWindow& shop, int itemId)
    {
        return FindFirst(shop.ItemPanels(),
                         [&](const auto& cell) { return cell->ItemData && cell->ItemData->m_itemId == itemId; });
    }

    void TapTab(std::string_view section)
    {
        // The section is the name of the tab's object: "Special" becomes the path "Tabs/Special".
        // The two frames let the shop change its cells before the caller reads them.
        TapButton(Format("Tabs/{0}", section));
        Frames(2);
    }

    Ptr<RequestLog> m_Requests = Make<RequestLog>();
    std::vector<std::string> m_Asked;
};

FreeDetailsCrateTrackingController& FreeCrates()
{
    return *LimitedPurchasesManager::Instance()->GetFreeDetailsCrateTrackingController();
}

TEST_F(ShopWindowTest, TheHudLeadsToTheFreePartsCrateWhoseCooldownShowsOnceItIsTaken)
{
    ASSERT_TRUE(FreeCrates().AnyLimitedDetailsCrateAvailableForPurchase());
    // The shop is opened from the HUD and not with OpenShop, because it is this button that has to
    // pick the parts section and highlight the free crate.
    TapButton("Shop");
    UIShopWindow& shop = Window<UIShopWindow>();
    Frames(2);
    EXPECT_EQ(shop.Section(), ShopSection::Details);
    const Ref<UIShopItem> crate = CellOf(shop, CrateIds::kBasicParts);
    ASSERT_TRUE(crate);
    EXPECT_TRUE(crate->Highlighted());
    const auto& pointers = GUIManager::Instance()->m_Pointer->Pointers();
    ASSERT_EQ(pointers.size(), 1u);
    const std::optional<Spot> mark = GuideMark();
    ASSERT_TRUE(mark);
    // The cells are drawn by a camera of their own, so the crate's rectangle on the screen has to
    // be worked out through that camera before the mark can be compared with it.
    EXPECT_TRUE(OnScreen(crate->GetSceneObject(), *shop.CellsCamera()).Contains(mark->point))
        << "the pointer stands at " << mark->point.x << ", " << mark->point.y;
    const int gold = Gold();

    Tap(crate->BuyButton());
    Window("UICrateOpenWindow");
    EXPECT_TRUE(Scenes::FindAll<UIFlyItemView>().empty()) << "the crate's own window shows what it held";
    TapButton("Open");
    WaitUntil([] { return Shows("Collect"); }, 2);
    TapButton("Collect");
    Window<UIShopWindow>();
    EXPECT_EQ(Gold(), gold);
    // Once the free crate is taken, the highlight, the pointer and the tracking controller must
    // all agree that nothing free is left to point at.
    EXPECT_FALSE(crate->Highlighted());
    EXPECT_TRUE(GUIManager::Instance()->m_Pointer->Pointers().empty());
    EXPECT_TRUE(crate->GetSceneObject().FindChild("Cooldown")->IsActive());
    EXPECT_FALSE(FreeCrates().AnyLimitedDetailsCrateAvailableForPurchase());

    // Its grey button, tapped while the clock runs, says so.
    Tap(crate->BuyButton());
    Window("UIInfoWindow");
    EXPECT_THAT(TextOf(), testing::HasSubstr(LocMan::GetStr("game_error_message_3018")));
    EXPECT_EQ(Gold(), gold);
}

TEST_F(ShopWindowTest, TheShopButtonOfTheListOfGoodsOpensTheGoods)
{
    TapButton("ResourceToggle");
    // The list of goods gets a second to come out before the button on it is tapped.
    RunFor(1);
    TapButton("ResourceShop");
    UIShopWindow& shop = Window<UIShopWindow>();
    WaitUntil([&] { return !shop.ItemPanels().empty(); }, 1);
    EXPECT_EQ(shop.Section(), ShopSection::Resources);
}

// The shipped goods fill their rows, the items first: no section shows an empty cell.
TEST_F(ShopWindowTest, EverySectionShowsFullRowsWithTheItemsFirstAndNoPadding)
{
    ReachLevel(12);
    OpenShop();
    const std::pair<std::string_view, ShopSection> tabs[] = {{"Details", ShopSection::Details},
                                                             {"Administrator", ShopSection::Administrator},
                                                             {"Special", ShopSection::Special},
                                                             {"Resources", ShopSection::Resources}};
    for (const auto& [tab, section] : tabs)
    {
        SCOPED_TRACE(tab);
        TapTab(tab);
        ASSERT_EQ(Shop().Section(), section);
        const std::vector<int> shown = Shown(Shop());
        const auto items = UIShopWindow::GetItemsToDisplay(section);
        EXPECT_GE(shown.size(), 6u);
        EXPECT_EQ(shown.size() % 3, 0u);
        // Both searches give the end when nothing is found, so the smaller iterator marks where
        // the items stop. For {a, b, c, d, e, -1} the fixed cell is at 5 and padding is at the
        // end: the first five must equal the section's items in order, and six cells make two full
        // rows.
        const auto firstFixed = std::ranges::find(shown, -1), firstPadding = std::ranges::find(shown, 0);
        EXPECT_EQ(std::vector(shown.begin(), std::min(firstFixed, firstPadding)),
                  Mapped(items, [](const BaseItem* item) { return item->m_itemId; }));
        EXPECT_EQ(firstPadding, shown.end()) << "an empty cell among " << shown.size();
        EXPECT_EQ(firstFixed != shown.end(), section == ShopSection::Special) << "the laboratory's card";
        // Exactly the open section's tab may have a green lamp, so the other three are checked as
        // well.
        for (const ShopSection other :
             {ShopSection::Resources, ShopSection::Details, ShopSection::Administrator, ShopSection::Special})
            EXPECT_EQ(Shop().GetSectionTab(other)->FindChild("Lamp")->GetComponent<UISprite>()->SpriteName(),
                      other == section ? "lamp_green" : "lamp_off");
    }
}

TEST_F(ShopWindowTest, ABundleForGoldAsksOnceAndPaysOnceAndItsHeapFliesFromItsButton)
{
    UIShopWindow& shop = OpenShop();
    const CrateItem& bundle = *FindItem<CrateItem>(kCoalBundle);
    const Ref<UIShopItem> cell = CellOf(shop, kCoalBundle);
    ASSERT_TRUE(cell);
    // The bundle bears its resource's name, and its picture says how much of it the price buys.
    const Ref<SceneObject> amount = cell->GetSceneObject().FindChild("Bundle");
    ASSERT_TRUE(amount);
    EXPECT_TRUE(amount->IsActiveInHierarchy());
    EXPECT_EQ(amount->GetComponent<UILabel>()->Text(), Format("x{0}", bundle.m_rewardItems.front().m_Amount));
    const int gold = Gold(), coal = Stock(bundle.m_rewardItems.front().m_ItemId);
    const Spot buy = cell->BuyButton();
    Tap(buy);
    // The second tap must not raise a second question. One that did would still be open after the
    // Ok, and the list of windows below would show it.
    Tap(buy);
    Window("UIPurchaseConfirmWindow");
    TapButton("Ok");
    Window<UIShopWindow>();
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{"UIShopWindow"});
    EXPECT_EQ(Gold(), gold - bundle.m_priceReal);
    EXPECT_EQ(Stock(bundle.m_rewardItems.front().m_ItemId), coal + bundle.m_rewardItems.front().m_Amount);

    const auto flights = Scenes::FindAll<UIFlyItemView>();
    ASSERT_EQ(flights.size(), 1u);
    // What flies is what the bundle bought: its heap of the resource, not "+1" of a bundle.
    EXPECT_EQ(flights.front()->GetComponentInChildren<UILabel>()->Text(),
              Format("+{0}", bundle.m_rewardItems.front().m_Amount));
    // Taken before another frame runs, while the flight is still close to the button that it left.
    const Vec3 start =
        GUIManager::Instance()->m_TopLayerCamera->WorldToScreen(flights.front()->GetSceneObject().Position());
    EXPECT_NEAR(start.x, buy.point.x, 30);
    EXPECT_NEAR(start.y, buy.point.y, 30);

    // It lands on the counter of what the bundle holds.
    const GUIManager& gui = *GUIManager::Instance();
    const Ref<SceneObject> counter = gui.GetDropCollectionPoint(&bundle);
    ASSERT_TRUE(counter);
    // The counter belongs to the interface camera and the flight to the top layer's. Its position
    // is carried over to the top layer first, so that both ends are compared on the same screen
    // scale.
    const Vec3 target = gui.m_TopLayerCamera->WorldToScreen(
        Tools::ConvertFromOneCameraToAnother(*gui.m_InterfaceCamera, *gui.m_TopLayerCamera, counter->Position()));
    Vec3 last = start;
    // The Ref turns empty when the flight is gone, which ends the loop. The position is read
    // before each frame is run, so last keeps the final place where the flight was seen. The limit
    // of 600 frames keeps a flight that never lands from hanging the test.
    for (int frame = 0; flights.front() && frame < 600; ++frame)
    {
        last = gui.m_TopLayerCamera->WorldToScreen(flights.front()->GetSceneObject().Position());
        Frames();
    }
    EXPECT_FALSE(flights.front()) << "it never arrives";
    EXPECT_NEAR(last.x, target.x, 40);
    EXPECT_NEAR(last.y, target.y, 40);
}

// A card that the player's level does not open yet says so, and asks for no gold that it would not take.
TEST_F(ShopWindowTest, ALockedCardsButtonSaysWhatOpensItAndAsksForNoGold)
{
    // No level is reached beforehand, so the crate is still locked for this player.
    const Ref<UIShopItem> crate = CellOf(OpenShop({.m_ShopSection = ShopSection::Details}), kWorkshopCrate);
    ASSERT_TRUE(crate);
    const int gold = Gold();
    Tap(crate->BuyButton());
    // A question for gold would need a moment to appear; without these frames its absence would
    // prove little.
    Frames(3);
    EXPECT_FALSE(Contains(OpenWindows(), "UIPurchaseConfirmWindow"));
    Window("UIInfoWindow");
    EXPECT_THAT(TextOf(), testing::HasSubstr(LocMan::GetStrFormat("player_req_level",
                                                                  FindItem<CrateItem>(kWorkshopCrate)->PlayerLevel())));
    EXPECT_EQ(Gold(), gold);
}

// The shop sells such a crate through a window of its own, which names the engines that it may hold.
TEST_F(ShopWindowTest, TheCollectorsChestGoesThroughItsOwnWindow)
{
    ReachLevel(12);
    OpenShop({.m_ShopSection = ShopSection::Special});
    const int gold = Gold();
    const Ref<UIShopItem> chest = CellOf(Shop(), kCollectorsCrate);
    ASSERT_TRUE(chest);
    Tap(chest->BuyButton());
    Frames(3);
    // The log of requests is checked and not the open windows: what matters is that the tap asks
    // for this window and takes no gold by itself.
    EXPECT_TRUE(Contains(m_Asked, "UIBuyGoldTrainWindow"));
    EXPECT_EQ(Gold(), gold);
}

TEST_F(ShopWindowTest, AFocusedItemPicksItsSectionAndItsPointerGoesWithTheSection)
{
    // The id is 10213, two above the coal bundle. The same context serves twice: first to see the
    // pointer run out by itself, then to see it leave with the section.
    const UIShopWindowContext focused{.m_HighlightedItemId = kCoalBundle + 2, .m_FocusOnHighlightedItem = true};
    OpenShop(focused);
    EXPECT_EQ(GUIManager::Instance()->m_Pointer->Pointers().size(), 1u);
    RunFor(UIHighlightPointer::DEFAULT_DISPLAY_DURATION + 0.5f);
    EXPECT_TRUE(GUIManager::Instance()->m_Pointer->Pointers().empty()) << "the pointer stays for five seconds";
    CloseWindows();

    UIShopWindow& shop = OpenShop(focused);
    EXPECT_EQ(shop.Section(), ShopSection::Resources);
    EXPECT_TRUE(CellOf(shop, kCoalBundle + 2)->Highlighted());
    EXPECT_EQ(GUIManager::Instance()->m_Pointer->Pointers().size(), 1u);
    TapTab("Special");
    EXPECT_TRUE(GUIManager::Instance()->m_Pointer->Pointers().empty());
    // The pointer went with the change of section, so the one counted next can only come from the
    // guide.
    shop.ShowSelectionGuide(ShopSection::Resources);
    EXPECT_EQ(GUIManager::Instance()->m_Pointer->Pointers().size(), 1u) << "the guide points at the tab";
    EXPECT_FALSE(shop.GetSectionTab(static_cast<ShopSection>(3))) << "the tabs stand at 0, 5, 6 and 7 alone";
    TapTab("Resources");
    EXPECT_TRUE(CellOf(shop, kCoalBundle + 2)->Highlighted()) << "the highlight outlasts a change of section";

    // An unknown item shows the section that the context names, and nothing highlighted.
    CloseWindows();
    UIShopWindow& again = OpenShop(
        {.m_ShopSection = ShopSection::Details, .m_HighlightedItemId = 999999, .m_FocusOnHighlightedItem = true});
    EXPECT_EQ(again.Section(), ShopSection::Details);
    EXPECT_TRUE(std::ranges::none_of(again.ItemPanels(), &UIShopItem::Highlighted));
}

TEST_F(ShopWindowTest, EscapeClosesTheShopAndLeavesTheHudToTaps)
{
    TapButton("Shop");
    Window<UIShopWindow>();
    PressEscape();
    RunFor(1);
    EXPECT_TRUE(OpenWindows().empty());
    // This second tap has to reach the HUD button, which it could not do if something left by the
    // closed shop still caught taps.
    TapButton("Shop");
    EXPECT_EQ(Window<UIShopWindow>().Name(), "UIShopWindow");
}

TEST_F(ShopWindowTest, ItsContextReopensTheSectionWhereItWasScrolled)
{
    // The list needs more cards than fit on the screen, or the scroll position would stay at 0 and
    // the assertion below would end the test.
    ReachLevel(22);
    UIShopWindow& shop = OpenShop();
    TapButton("Down");
    Frames(2);
    const float scrolled = shop.ItemsListView()->ScrollPosition();
    ASSERT_GT(scrolled, 0);
    // The context is copied out before the shop closes, so it can be handed to the next one. Its
    // focus flag is off, so the reopened shop is placed by the stored scroll position and not by a
    // highlighted item.
    const auto context = shop.GetContext().Get<UIShopWindowContext>();
    EXPECT_EQ(context.m_ShopSection, ShopSection::Resources);
    EXPECT_FALSE(context.m_FocusOnHighlightedItem);
    CloseWindows();
    EXPECT_FLOAT_EQ(OpenShop(context).ItemsListView()->ScrollPosition(), scrolled);
}

TEST_F(ShopWindowTest, TheTestHookBuysABundleByWhatItHoldsAndFailsLoudlyOnNothing)
{
    UIShopWindow& shop = OpenShop();
    const CrateItem& bundle = *FindItem<CrateItem>(kCoalBundle);
    EXPECT_TRUE(shop.CallEvent(ComponentId::ShopBuy, UIEventId::OnClick, bundle.m_rewardItems.front().m_ItemId));
    Window("UIPurchaseConfirmWindow");
    PressEscape();
    Window<UIShopWindow>();
    // The hook looks for a bundle by the resource inside it, so the bundle's own id finds nothing.
    // The call then returns false and also logs an error, which the test has to expect.
    EXPECT_FALSE(shop.CallEvent(ComponentId::ShopBuy, UIEventId::OnClick, kCoalBundle));
    ExpectError("UIShopItem not found itemId:10211");

    // The parts crates hold nothing fixed, so no id finds them.
    EXPECT_TRUE(shop.CallEvent(ComponentId::SelectCategoryCrate, UIEventId::OnClick, 0));
    Frames(2);
    ASSERT_EQ(shop.Section(), ShopSection::Details);
    EXPECT_FALSE(shop.CallEvent(ComponentId::ShopBuy, UIEventId::OnClick, CrateIds::kBasicParts));
    ExpectError("UIShopItem not found itemId:3640");
    // This hook leads to the Resources section, not to the one named Special.
    EXPECT_TRUE(shop.CallEvent(ComponentId::SelectCategorySpecial, UIEventId::OnClick, 0));
    Frames(2);
    EXPECT_EQ(shop.Section(), ShopSection::Resources);
    EXPECT_EQ(shop.LocateWidget("CLOSE").Get(), &Part("Close"));
    EXPECT_TRUE(shop.CallEvent(ComponentId::ButtonClose, UIEventId::OnClick, 0));
    Frames(2);
    EXPECT_TRUE(OpenWindows().empty());
}
class ShopPhases : public PhaseTest<ShopWindowTest>
{
protected:
    // Waits for the tutorial's button over the widget and taps it, which is how a player gets past
    // a click phase. There must be exactly one. An ASSERT that fails here leaves only this helper,
    // not the test that called it.
    void TapCatcher()
    {
        const auto catchers = [] { return GUIManager::Instance()->TutorialButton()->ActiveButtons(); };
        WaitUntil([&] { return !catchers().empty(); }, 5);
        ASSERT_EQ(catchers().size(), 1u);
        Tap(*catchers().front());
    }
};

TEST_F(ShopPhases, TheTabPhaseTurnsTheShopToItsSectionAndTheBuyPhaseTapsTheItemsCell)
{
    UIShopWindow& shop = OpenShop();
    const auto& tab = Play<PhaseClickShopWindowTab>(ShopSection::Details);
    TapCatcher();
    Frames(2);
    // The phase must have ended with success, and the shop itself must have turned to the section;
    // the one does not prove the other.
    ExpectSucceeded(tab);
    EXPECT_EQ(shop.Section(), ShopSection::Details);

    const int gold = Gold();
    const auto& buy = Play<PhaseClickShopWindowBuyButton>(CrateIds::kBasicParts, PhaseClick::DEFAULT_BUTTON_SIZE,
                                                          PhaseClick::DEFAULT_FOCUS_SIZE);
    TapCatcher();
    Frames(2);
    ExpectSucceeded(buy);
    Release();
    Window("UICrateOpenWindow");
    EXPECT_EQ(Gold(), gold);
    // The free crate counts as taken as soon as its button is tapped, although its window still
    // waits to be opened.
    EXPECT_FALSE(FreeCrates().AnyLimitedDetailsCrateAvailableForPurchase());
}
} // namespace

TEST_P(LayoutTest, UIShopWindow)
{
    ReachLevel(12);
    OpenWindow("UIShopWindow", UIShopWindowContext{}, true);
    // The shop opens on this section, so it is checked without a tap, and the loop below goes
    // through the other three. The tab's name also tells the checks apart.
    CheckLayout("Resources");
    for (const std::string_view tab : {"Details", "Administrator", "Special"})
    {
        TapButton(Format("Tabs/{0}", tab));
        CheckLayout(tab);
    }
}

// Early on most cards are locked, and a lock's words stand alone on the picture.
TEST_P(LayoutTest, UIShopWindowEarly)
{
    OpenWindow("UIShopWindow", UIShopWindowContext{}, true);
    CheckLayout("Resources");
}
