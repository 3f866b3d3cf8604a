/*
 * Keeps a row of pooled icons in step with a storage. Bind moves the subscription from the old
 * storage to the new one, and each change then runs Refresh, which gathers the amounts, matches
 * the number of icons to them and fills the icons in order of item id.
 */
#include "game/presentation/map/objects/MapObjectSpriteStoragePanel.h"

#include "engine/scene/Fields.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/windows/contracts/UIContractResourceItem.h"
#include "game/world/MapObjectStorage.h"

#include <map>

REGISTER_CLASS(MapObjectSpriteStoragePanel);

namespace
{
constexpr const char* RESOURCE_ITEM_PATH = "Prefabs/GUI/Windows/GridItems/Resource Item Map Mine";
}

void MapObjectSpriteStoragePanel::Bind(Ref<MapObjectStorage> storage)
{
    if (m_Storage)
        m_Storage->Change.RemoveAll(this);
    else
        m_ResourceItemPool = SceneObjectPool(RESOURCE_ITEM_PATH, GetSceneObject(), true);
    m_Storage = storage;
    if (!m_Storage)
        return;
    m_Storage->Change.Add(this, &MapObjectSpriteStoragePanel::Refresh);
    Refresh();
}

void MapObjectSpriteStoragePanel::Refresh()
{
    // Fixed items start at 0 and so keep an icon when the storage has none of them; others need an
    // amount above 0. With 5 and 7 fixed, and 3 of item 7 and 0 of item 9 in store, it shows 0 of
    // 5 and 3 of 7.
    std::map<int, int> amounts;
    for (const int itemId : m_Storage->FixedItemIds())
        amounts[itemId] = 0;
    for (const auto& [itemId, amount] : m_Storage->Items())
        if (amount > 0)
            amounts[itemId] = amount;

    SetIconCount(amounts.size());
    auto entry = amounts.begin();
    // Goes by the icons, not the amounts: SetIconCount stops short when the pool gives nothing,
    // but leaves no more icons than amounts, so entry stays in range.
    for (const auto& icon : m_ResourceItemObjects)
    {
        const auto [itemId, amount] = *entry++;
        icon->GetComponent<UIContractResourceItem>()->Display(itemId, amount);
    }
    if (const auto grid = GetComponent<UICenteredGrid>())
        grid->Reposition();
}

void MapObjectSpriteStoragePanel::SetIconCount(std::size_t count)
{
    for (; m_ResourceItemObjects.size() > count; m_ResourceItemObjects.pop_back())
        m_ResourceItemPool.Push(*m_ResourceItemObjects.back());
    while (m_ResourceItemObjects.size() < count)
    {
        const auto icon = m_ResourceItemPool.Pop();
        if (!icon)
            return;
        m_ResourceItemObjects.push_back(icon);
    }
}
