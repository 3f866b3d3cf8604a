/*
 * Keeps two stacks of switched-off panels, one for each type, and makes a new panel when the
 * wanted stack is empty. A panel belongs to the caller from PullPanel until PushPanel, and has to
 * come back under the type it was pulled with.
 */
#include "game/gui/controls/lists/PanelsPool.h"

#include "base/Enum.h"
#include "base/Log.h"
#include "game/content/DynamicContentProvider.h"

namespace
{
Ref<SceneObject> NewPanel(PanelsPool::PanelTypes type)
{
    return Instantiate(DynamicContentProvider::Load<SceneObject>(type == PanelsPool::PanelTypes::InventoryItem
                                                                     ? "prefabs/GUI/Windows/GridItems/ItemPanelView"
                                                                     : "prefabs/GUI/Windows/GridItems/ShopItem"));
}
} // namespace

PanelsPool::Stack* PanelsPool::GetPoolByType(PanelTypes type)
{
    if (!IsDefined(type))
        return nullptr;
    return type == PanelTypes::ShopItem ? &m_ShopItemPanelsPool : &m_InventoryItemPanelsPool;
}

Ref<SceneObject> PanelsPool::PullPanel(PanelTypes type)
{
    Stack* pool = GetPoolByType(type);
    if (!pool)
    {
        Log::Error("Panels Pool: Error accessing panel pool");
        return nullptr;
    }
    // A pooled panel can be destroyed while it waits, so dead and dying ones are dropped before
    // one is handed out.
    std::erase_if(*pool, [](const Ref<SceneObject>& panel) { return !panel || panel->IsDying(); });
    if (pool->empty())
        return NewPanel(type);

    // The panel pushed last goes out first, still in the state it was pushed in apart from being
    // switched on.
    const Ref<SceneObject> panel = pool->back();
    pool->pop_back();
    panel->SetActive(true);
    return panel;
}

void PanelsPool::PushPanel(PanelTypes type, Ref<SceneObject> panel)
{
    panel->SetActive(false);
    (type == PanelTypes::ShopItem ? m_ShopItemPanelsPool : m_InventoryItemPanelsPool).push_back(panel);
}

void PanelsPool::InstancePanel(PanelTypes type, int amount)
{
    Log::Info("Panels Pool: Instantiating {0} x{1}", EnumName(type), amount);
    // New panels go straight into the pool, switched off. An amount of 0 or less makes none.
    for (int count = 0; count < amount; ++count)
        PushPanel(type, NewPanel(type));
}
