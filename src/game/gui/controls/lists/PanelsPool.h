#pragma once

#include "base/Object.h"

#include <vector>

class SceneObject;

/// Item panels that windows hand on to each other instead of making them anew. The window manager owns the one pool.
class PanelsPool
{
public:
    enum class PanelTypes
    {
        InventoryItem = 1,
        ShopItem = 2,
    };
    using Stack = std::vector<Ref<SceneObject>>;

    /// A pooled panel, switched on, or else a new one; without a parent either way.
    [[nodiscard]] Ref<SceneObject> PullPanel(PanelTypes type);
    /// Take the panel off its parent first, or it dies with its window.
    void PushPanel(PanelTypes type, Ref<SceneObject> panel);
    /// Warms the pool.
    void InstancePanel(PanelTypes type, int amount);
    /// Null for a value that is no type.
    [[nodiscard]] Stack* GetPoolByType(PanelTypes type);

private:
    Stack m_InventoryItemPanelsPool;
    Stack m_ShopItemPanelsPool;
};
