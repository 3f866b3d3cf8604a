/*
 * Shows a price in a grid in two ways. UIResourceList destroys its cells and builds new ones at
 * each Init, while UIResourcePanel keeps its entries, fills as many as the price needs and hides
 * the rest. Both put silver before gold and the items last.
 */
#include "game/gui/items/ResourceLists.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/Ranges.h"
#include "engine/scene/Fields.h"
#include "game/common/ids/TextureIds.h"
#include "game/content/DynamicContentProvider.h"
#include "game/gui/controls/lists/UIBaseListItem.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/UIResourceItem.h"

void UIResourceList::Describe(Fields<UIResourceList>& fields)
{
    fields.Optional("m_Grid", &UIResourceList::m_Grid);
    fields.Optional("m_ResourceItemPrefab", &UIResourceList::m_ResourceItemPrefab);
}
REGISTER_CLASS(UIResourceList);

void UIResourceList::WhenCreated()
{
    // The object may have no grid either, which is why Init checks again.
    if (!m_Grid)
        m_Grid = GetComponent<UIGridPlus>();
}

void UIResourceList::Init(const Pay& price)
{
    // Both checks come before the old cells are destroyed, so a list that lacks a part keeps what
    // it showed.
    if (!m_Grid)
        return Log::Error("Object Grid is null");
    if (!m_ResourceItemPrefab)
        return Log::Error("Resource Prefab is null");

    m_Grid->GetSceneObject().DestroyChildren();
    const auto add = [this](const ItemPrice& entry) {
        Tools::CreateResourceItem(m_Grid->GetSceneObject(), m_ResourceItemPrefab)->Init(entry);
    };
    if (price.m_GameMoney > 0)
        add({UIResourceItem::SILVER, price.m_GameMoney});
    if (price.m_RealMoney > 0)
        add({UIResourceItem::GOLD, price.m_RealMoney});
    // Only money is tested for being above 0; an item gets a cell whatever its amount.
    std::ranges::for_each(price.m_Items, add);
    m_Grid->Reposition();
}

void UIResourcePanel::Describe(Fields<UIResourcePanel>& fields)
{
    fields.Optional("m_ListItemPrefab", &UIResourcePanel::m_ListItemPrefab);
}
REGISTER_CLASS(UIResourcePanel);

void UIResourcePanel::Display(const Pay& pay)
{
    // Two more for silver and gold. Five items ask for 7 entries, the most that can be filled
    // below, so at() stays in range.
    EnsureEntries(CountOf(pay.m_Items) + 2);
    int filled = 0;
    // A sorted grid goes by the names.
    const auto fill = [&](const char* name, int textureId, int amount) {
        // Returns before an entry is taken, so the filled ones stand together at the front of the
        // list.
        if (amount < 1)
            return;
        UIBaseListItem& entry = *m_ListItems.at(filled++);
        entry.GetSceneObject().SetName(name);
        entry.SetTextureId(textureId);
        entry.SetText(ToText(amount));
    };
    fill("0", TextureIds::kSilver, pay.m_GameMoney);
    fill("1", TextureIds::kGold, pay.m_RealMoney);
    // The items share one name, which places them behind the money but does not order them among
    // themselves.
    for (const auto& [itemId, amount] : pay.m_Items)
        fill("2", itemId, amount);

    // After a price of five parts, one of two parts leaves the first two entries active and hides
    // the other three.
    for (int index = 0; const Ref<UIBaseListItem>& entry : m_ListItems)
        entry->SetActive(index++ < filled);
    Reposition();
}

// The list only grows. The template is loaded at the first need if the layout names none, and then
// kept.
void UIResourcePanel::EnsureEntries(int count)
{
    if (!m_ListItemPrefab)
        m_ListItemPrefab =
            DynamicContentProvider::Load<UIBaseListItem>("Prefabs/GUI/Windows/GridItems/TransportResourceListItem");
    while (CountOf(m_ListItems) < count)
        m_ListItems.push_back(Instantiate(m_ListItemPrefab, GetSceneObject()));
}
