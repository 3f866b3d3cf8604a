#pragma once

#include "game/automation/debug/UIImmediateModeWindow.h"

class GameError;
class InventorySlot;
class RecipeItem;

/// For developers: every recipe of the catalogue with its price and whether it can be crafted now, a button that
/// crafts it, and the parts that recipes take, with a button that adds a thousand of each. Opened by name only.
class UIDebugCraftWindow final : public UIImmediateModeWindow
{
public:
    struct CraftInfo
    {
        const RecipeItem* m_RecipeItem = nullptr;
        /// Of its latest check; none when it passed.
        Ptr<GameError> m_Error;
    };

    static void Describe(Fields<UIDebugCraftWindow>& fields) {}

private:
    void OnOpened(const Any& context) override;
    void DrawGui(DebugGui& gui) override;
    void RenewChecks();
    void DrawRecipe(DebugGui& gui, const CraftInfo& info);

    std::vector<CraftInfo> m_CraftItems;
    std::vector<Ref<InventorySlot>> m_IngredientSlots;
    std::string m_StringBuilder;
    /// Of a button: an eighth of the screen's width, a sixteenth of its height.
    Vec2 m_LayoutOptions = ScreenShare(1.0f / 8, 1.0f / 16);
};
