/*
 * A rebuild returns every lent card to the pools, makes a slot for each listed engine and each
 * extra panel, numbers the slots and hands them to the two rows. A slot raises RefreshSlot when
 * its card must be chosen again, and the widget answers by taking the old card back and lending
 * one of the right kind. A move runs in steps: the engine's state changes, the receiving row
 * slides the slot in, the other row drops it, and after a pause the lock opens for the next
 * request. The lock and the queue outlive a single call, so a rebuild has to reset them before it
 * touches the slots.
 */
#include "game/windows/fleet/depot/UIDepoWindowSlicedWidget.h"

#include "base/Ranges.h"
#include "engine/scene/Fields.h"
#include "game/economy/ToolsRules.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/workshop/TransportExploitController.h"
#include "game/gui/items/inventory/UIInventoryItem.h"
#include "game/gui/items/inventory/UIItemPanelView.h"
#include "game/gui/windows/WindowKit.h"
#include "game/windows/fleet/cards/VehicleCards.h"
#include "game/windows/fleet/depot/UIDepoWindowMoveContent.h"
#include "game/windows/fleet/depot/UIDepoWindowSlot.h"

#include <ranges>

namespace
{
using PanelType = UIItemPanel::UIItemPanelType;

constexpr float kEndOfMoveSeconds = 0.5f;

// Every section but Water and Air comes out as Train, so callers test IsEngineSection before they
// use the answer.
TransportType TransportTypeOf(DepoSection section)
{
    return section == DepoSection::Water ? TransportType::Water
           : section == DepoSection::Air ? TransportType::Air
                                         : TransportType::Train;
}

/// Ready, broken and busy, each in the engines' own order.
std::vector<Ref<TransportEngine>> EnginesInDepotOrder(TransportType type)
{
    std::vector<Ref<TransportEngine>> ready, broken, occupied;
    for (const Ptr<TransportEngine>& engine : TransportManager::Instance()->Engines())
    {
        if (engine->Type() != type)
            continue;
        // Broken is tested first, so an engine that is both broken and occupied is listed once,
        // among the broken. The hide flag counts just for ready engines: a hidden one still
        // appears while it is broken or occupied.
        if (engine->Broken())
            broken.emplace_back(engine);
        else if (engine->Occupied())
            occupied.emplace_back(engine);
        else if (!engine->Item()->m_InventoryHide)
            ready.emplace_back(engine);
    }
    std::vector<Ref<TransportEngine>> all;
    for (auto* group : {&ready, &broken, &occupied})
    {
        // Engines that compare equal keep the order they have in the fleet, so a rebuild does not
        // shuffle them.
        std::ranges::stable_sort(*group, [](const Ref<TransportEngine>& x, const Ref<TransportEngine>& y) {
            return TransportEngine::CompareDefaut(x, y) < 0;
        });
        all.insert(all.end(), group->begin(), group->end());
    }
    return all;
}
} // namespace

void UIDepoWindowSlicedWidget::Describe(Fields<UIDepoWindowSlicedWidget>& fields)
{
    fields.Required("m_TopContent", &UIDepoWindowSlicedWidget::m_TopContent);
    fields.Required("m_BottomContent", &UIDepoWindowSlicedWidget::m_BottomContent);
    fields.Required("m_PoolTransgorm", &UIDepoWindowSlicedWidget::m_PoolTransgorm);
    fields.Required("m_AmountLabel", &UIDepoWindowSlicedWidget::m_AmountLabel);
    fields.Required("m_EngineCardTemplate", &UIDepoWindowSlicedWidget::m_EngineCardTemplate);
    fields.Required("m_ItemCardTemplate", &UIDepoWindowSlicedWidget::m_ItemCardTemplate);
}
REGISTER_CLASS(UIDepoWindowSlicedWidget);

void UIDepoWindowSlicedWidget::WhenCreated()
{
    for (const auto& row : {m_TopContent, m_BottomContent})
        row->AddSlotComplete.Add(this, &UIDepoWindowSlicedWidget::ContentAddSlotComplete);
}

void UIDepoWindowSlicedWidget::SetWindow(Ref<UIBaseWindow> depoWindow)
{
    m_TopContent->SetWindow(depoWindow);
    m_BottomContent->SetWindow(depoWindow);
}

void UIDepoWindowSlicedWidget::SetDepoSection(DepoSection section)
{
    // The new section is stored before the comparison decides, because Refresh reads it from the
    // member. Choosing the current section again does nothing.
    if (std::exchange(m_InventorySection, section) != section)
        Refresh(true);
}

void UIDepoWindowSlicedWidget::Refresh(bool repositionPanel)
{
    // A move under way refers to slots that the rebuild is about to drop, so it ends first.
    StopMoving();
    if (IsEngineSection(m_InventorySection))
        CreateTransportPanels(TransportTypeOf(m_InventorySection), repositionPanel);
    else
        PushAllPanels();
}

void UIDepoWindowSlicedWidget::StopMoving()
{
    m_TopContent->StopReceiving();
    m_BottomContent->StopReceiving();
    // The name must match the one given to StartRoutine in ContentAddSlotComplete. Otherwise a
    // delayed end from before the rebuild could open the lock in the middle of a later move.
    StopRoutine("EndMove");
    m_LockInput = false;
    m_WaitingMoves.clear();
}

void UIDepoWindowSlicedWidget::CreateTransportPanels(TransportType transportType, bool repositionPanel)
{
    // Without a reset the count runs on from the previous build. The numbers get larger but still
    // rise in the order in which the slots are made.
    if (repositionPanel)
        m_Index = 0;
    PushAllPanels();
    const DepoSection section = DepoSectionOf(transportType);
    // The Air section has no buygold card. After a reset its engines start at 0, while in the
    // other sections that card takes 0 and the engines start at 1.
    if (transportType != TransportType::Air)
        AddSlot(*m_TopContent, NewPanelSlot(PanelType::buygold, section, m_Index++));
    for (const Ref<TransportEngine>& engine : EnginesInDepotOrder(transportType))
    {
        const Ptr<UIDepoWindowSlot> slot = Make<UIDepoWindowSlot>();
        slot->Init(engine);
        slot->m_GlobalIndex = m_Index++;
        AddSlot(engine->Exploitable() ? *m_TopContent : *m_BottomContent, slot);
    }
    // The free places are filled after the engines so that their cards get higher numbers. With
    // three trains and two free places after a reset, buygold has 0, the engines 1 to 3 and the
    // assemble cards 4 and 5.
    UpdateBuyPanels(transportType, section);

    const int index = m_Index;
    // The end cards take fixed numbers close to the largest int, far above what the count reaches,
    // so slots added later still number below them. Adding 1 for the second card does not
    // overflow.
    AddSlot(*m_BottomContent, NewPanelSlot(PanelType::assemble, section, ROW_END_INDEX));
    AddSlot(*m_TopContent, NewPanelSlot(PanelType::addslot, section, ROW_END_INDEX + 1));
    m_Index = index;
    if (repositionPanel)
    {
        m_TopContent->ResetPosition();
        m_BottomContent->ResetPosition();
    }
}

Ptr<UIDepoWindowSlot> UIDepoWindowSlicedWidget::NewPanelSlot(PanelType type, DepoSection section, int index)
{
    const Ptr<UIDepoWindowSlot> slot = Make<UIDepoWindowSlot>();
    slot->Init(UIDepoWindowSlot::InfoPanelData{type, section});
    slot->m_GlobalIndex = index;
    return slot;
}

void UIDepoWindowSlicedWidget::AddSlot(UIDepoWindowMoveContent& row, Ptr<UIDepoWindowSlot> slot)
{
    // The handlers go on before the row gets the slot, because a slot in view asks for its card at
    // once and the request would otherwise reach nobody. A slot that changes rows does not pass
    // through here again, so it is not subscribed twice.
    slot->RefreshSlot.Add(this, &UIDepoWindowSlicedWidget::SlotRefreshSlot);
    slot->ExploitChange.Add(this, &UIDepoWindowSlicedWidget::SlotExploitChange);
    row.InstantAddComponent(slot);
}

void UIDepoWindowSlicedWidget::PushAllPanels()
{
    for (const auto& row : {m_TopContent, m_BottomContent})
    {
        // Clear leaves the cards alone, so they must be collected before it. Slots out of view
        // yield null, which GiveBack ignores.
        for (const Ptr<UIDepoWindowSlot>& slot : row->Slots())
            GiveBack(slot->TakeCard());
        row->Clear();
    }
}

// Brings the number of assemble cards in the service row into line with the free places there.
// With 3 free and 1 card, two are added; with 1 free and 3 cards, two are removed.
void UIDepoWindowSlicedWidget::UpdateBuyPanels(TransportType transportType, DepoSection section)
{
    const int free = TransportManager::Instance()->ExploitController().GetFreeSlotsCount(transportType);
    ShowPart(m_AmountLabel->GetSceneObject().Parent(), true);
    ShowText(m_AmountLabel, ToText(free));

    // The candidates are copied out first, since RemoveSlot changes the list that the loop reads.
    std::vector<Ref<UIDepoWindowSlot>> assembling;
    for (const Ptr<UIDepoWindowSlot>& slot : m_TopContent->Slots())
        if (slot->IsPanelOfType(PanelType::assemble))
            assembling.emplace_back(slot);
    // Highest number first, so the assemble cards added last are the first to go.
    std::ranges::stable_sort(assembling, std::greater(), &UIDepoWindowSlot::m_GlobalIndex);
    const int more = free - static_cast<int>(assembling.size());
    for (const Ref<UIDepoWindowSlot>& extra : assembling | std::views::take(std::max(-more, 0)))
        m_TopContent->RemoveSlot(extra);
    for (int count = 0; count < more; ++count)
        AddSlot(*m_TopContent, NewPanelSlot(PanelType::assemble, section, m_Index++));
}

void UIDepoWindowSlicedWidget::SlotExploitChange(Ref<UIDepoWindowSlot> slot)
{
    if (!slot)
        return;
    if (m_LockInput)
    {
        if (!Contains(m_WaitingMoves, slot))
            m_WaitingMoves.push_back(slot);
        return;
    }
    if (const Ref<TransportEngine> engine = slot->Engine())
    {
        // The slot follows where the engine is afterwards: a broken engine's card has taken it out of service itself,
        // and the rules then refuse to put it back.
        Tools::ChangeTransportEngineExploit(*engine);
        // The row is chosen from the engine's state after the change. If that row already holds
        // the slot, nothing travels and the lock stays open.
        UIDepoWindowMoveContent& row = engine->Exploitable() ? *m_TopContent : *m_BottomContent;
        if (!row.Contains(*slot))
        {
            m_LockInput = true;
            row.AddSlotFromMoveContent(slot);
        }
    }
    // The change may have taken or freed a place, so the free cards are matched at once, while the
    // moved card may still be on its way.
    if (IsEngineSection(m_InventorySection))
        UpdateBuyPanels(TransportTypeOf(m_InventorySection), m_InventorySection);
}

// The event names the receiving row, so the slot is dropped from the opposite one. Until then both
// rows may hold it.
void UIDepoWindowSlicedWidget::ContentAddSlotComplete(Ref<UIDepoWindowSlot> slot, Ref<UIDepoWindowMoveContent> row)
{
    (row == m_TopContent ? m_BottomContent : m_TopContent)->RemoveSlot(slot);
    StartRoutine(EndMoveLater(), "EndMove");
}

Routine UIDepoWindowSlicedWidget::EndMoveLater()
{
    co_await Seconds(kEndOfMoveSeconds);
    co_await EndOfFrame();
    m_LockInput = false;
    // A request that moves nothing, such as one for an engine without a free place in service, lets the next go on.
    while (!m_LockInput && !m_WaitingMoves.empty())
    {
        // The request leaves the queue before it runs. If it starts a move, the lock closes and
        // ends this loop, and the rest wait for that move's own end.
        const Ref<UIDepoWindowSlot> next = m_WaitingMoves.front();
        m_WaitingMoves.pop_front();
        // A slot may have been destroyed while it waited, for instance when its row removed it.
        if (next && !next->IsDestroyed())
            SlotExploitChange(next);
    }
}

void UIDepoWindowSlicedWidget::MoveToSlotWithEngineId(int id, bool highlightMainButton, bool highlightInfoButton,
                                                      bool instant)
{
    m_TopContent->MoveToSlotWithEngineId(id, highlightMainButton, highlightInfoButton, instant);
    m_BottomContent->MoveToSlotWithEngineId(id, highlightMainButton, highlightInfoButton, instant);
}

Ref<UIDepoWindowSlot> UIDepoWindowSlicedWidget::GetSlotByEngineID(int id) const
{
    const Ref<UIDepoWindowMoveContent> row = RowOf(id);
    return row ? row->FindEngineSlot(id) : nullptr;
}

Ref<UIDepoWindowMoveContent> UIDepoWindowSlicedWidget::RowOf(int engineId) const
{
    for (const auto& row : {m_TopContent, m_BottomContent})
        if (row->FindEngineSlot(engineId))
            return row;
    return nullptr;
}

int UIDepoWindowSlicedWidget::ActiveCardCount() const
{
    return static_cast<int>(m_InventoryItemActive.size() + m_RepairableItemActive.size() + m_ItemPanelActive.size());
}

template <class Card>
Ref<Card> UIDepoWindowSlicedWidget::PullCard(std::vector<Ref<Card>>& pool, std::vector<Ref<Card>>& active)
{
    // Entries that have become null are dropped, so the front of the pool is a usable card.
    std::erase(pool, nullptr);
    Ref<Card> card;
    if (!pool.empty())
    {
        card = pool.front();
        pool.erase(pool.begin());
    }
    else if constexpr (std::same_as<Card, UIItemPanel>)
        card = Instantiate(m_ItemCardTemplate, GetSceneObject());
    else
    {
        // Both kinds of engine card grow from the same template and differ in the component added
        // here. The view is switched off meanwhile, so the component joins an inactive object that
        // is turned on below.
        const Ref<UIItemPanelView> view = Instantiate(m_EngineCardTemplate, GetSceneObject());
        view->SetActive(false);
        card = view->GetSceneObject().AddComponent<Card>();
    }
    card->SetActive(true);
    active.push_back(card);
    return card;
}

void UIDepoWindowSlicedWidget::GiveBack(Ref<Component> card)
{
    if (!card)
        return;
    card->SetActive(false);
    card->GetSceneObject().SetParentKeepingLocal(m_PoolTransgorm);
    // The card arrives as a plain component, so each kind is tried in turn and the casts that fail
    // do nothing. A card already in its pool is not added again, or it could be lent to two slots
    // at once.
    const auto move = [&]<class Card>(std::vector<Ref<Card>>& active, std::vector<Ref<Card>>& pool) {
        const Ref<Card> typed = card.As<Card>();
        if (!typed || Contains(pool, typed))
            return;
        std::erase(active, typed);
        pool.push_back(typed);
    };
    move(m_InventoryItemActive, m_InventoryItemPool);
    move(m_RepairableItemActive, m_RepairableItemPool);
    move(m_ItemPanelActive, m_ItemPanelPool);
}

void UIDepoWindowSlicedWidget::SlotRefreshSlot(Ref<UIDepoWindowSlot> slot)
{
    // The old card goes back before any test, so a hidden or destroyed slot ends with none.
    // Destroy relies on this.
    GiveBack(slot->TakeCard());
    if (!slot->Visible() || slot->IsDestroyed())
        return;
    if (slot->PanelData())
        return slot->SetContent(PullCard(m_ItemPanelPool, m_ItemPanelActive));
    const Ref<TransportEngine> engine = slot->Engine();
    if (!engine)
        return;
    // The kind is decided at each refresh, which is how a repaired engine changes from a
    // repairable card to an ordinary one.
    if (engine->Broken())
        slot->SetContent(PullCard(m_RepairableItemPool, m_RepairableItemActive));
    else
        slot->SetContent(PullCard(m_InventoryItemPool, m_InventoryItemActive));
}
