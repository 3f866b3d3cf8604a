/*
 * Draws every recipe with a button that crafts it, below a list of the ingredients and their
 * amounts. Opening the window gathers recipes and ingredient slots once; each frame then checks
 * all recipes again and draws them with the outcome. A click crafts in the middle of the drawing
 * and renews the checks on the spot.
 */
#include "game/automation/debug/UIDebugCraftWindow.h"

#include "base/Format.h"
#include "base/Log.h"
#include "engine/scene/Fields.h"
#include "game/automation/debug/DebugGui.h"
#include "game/common/GameError.h"
#include "game/core/GameManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/InventorySlot.h"
#include "game/economy/items/RecipeItems.h"
#include "game/fleet/workshop/CraftController.h"

#include <imgui.h>

REGISTER_CLASS(UIDebugCraftWindow);

namespace
{
constexpr int kIngredientsAdded = 1000;
} // namespace

void UIDebugCraftWindow::OnOpened(const Any& context)
{
    m_StringBuilder.reserve(256);
    // Both lists are emptied before they are filled, or a second opening would list everything
    // twice.
    m_CraftItems.clear();
    for (const RecipeItem* recipe : ItemManager::Instance()->GetItems<RecipeItem>())
        m_CraftItems.push_back({recipe});
    m_IngredientSlots.clear();
    for (const RecipeIngredientItem* ingredient : ItemManager::Instance()->GetItems<RecipeIngredientItem>())
        m_IngredientSlots.push_back(InventoryManager::Instance()->GetSlot(ingredient->m_itemId));
}

void UIDebugCraftWindow::DrawGui(DebugGui& gui)
{
    DebugGui::Text("DEBUG CRAFT WINDOW");
    CloseButton(gui, "Close", m_LayoutOptions);
    ImGui::NewLine();
    // The additions come before the listing below, so a click already shows in the amounts of the
    // same frame.
    if (gui.Button("Add Ingredients +1000", m_LayoutOptions))
        for (const Ref<InventorySlot>& slot : m_IngredientSlots)
            slot->AddItems(kIngredientsAdded, true);
    for (const Ref<InventorySlot>& slot : m_IngredientSlots)
        DebugGui::Text(Format("{0}({1}): {2}", slot->ItemId(), slot->Item()->m_itemDev2DevKey, slot->Amount()));

    RenewChecks();
    for (const CraftInfo& info : m_CraftItems)
        DrawRecipe(gui, info);
}

// Rewrites the errors in place and must not resize m_CraftItems: DrawRecipe calls this while
// DrawGui iterates over the list and holds a reference into it.
void UIDebugCraftWindow::RenewChecks()
{
    const Ref<CraftController> craft = GameManager::Instance()->GetCraftController();
    for (CraftInfo& info : m_CraftItems)
    {
        // Cleared first, so that an old error does not linger should a passing check write
        // nothing. The error alone decides how the recipe is drawn; the check's result is not
        // used.
        info.m_Error = nullptr;
        craft->CheckCraftRecipe(info.m_RecipeItem, 1, &info.m_Error);
    }
}

void UIDebugCraftWindow::DrawRecipe(DebugGui& gui, const CraftInfo& info)
{
    const RecipeItem& recipe = *info.m_RecipeItem;
    // The assignment drops the previous recipe's text. Prices of 0 get no line: with 50 silver and
    // no gold, only "- silver:50" follows.
    m_StringBuilder = Format("RecipeItem\n- item_id:{0}\nStart price\n", recipe.m_itemId);
    if (recipe.m_StartPriceSilver > 0)
        m_StringBuilder += Format("- silver:{0}\n", recipe.m_StartPriceSilver);
    if (recipe.m_StartPriceGold > 0)
        m_StringBuilder += Format("- gold:{0}\n", recipe.m_StartPriceGold);
    for (const ItemPrice& item : recipe.m_StartPriceItems)
        m_StringBuilder += Format("- item_id:{0} amount:{1}\n", item.m_ItemId, item.m_Amount);
    DebugGui::Text(m_StringBuilder);

    const std::string label = info.m_Error ? NameOf(info.m_Error->Code()) : "Start crafting";
    // ImGui shows a label up to ## but takes the id from all of it, so two recipes that both read
    // "Start crafting" remain two buttons. An error only colours the button; a click still goes on
    // to CraftRecipe.
    if (!gui.Button(Format("{0}##{1}", label, recipe.m_itemId), m_LayoutOptions, info.m_Error != nullptr))
        return;
    Ptr<GameError> error;
    if (const std::optional<CraftResult> result =
            GameManager::Instance()->GetCraftController()->CraftRecipe(&recipe, 1, &error))
        Log::Info(Format("Craft succeeded. result={0}", result->ToString()));
    else
        Log::Error(Format("Craft failed. error={0}", error ? error->ToString() : "none"));
    // A craft may use up what other recipes need, so those drawn after this one in the same frame
    // get their labels from fresh checks.
    RenewChecks();
}
