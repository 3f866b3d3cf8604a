/*
 * Fills a pooled item card for an engine or wagon that is out of use and answers its buttons. The
 * view's clicks pass one guard in the base class and reach two virtual methods, so a kind of card
 * just decides what a click does. Init goes through ShowVehicle, which clears the card, and then
 * switches on what its own kind needs. The repair card also follows its item: a change of the
 * repair state redraws it and is then passed on to the card's own subscribers, while the remaining
 * time is written anew frame by frame.
 */
#include "game/windows/fleet/cards/VehicleCards.h"

#include "game/common/ToolsFormat.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/RepairableItemProxy.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/workshop/TransportExploitController.h"
#include "game/gui/UiUtility.h"
#include "game/gui/controls/buttons/UIPanelButton.h"
#include "game/gui/controls/display/UIRating.h"
#include "game/gui/items/UIBaseImagePlus.h"
#include "game/gui/items/inventory/UIItemPanelView.h"
#include "game/gui/tooltips/UITooltipView.h"
#include "game/gui/windows/WindowKit.h"
#include "game/windows/fleet/repair/RepairWindows.h"

void VehicleCard::WhenCreated()
{
    m_PanelView = GetComponent<UIItemPanelView>();
    // A pooled card may get its next component in the frame in which this one is removed.
    const auto answer = [this](Event<Ref<UIItemPanelView>>& click, void (VehicleCard::*action)()) {
        // The question is asked at the click and not here, since a card on its way out may still
        // be subscribed. The pointer leads to a virtual method, so the derived card's version
        // runs.
        click.Add(this, [this, action] {
            if (!IsDying())
                (this->*action)();
        });
    };
    answer(m_PanelView->OnMainButtonClick, &VehicleCard::OnMainAction);
    answer(m_PanelView->OnPanelButtonClick, &VehicleCard::OnMainAction);
    answer(m_PanelView->OnInfoButtonClick, &VehicleCard::ShowInformation);
}

void VehicleCard::ShowVehicle(const BaseItem& item)
{
    using enum UIItemPanelView::BackgroundType;
    UIItemPanelView& card = *m_PanelView;
    // Clearing must come first: the lines below switch on just what this card uses and rely on the
    // rest being off.
    card.SetEmpty();
    card.m_IconBackground->SetActive(true);
    card.m_InfoButton->SetActive(true);
    card.m_InfoPanel->SetActive(true);
    card.m_InfoLabel->SetActive(true);
    card.m_TopCableFix->SetActive(false);
    card.m_ItemNameLabel->SetText(item.Name());
    card.m_itemImageTransport->SetActive(true);
    card.m_itemImageTransport->SetTextureId(item.m_itemId);
    card.SetBackground(item.m_InventoryBack == ItemInventoryBack::Gold ? Gold : Default);
    card.SetMainContentOffset(Vec3(0));
}

void UIUnavailableWagon::Init(const WagonItem& wagon, const TransportItem& engine)
{
    // Only the address is kept, so the wagon must outlive the card. The engine is needed for its
    // name alone.
    m_WagonItem = &wagon;
    ShowVehicle(wagon);
    ShowTextKey(m_PanelView->m_InfoLabel, "need_transport", engine.Name());
}

void UIUnavailableWagon::ShowInformation()
{
    UiUtility::ShowObjectInformationWindow(m_WagonItem);
}

void UIRepairableItem::WhenCreated()
{
    VehicleCard::WhenCreated();
    m_PanelView->OnTooltip.Add(this, [this](Ref<UIItemPanelView>, bool show) {
        // The item is null until the first Init; a tooltip asked for before that is ignored.
        if (m_RepaiableItem)
            SwitchTooltip(show, m_RepaiableItem->Item()->Description());
    });
}

void UIRepairableItem::Init(Ptr<IRepairableItem> item, bool transportPanel, bool useExploitable)
{
    // Init may run again on the same card. The former item is let go before the new one is
    // followed, so its changes no longer redraw this card, and the same item given twice still
    // leaves one subscription.
    if (const Ptr<IRepairableItem> old = std::exchange(m_RepaiableItem, item))
        old->OnRepairStateChange.RemoveAll(this);
    item->OnRepairStateChange.Add(this, &UIRepairableItem::OnStateChanged);
    m_UseExploitable = useExploitable;

    ShowVehicle(*item->Item());
    // ShowVehicle has just switched this off, so it has to be set afterwards.
    m_PanelView->m_TopCableFix->SetActive(!transportPanel && m_ShowTopCableFix);
    if (const Ptr<TransportEngine> engine = item.As<TransportEngine>())
    {
        m_PanelView->m_RatingObject->SetActive(true);
        m_PanelView->m_RatingObject->SetMaxRating(engine->Modification().MaxLevel());
        m_PanelView->m_RatingObject->SetRating(engine->Modification().Level());
    }
    Refresh();
}

void UIRepairableItem::Refresh()
{
    const IRepairableItem& item = *m_RepaiableItem;
    // A working item has neither a price nor a time to show, so the card keeps its last look and
    // the subscribers of OnRepairComplete decide what becomes of it.
    if (item.GetRepairState() == RepairState::Working)
        return;
    UIItemPanelView& card = *m_PanelView;
    const bool isWaiting = item.GetRepairState() == RepairState::WaitingForRepair;
    card.m_InfoPanel->SetActive(isWaiting);
    card.m_RepairPanel->SetActive(!isWaiting);
    // An amount of 3 takes the text with a count, an amount of 1 the plain one.
    ShowTextKey(card.m_InfoLabel, item.Amount() > 1 ? "need_repair_count" : "need_repair", item.Amount());
    ShowTextKey(card.m_RepairTextLabel, "repair_in_progress");
    ShowTime();

    using enum PanelButtonConfig::BackgroundColor;
    // The price serves here to choose the colour: any real money in it makes the button gold. The
    // offer to reserve comes before both repair captions and is blue whatever the price.
    const Pay price = isWaiting ? item.RepairPrice() : item.RapidRepairPrice();
    card.m_MainButton->SetActive(true);
    if (OffersReserve())
        card.m_MainButton->Init({Blue, LocMan::GetStr("reserve_window_to_reserve_btn")});
    else
        card.m_MainButton->Init({price.m_RealMoney > 0 ? Gold : Blue,
                                 LocMan::GetStr(isWaiting ? "start_repair_button_text" : "speedup_button_simple")});
}

void UIRepairableItem::WhenHidden()
{
    // The item itself is kept, but its changes reach the card again only after another Init.
    OnRepairComplete.Clear();
    if (m_RepaiableItem)
        m_RepaiableItem->OnRepairStateChange.RemoveAll(this);
}

void UIRepairableItem::ShowTime()
{
    if (m_RepaiableItem && m_RepaiableItem->GetRepairState() == RepairState::Repairing && !IsDying())
        m_PanelView->m_RepairTimerLabel->SetText(Tools::GetHHMMSStime(m_RepaiableItem->RemainingTime()));
}

void UIRepairableItem::OnStateChanged()
{
    // The card is redrawn before the events go out, so a subscriber finds it up to date.
    Refresh();
    if (m_RepaiableItem->GetRepairState() == RepairState::Repairing)
        OnStartRepairing(this);
    else if (m_RepaiableItem->GetRepairState() == RepairState::Working)
        OnRepairComplete(this);
}

bool UIRepairableItem::OffersReserve() const
{
    return m_UseExploitable && m_RepaiableItem->Exploitable();
}

void UIRepairableItem::OnMainAction()
{
    // The same test as in Refresh and in the same order, so the button does what its caption says.
    if (OffersReserve())
    {
        if (const Ptr<TransportEngine> engine = m_RepaiableItem.As<TransportEngine>())
        {
            TransportManager::Instance()->ExploitController().FinishExploiting(engine);
            OnExploitChange(GetSceneObject());
        }
    }
    else if (m_RepaiableItem->GetRepairState() == RepairState::WaitingForRepair)
        OpenRepairWindow(m_RepaiableItem);
    else if (m_RepaiableItem->GetRepairState() == RepairState::Repairing)
        WindowsManager::Instance()->OpenWindow("UIRapidWindow", m_RepaiableItem);
}

void UIRepairableItem::ShowInformation()
{
    // A group is described by the first of its items, so it must hold at least one.
    const Ptr<RepairableItemProxy> group = m_RepaiableItem.As<RepairableItemProxy>();
    UiUtility::ShowObjectInformationWindow(group ? Any(group->RepairableItems().front()) : Any(m_RepaiableItem));
}
