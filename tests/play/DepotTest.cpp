/*
 * Opens the depot window in a running game, taps, drags and scrolls it as a player would, and
 * holds what it shows against the state of the fleet. The fixture starts the game, logs the
 * windows that are asked for and keeps the depot opened last, which the helpers read. A test
 * typically prepares the fleet, opens the depot, waits until it is ready, taps a card and lets
 * game time run, then looks at the engine, the two rows or the log. A second fixture plays
 * tutorial phases against the same window. The layout cases at the end open it in its sections and
 * with a long row.
 */
#include "../game/tutorial/PhaseTest.h"
#include "TransportFleet.h"
#include "base/Text.h"
#include "engine/scene/Scenes.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/items/RecipeItems.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIPanelButton.h"
#include "game/gui/controls/lists/UIComplexListView.h"
#include "game/gui/dialogs/UIInfoWindowContext.h"
#include "game/gui/items/UIBaseImagePlus.h"
#include "game/gui/items/inventory/UIInventoryItem.h"
#include "game/gui/items/inventory/UIItemPanelView.h"
#include "game/gui/messages/MessageManager.h"
#include "game/gui/messages/UIMessageItem.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/quests/GlobalEventManager.h"
#include "game/tutorial/engine/TutorialButtonController.h"
#include "game/tutorial/engine/UITutorialButton.h"
#include "game/tutorial/phases/FocusPhases.h"
#include "game/tutorial/phases/GuardPhases.h"
#include "game/tutorial/phases/PhaseTargets.h"
#include "game/tutorial/phases/WidgetClickPhases.h"
#include "game/windows/fleet/UICraftWindowContext.h"
#include "game/windows/fleet/UIEngineWindowContext.h"
#include "game/windows/fleet/cards/VehicleCards.h"
#include "game/windows/fleet/craft/UICraftWindow.h"
#include "game/windows/fleet/craft/UICraftWindowItemSelector.h"
#include "game/windows/fleet/depot/UIDepoWindow.h"
#include "game/windows/fleet/depot/UIDepoWindowMoveContent.h"
#include "game/windows/fleet/depot/UIDepoWindowSlicedWidget.h"
#include "game/windows/fleet/depot/UIDepoWindowSlot.h"
#include "game/windows/fleet/depot/UIDepoWindowSoloWidget.h"
#include "support/LayoutTest.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/controls/UICamera.h"
#include "toolkit/widgets/controls/UICheckbox.h"

namespace
{
/// The quarter that retrains administrators.
constexpr int kAcademy = 2222;

// Has no members, because it serves merely as the object under which the fixture registers its
// window callback.
class RequestLog final : public Object
{};

using PanelType = UIItemPanel::UIItemPanelType;

// Keeps one depot and one log of window requests per test. Helpers that read the depot need
// OpenDepot or RequestDepot to have run first, or m_Depot to have been set by the test itself.
class DepotTest : public PlayTest
{
protected:
    // The base set-up and the start of play come first, since the money goes to the game that they
    // start. The callback is registered last, so the log begins with the windows asked for after
    // that point.
    void SetUp() override
    {
        PlayTest::SetUp();
        StartPlaying();
        SetMoney(50000, 500);
        GlobalEventManager::Instance()->RegisterCallBack(
            GlobalEvent::CreatingWindow, m_Requests.Get(),
            [this](GlobalEvent, const Any& request) { m_Asked.push_back(request.Get<PendingWindowProfile>()); });
    }

    UIDepoWindow& OpenDepot(Any context = {})
    {
        // Windows left from the start of play or from an earlier depot are closed first, so the
        // one found afterwards is the one asked for here.
        CloseWindows();
        RequestDepot([&] { OpenWindow("UIDepoWindow", std::move(context), true); });
        return *m_Depot;
    }
    /// Waits for the depot that the action asks for to be ready.
    void RequestDepot(const std::function<void()>& action)
    {
        // The action must come before the lookup, and the lookup before the wait, because the
        // waiting condition reads m_Depot. Cards are looked up by the tests only after the ready
        // flag is set, within a limit of 2 seconds.
        action();
        m_Depot = Window<UIDepoWindow>("UIDepoWindow");
        WaitUntil([&] { return m_Depot->ReadyFlag(); }, 2);
    }
    UIDepoWindow& Depot() const { return *m_Depot; }
    UIDepoWindowMoveContent& ServiceRow() const { return *Depot().SlicedWidget()->ServiceRow(); }
    UIDepoWindowMoveContent& ReserveRow() const { return *Depot().SlicedWidget()->ReserveRow(); }

    /// What each place of a row shows, in order: an engine's item id, or a card's kind as a negative number.
    static std::vector<int> Places(const UIDepoWindowMoveContent& row)
    {
        // Works on a copy, since sorting must not disturb the row itself. The order comes from
        // m_GlobalIndex and not from the order in which the row stores its slots.
        std::vector<Ref<UIDepoWindowSlot>> slots(row.Slots().begin(), row.Slots().end());
        std::ranges::stable_sort(slots, {}, &UIDepoWindowSlot::m_GlobalIndex);
        // Subtracting from -1 keeps even a kind with the value 0 below zero: kind 0 becomes -1 and
        // kind 3 becomes -4. A card can thus not be mistaken for an engine's item id, which is
        // zero or more.
        return Mapped(slots, [](const Ref<UIDepoWindowSlot>& slot) {
            return slot->IsEngine() ? slot->Engine()->ID() : -1 - static_cast<int>(slot->PanelData()->m_PanelType);
        });
    }
    // Uses the same encoding as Places, so the two must change together or the expected rows no
    // longer compare.
    static int Card(PanelType type) { return -1 - static_cast<int>(type); }

    // Includes trains in service and in reserve, in the order in which the fleet holds them. Tests
    // rely on that order: front() and at(1) are trains of the starting fleet, and back() is the
    // one created last.
    static std::vector<Ref<TransportEngine>> Trains()
    {
        std::vector<Ref<TransportEngine>> trains;
        for (const Ptr<TransportEngine>& engine : Fleet().Engines())
            if (engine->Type() == TransportType::Train)
                trains.emplace_back(engine);
        return trains;
    }
    // Asks the fleet and not the window, so that the number on the screen can be compared with an
    // independent one.
    static int FreeTrainSlots() { return Fleet().ExploitController().GetFreeSlotsCount(TransportType::Train); }
    // True only if no camera under the depot is switched off, those of inactive objects included.
    // A move that blocked input by disabling one of them would show up here.
    bool TakesTaps() const
    {
        return std::ranges::all_of(Depot().GetComponentsInChildren<UICamera>(Inactive::Include), &UICamera::IsEnabled);
    }
    // Goes through the engine's view, which exists only while its card does. An engine scrolled
    // far out of its row has no view, so it must be brought into sight before this is called.
    SceneObject& MainButtonOf(const TransportEngine& engine) const
    {
        return Depot().GetViewByEngineId(engine.Id())->m_MainButton->GetSceneObject();
    }
    std::string CaptionOf(const TransportEngine& engine) const
    {
        return MainButtonOf(engine).GetComponentInChildren<UILabel>()->Text();
    }
    // Counts the slots that hold a card at this moment. A row keeps a slot for each of its places
    // but gives cards only to some, so this can be far less than the number of slots.
    static int CardsIn(const UIDepoWindowMoveContent& row)
    {
        return static_cast<int>(std::ranges::count_if(
            row.Slots(), [](const Ptr<UIDepoWindowSlot>& slot) { return slot->Card() != nullptr; }));
    }
    [[nodiscard]] bool WasAskedFor(std::string_view name) const
    {
        return std::ranges::any_of(m_Asked, [&](const PendingWindowProfile& asked) { return asked.m_Name == name; });
    }

    // Requests in the order in which they came. It grows throughout a test, so a test that reads
    // front() clears it just before the tap in question.
    std::vector<PendingWindowProfile> m_Asked;
    // The depot found last. Reopening the window makes this refer to the new one, so a reference
    // taken from Depot() earlier must not be used after that.
    Ref<UIDepoWindow> m_Depot;

private:
    // Declared after the log, so it is destroyed before the vector that the callback fills.
    Ptr<RequestLog> m_Requests = Make<RequestLog>();
};

TEST_F(DepotTest, TheDepotButtonOpensTheTrainsInServiceAboveAndInReserveBelow)
{
    CloseWindows();
    RequestDepot([this] { TapButton("Depot"); });
    UIDepoWindow& depot = Depot();
    EXPECT_EQ(depot.InventorySection(), DepoSection::Train);
    EXPECT_TRUE(Part("Tabs/Train").GetComponent<UICheckbox>()->IsChecked());
    EXPECT_FALSE(Part("Tabs/Water").GetComponent<UICheckbox>()->IsChecked());

    // Builds the expected upper row from the fleet: the gold offer, the trains, an assemble card
    // for each free place and the card that adds a place. With 2 trains and 3 free places that
    // makes 1 + 2 + 3 + 1 = 7 entries.
    std::vector<int> service{Card(PanelType::buygold)};
    for (const Ref<TransportEngine>& train : Trains())
        service.push_back(train->ID());
    service.insert(service.end(), static_cast<std::size_t>(FreeTrainSlots()), Card(PanelType::assemble));
    service.push_back(Card(PanelType::addslot));
    EXPECT_EQ(Places(ServiceRow()), service);
    // All the trains are in service at the start, so the lower row holds nothing but its assemble
    // card.
    EXPECT_EQ(Places(ReserveRow()), std::vector{Card(PanelType::assemble)});
    EXPECT_EQ(TextOf("FreeSlots/Amount"), ToText(FreeTrainSlots()));
    EXPECT_EQ(TextOf("ReserveCaption/Label"), "In service above, in reserve below") << "the rows say which is which";
}

TEST_F(DepotTest, ADefaultContextShowsTheShipsAndNoneOrAnotherKindTheTrains)
{
    // A context of the right type counts even when left at its defaults, and then gives the ships.
    // One of another type, such as the number 7, is treated like no context and gives the trains.
    const std::vector<std::pair<Any, DepoSection>> cases{
        {UIDepoWindowContext{}, DepoSection::Water},
        {UIDepoWindowContext{.m_DepoSection = DepoSection::Air}, DepoSection::Air},
        {Any(7), DepoSection::Train},
        {Any(), DepoSection::Train},
    };
    for (const auto& [context, section] : cases)
    {
        SCOPED_TRACE(static_cast<int>(section));
        EXPECT_EQ(OpenDepot(context).InventorySection(), section);
        EXPECT_TRUE(Shows("FreeSlots"));
        // An empty argument names no engine, so no pointer may appear. The time that follows is
        // there to catch one that would come with a delay.
        Depot().HiglightEngineMainButton({});
        RunFor(1.5f);
        EXPECT_TRUE(GUIManager::Instance()->m_Pointer->Pointers().empty());
    }
}

TEST_F(DepotTest, APuffinGoesToReserveAndBackWithItsCardAndTheFreePlacesFollow)
{
    OpenDepot();
    const Ref<TransportEngine> puffin = Trains().front();
    // Read before the first tap, because the move itself changes the count. Later checks are
    // relative to it: with 2 places free now, there are 3 while the puffin is in reserve and 2
    // again after its return.
    const int free = FreeTrainSlots();
    ASSERT_EQ(puffin->ID(), kPuffin);
    ASSERT_EQ(CaptionOf(*puffin), LocMan::GetStr("reserve_window_to_reserve_btn"));

    // Holds on to the card's object, so that its position can be compared in mid-move without
    // looking the card up again.
    const Ref<SceneObject> card = Depot().GetViewByEngineId(puffin->Id())->GetSceneObject();
    const Vec3 before = card->Position();
    Tap(MainButtonOf(*puffin));
    // The engine's state changes with the tap itself, while its card has yet to travel. Checks of
    // the rows therefore have to wait, and checks of the engine do not.
    EXPECT_FALSE(puffin->Exploitable());
    // After 0.9 seconds the card is still under way. The further 1.5 seconds bring it to 2.4 in
    // all, by when the move has ended and the rows are settled.
    RunFor(0.9f);
    EXPECT_NE(card->Position(), before) << "the card travels to the other row";
    RunFor(1.5f);
    EXPECT_TRUE(TakesTaps());
    EXPECT_TRUE(ReserveRow().FindEngineSlot(puffin->Id()));
    EXPECT_FALSE(ServiceRow().FindEngineSlot(puffin->Id()));
    EXPECT_EQ(CaptionOf(*puffin), LocMan::GetStr("reserve_window_use_btn"));
    EXPECT_EQ(TextOf("FreeSlots/Amount"), ToText(free + 1));
    EXPECT_EQ(std::ranges::count(Places(ServiceRow()), Card(PanelType::assemble)), free + 1);
    // The engine takes its place ahead of the assemble card, which stays at the end of the reserve
    // row.
    EXPECT_EQ(Places(ReserveRow()), (std::vector{kPuffin, Card(PanelType::assemble)}));

    // The same button now leads the other way. The button is looked up again here, because the
    // engine's card belongs to the other row after the move.
    Tap(MainButtonOf(*puffin));
    RunFor(2.5f);
    EXPECT_TRUE(puffin->Exploitable());
    EXPECT_TRUE(TakesTaps());
    EXPECT_EQ(std::ranges::count(Places(ServiceRow()), Card(PanelType::assemble)), free);
    EXPECT_EQ(Places(ReserveRow()), std::vector{Card(PanelType::assemble)});
    EXPECT_EQ(CaptionOf(*puffin), LocMan::GetStr("reserve_window_to_reserve_btn"));
}

TEST_F(DepotTest, TheCardsAtTheEndsOfTheRowsLeadToTheOffersAndTheWorkshop)
{
    // Entries that leave out the last members get zeros for them. The gold train entry never has
    // them read, and for the assemble cards a focus item of 0 is what the request is expected to
    // carry.
    struct Case
    {
        DepoSection section;
        PanelType card;
        const char* window;
        CraftWindowSection craftSection;
        int focusItemId;
    };
    for (const Case& each :
         {Case{DepoSection::Train, PanelType::buygold, "UIBuyGoldTrainWindow"},
          Case{DepoSection::Water, PanelType::buygold, "UICraftWindow", CraftWindowSection::Water, 5},
          Case{DepoSection::Train, PanelType::assemble, "UICraftWindow", CraftWindowSection::Train},
          Case{DepoSection::Air, PanelType::assemble, "UICraftWindow", CraftWindowSection::Air}})
    {
        SCOPED_TRACE(testing::Message() << static_cast<int>(each.section) << " " << static_cast<int>(each.card));
        OpenDepot(UIDepoWindowContext{.m_DepoSection = each.section});
        const auto cards = Depot().GetComponentsInChildren<UIItemPanel>();
        const auto card =
            FindFirst(cards, [&](const Ref<UIItemPanel>& shown) { return shown->PanelType() == each.card; });
        ASSERT_TRUE(card);
        // Drops the requests of earlier cases and of opening the depot, so that front() is the
        // window this tap asks for.
        m_Asked.clear();
        Tap(card->MainButton()->GetSceneObject());
        Frames(2);
        ASSERT_FALSE(m_Asked.empty());
        EXPECT_EQ(m_Asked.front().m_Name, each.window);
        // The type of the context decides which checks apply. Craft requests carry a section and
        // an item to focus, while the gold train offer carries the transport item itself.
        if (const auto craft = m_Asked.front().m_Context.As<UICraftWindowContext>())
        {
            EXPECT_EQ(craft->m_FocusWindowSection, each.craftSection);
            EXPECT_EQ(craft->m_FocusItemId, each.focusItemId);
        }
        else
        {
            const auto train = m_Asked.front().m_Context.As<TransportItem>();
            ASSERT_TRUE(train);
            EXPECT_EQ(train->m_itemId, 13);
        }
    }
}

TEST_F(DepotTest, WithTooFewFreePlacesAnEngineStaysInReserveWithAMessage)
{
    // The limit equals the number of trains, so with 4 trains there are 4 places and none free. It
    // is set before the extra engine is created, which then has to stay in reserve.
    LimitSlots(TransportType::Train, CountOf(Trains()));
    const Ref<TransportEngine> spare = Fleet().CreateEngine(*FindItem<TransportItem>(kPuffin));
    OpenDepot();
    ASSERT_EQ(FreeTrainSlots(), 0);
    EXPECT_EQ(std::ranges::count(Places(ServiceRow()), Card(PanelType::assemble)), 0);
    ASSERT_TRUE(ReserveRow().FindEngineSlot(spare->Id()));

    Tap(MainButtonOf(*spare));
    UIBaseWindow& message = Window("UIInfoWindow");
    EXPECT_NE(TextOf().find(LocMan::GetStr("reserve_window_no_active_slots")), std::string::npos);
    message.Close();
    // The depot gets the focus back only some time after the message is closed, so the checks of
    // its input wait for that.
    WaitUntil([this] { return Depot().IsFocused(); }, 2);
    EXPECT_TRUE(TakesTaps()) << "no move began";
    EXPECT_FALSE(spare->Exploitable());
    EXPECT_TRUE(ReserveRow().FindEngineSlot(spare->Id()));
}

TEST_F(DepotTest, ABrokenEngineWaitsInReserveWithItsRepairOnItsCard)
{
    const Ref<TransportEngine> puffin = Trains().front();
    // Broken before the depot opens, so the rows are built with the engine already in reserve and
    // with its repairable card.
    puffin->Break();
    OpenDepot();
    ASSERT_TRUE(ReserveRow().FindEngineSlot(puffin->Id()));
    ASSERT_TRUE(Depot().GetSlotByEngineId(puffin->Id())->RepairableCard());
    EXPECT_EQ(CaptionOf(*puffin), LocMan::GetStr("start_repair_button_text"));
    Tap(MainButtonOf(*puffin));
    Window("UIRepairWindow");
    // The tap led to the repair window instead of a move, so the engine is still out of service.
    EXPECT_FALSE(puffin->Exploitable());
}

// The depot makes one move at a time, but takes taps all the while: a card tapped as another travels moves once that
// one has arrived, a card that waits counts once however often it is asked for, and the travelling card tapped again
// comes back after.
TEST_F(DepotTest, TapsDuringAMoveAreTakenInTurn)
{
    UIDepoWindow& depot = OpenDepot();
    const Ref<TransportEngine> puffin = Trains().front();
    const Ref<TransportEngine> other = Trains().at(1);
    // Both start in service, so one tap sends either of them to reserve and a second tap would
    // bring it back.
    ASSERT_TRUE(puffin->Exploitable() && other->Exploitable());
    Tap(MainButtonOf(*puffin));
    ASSERT_FALSE(puffin->Exploitable());
    EXPECT_TRUE(TakesTaps());
    Frames(2);
    Tap(MainButtonOf(*other));
    // Asks a second time for the engine that already waits. If that counted twice, the engine
    // would go to reserve and then return, and the checks at the end would find it in service.
    depot.ClickOnSlotForExchangeById(other->Id());
    // The puffin is the travelling card here, so this tap is kept as its way back. The moves are
    // then puffin down, other down, puffin up.
    Tap(MainButtonOf(*puffin));
    EXPECT_TRUE(other->Exploitable()) << "one move at a time";

    // The second engine changes state only when its own move starts, which is after the first card
    // has arrived. At that moment the puffin must still be in reserve, as its return is third in
    // turn.
    WaitUntil([&] { return !other->Exploitable(); }, 3);
    EXPECT_FALSE(puffin->Exploitable());
    WaitUntil([&] { return puffin->Exploitable(); }, 3);
    // Lets the last card arrive, and gives a surplus move the time to show itself before the final
    // state is checked.
    RunFor(2.5f);
    EXPECT_TRUE(puffin->Exploitable());
    EXPECT_FALSE(other->Exploitable());
    EXPECT_TRUE(ServiceRow().FindEngineSlot(puffin->Id()));
    EXPECT_TRUE(ReserveRow().FindEngineSlot(other->Id()));
    EXPECT_FALSE(ServiceRow().FindEngineSlot(other->Id()));
    EXPECT_FALSE(ReserveRow().FindEngineSlot(puffin->Id()));
}

TEST_F(DepotTest, ARebuildDuringAMoveForgetsTheMovesThatWait)
{
    OpenDepot();
    const Ref<TransportEngine> puffin = Trains().front();
    const Ref<TransportEngine> other = Trains().at(1);
    Tap(MainButtonOf(*puffin));
    Frames(2);
    Tap(MainButtonOf(*other));
    // Turning to another section and back rebuilds both rows while the first card travels and the
    // second tap waits. The puffin's state had changed with its tap, so it is found in reserve,
    // while the waiting engine was never touched and stays in service.
    Depot().SetNewInventorySection(DepoSection::Water);
    Depot().SetNewInventorySection(DepoSection::Train);
    RunFor(2.5f);
    EXPECT_TRUE(ReserveRow().FindEngineSlot(puffin->Id()));
    EXPECT_FALSE(ServiceRow().FindEngineSlot(puffin->Id()));
    EXPECT_TRUE(other->Exploitable());
    // A new tap must still start a move, which it would not if the interrupted one were still
    // counted as under way.
    Tap(MainButtonOf(*puffin));
    RunFor(2.5f);
    EXPECT_TRUE(puffin->Exploitable());
}

TEST_F(DepotTest, FortyEnginesNeverHoldMoreThanTenCardsInARow)
{
    for (int count = 0; count < 40; ++count)
        Fleet().CreateEngine(*FindItem<TransportItem>(kPuffin));
    // The newest of the engines stands far along the row. It is used below to see whether the
    // depot scrolls to it by itself.
    const Ref<TransportEngine> last = Trains().back();
    OpenDepot();
    // There is a slot for each engine in reserve, in contrast to the cards, whose number is
    // limited below.
    ASSERT_GE(CountOf(ReserveRow().Slots()), 40);
    const Ref<UIComplexListView> list = ReserveRow().ScrollList();
    // The ground stays where the row shows while the cards scroll.
    const Rect shown = OnScreen(*list->GetSceneObject().FindDescendant("Ground"));
    int most = 0;
    for (int drag = 0; drag < 12; ++drag)
    {
        // Drags from 300 right of the centre to 300 left of it, which moves the row on towards its
        // end. The cards are counted after each drag, since scrolling is what hands cards from one
        // slot to another.
        Drag(shown.Center() + Vec2(300, 0), shown.Center() + Vec2(-300, 0));
        most = std::max(most, CardsIn(ReserveRow()));
        // The limit covers both rows together, at ten cards for each.
        EXPECT_LE(Depot().SlicedWidget()->ActiveCardCount(), 20);
    }
    EXPECT_LE(most, 10);
    EXPECT_GT(list->ScrollPosition(), 3000) << "the drags scrolled the row";
    RecordProperty("cards_shown_with_forty_engines", Depot().SlicedWidget()->ActiveCardCount());
    // Those in the pools too, and the template of the item cards.
    const SceneObject& rows = Depot().SlicedWidget()->GetSceneObject();
    // Inactive objects are counted as well, so cards that wait in a pool are included. One is
    // taken off for the template, which is never shown as a card.
    const auto made = rows.GetComponentsInChildren<UIInventoryItem>(Inactive::Include).size() +
                      rows.GetComponentsInChildren<UIRepairableItem>(Inactive::Include).size() +
                      rows.GetComponentsInChildren<UIItemPanel>(Inactive::Include).size() - 1;
    EXPECT_LE(made, 40u);
    RecordProperty("cards_alive_with_forty_engines", static_cast<int>(made));

    // The depot is closed before the engine breaks, so that the way back in is the arrow on the
    // message and not the window already open.
    CloseWindows();
    last->Break();
    WaitUntil([] { return Scenes::Find<UIMessageItem>()->State() == UIMessageItem::MessageState::Visible; }, 3);
    RequestDepot([this] { Tap(Part("MessagePanel/Arrow")); });
    UIDepoWindow& depot = Depot();
    // Leaves time for the row to scroll to the engine and for the pointer to appear on its button.
    RunFor(1.5f);
    const Ref<UIItemPanelView> view = depot.GetViewByEngineId(last->Id());
    ASSERT_TRUE(view) << "scrolled to the broken engine";
    // The card is measured through the camera of its row, since the scrolled content is drawn by
    // that one. The area it is compared with was measured in the first depot, so this relies on
    // the row standing at the same place in the new one.
    const Rect card = OnScreen(view->GetSceneObject(), *ReserveRow().ViewCamera());
    EXPECT_TRUE(shown.Contains(card.Center())) << Corners(card) << " in " << Corners(shown);
    // Refers to the live list, so the check after the depot is closed sees the pointer removed.
    const auto& pointers = GUIManager::Instance()->m_Pointer->Pointers();
    ASSERT_EQ(pointers.size(), 1u) << "the pointer shows its button";
    TapButton("Close");
    EXPECT_TRUE(pointers.empty()) << "the pointer goes with the depot";
}

TEST_F(DepotTest, AnIngredientHeldNoneIsFadedAndLeadsToItsRecipe)
{
    OpenDepot(UIDepoWindowContext{.m_DepoSection = DepoSection::RecipeIngredients});
    EXPECT_FALSE(Shows("FreeSlots"));
    EXPECT_FALSE(Shows("ReserveCaption"));
    const auto cards = Depot().SoloWidget()->Cards();
    ASSERT_FALSE(cards.empty());
    // Looks for an ingredient of which none is held, because the faded image and the count of 0
    // appear only on such a card.
    const auto ingredient = FindFirst(cards, [](const Ref<SceneObject>& card) {
        const auto item = card->GetComponent<UIDepoWindowRecipeIngredientItem>();
        return item->GetInventorySlot()->Amount() == 0;
    });
    ASSERT_TRUE(ingredient);
    const auto item = ingredient->GetComponent<UIDepoWindowRecipeIngredientItem>();
    EXPECT_EQ(item->PanelView()->m_itemImageGoods->GetColor().a, 0.4f);
    EXPECT_EQ(TextOf(ingredient->Name() + "/Owned"), LocMan::GetStrFormat("existing_item_amount_label", 0));
    // Nothing reopens the window and no frame passes between this and the next check, so the card
    // has to follow the inventory at once.
    Give(item->Data()->m_itemId, 1);
    EXPECT_EQ(item->PanelView()->m_itemImageGoods->GetColor().a, 1.f);

    // The card may lie outside the visible part of the grid, where a tap would not reach it. It is
    // scrolled into view first and gets two frames to settle.
    Depot().SoloWidget()->ItemsGrid()->ScrollToItem(ingredient->Parent());
    Frames(2);
    Tap(item->PanelView()->m_MainButton->GetSceneObject());
    Frames(2);
    // Searched by name, because the log was not cleared and still begins with earlier requests.
    const auto craft =
        FindFirst(m_Asked, [](const PendingWindowProfile& asked) { return asked.m_Name == "UICraftWindow"; });
    ASSERT_TRUE(craft);
    const int recipe = craft->m_Context.Get<UICraftWindowContext>().m_FocusItemId;
    // Several recipes may use the same ingredient, so the check asks that the chosen one contains
    // it and not that it is a particular one.
    EXPECT_TRUE(FindItem<RecipeItem>(recipe)->ContainsItem(item->Data()->m_itemId));

    // The workshop shows the parts, scrolled to that recipe, and points at its button a second later.
    const UICraftWindow& workshop = Window<UICraftWindow>("UICraftWindow");
    Frames(2);
    EXPECT_EQ(workshop.CurrentSection(), CraftWindowSection::Recipe);
    const auto card = workshop.ItemSelector()->FindWidget(FindItem(recipe));
    ASSERT_TRUE(card);
    EXPECT_TRUE(Shows(card->GetSceneObject().Name() + "/Action"));
    EXPECT_TRUE(GUIManager::Instance()->m_Pointer->Pointers().empty());
    RunFor(1.2f);
    EXPECT_EQ(GUIManager::Instance()->m_Pointer->Pointers().size(), 1u);
}

TEST_F(DepotTest, TheListsLeaveOutWhatTheyShouldAndRedrawAfterTheFleetChanges)
{
    UIDepoWindow& depot = OpenDepot(UIDepoWindowContext{.m_DepoSection = DepoSection::Wagon});
    const auto first = Depot().SoloWidget()->Cards();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front()->GetComponent<UIItemPanel>()->PanelType(), PanelType::assemble);
    EXPECT_NE(TextOf(first.front()->Name()).find(LocMan::GetStr("itempanel_assemble_wagon")), std::string::npos);

    // The wagon joins the fleet while the depot is on top. The list must keep its length for now,
    // so that cards do not shift under the player's finger.
    AddWagons(kPlankWagon, 1);
    Frames(2);
    EXPECT_EQ(CountOf(Depot().SoloWidget()->Cards()), CountOf(first)) << "not while the depot has the focus";
    // Opening a message over the depot and closing it again takes the focus away and gives it
    // back, which is when the list is redrawn. The frames after the wait let that happen.
    OpenWindow("UIInfoWindow", UIInfoWindowContext{.m_Message = "-"});
    WindowsManager::Instance()->TopWindow()->Close();
    WaitUntil([&] { return WindowsManager::Instance()->TopWindow() == &depot; }, 2);
    Frames(3);
    EXPECT_GE(CountOf(Depot().SoloWidget()->Cards()), CountOf(first));

    Depot().SetNewInventorySection(DepoSection::Administrator);
    const auto managers = Depot().SoloWidget()->Cards();
    ASSERT_FALSE(managers.empty());
    const Ref<UIItemPanel> academy = managers.front()->GetComponent<UIItemPanel>();
    EXPECT_EQ(academy->PanelType(), PanelType::academy);
    // No town has a working academy yet, and the card and its window call the quarter by its name.
    EXPECT_NE(TextOf(managers.front()->Name()).find(LocMan::GetStr("academy_slot_text")), std::string::npos);
    // The texts use the name inside a sentence, in lower case, and the substring match is
    // case-sensitive. Renaming the quarter means changing both texts as well.
    const std::string academyName = Text::ToLower(FindItem<BaseItem>(kAcademy)->Name());
    EXPECT_THAT(LocMan::GetStr("academy_slot_text"), testing::HasSubstr(academyName));
    EXPECT_THAT(LocMan::GetStr("academy_window_text"), testing::HasSubstr(academyName));
    m_Asked.clear();
    Tap(academy->MainButton()->GetSceneObject());
    Frames(2);
    ASSERT_FALSE(m_Asked.empty());
    EXPECT_EQ(m_Asked.front().m_Name, "UIInfoWindowEx");
    EXPECT_EQ(m_Asked.front().m_Context.Get<UIInfoWindowExContext>().m_Message, LocMan::GetStr("academy_window_text"));
}

TEST_F(DepotTest, AWagonCrateOpensFromItsCardWhichGoesWithTheLastCrate)
{
    constexpr int kWagonCrate = 10205;
    // The wagons that it may hold are open from this level on; it is held unopened, as a crate bought in the shop is.
    ReachLevel(8);
    InventoryManager::Instance()->GetSlot(kWagonCrate)->AddItemsUnlimited(1);
    // Counted after the level is reached and before the crate is opened, so the difference at the
    // end is what the crate gave.
    const int wagons = CountOf(Fleet().Wagons());
    OpenDepot(UIDepoWindowContext{.m_DepoSection = DepoSection::Wagon});
    // Searches afresh on each call, as the list may have been rebuilt in between, and gives null
    // when no crate card is left.
    const auto crateCard = [this]() -> Ref<UIInventoryItem> {
        // The tests run from left to right: cards such as the assemble card have no inventory
        // component, and a component may have no item yet. Each must be ruled out before the item
        // id is read.
        for (const Ref<SceneObject>& card : Depot().SoloWidget()->Cards())
            if (const auto item = card->GetComponent<UIInventoryItem>();
                item && item->InventoryItem() && item->InventoryItem()->Item()->m_itemId == kWagonCrate)
                return item;
        return nullptr;
    };
    const Ref<UIInventoryItem> crate = crateCard();
    ASSERT_TRUE(crate);
    // Index 0 is the assemble card, so the crate is expected at index 1. The comparison is by
    // address, which means the very same object.
    EXPECT_EQ(Depot().SoloWidget()->Cards().at(1), &crate->GetSceneObject()) << "right after the assemble card";

    Tap(crate->PanelView()->m_MainButton->GetSceneObject());
    Frames(3);
    // What the crate held is shown over the depot.
    while (WindowsManager::Instance()->TopWindow() != m_Depot)
    {
        // The number of windows over the depot is not fixed, so they are closed one at a time from
        // the top. The loop ends when the depot is reached, which needs it to be still open
        // underneath.
        WindowsManager::Instance()->TopWindow()->Close();
        Frames(3);
    }
    EXPECT_EQ(CountOf(Fleet().Wagons()), wagons + 1);
    EXPECT_FALSE(crateCard()) << "no crate is left";
}

// Adds to the depot helpers what is needed to play a tutorial phase: finding the button that the
// tutorial lays over the target, tapping it and waiting for the phase to end.
class DepotPhases : public PhaseTest<DepotTest>
{
protected:
    // Refers to the controller's current list, so a condition that calls this while waiting sees
    // buttons appear.
    static const std::vector<Ref<UITutorialButton>>& Catchers()
    {
        return GUIManager::Instance()->TutorialButton()->ActiveButtons();
    }
    // Waits up to 5 seconds and then insists on a single button, so there is no doubt which one is
    // tapped. A failed assertion leaves only this helper, and the test that called it goes on.
    void TapCatcher()
    {
        WaitUntil([] { return !Catchers().empty(); }, 5);
        ASSERT_EQ(Catchers().size(), 1u);
        Tap(*Catchers().front());
    }
    // An outcome is empty while the phase runs and holds a value after success and after failure
    // alike. Which of the two it was is for the caller to check.
    void WaitForOutcome(const TutorialPhase& phase)
    {
        WaitUntil([&] { return Outcome(phase).has_value(); }, 15);
    }
};

TEST_F(DepotPhases, TheScrollPhaseBringsAFarEngineIntoViewAndWaitsForItsCard)
{
    for (int count = 0; count < 30; ++count)
        Fleet().CreateEngine(*FindItem<TransportItem>(kPuffin));
    const Ref<TransportEngine> last = Trains().back();
    OpenDepot();
    // The engine must have no card at first. Otherwise the phase could succeed without scrolling,
    // and the test would show nothing.
    ASSERT_FALSE(Depot().GetViewByEngineId(last->Id()));
    const auto& phase = Play<PhaseScrollDepoWindowToEngine>(last);
    WaitForOutcome(phase);
    ExpectSucceeded(phase);
    EXPECT_TRUE(Depot().GetViewByEngineId(last->Id()));
}

TEST_F(DepotPhases, TheScrollPhaseFailsWhenTheDepotClosesWhileItWaits)
{
    for (int count = 0; count < 30; ++count)
        Fleet().CreateEngine(*FindItem<TransportItem>(kPuffin));
    OpenDepot();
    // The target is far along the row, so the phase is still waiting for its card when the depot
    // is closed in the next step.
    const auto& phase = Play<PhaseScrollDepoWindowToEngine>(Trains().back());
    Depot().Close();
    WaitForOutcome(phase);
    ExpectFailed(phase);

    // The second case starts the phase with no depot open at all. It has to fail right away, as
    // nothing here waits for an outcome.
    CloseWindows();
    ExpectFailed(Play<PhaseScrollDepoWindowToEngine>(Trains().back()));
}

TEST_F(DepotPhases, TheScrollPhaseEndedMeanwhileTouchesTheDepotNoMore)
{
    for (int count = 0; count < 30; ++count)
        Fleet().CreateEngine(*FindItem<TransportItem>(kPuffin));
    const Ref<TransportEngine> last = Trains().back();
    CloseWindows();
    // Opens the window directly, since OpenDepot would wait until it is ready, and this test needs
    // the time before that.
    WindowsManager::Instance()->OpenWindow("UIDepoWindow", UIDepoWindowContext{.m_DepoSection = DepoSection::Train});
    // Stops at the first frame in which the depot is the active window, when it is not ready yet.
    while (!(m_Depot = PhaseTargets::ActiveWindowAs<UIDepoWindow>()))
        Frames(1);
    ASSERT_FALSE(m_Depot->ReadyFlag()) << "the phase is to wait for the depot";
    auto& phase = Play<PhaseScrollDepoWindowToEngine>(last);
    ASSERT_FALSE(Outcome(phase));
    // As when the tutorial is skipped.
    phase.Complete(true);
    // Runs on past the moment at which the depot becomes ready. A phase that still listened would
    // scroll the row then, and the engine would get a view.
    RunFor(3);
    ASSERT_TRUE(m_Depot->ReadyFlag());
    EXPECT_FALSE(m_Depot->GetViewByEngineId(last->Id())) << "the depot was not scrolled";
    EXPECT_EQ(Outcome(phase), true);
}

// A lesson that chose an engine at its start points at that one or at none: the engine may have gone since (a rented
// one after its haul), and the first train in the depot is another engine.
TEST_F(DepotPhases, AnEngineChosenEarlierThatHasGoneIsNotReplacedByTheFirstTrain)
{
    const Ref<TransportEngine> chosen = Fleet().CreateEngine(*FindItem<TransportItem>(kPuffin));
    ASSERT_NE(Trains().front(), chosen);
    ASSERT_TRUE(Fleet().DestroyEngine(chosen));
    // After the engine is destroyed and a frame has passed, the reference reads as null. The
    // phases thus receive an engine that was chosen but is gone, and must not take that for no
    // choice at all.
    Frames(1);
    ASSERT_FALSE(chosen);
    OpenDepot();
    ExpectFailed(Play<PhaseScrollDepoWindowToEngine>(chosen));
    ExpectFailed(Play<PhaseClickDepoWindowEngineInfo>(chosen, EngineWindowSection::Repair));
    // Gives a window requested by mistake the time to reach the log before the log is searched.
    Frames(2);
    EXPECT_FALSE(
        FindFirst(m_Asked, [](const PendingWindowProfile& asked) { return asked.m_Name == "UIEngineWindow"; }));
}

TEST_F(DepotPhases, TheDepotClickPhaseTakesTheFirstEngineInReserveAndPutsItInServiceOnce)
{
    // Leaves two places free, one for each of the engines created next. A phase that moved more
    // than one of them would find room for it, so the badger staying in reserve is a real check.
    LimitSlots(TransportType::Train, CountOf(Trains()) + 2);
    const Ref<TransportEngine> badger = Fleet().CreateEngine(*FindItem<TransportItem>(kBadger));
    const Ref<TransportEngine> puffin = Fleet().CreateEngine(*FindItem<TransportItem>(kPuffin));
    // The puffin is created second but has the lower sort index, and the row goes by that index.
    // The first engine in reserve is therefore the puffin and not the older badger.
    ASSERT_LT(puffin->Item()->m_sortIndex, badger->Item()->m_sortIndex);
    OpenDepot();
    const auto& phase = Play<PhaseClickDepoitem>(false);
    TapCatcher();
    // The tap merely starts the move, so the checks of the row and of the input wait for the card
    // to arrive.
    RunFor(2.5f);
    ExpectSucceeded(phase);
    EXPECT_TRUE(puffin->Exploitable());
    EXPECT_FALSE(badger->Exploitable());
    EXPECT_TRUE(ServiceRow().FindEngineSlot(puffin->Id()));
    EXPECT_TRUE(TakesTaps());
}

TEST_F(DepotPhases, TheInfoPhasePointsAtTheInfoButtonAndOpensTheEngineOnItsSection)
{
    OpenDepot();
    const auto& phase = Play<PhaseClickDepoWindowEngineInfo>(0, 0, EngineWindowSection::Repair);

    TapCatcher();
    Frames(2);
    ExpectSucceeded(phase);
    const auto engine =
        FindFirst(m_Asked, [](const PendingWindowProfile& asked) { return asked.m_Name == "UIEngineWindow"; });
    ASSERT_TRUE(engine);
    const auto context = engine->m_Context.As<UIEngineWindowContext>();
    ASSERT_TRUE(context);
    EXPECT_EQ(context->m_FocusWindowSection, EngineWindowSection::Repair);
    // No engine was handed to the phase here, so it settles on the first train, and the request
    // has to carry that very engine.
    EXPECT_TRUE(context->m_Data.As<TransportEngine>() == Trains().front());
}

TEST_F(DepotPhases, TheDepotGuardTurnsAnOpenDepotToTheTrains)
{
    OpenDepot(UIDepoWindowContext{.m_DepoSection = DepoSection::Water});
    // The guard does more than test a condition: on its way to passing it turns the depot from the
    // ships to the trains, which the next two checks confirm.
    EXPECT_TRUE(Passes<PhaseCheckStartDepoTutorial>());
    EXPECT_EQ(Depot().InventorySection(), DepoSection::Train);
    EXPECT_TRUE(ServiceRow().FindEngineSlot(Trains().front()->Id()));
}

TEST_F(DepotTest, PaperCoversTheRimOfTheWindowsOpeningThatTheListsLeave)
{
    OpenDepot();
    const SceneObject& window = Depot().GetSceneObject();
    const Ref<UISprite> frame = window.FindChild("Frame")->GetComponent<UISprite>();
    ASSERT_EQ(frame->SpriteName(), "window_open");
    // The opening of that frame stands so far inside its left, top, right and bottom edges.
    constexpr float kLeft = 40, kTop = 132, kRight = 40, kBottom = 44;
    const Rect outer = AbsoluteWidgetBounds(frame->GetSceneObject()).ToRect();
    // The factor from the sprite's own units to those of the measured bounds. If a frame 1000 wide
    // measures 500, it is 0.5, and the 40 units at the left edge become 20.
    const float unit = outer.width / frame->Size().x;
    // The vertical axis points upwards, so the bottom margin goes with the minimum corner and the
    // top margin with the maximum one.
    const Rect opening =
        Rect::FromCorners(outer.Min() + Vec2(kLeft, kBottom) * unit, outer.Max() - Vec2(kRight, kTop) * unit);
    std::vector<Rect> paper;
    // Hidden or disabled sheets cover nothing on the screen and are left out.
    for (const Ref<UISprite>& sprite : window.GetComponentsInChildren<UISprite>())
        if (sprite->IsActiveAndEnabled() && sprite->SpriteName() == "paper")
            paper.push_back(AbsoluteWidgetBounds(sprite->GetSceneObject()).ToRect());
    // One sheet need not cover the whole rim. A point counts as covered if at least one of them
    // contains it.
    const auto covered = [&](Vec2 point) {
        return std::ranges::any_of(paper, [&](const Rect& r) { return r.Contains(point); });
    };
    // Just inside the opening, along its four edges: the lists keep clear of its rim, so only paper may lie there.
    const float inside = 4 * unit;
    // Takes 21 points along each edge, with both ends kept inside. For an opening from 0 to 100
    // and an inset of 2, step 0 gives 2, step 10 gives 50 and step 20 gives 98.
    for (int step = 0; step <= 20; ++step)
    {
        const float x = opening.x + (opening.width - 2 * inside) * static_cast<float>(step) / 20 + inside;
        const float y = opening.y + (opening.height - 2 * inside) * static_cast<float>(step) / 20 + inside;
        EXPECT_TRUE(covered({x, opening.YMax() - inside})) << "the map shows above the lists, at " << step;
        EXPECT_TRUE(covered({x, opening.y + inside})) << "the map shows below the lists, at " << step;
        EXPECT_TRUE(covered({opening.x + inside, y})) << "the map shows left of the lists, at " << step;
        EXPECT_TRUE(covered({opening.XMax() - inside, y})) << "the map shows right of the lists, at " << step;
    }
}

TEST_P(LayoutTest, UIDepoWindow)
{
    OpenWindow("UIDepoWindow");
    RunFor(1);
    CheckLayout();
}

TEST_P(LayoutTest, UIDepoWindowSections)
{
    // The level and the fleet are prepared before the depot opens, with one broken wagon and one
    // broken engine, so that cards for repair are laid out too. Windows that this may have opened
    // are closed before the loop.
    ReachLevel(8);
    TransportFleet::AddEngine(kAurora);
    TransportFleet::AddWagons(kPlankWagon, 3);
    TransportFleet::Fleet().Wagons().back()->Break();
    TransportFleet::Fleet().Engines().front()->Break();
    CloseWindows();
    for (const DepoSection section : {DepoSection::Train, DepoSection::Water, DepoSection::Wagon, DepoSection::Air,
                                      DepoSection::Administrator, DepoSection::RecipeIngredients})
    {
        SCOPED_TRACE(static_cast<int>(section));
        OpenWindow("UIDepoWindow", UIDepoWindowContext{.m_DepoSection = section}, true);
        RunFor(1);
        // The number of the section labels each check, so the six passes within one test can be
        // told apart.
        CheckLayout(ToText(static_cast<int>(section)));
        CloseWindows();
    }
}
TEST_P(LayoutTest, UIDepoWindowScrolledAmongFortyEngines)
{
    for (int count = 0; count < 40; ++count)
        TransportFleet::AddEngine(kPuffin);
    OpenWindow("UIDepoWindow");
    RunFor(1);
    auto& depot = Window<UIDepoWindow>("UIDepoWindow");
    // Scrolls to an engine in the middle of the list, so the layout is checked with cards on both
    // sides of it and not at the end of the row. The run that follows lets the scrolling settle.
    depot.MoveToItemWithId(TransportFleet::Fleet().Engines().at(20)->Id(), false);
    RunFor(1.5f);
    CheckLayout();
}
} // namespace
