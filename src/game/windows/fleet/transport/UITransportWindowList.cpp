/*
 * Fills the list with cards for the engines or wagons on offer, and flies the picture of a chosen
 * one to its slot. Each redraw gives the old cards back through PushAllPanels() and builds the
 * list anew. Pooled cards come from PullCard(), which also remembers them for their return. Clicks
 * on the cards lead to the handlers that change the choice, and the list follows through
 * m_PendingRefresh.
 */
#include "base/Ranges.h"
#include "engine/render/Camera.h"
#include "game/common/ToolsScene.h"
#include "game/fleet/units/RepairableItemProxy.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/gui/controls/lists/UIListView.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/items/inventory/InventoryItemProxy.h"
#include "game/gui/items/inventory/UIInventoryItem.h"
#include "game/gui/windows/WindowKit.h"
#include "game/shop/UIShopItem.h"
#include "game/windows/fleet/cards/UIItemPanel.h"
#include "game/windows/fleet/cards/VehicleCards.h"
#include "game/windows/fleet/transport/GroupBuilders.h"
#include "game/windows/fleet/transport/UITransportSlotPanel.h"
#include "game/windows/fleet/transport/UITransportWindow.h"
#include "toolkit/tweens/UITweener.h"

#include <ranges>

namespace
{
constexpr Vec3 kFlyingShieldSize{256, 256, 1};

/// Takes the broken ones out, and answers them.
template <class Unit>
std::vector<Ptr<Unit>> SplitOffBroken(std::vector<Ptr<Unit>>& units)
{
    // Copied out before the erase, which would lose them. Both lists keep their order: A, broken
    // B, C leaves A, C in units and answers B.
    const auto broken = Filtered(units, &Unit::Broken);
    std::erase_if(units, std::mem_fn(&Unit::Broken));
    return broken;
}
} // namespace

template <class Widget>
Ref<Widget> UITransportWindow::PullCard(CardKind kind)
{
    const auto type =
        std::same_as<Widget, UIShopItem> ? PanelsPool::PanelTypes::ShopItem : PanelsPool::PanelTypes::InventoryItem;
    const Ref<SceneObject> card = WindowsManager::Instance()->CommonPanelsPool().PullPanel(type);
    AddToList(*card, kind);
    // A bare inventory card gets its widget here and may have carried another type before. A shop
    // cell still has the one it was given.
    const Ref<Widget> widget = card->GetOrAddComponent<Widget>();
    m_PooledCards.push_back({type, widget});
    return widget;
}

void UITransportWindow::AddToList(SceneObject& card, CardKind kind)
{
    // A group card added to a list of two is named 1000002, and a shop card added to five 3000005.
    // The padding keeps cards of one kind in the order they were added, as 00010 sorts after
    // 00009.
    card.SetName(Format("{0}{1:D5}", static_cast<int>(kind), m_SelectionListView->Count()));
    m_SelectionListView->AddItem(card);
}

void UITransportWindow::PushAllPanels()
{
    m_SelectionListView->Clear();
    if (m_AddSlotPanel)
    {
        m_AddSlotPanel->SetActive(false);
        m_AddSlotPanel->Destroy();
    }
    // Last in, first out: given back in reverse, each card is handed out for the same line when the list is opened
    // again, and shows what it showed before without changing it.
    const std::vector<PooledCard> cards = std::exchange(m_PooledCards, {});
    for (const auto& [type, widget] : cards | std::views::reverse)
    {
        SceneObject& card = widget->GetSceneObject();
        WindowsManager::Instance()->CommonPanelsPool().PushPanel(type, card);
        card.SetParentKeepingLocal(nullptr);
        // The pool keeps inventory cards bare, but shop cells whole.
        if (type == PanelsPool::PanelTypes::InventoryItem)
            widget->DestroyComponent();
    }
    // These refer to cards that are now back in the pool, and ItemPanels() and ShopPanels() would
    // still hand them out.
    m_ItemPanels.clear();
    m_ShopPanels.clear();
}

void UITransportWindow::RefreshSelectionPanelList()
{
    // Read before the list is emptied and set again once it is filled, so that a redraw keeps the
    // player's place.
    const float scrolled = m_SelectionListView->ScrollPosition();
    PushAllPanels();
    // In wagon mode the list stays empty without an engine, which ShowWagonPanels() uses
    // unchecked.
    if (m_SelectionMode == TransportSelectionMode::Engines)
        ShowEnginePanels();
    else if (m_SelectedEngine && m_SlotCursor <= m_SelectedEngine->WagonCountLimit())
        ShowWagonPanels();
    m_SelectionListView->Refresh();
    m_SelectionListView->SetScrollPosition(scrolled);
    // A card may have made new parts while it was filled.
    m_SelectionListView->ItemsContainer()->SetLayerRecursively(m_SelectionListView->GetSceneObject().Layer());
}

void UITransportWindow::ShowEnginePanels()
{
    auto engines = m_Offer.GetAvailableEngines();
    // The chosen engine gets a card of its own below, from which it can be dropped.
    std::erase(engines, m_SelectedEngine);
    const auto broken = SplitOffBroken(engines);

    // The numbers of CardKind place the cards, not the order of these calls. To move a card in the
    // list, change its kind.
    ShowItemPanels(TransportWindowEngineGroupBuilder::Build(engines));
    for (const Ptr<TransportEngine>& engine : broken)
        ShowRepairPanel(engine, CardKind::Repair);
    if (const Ptr<TransportEngine> reserve = m_Offer.GetNotExploitableEngineItems())
        ShowReservePanel(reserve);
    for (const TransportItem* item : m_Offer.GetPurchasableEngineItems())
        ShowShopPanel(*item, CardKind::Shop);
    if (m_SelectedEngine)
        ShowPanelInUse(m_SelectedEngine);
    for (const TransportItem* item : m_Offer.GetLockedEngineItems())
        ShowShopPanel(*item, CardKind::OutOfReach);
    if (!m_Offer.HasFreeSlot())
        ShowAddSlotPanel();
}

void UITransportWindow::ShowWagonPanels()
{
    auto wagons = m_Offer.GetAvailableWagons(*m_SelectedEngine, m_SelectedWagons);
    // The filter below spares a wagon while any slot is empty or holds another kind. For an engine
    // without slots, all_of() is true of the empty range, so no group is left.
    const auto broken = SplitOffBroken(wagons);
    // Choosing one more of what already fills the train would change nothing.
    std::erase_if(wagons, [this](const Ptr<TransportWagon>& offered) {
        return std::ranges::all_of(
            m_SelectedWagons, [&](const Ptr<TransportWagon>& slot) { return slot && slot->ID() == offered->ID(); });
    });

    ShowItemPanels(TransportWindowWagonGroupBuilder::Build(wagons, true));
    for (const Ptr<RepairableItemProxy>& group : RepairableItemProxy::GroupByItem(broken))
        ShowRepairPanel(group, CardKind::Repair);
    for (const WagonItem* item : m_Offer.GetPurchasableWagonItems(*m_SelectedEngine, m_SelectedWagons))
        ShowShopPanel(*item, CardKind::Shop);
    // One card for each wagon, even for the same item, so that each can be dropped alone. Broken
    // wagons share a repair card per item instead.
    for (const Ref<TransportWagon>& wagon : ChosenWagons())
        ShowPanelInUse(wagon);
    for (const WagonItem* item : m_Offer.GetUnavailableWagons(*m_SelectedEngine))
        if (const TransportItem* engine = m_Offer.FindEngineFor(*item))
            PullCard<UIUnavailableWagon>(CardKind::OutOfReach)->Init(*item, *engine);
}

void UITransportWindow::ShowItemPanels(const std::vector<Ptr<InventoryItemProxy>>& groups)
{
    for (const Ptr<InventoryItemProxy>& group : groups)
    {
        const Ref<UIInventoryItem> card = PullCard<UIInventoryItem>(CardKind::Group);
        card->Init(group, true, false, WarningFor(*group->Item()), false);
        card->OnItemUse.Add(this, [this, card] { OnItemPanelSelected(*card); });
        m_ItemPanels.push_back(card);
    }
}

void UITransportWindow::ShowReservePanel(Ptr<TransportEngine> engine)
{
    if (engine->Broken())
        return ShowRepairPanel(engine, CardKind::Reserve);
    // A click must first put this engine to use, so the card has a handler of its own and stays
    // out of m_ItemPanels.
    const Ref<UIInventoryItem> card = PullCard<UIInventoryItem>(CardKind::Reserve);
    card->Init(engine, true, false, "", true);
    card->OnItemUse.Add(this, [this, card] { OnExploitableItemPanelSelected(*card); });
}

void UITransportWindow::ShowPanelInUse(Ptr<TransportUnit> unit)
{
    const Ref<UIInventoryItem> card = PullCard<UIInventoryItem>(CardKind::InUse);
    card->Init(unit, true, true, WarningFor(*unit->Item()), false);
    card->OnItemUse.Add(this, [this, unit] { OnItemInUsePanelSelected(*unit); });
}

void UITransportWindow::ShowRepairPanel(Ptr<IRepairableItem> item, CardKind kind)
{
    const Ref<UIRepairableItem> card = PullCard<UIRepairableItem>(kind);
    card->Init(item, true, false);
    // A repair can change which card a unit gets, so both events ask for a new list. Rebuilding it
    // at once would destroy this card's widget while its event is still running.
    for (auto* change : {&card->OnStartRepairing, &card->OnRepairComplete})
        change->Add(this, [this] { m_PendingRefresh |= kList; });
}

void UITransportWindow::ShowShopPanel(const BaseItem& item, CardKind kind)
{
    const bool isLocked = kind == CardKind::OutOfReach;
    const Ref<UIShopItem> cell = PullCard<UIShopItem>(kind);
    cell->Setup(&item, WarningFor(item), !isLocked);
    cell->SetDisableTopCableFix(true);
    cell->OnItemBuy.Add(this, [this, cell] { OnItemPurchased(*cell); });
    if (!isLocked)
        m_ShopPanels.push_back(cell);
}

void UITransportWindow::ShowAddSlotPanel()
{
    // This card is not pooled, so it bypasses PullCard() and is kept in m_AddSlotPanel for
    // PushAllPanels() to destroy.
    const Ref<UIItemPanel> card = UIItemPanel::CreatePanel(m_SelectionListView->GetSceneObject());
    if (!card)
        return;
    card->Init(UIItemPanel::UIItemPanelType::addslot, DepoSectionOf(m_Offer.EngineType()));
    m_AddSlotPanel = card->GetSceneObject();
    AddToList(*m_AddSlotPanel, CardKind::AddSlot);
}

std::string UITransportWindow::WarningFor(const BaseItem& item) const
{
    // The type is tested first because engine cards are also shown while no engine is chosen;
    // m_SelectedEngine is read only for a wagon.
    const bool isInefficient = item.Type() == BaseItem::ItemType::Wagon &&
                               !Contains(m_SelectedEngine->ItemData()->m_EfficientWagonIds, item.m_itemId);
    return isInefficient ? LocMan::GetStr("inefficient_wagon") : "";
}

void UITransportWindow::CreateFlyingShield(const SceneObject& from, int itemId)
{
    const SceneObject& slot = m_SlotPanel->SlotPicture(m_SlotCursor);
    // Sharing the slot's parent gives the shield and the slot the same local coordinates, which
    // the flight's two ends rely on.
    const Ref<SceneObject> shield = Instantiate(m_FlyingTransportShield, slot.Parent());
    // The list and the window can have different cameras, so the position is converted. The card
    // is only read here and may go back to the pool during the flight.
    shield->SetXY(Tools::ConvertFromOneCameraToAnother(*m_SelectionListView->GetDisplayCamera(), *WindowCamera(),
                                                       from.Position()));
    shield->SetLocalScale(kFlyingShieldSize);
    shield->SetActive(true);
    shield->GetComponent<UIBaseImage>()->SetTextureId(itemId);

    const Ref<TweenPosition> flight = shield->GetComponent<TweenPosition>();
    flight->from = shield->LocalPosition();
    flight->to = {Vec2(slot.LocalPosition()), flight->from.z};
    // Callers leave the slots out of their own requests, so that the new picture does not stand
    // there before the flying one lands.
    flight->OnFinished.Add(this, [this, shield] {
        shield->Destroy();
        m_PendingRefresh |= kSlots | kContract;
    });
    flight->Restart();
}
