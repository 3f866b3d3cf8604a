// The workshop: its sections, and the cards on which the player crafts, assembles and buys.

#include "base/Ranges.h"
#include "game/common/ids/ResourceIds.h"
#include "game/content/LocMan.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/FleetItems.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/workshop/TransportCraftController.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UISectionSelectorWidget.h"
#include "game/gui/controls/buttons/UIStyleButton.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/hud/bottom/BottomHUDView.h"
#include "game/hud/bottom/BottomLeftPanel.h"
#include "game/hud/bottom/BottomRightPanel.h"
#include "game/windows/city/prompts/UINewSlotWindowContext.h"
#include "game/windows/fleet/UIEngineWindowContext.h"
#include "game/windows/fleet/air/UIAirContractPanelItem.h"
#include "game/windows/fleet/cards/UIItemPanel.h"
#include "game/windows/fleet/craft/CraftWindowDataSource.h"
#include "game/windows/fleet/craft/UICraftWindow.h"
#include "game/windows/fleet/craft/UICraftWindowItemSelector.h"
#include "game/windows/fleet/engine/UIEngineWindowInstallAnimation.h"
#include "play/TransportFleet.h"
#include "support/LayoutTest.h"
#include "toolkit/widgets/UILabel.h"

namespace
{
using namespace ResourceIds;

constexpr int kHalcyon = 5;
// The bolt and its recipe have different ids: a card in the recipe section is found by the recipe,
// the stock is counted by the bolt.
constexpr int kIronBolt = 3282, kIronGear = 3280, kIronPiston = 3464;
constexpr int kIronBoltRecipe = 18011;

class WorkshopWindow : public PlayTest
{
protected:
    // Play starts in the constructor, so each test body finds the game running and sets only its
    // own level, money and stock.
    WorkshopWindow() { StartPlaying(); }

    // Without a context the workshop opens on the engines. The two frames let the chosen section
    // fill with its cards before a test looks for one.
    UICraftWindow& OpenWorkshop(UICraftWindowContext context = {})
    {
        UICraftWindow& window = OpenWindow<UICraftWindow>("UICraftWindow", context, true);
        Frames(2);
        return window;
    }

    // Casts the active window to a reference, so it throws std::bad_cast when another window lies
    // on top. Call it only while the workshop is the top window.
    static UICraftWindow& Shown() { return dynamic_cast<UICraftWindow&>(*WindowsManager::Instance()->ActiveWindow()); }

    // Searches only the section on show, so the section must be chosen and filled first. A missing
    // card throws, which ends the test with the item's id instead of a null access.
    static UICraftWindowItemSelectorItem& CardOf(int itemId)
    {
        const auto card = Shown().ItemSelector()->FindWidget(FindItem(itemId));
        if (!card)
            throw std::runtime_error("no card of " + std::to_string(itemId));
        return *card;
    }

    // The ids keep the order of the cards, so comparing them with the data source checks the order
    // as well as the content.
    static std::vector<int> ShownIds()
    {
        return Mapped(Shown().ItemSelector()->Items(), [](const BaseItem* item) { return item->m_itemId; });
    }

    // Counts the engines that the player owns of one kind. Tests compare it before and after,
    // since the starting fleet may already hold some.
    static int Engines(int itemId)
    {
        return CountOf(Filtered(TransportManager::Instance()->Engines(),
                                [itemId](const auto& engine) { return engine->ID() == itemId; }));
    }

    // The button holds one content object per style, and the active one is what the player sees.
    // The name of the first active style is returned, or an empty string if none is active.
    static std::string StyleOf(UICraftWindowItemSelectorItem& card)
    {
        for (const auto& style : card.ActionButton()->Styles())
            if (style.m_Content->IsActiveInHierarchy())
                return style.m_Name;
        return "";
    }

    // Counts the highlight pointers of the whole interface, not only those on the workshop's
    // cards.
    static std::size_t Pointers() { return GUIManager::Instance()->m_Pointer->Pointers().size(); }
};
} // namespace

WINDOW_LAYOUT(UICraftWindow, UICraftWindowContext{});

TEST_P(LayoutTest, UICraftWindowParts)
{
    // Opens on the recipes, since the plain layout case above has no focus and so shows the
    // engines.
    OpenWindow("UICraftWindow", UICraftWindowContext{.m_FocusWindowSection = CraftWindowSection::Recipe}, true);
    CheckLayout();
}

TEST_P(LayoutTest, UICraftWindowShipsToBuy)
{
    // The level is reached before the window opens, so that the ships' cards are laid out as the
    // player sees them at level 12.
    ReachLevel(12);
    OpenWindow("UICraftWindow", UICraftWindowContext{.m_FocusWindowSection = CraftWindowSection::Water}, true);
    CheckLayout();
}

TEST_F(WorkshopWindow, TheWorkshopButtonOpensTheEnginesWithNoPointer)
{
    const Ref<BottomLeftPanel> hud = GUIManager::Instance()->BottomHudPanel()->LeftPanel();
    Tap(hud->m_CraftButton);
    UICraftWindow& window = Window<UICraftWindow>("UICraftWindow");
    // Longer than the second after which a focused card gets its pointer, so a count of zero means
    // that none is on its way.
    RunFor(2);
    EXPECT_EQ(window.CurrentSection(), CraftWindowSection::Train);
    EXPECT_EQ(ShownIds(), Mapped(CraftWindowDataSource::GetItems(CraftWindowSection::Train),
                                 [](const BaseItem* item) { return item->m_itemId; }));
    EXPECT_EQ(ShownIds().front(), kPuffin);
    EXPECT_EQ(Pointers(), 0u);

    // Each tab brings its own cards on the next frame, and the one already chosen changes nothing.
    for (const auto& tab : Part("Sections").GetComponentsInChildren<UISectionSelectorButtonWidget>())
    {
        Tap(tab);
        EXPECT_EQ(static_cast<int>(window.CurrentSection()), tab->SectionId);
        EXPECT_EQ(ShownIds(), Mapped(CraftWindowDataSource::GetItems(window.CurrentSection()),
                                     [](const BaseItem* item) { return item->m_itemId; }));
        // The list of widgets is compared, not the ids: a refill with equal items could pass by
        // ids alone.
        const auto before = window.ItemSelector()->Widgets();
        Tap(tab);
        EXPECT_EQ(window.ItemSelector()->Widgets(), before);
    }
}

TEST_F(WorkshopWindow, AnIronBoltIsForgedFromItsPrice)
{
    // Exactly one bolt's price: 20 silver here, then 4 iron and 4 coal on top of the stock noted
    // first. After one craft the silver is 0 and both stocks are back at the noted numbers.
    SetMoney(20, 0);
    const int ore = Stock(kIron), coal = Stock(kCoal), bolts = Stock(kIronBolt);
    Give(kIron, 4);
    Give(kCoal, 4);
    OpenWorkshop({.m_FocusWindowSection = CraftWindowSection::Recipe});
    UICraftWindowItemSelectorItem& card = CardOf(kIronBoltRecipe);
    EXPECT_EQ(card.ActionButton()->Caption(), LocMan::GetStr("craft_btn"));
    EXPECT_EQ(StyleOf(card), "green");
    // A quick second tap makes no second bolt, and so asks for nothing.
    const Spot button = card.ActionButton();
    Tap(button);
    Tap(button);
    EXPECT_EQ(Stock(kIronBolt), bolts + 1);
    EXPECT_EQ(std::tuple(Silver(), Stock(kIron), Stock(kCoal)), std::tuple(0, ore, coal));
    // A second tap that counted would find the silver gone and open a window over the workshop.
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{"UICraftWindow"});

    // With too little left a later tap pays nothing, and the player is told what is missing.
    RunFor(1);
    Tap(card.ActionButton());
    RunFor(1);
    EXPECT_EQ(Stock(kIronBolt), bolts + 1);
    // The window that tells of the shortage lies on top, so the last name in the list is no longer
    // the workshop's.
    EXPECT_NE(OpenWindows().back(), "UICraftWindow");
}

TEST_F(WorkshopWindow, APuffinAssembledFromItsPartsJoinsTheDepot)
{
    const TransportItem& puffin = *FindItem<TransportItem>(kPuffin);
    // Pins the price that the next line hands out, so that a changed catalogue fails here and not
    // at the silver check.
    ASSERT_EQ(puffin.GetAssemblePay().m_GameMoney, 400);
    SetMoney(400, 0);
    const std::vector<int> parts{kIron, kIronBolt, kIronGear, kIronPiston};
    // Reads the stock of all four parts in the order of the list, so one comparison covers them
    // all.
    const auto held = [&] { return Mapped(parts, [](int id) { return Stock(id); }); };
    const std::vector<int> before = held();
    // Just the parts for one Puffin, given after the stock was noted. Held again equal to before
    // means that each part was taken in full and nothing beyond it.
    Give({{kIron, 10}, {kIronBolt, 2}, {kIronGear, 1}, {kIronPiston, 1}});
    const int puffins = Engines(kPuffin);
    OpenWorkshop();
    Tap(CardOf(kPuffin).ActionButton());
    EXPECT_EQ(Engines(kPuffin), puffins + 1);
    EXPECT_EQ(Silver(), 0);
    EXPECT_EQ(held(), before);
    // The new engine's window waits a second, with the input held, so that the assembly is seen.
    EXPECT_TRUE(GUIManager::Instance()->WindowsInputLock.Active());
    // Half a second past the delay, by which time the lock must be released and the new engine's
    // window open.
    RunFor(1.5f);
    EXPECT_FALSE(GUIManager::Instance()->WindowsInputLock.Active());
    EXPECT_TRUE(IsOnTop("UINewTransportWindow"));
}

TEST_F(WorkshopWindow, TheWorkshopHoldsTheNewEngineDelayOnceWhileItIsOpen)
{
    CounterLock& delay = TransportManager::Instance()->NewTransportWindowDelayEnabled();
    // The counter is compared with its value before the opening, not with zero, as others may hold
    // the lock too. From 0 it should go to 1 and back to 0.
    const int before = delay.Counter();
    OpenWorkshop();
    EXPECT_EQ(delay.Counter(), before + 1);
    PressEscape();
    RunFor(1);
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{});
    EXPECT_EQ(delay.Counter(), before);

    OpenWorkshop();
    // The second way out: closing all windows at once must release the delay just as Escape does,
    // or the count would grow with every visit.
    WindowsManager::Instance()->CloseAllWindows();
    RunFor(1);
    EXPECT_EQ(delay.Counter(), before);
}

// From the gold card of the depot's ships, as a player finds it.
TEST_F(WorkshopWindow, TheHalcyonAsksBeforeItsGold)
{
    ReachLevel(12);
    SetMoney(0, 1000);
    CloseWindows();
    Tap(GUIManager::Instance()->BottomHudPanel()->RightPanel()->m_DepoButton);
    Window("UIDepoWindow");
    TapButton("Tabs/Water");
    Frames(3);
    const auto offers = WindowsManager::Instance()->ActiveWindow()->GetComponentsInChildren<UIItemPanel>();
    // The depot lists several kinds of panel, and only the one of type buygold leads to a purchase
    // with gold.
    const auto gold = FindFirst(offers, [](const Ref<UIItemPanel>& offer) {
        return offer->PanelType() == UIItemPanel::UIItemPanelType::buygold;
    });
    ASSERT_TRUE(gold);
    Tap(gold->MainButton()->GetSceneObject());
    Window("UICraftWindow");
    RunFor(1.5f);
    UICraftWindowItemSelectorItem& card = CardOf(kHalcyon);
    EXPECT_TRUE(card.Purchasable());
    EXPECT_EQ(StyleOf(card), "yellow");
    EXPECT_EQ(card.ActionButton()->Caption(), LocMan::GetStr("buy_button"));

    // Escape on the question buys nothing and leaves the workshop taking taps.
    Tap(card.ActionButton());
    Window("UIPurchaseConfirmWindow");
    PressEscape();
    RunFor(1);
    EXPECT_EQ(OpenWindows(), (std::vector<std::string>{"UIDepoWindow", "UICraftWindow"}));
    // The question alone costs nothing; the gold goes only with the Ok below.
    EXPECT_EQ(Gold(), 1000);

    Tap(card.ActionButton());
    Window("UIPurchaseConfirmWindow");
    // Taken once for both taps, as the button may be gone by the second. One purchase costs 300
    // and leaves 700 of the 1000; a double one would leave 400.
    const Spot yes = Part("Ok");
    Tap(yes);
    Tap(yes);
    RunFor(2);
    EXPECT_EQ(Gold(), 700);
    EXPECT_EQ(Engines(kHalcyon), 1);
    // A lock left held after the purchase would keep the windows from taking input.
    EXPECT_FALSE(GUIManager::Instance()->WindowsInputLock.Active());
}

TEST_F(WorkshopWindow, ALockedCardKeepsItsButtonWhichTellsWhyAndTakesNothing)
{
    // More than enough of both, so that the refusal can come only from the lock and not from an
    // empty purse.
    SetMoney(100000, 1000);
    OpenWorkshop();
    UICraftWindowItemSelectorItem& card = CardOf(kBadger);
    EXPECT_EQ(StyleOf(card), "gray");
    EXPECT_TRUE(Shows(card.GetSceneObject().Name() + "/Lock"));
    EXPECT_FALSE(TextOf(card.GetSceneObject().Name() + "/Lock/Reason").empty());
    Tap(card.ActionButton());
    RunFor(1);
    // The gray button still answers: its tap opens a window over the workshop, while money and
    // fleet stay as they were.
    EXPECT_NE(OpenWindows().back(), "UICraftWindow");
    EXPECT_EQ(std::tuple(Silver(), Gold(), Engines(kBadger)), std::tuple(100000, 1000, 0));
}

TEST_F(WorkshopWindow, AFocusedRecipeIsScrolledToAndPointedAtAfterASecond)
{
    // Only the item is given, so the workshop must work out the section from it. The last recipe
    // is chosen because it is the one farthest from the start of the list.
    OpenWorkshop({.m_FocusItemId = CraftWindowDataSource::GetItems(CraftWindowSection::Recipe).back()->m_itemId});
    EXPECT_EQ(Shown().CurrentSection(), CraftWindowSection::Recipe);
    const auto& card = *Shown().ItemSelector()->Widgets().back();
    EXPECT_TRUE(Shows(card.GetSceneObject().Name() + "/Action")) << "the card is scrolled into view";
    EXPECT_EQ(Pointers(), 0u);
    RunFor(1);
    EXPECT_EQ(Pointers(), 1u);
    ScreenshotIfAsked("workshop-pointer");
    // Six seconds after the opening the pointer has gone by itself, with no tap from the player.
    RunFor(5);
    EXPECT_EQ(Pointers(), 0u);
}

TEST_F(WorkshopWindow, AFocusOnAnIngredientShowsThePartsAndPointsAtNothing)
{
    // The bolt is what a recipe makes and has no card of its own, so the section is found but
    // there is nothing to point at.
    OpenWorkshop({.m_FocusItemId = kIronBolt});
    EXPECT_EQ(Shown().CurrentSection(), CraftWindowSection::Recipe);
    RunFor(2);
    EXPECT_EQ(Pointers(), 0u);
}

TEST_F(WorkshopWindow, TheGuidesMessageFocusesACardOfTheOpenWorkshop)
{
    OpenWorkshop();
    // The message is sent by name, so the string must keep the exact spelling of the window's
    // method, which is called directly further down.
    WindowsManager::Instance()->ActiveWindow()->GetSceneObject().SendMessage("HiglightItem", kIronBoltRecipe);
    Frames(2);
    EXPECT_EQ(Shown().CurrentSection(), CraftWindowSection::Recipe);
    RunFor(1.1f);
    EXPECT_EQ(Pointers(), 1u);
    // A refill before the pointer's second passes leaves the card without one.
    Shown().HiglightItem(kIronBoltRecipe);
    Frames(1);
    // Changes the section one frame after the highlight, well before its second is over. The wait
    // that follows would be long enough for a pointer to appear if it were still due.
    Shown().FocusSection(CraftWindowSection::Train);
    RunFor(1.5f);
    EXPECT_EQ(Pointers(), 0u);
}

TEST_F(WorkshopWindow, TheNewSlotWindowLeadsToTheEnginesOfItsKind)
{
    OpenWindow("UINewSlotWindow", UINewSlotWindowContext{TransportType::Water});
    TapButton("Start");
    UICraftWindow& workshop = Window<UICraftWindow>("UICraftWindow");
    RunFor(2);
    EXPECT_EQ(workshop.CurrentSection(), CraftWindowSection::Water);
    // The slot window must have closed itself on Start, leaving the workshop alone.
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{"UICraftWindow"});
    EXPECT_EQ(Pointers(), 0u);
}

TEST_F(WorkshopWindow, AnAirfieldWithoutAnAirshipPointsAtTheFirstThatCanBeAssembled)
{
    // The context is kept so that the same airfield can be opened again once its airship is gone.
    const Any airfield = OpenAirfield(*this, {}).GetContext();
    // Dismantles the Thistledown, which frees the airfield and makes this airship one that can be
    // assembled anew. The window is reopened afterwards, so its panel is built without a
    // transport.
    ASSERT_TRUE(
        Fleet().CraftController().DismantleEngine(FindBy(Fleet().Engines(), &TransportEngine::ID, kThistledown)));
    CloseWindows();
    const auto card = OpenWindow<UIAirTransportWindow>("UIAirTransportWindow", airfield, true).ContractPanels().at(0);
    ASSERT_TRUE(card->IsNoTransport());
    Tap(card->DefaultButton());
    UICraftWindow& workshop = Window<UICraftWindow>("UICraftWindow");
    Frames(2);
    EXPECT_EQ(workshop.CurrentSection(), CraftWindowSection::Air);
    // Two frames are too early for the pointer, and the 1.2 seconds below carry it past its delay.
    EXPECT_EQ(Pointers(), 0u);
    RunFor(1.2f);
    EXPECT_EQ(Pointers(), 1u);
    EXPECT_TRUE(Shows(CardOf(kThistledown).GetSceneObject().Name() + "/Action"));
}

TEST_F(WorkshopWindow, TheTestHookChoosesSectionsAndPressesTheButtonOfACard)
{
    // Hands out the full assembly price, so that the press of the card's button below goes
    // through.
    GiveWhatItCosts(FindItem<TransportItem>(kPuffin)->GetAssemblePay());
    const int puffins = Engines(kPuffin);
    UICraftWindow& workshop = OpenWorkshop();
    // The answer tells whether the event was taken. The cards follow a frame later, hence the
    // frame before each check or purchase.
    EXPECT_TRUE(workshop.CallEvent(ComponentId::SelectCategoryWater, UIEventId::OnClick, 0));
    Frames(1);
    EXPECT_EQ(workshop.CurrentSection(), CraftWindowSection::Water);
    EXPECT_TRUE(workshop.CallEvent(ComponentId::SelectCategoryTrains, UIEventId::OnClick, 0));
    Frames(1);
    // For a purchase the last argument is the item's id; the section events pass 0 there.
    EXPECT_TRUE(workshop.CallEvent(ComponentId::ShopBuy, UIEventId::OnClick, kPuffin));
    EXPECT_EQ(Engines(kPuffin), puffins + 1);
    // The engines are on show now and the Halcyon is among the ships, so the event finds no card
    // and is refused.
    EXPECT_FALSE(workshop.CallEvent(ComponentId::ShopBuy, UIEventId::OnClick, kHalcyon)) << "no such card shows";
    EXPECT_FALSE(workshop.CallEvent(ComponentId::SelectCategoryCrate, UIEventId::OnClick, 0));
}

TEST_F(WorkshopWindow, AnItemThatTheCatalogueLacksShowsTheEnginesAndPointsAtNothing)
{
    // Both a section and an item are given, and the unknown item decides: the engines show
    // although Air was asked for.
    UICraftWindow& workshop = OpenWorkshop({.m_FocusWindowSection = CraftWindowSection::Air, .m_FocusItemId = 999999});
    RunFor(2);
    EXPECT_EQ(workshop.CurrentSection(), CraftWindowSection::Train);
    EXPECT_EQ(Pointers(), 0u);
}

TEST_F(WorkshopWindow, TheInfoButtonOfAnEngineShowsItInItsWindowAndARecipeHasNone)
{
    OpenWorkshop();
    Tap(Part(CardOf(kPuffin).GetSceneObject().Name() + "/Info"));
    const auto& shown = Window("UIEngineWindow").GetContext().Get<UIEngineWindowContext>();
    // Compares addresses: the window must hold the catalogue's own item, not an equal one.
    EXPECT_EQ(shown.m_Data.As<BaseItem>().Get(), FindItem(kPuffin));
    CloseWindows();

    OpenWorkshop({.m_FocusWindowSection = CraftWindowSection::Recipe});
    EXPECT_FALSE(Shows(CardOf(kIronBoltRecipe).GetSceneObject().Name() + "/Info"));
}

// The next workshop shows the cards of the last one again rather than make them anew, each with what has changed
// since: the Badger's lock is gone once the player has reached its level, a craft that the close cut short leaves
// nothing flying, and however often the sections change there are never more cards than the longest of them needs.
TEST_F(WorkshopWindow, TheNextWorkshopShowsTheSameCardsAsTheyAreNow)
{
    OpenWorkshop();
    // The reference outlives the close, so the next opening can be tested for the very same
    // object.
    const Ref<UICraftWindowItemSelectorItem> badger = &CardOf(kBadger);
    EXPECT_EQ(StyleOf(*badger), "gray");
    CloseWindows();
    ReachLevel(4);
    OpenWorkshop();
    // Equal addresses prove that the card was reused, and the green style that it was refreshed
    // for the new level.
    EXPECT_EQ(&CardOf(kBadger), badger.Get());
    EXPECT_EQ(StyleOf(*badger), "green");
    EXPECT_FALSE(Shows(badger->GetSceneObject().Name() + "/Lock"));
    CloseWindows();

    SetMoney(20, 0);
    Give(kIron, 4);
    Give(kCoal, 4);
    OpenWorkshop({.m_FocusWindowSection = CraftWindowSection::Recipe});
    const Ref<UICraftWindowItemSelectorItem> bolt = &CardOf(kIronBoltRecipe);
    Tap(bolt->ActionButton());
    // Makes sure that something is still flying when the window closes; otherwise the check after
    // the reopening would prove nothing.
    ASSERT_FALSE(bolt->GetComponentsInChildren<UIEngineWindowInstallAnimationResource>().empty());
    CloseWindows();
    OpenWorkshop({.m_FocusWindowSection = CraftWindowSection::Recipe});
    EXPECT_EQ(&CardOf(kIronBoltRecipe), bolt.Get());
    // Inactive objects count as well, so an animation that is merely hidden on the card would be
    // found.
    EXPECT_TRUE(bolt->GetComponentsInChildren<UIEngineWindowInstallAnimationResource>(Inactive::Include).empty());

    std::size_t longest = 0;
    for (const CraftWindowSection section :
         {CraftWindowSection::Train, CraftWindowSection::Wagon, CraftWindowSection::Water, CraftWindowSection::Air})
    {
        longest = std::max(longest, CraftWindowDataSource::GetItems(section).size());
        Shown().FocusSection(section);
        Frames(1);
    }
    CloseWindows();
    OpenWorkshop();
    // The recipes were shown earlier in this test, so they count towards the longest section too.
    longest = std::max(longest, CraftWindowDataSource::GetItems(CraftWindowSection::Recipe).size());
    // Hidden cards are included. If the sections needed 12, 9 and 20 cards, there must be 20 in
    // all and not 41.
    EXPECT_EQ(Shown().GetComponentsInChildren<UICraftWindowItemSelectorItem>(Inactive::Include).size(), longest);
}

// Its cards kept from one opening to the next, and from one section to another, the workshop draws each section as
// its first opening did.
TEST_F(WorkshopWindow, AReopenedWorkshopLooksAsItsFirstOpeningDid)
{
    // Gives no item to focus, so no pointer enters the picture. The two seconds let the opening
    // settle, and the window is closed again so that each picture starts from a fresh opening.
    const auto picture = [&](CraftWindowSection section) {
        OpenWorkshop({.m_FocusWindowSection = section});
        RunFor(2);
        std::string png = Capture().EncodePng();
        CloseWindows();
        RunFor(1);
        return png;
    };
    const std::string recipes = picture(CraftWindowSection::Recipe);
    const std::string engines = picture(CraftWindowSection::Train);
    // Each repeat comes after the other section was shown, so its cards have held other items in
    // between. The strings are compared inside EXPECT_TRUE, which keeps a failure from printing
    // the bytes of two images.
    EXPECT_TRUE(picture(CraftWindowSection::Recipe) == recipes);
    EXPECT_TRUE(picture(CraftWindowSection::Train) == engines);
}
