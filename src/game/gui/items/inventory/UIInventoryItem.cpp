/*
 * Fills an inventory card for one entry, which may be a slot, a single unit or a group, and turns
 * clicks on the card into actions. Init stores the entry and its mode, blanks the card and calls
 * Refresh, which rebuilds each area through the Show methods. ShowOccupation also subscribes to
 * the contract of a busy unit, so that its completion leads back to Refresh. Clicks arrive through
 * the events of the UIItemPanelView; they open windows, point at the map or are passed on through
 * this component's own events. Init has to run before the card shows anything, and
 * m_UseExploitable and m_IsTransportWindowPanel then steer both the look of the main button and
 * what it does.
 */
#include "game/gui/items/inventory/UIInventoryItem.h"

#include "base/Log.h"
#include "engine/scene/Fields.h"
#include "game/content/LocMan.h"
#include "game/core/util/DelayedActionController.h"
#include "game/economy/ItemManager.h"
#include "game/economy/inventory/InventorySlot.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/transport/TransportDummy.h"
#include "game/fleet/transport/TransportLogic.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/gui/UiUtility.h"
#include "game/gui/controls/buttons/UIPanelButton.h"
#include "game/gui/controls/display/UIRating.h"
#include "game/gui/controls/display/UISpriteSlider.h"
#include "game/gui/items/UIBaseImagePlus.h"
#include "game/gui/items/inventory/InventoryItemProxy.h"
#include "game/gui/items/inventory/UIItemPanelView.h"
#include "game/gui/tooltips/UITooltipView.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/shields/UIHUDShieldPanel.h"
#include "game/locations/Location.h"
#include "game/locations/LocationManager.h"
#include "game/quests/guide/Guide.h"
#include "game/windows/fleet/UIExchangeEngineWindowContext.h"
#include "toolkit/widgets/UILabel.h"

namespace
{
using enum PanelButtonConfig::BackgroundColor;

// Shift of the card's main content, 10 along x, applied while the durability bar is visible.
constexpr Vec3 kBesideDurabilityBar{10, 0, 0};

// An engine is asked for its contract directly, while any other unit, such as a wagon, gets it
// from the transport it belongs to. The result is null for a null unit, for a unit without a
// TransportLogic, and for a transport that has no contract.
Ref<Contract> ContractOf(Ref<TransportUnit> unit)
{
    // The engine cast comes first, so an engine never takes the route through its transport.
    if (const Ref<TransportEngine> engine = unit.As<TransportEngine>())
        return engine->GetContract();
    const Ref<TransportLogic> transport = unit ? unit->Transport().As<TransportLogic>() : nullptr;
    return transport ? transport->GetContract() : nullptr;
}

/// Null unless it works on another map.
Ref<TransportDummy> DummyOf(Ref<TransportUnit> unit)
{
    return unit ? unit->Transport().As<TransportDummy>() : nullptr;
}

// Closes all windows and leaves the highlighting to a delayed action. Only the id is captured, so
// the location and the HUD panel are looked up when the action runs, not when the button is
// clicked.
void PointToMap(int locationItemId)
{
    WindowsManager::Instance()->CloseAllWindows();
    DelayedActionController::Instance()->SetDelayedAction([locationItemId] {
        // The left HUD's shield of a loaded location; none for any other.
        const Ref<Location> location = LocationManager::Instance()->FindLocation(locationItemId);
        const Ref<UIHUDShieldPanel> shields = UIHUDShieldPanel::Current();
        // The condition groups as (location && shields) ? controller : null. A missing location, a
        // missing panel and a location without a shield therefore all end at the global map
        // button.
        if (const Ref<UIHUDShieldController> shield = location && shields ? shields->GetController(location) : nullptr)
            Guide::HighlightShield(shield);
        else
            Guide::HighlightGlobalMapButton();
    });
}

// The event counts as running only while its location can be found and is in the Working state; a
// location that is not found means no event.
bool IsWinterEventOn()
{
    const Ref<Location> winter = LocationManager::Instance()->FindLocation(Location::CHRISTMAS_ITEM_ID);
    return winter && winter->State() == LocationState::Working;
}

/// The festive engine while the winter event runs, and back at any time; no target for any other engine. The festive
/// engine's upgrade price is the price in both directions.
UIExchangeEngineWindowContext ExchangeOffer(const Ref<TransportEngine>& engine)
{
    // Looked up even when it is not the target, because its price is needed both ways. Engine 16
    // during the event gets target 2618, and engine 2618 gets target 16, both at the upgrade price
    // of 2618. Engine 16 outside the event gets a null target and an empty Pay.
    const TransportItem* festive = FindItem<TransportItem>(UIInventoryItem::CHRISTMAS_EXCHANGE_ITEM_ID_CHRIST);
    const TransportItem* target = nullptr;
    if (engine && engine->ID() == UIInventoryItem::CHRISTMAS_EXCHANGE_ITEM_ID_MOGUL && IsWinterEventOn())
        target = festive;
    else if (engine && engine->ID() == UIInventoryItem::CHRISTMAS_EXCHANGE_ITEM_ID_CHRIST)
        target = FindItem<TransportItem>(UIInventoryItem::CHRISTMAS_EXCHANGE_ITEM_ID_MOGUL);
    return {engine, target, target && festive ? festive->GetUpgradePrice() : Pay()};
}
} // namespace

void UIInventoryItem::Describe(Fields<UIInventoryItem>& fields)
{
    fields.Optional("m_ShowTopCableFix", &UIInventoryItem::m_ShowTopCableFix);
}
REGISTER_CLASS(UIInventoryItem);

// Can be called again on the same card to show another entry. Old subscriptions are released
// before anything new is drawn, and the card is blanked before the null check, so a null entry
// leaves no trace of the previous one.
void UIInventoryItem::Init(Ptr<IInventoryItem> item, bool transportPanel, bool itemInUse, std::string warningMessage,
                           bool useExploitable)
{
    // The handler is removed from the old entry even if the same entry is passed again; otherwise
    // each Init would add one more amount update per refresh.
    if (const Ptr<IInventoryItem> old = std::exchange(m_InventoryItem, item))
        old->OnRefresh.RemoveAll(this);
    FollowContract(nullptr);
    m_UseExploitable = useExploitable;
    // Does nothing if WhenCreated has already found the card.
    ListenToCard();
    if (!m_PanelView)
        return Log::Error("!");
    m_PanelView->SetEmpty();
    if (!item)
        return;

    // A refresh of the entry redraws only the amount; the other areas wait for the next full
    // Refresh.
    item->OnRefresh.Add(this, [this] {
        ShowAmount();
        OnRefresh(this);
    });
    m_IsTransportWindowPanel = transportPanel;
    m_ItemInUse = itemInUse;
    m_WarningMessage = std::move(warningMessage);
    Refresh();
}

// Redraws everything from the current entry and may be called at any time after Init; without an
// entry it does nothing. The Show methods called below rely on that check and use m_InventoryItem
// untested.
void UIInventoryItem::Refresh()
{
    if (!m_InventoryItem)
        return;
    UIItemPanelView& card = *m_PanelView;
    const BaseItem& item = *m_InventoryItem->Item();
    card.m_IconBackground->SetActive(true);
    card.m_InfoButton->SetActive(true);
    card.m_ItemNameLabel->SetText(item.Name());
    card.m_WaningMessageObject->SetActive(!m_WarningMessage.empty());
    card.m_WarningMessageLabel->SetText(m_WarningMessage);
    card.SetBackground(item.m_InventoryBack == ItemInventoryBack::Gold ? UIItemPanelView::BackgroundType::Gold
                                                                       : UIItemPanelView::BackgroundType::Default);
    ShowBadges();
    ShowOccupation();
    ShowPicture();
    ShowMainButton();
    // Only an engine of the fleet can be exchanged, and not while it is being picked for a contract.
    ShowPart(card.m_SpecialButton,
             !m_IsTransportWindowPanel && ExchangeOffer(m_InventoryItem.As<TransportEngine>()).m_ToItem);
    ShowAmount();
    ShowDurability();
}

Ref<IInventoryItem> UIInventoryItem::InventoryItem() const
{
    return m_InventoryItem;
}

Ref<SceneObject> UIInventoryItem::FlyShieldPosition() const
{
    return m_PanelView->m_FlyShieldPosition;
}

// The contract is let go as well, so its completion does not redraw a hidden card. A later Refresh
// finds the contract again through ShowOccupation.
void UIInventoryItem::WhenHidden()
{
    OnItemUse.Clear();
    OnRefresh.Clear();
    OnExploitChange.Clear();
    FollowContract(nullptr);
}

// Runs from WhenCreated and again from Init, and m_PanelView serves as the mark that the work is
// done. Once the card is found, later calls return at once, so no click is answered twice.
void UIInventoryItem::ListenToCard()
{
    if (m_PanelView)
        return;
    m_PanelView = GetComponent<UIItemPanelView>();
    if (!m_PanelView)
        return;
    // A pooled card may get its next component in the frame in which this one is removed.
    const auto answer = [this](Event<Ref<UIItemPanelView>>& click, void (UIInventoryItem::*action)()) {
        click.Add(this, [this, action] {
            if (!IsDying())
                (this->*action)();
        });
    };
    answer(m_PanelView->OnMainButtonClick, &UIInventoryItem::OnMainAction);
    // A click on the whole card does the same as one on the main button.
    answer(m_PanelView->OnPanelButtonClick, &UIInventoryItem::OnMainAction);
    answer(m_PanelView->OnInfoButtonClick, &UIInventoryItem::ShowInformation);
    answer(m_PanelView->OnSpecialButtonClick, &UIInventoryItem::OfferExchange);
    // Hiding the tooltip is always let through. Showing it needs an entry, which is why the
    // description can be read without a further test.
    m_PanelView->OnTooltip.Add(this, [this](Ref<UIItemPanelView>, bool show) {
        if (!show || (m_InventoryItem && ActiveInfoButton))
            SwitchTooltip(show, show ? m_InventoryItem->Item()->Description() : "");
    });
}

// Moves the subscriptions from the old contract to the new one, either of which may be null.
// Passing the same contract again removes and re-adds the handlers, so there is one set at most.
// The redraw handler itself comes back here by way of Refresh and ShowOccupation.
void UIInventoryItem::FollowContract(Ref<Contract> contract)
{
    if (const Ref<Contract> old = std::exchange(m_Contract, contract))
    {
        old->OnComplete.RemoveAll(this);
        old->OnExecutionComplete.RemoveAll(this);
    }
    if (!contract)
        return;
    const auto redraw = [this] {
        Refresh();
        OnRefresh(this);
    };
    contract->OnComplete.Add(this, redraw);
    contract->OnExecutionComplete.Add(this, redraw);
}

// A group has no contract, level or durability of its own to show, so its first member stands for
// it. An empty group falls back to the entry itself.
Ref<IInventoryItem> UIInventoryItem::Representative() const
{
    const Ptr<InventoryItemProxy> group = m_InventoryItem.As<InventoryItemProxy>();
    return group && !group->InventoryItems.empty() ? group->InventoryItems.front() : m_InventoryItem;
}

// Goes by the type of the item rather than the class of the entry, so it can also hold for an
// entry that is not itself a TransportEngine. Needs an entry.
bool UIInventoryItem::IsEngine() const
{
    return m_InventoryItem->Item()->Type() == BaseItem::ItemType::Transport;
}

bool UIInventoryItem::IsTransportUnit() const
{
    return IsEngine() || m_InventoryItem->Item()->Type() == BaseItem::ItemType::Wagon;
}

void UIInventoryItem::ShowBadges()
{
    const auto* device = dynamic_cast<const DeviceItem*>(m_InventoryItem->Item());
    m_PanelView->m_RentLabel->SetActive(device && device->m_Leasehold);

    const auto* engineItem = dynamic_cast<const TransportItem*>(device);
    const Ptr<TransportEngine> engine = m_InventoryItem.As<TransportEngine>();
    // An actual engine's own slot size takes precedence over the one in its item data. An engine
    // of size 0 gets the badge in the depot when m_UseExploitable is set; one of size 1 does not.
    const bool needsNoSlot = engineItem && (engine ? engine->SlotSize() : engineItem->m_SlotSize) == 0;
    m_PanelView->m_ExploitableBadgeObject->SetActive(needsNoSlot && m_UseExploitable && !m_IsTransportWindowPanel);
}

// A contract takes precedence over work on another map, so the countdown and the location text
// never show together. For an entry that is not occupied the unit is null, which hides both and
// ends the contract subscription.
void UIInventoryItem::ShowOccupation()
{
    const Ref<TransportUnit> unit = m_InventoryItem->Occupied() ? Representative().As<TransportUnit>() : nullptr;
    FollowContract(ContractOf(unit));
    UIItemPanelView& card = *m_PanelView;
    card.m_RepairPanel->SetActive(false);
    card.m_ContractInfo->SetActive(static_cast<bool>(m_Contract));
    card.m_ContractInfo->SetContract(m_Contract);

    const Ref<TransportDummy> dummy = m_Contract ? nullptr : DummyOf(unit);
    card.m_InfoPanel->SetActive(static_cast<bool>(dummy));
    card.m_InfoLabel->SetActive(static_cast<bool>(dummy));
    if (!dummy)
        return;
    // An unknown location id gives the text with an empty name.
    const BaseItem* location = FindItem(dummy->LocationItemId());
    card.m_InfoLabel->SetText(LocMan::GetStrFormat("occupied_on_location", location ? location->Name() : ""));
}

void UIInventoryItem::ShowPicture()
{
    UIItemPanelView& card = *m_PanelView;
    card.m_itemImageTransport->SetActive(IsEngine());
    card.m_itemImageGoods->SetActive(!IsEngine());
    (IsEngine() ? card.m_itemImageTransport : card.m_itemImageGoods)->SetTextureId(m_InventoryItem->Item()->m_itemId);

    card.m_RatingObject->SetActive(IsEngine());
    // The level belongs to an actual engine, so for a group it is read from the first member.
    if (const Ref<TransportEngine> engine = Representative().As<TransportEngine>())
    {
        card.m_RatingObject->SetMaxRating(engine->Modification().MaxLevel());
        card.m_RatingObject->SetRating(engine->Modification().Level());
    }
}

// The first match wins: an occupied engine offers the speed-up even if m_UseExploitable is set,
// and reserve is offered only for an idle one. OnMainAction tests in the same order, so a change
// here needs one there, or the label and the action drift apart. No value means that the depot
// card has no main button.
std::optional<PanelButtonConfig> UIInventoryItem::DepotButton() const
{
    if (m_InventoryItem->Usable())
        return PanelButtonConfig(Green, LocMan::GetStr("inventory_use_item"));
    if (IsTransportUnit() && m_InventoryItem->Occupied())
        return PanelButtonConfig(Green, LocMan::GetStr("speedup_button_simple"));
    if (IsEngine() && m_UseExploitable)
        return PanelButtonConfig(Blue, LocMan::GetStr(m_InventoryItem->Exploitable() ? "reserve_window_to_reserve_btn"
                                                                                     : "reserve_window_use_btn"));
    return std::nullopt;
}

void UIInventoryItem::ShowMainButton()
{
    UIItemPanelView& card = *m_PanelView;
    // Reserve matters here only in a transport window that was opened with m_UseExploitable. An
    // entry that is not exploitable then gets the blue button and the message; without
    // m_UseExploitable the choice is between red to deselect and green to select.
    const bool isInReserve = m_IsTransportWindowPanel && m_UseExploitable && !m_InventoryItem->Exploitable();
    std::optional<PanelButtonConfig> look;
    if (!m_IsTransportWindowPanel)
        look = DepotButton();
    else if (isInReserve)
        look.emplace(Blue, LocMan::GetStr("transport_select_reserve_use_btn"));
    else if (!m_UseExploitable)
        look.emplace(m_ItemInUse ? Red : Green, LocMan::GetStr(m_ItemInUse ? "transport_deselect" : "select_button"));

    card.m_TopCableFix->SetActive(!m_IsTransportWindowPanel && m_ShowTopCableFix);
    card.m_ExploitableMessageObject->SetActive(isInReserve);
    card.m_MainButton->SetActive(m_IsTransportWindowPanel || look);
    if (look)
        card.m_MainButton->Init(*look);
}

void UIInventoryItem::ShowAmount()
{
    const int amount = m_InventoryItem->Amount();
    m_PanelView->m_ExistingAmountLabel->SetText(LocMan::GetStrFormat("existing_item_amount_label", amount));
    // Goods show their amount even when it is 1 or 0, whereas engines show it from 2 upwards.
    m_PanelView->m_ExistingAmountLabel->SetActive(!IsEngine() || amount > 1);
}

void UIInventoryItem::ShowDurability()
{
    const Ref<IDamageableTransport> unit = Representative().As<IDamageableTransport>();
    const Ref<UISpriteSlider> bar = m_PanelView->DurabilityBar();
    const bool isShown = bar && unit && unit->Damageable();
    // Set in both cases, because a reused card may still be shifted from an entry that had a bar.
    m_PanelView->SetMainContentOffset(isShown ? kBesideDurabilityBar : Vec3(0));
    ShowPart(bar, isShown);
    if (!isShown)
        return;
    bar->SetValue(unit->GetCurrentDurabilityNormalized());
    // The colour is computed from the value read back from the bar, so SetValue has to come first.
    bar->SetColor(TransportDamageUtility::CalculateDurabilityClassColor(bar->GetValue()));
}

void UIInventoryItem::OnMainAction()
{
    // In a transport window the card decides nothing itself; the subscriber of OnItemUse selects
    // or deselects the unit.
    if (m_IsTransportWindowPanel)
        return OnItemUse(this, std::nullopt);
    if (!m_InventoryItem)
        return;

    if (m_InventoryItem->Usable())
    {
        const std::optional<ItemPrice> yield = m_InventoryItem->Use();
        // The entry is tested again in case it was cleared while Use ran.
        if (m_InventoryItem)
            ShowAmount();
        OnItemUse(this, yield);
    }
    else if (m_InventoryItem->Occupied())
    {
        const Ref<TransportUnit> unit = Representative().As<TransportUnit>();
        // A contract opens the speed-up window, and work on another map leads to that location. An
        // occupied entry with neither does nothing.
        if (const Ref<Contract> contract = ContractOf(unit))
            WindowsManager::Instance()->OpenWindow("UIRapidContractWindow", contract, true);
        else if (const Ref<TransportDummy> dummy = DummyOf(unit))
            PointToMap(dummy->LocationItemId());
    }
    else if (IsEngine() && m_UseExploitable)
        OnExploitChange(GetSceneObject());
}

void UIInventoryItem::ShowInformation()
{
    // A slot is described by its item data, while other entries pass on the actual object, for a
    // group its first member.
    if (const Ptr<InventorySlot> slot = m_InventoryItem.As<InventorySlot>())
        UiUtility::ShowObjectInformationWindow(slot->Item());
    else if (m_InventoryItem)
        UiUtility::ShowObjectInformationWindow(Representative());
}

void UIInventoryItem::OfferExchange()
{
    const Ref<TransportEngine> engine = m_InventoryItem.As<TransportEngine>();
    if (!engine)
        return;
    // Computed anew at the click, so it follows the winter event as it is now rather than at the
    // last Refresh.
    UIExchangeEngineWindowContext offer = ExchangeOffer(engine);
    if (TransportManager::Instance()->CheckExchangeEngine(engine, offer.m_ToItem, true))
        WindowsManager::Instance()->OpenWindow("UIExchangeEngineWindow", std::move(offer));
}
