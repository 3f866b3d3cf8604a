/*
 * Fills small widgets from the item catalogue and the fleet: a picker of engines and wagons, cards
 * for a single item, and a count of vehicles against slots. In the picker a tap leads to
 * SelectItem(), which copies the tapped entry into m_readyList and, after an engine, replaces the
 * entries on offer with its wagons. The two cards share TransportItemCard, which draws the item
 * and turns taps into OnSelect or a message. The counter redraws when the exploit controller
 * raises Change.
 */
#include "game/windows/fleet/cards/TransportListWidgets.h"

#include "base/Ranges.h"
#include "game/economy/ItemManager.h"
#include "game/economy/inventory/IInventoryItem.h"
#include "game/economy/items/FleetItems.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/workshop/TransportExploitController.h"
#include "game/gui/UiUtility.h"
#include "game/gui/controls/display/UIRating.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/WindowKit.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/layout/UIGrid.h"

void UITransportListItem::Describe(Fields<UITransportListItem>& fields)
{
    fields.Required("m_labelName", &UITransportListItem::m_labelName);
    fields.Required("m_iconSprite", &UITransportListItem::m_iconSprite);
}
REGISTER_CLASS(UITransportListItem);

// The item must not be null and is kept as a plain pointer, so it has to outlive the entry. The
// icon's name is the id padded to six digits: 42 gives "000042_i".
void UITransportListItem::SetItem(const BaseItem* item)
{
    m_item = item;
    ShowText(m_labelName, item->Name());
    m_iconSprite->SetSpriteName(Format("{0:D6}_i", item->m_itemId));
}

void UITransportList::Describe(Fields<UITransportList>& fields)
{
    fields.Required("m_EntryTemplate", &UITransportList::m_EntryTemplate);
    fields.Required("m_readyList", &UITransportList::m_readyList);
    fields.Optional("m_wagonsFilter", &UITransportList::m_wagonsFilter);
}
REGISTER_CLASS(UITransportList);

// Only wagons whose id is in m_wagonsFilter remain. An empty filter therefore lets none through,
// and CreateTrainList() then leaves out every train.
std::vector<const WagonItem*> UITransportList::WagonsOf(const TransportItem& item) const
{
    return Filtered(ItemManager::Instance()->GetItems<WagonItem>(item.m_wagonIds),
                    [this](const WagonItem* wagon) { return Contains(m_wagonsFilter, wagon->m_itemId); });
}

void UITransportList::CreateTrainList(std::span<const int> transportIds)
{
    std::vector<const BaseItem*> engines;
    // The wagon test applies to trains alone; other kinds of transport are listed whatever wagons
    // they have.
    for (const TransportItem* item : ItemManager::Instance()->GetItems<TransportItem>(transportIds))
        if (item->m_transportType != TransportType::Train || !WagonsOf(*item).empty())
            engines.push_back(item);
    Show(ListType::Train, engines);
}

void UITransportList::CreateWagonList(const TransportItem& item)
{
    std::vector<const BaseItem*> wagons;
    // Tenders pass WagonsOf() like any other wagon and are dropped only here, so the player is not
    // offered them as a choice.
    std::ranges::remove_copy_if(WagonsOf(item), std::back_inserter(wagons), &WagonItem::m_isTender);
    Show(ListType::Wagon, wagons);
}

void UITransportList::Show(ListType type, const std::vector<const BaseItem*>& items)
{
    // SelectItem() decides by this type what a tapped entry is, so it must always match the items
    // shown.
    m_listType = type;
    RebuildChildren(GetSceneObject(), m_EntryTemplate, items, [this](UITransportListItem& entry, const BaseItem* item) {
        entry.SetItem(item);
        entry.OnButtonClick.Add(this, [this](Ref<UIBaseControl> tapped) { SelectItem(tapped->GetSceneObject()); });
    });
}

void UITransportList::SelectItem(const SceneObject& entry)
{
    const Ref<UITransportListItem> chosen = entry.GetComponent<UITransportListItem>();
    // The copy is made before CreateWagonList() rebuilds the children, the tapped entry among
    // them. It is given its item explicitly, as m_item is not one of the fields that Describe()
    // declares.
    Instantiate(chosen, m_readyList->GetSceneObject())->SetItem(chosen->Item());
    m_readyList->Reposition();
    // The cast holds because only CreateTrainList() shows entries under the Train type, and it
    // takes nothing but TransportItem. After a wagon the list stays as it is, so the same wagon
    // can be chosen several times.
    if (m_listType == ListType::Train)
        CreateWagonList(static_cast<const TransportItem&>(*chosen->Item()));
    OnListChanged(this);
}

// m_SelectButton is not declared here, because the two derived cards bind it under different
// names.
void TransportItemCard::Describe(Fields<TransportItemCard>& fields)
{
    fields.Required("m_ItemImage", &TransportItemCard::m_ItemImage);
    fields.Required("m_InfoButton", &TransportItemCard::m_InfoButton);
    fields.Required("m_NameLabel", &TransportItemCard::m_NameLabel);
    fields.Required("m_RatingObject", &TransportItemCard::m_RatingObject);
}
REGISTER_CLASS(TransportItemCard);

void TransportItemCard::WhenCreated()
{
    // The buttons work before ShowItem() has been called, so a tap on a card without an item is
    // ignored.
    OnTap(this, m_SelectButton, [this] {
        if (m_Item)
            OnSelect(this);
    });
    OnTap(this, m_InfoButton, [this] {
        if (m_Item)
            UiUtility::ShowMessage(m_Item->Description());
    });
}

void TransportItemCard::ShowItem(const BaseItem& item)
{
    m_Item = &item;
    m_ItemImage->SetTextureId(item.m_itemId);
    ShowText(m_NameLabel, item.Name());
    m_RatingObject->SetRating(item.m_itemLevel);
}

void UITransportItem::Describe(Fields<UITransportItem>& fields)
{
    fields.Required("m_SelectButton", &UITransportItem::m_SelectButton);
    fields.Required("m_AmountLabel", &UITransportItem::m_AmountLabel);
}
REGISTER_CLASS(UITransportItem);

// The item must not be null. The amount is read once, 3 giving "x 3", so a later change in stock
// needs another call.
void UITransportItem::SetInventoryItem(Ptr<IInventoryItem> item)
{
    m_InventoryItem = item;
    ShowItem(*item->Item());
    ShowText(m_AmountLabel, Format("x {0}", item->Amount()));
}

void UITransportInUseItem::Describe(Fields<UITransportInUseItem>& fields)
{
    // The layout's unselect button fills the base's select button. A tap on it raises the same
    // OnSelect, and the subscriber gives it the meaning of taking the item back.
    fields.Required("m_UnselectButton", &UITransportInUseItem::m_SelectButton);
}
REGISTER_CLASS(UITransportInUseItem);

void UITransportAmount::Describe(Fields<UITransportAmount>& fields)
{
    fields.Required("m_TrainAmountLabel", &UITransportAmount::m_TrainAmountLabel);
    fields.Required("m_WaterAmountLabel", &UITransportAmount::m_WaterAmountLabel);
}
REGISTER_CLASS(UITransportAmount);

void UITransportAmount::WhenFirstRun()
{
    // Change reports only what happens from now on, so the first figures have to be drawn by hand.
    TransportManager::Instance()->ExploitController().Change.Add(this, &UITransportAmount::Refresh);
    Refresh();
}

void UITransportAmount::Refresh()
{
    const TransportManager& fleet = *TransportManager::Instance();
    // Three trains with five slots read "3 / 5". Nothing is clamped, so the first number can be
    // the larger one.
    const auto tally = [&](TransportType type) {
        return Format("{0} / {1}", CountOf(fleet.GetEngines(type)), fleet.ExploitController().GetSlotsCount(type));
    };
    ShowText(m_TrainAmountLabel, tally(TransportType::Train));
    ShowText(m_WaterAmountLabel, tally(TransportType::Water));
}

void UITrainsInfoVagonItem::Describe(Fields<UITrainsInfoVagonItem>& fields)
{
    fields.Required("ResourceIcon", &UITrainsInfoVagonItem::ResourceIcon);
    fields.Required("ResourceNameLabel", &UITrainsInfoVagonItem::ResourceNameLabel);
}
REGISTER_CLASS(UITrainsInfoVagonItem);
