/*
 * Shows one section of the shop as a grid of cells and keeps tabs, lamps, highlight and pointers
 * in step with it. Opening waits for the end of the frame, then picks the section, builds the grid
 * and only then binds the controls. Each rebuild goes through Refresh, which gives back the old
 * cells, pads the list to full rows, fills pooled cells and adds the fixed ones. A purchase comes
 * back through the cell's OnItemBuy, starts the fly animation and ends the highlight if its item
 * was bought.
 */
#include "game/shop/UIShopWindow.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/Ranges.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Routine.h"
#include "game/common/ToolsScene.h"
#include "game/economy/ItemHelper.h"
#include "game/economy/items/CrateItem.h"
#include "game/gui/GUIManager.h"
#include "game/gui/UiUtility.h"
#include "game/gui/controls/lists/PanelsPool.h"
#include "game/gui/controls/lists/UIListView.h"
#include "game/gui/windows/WindowChrome.h"
#include "game/gui/windows/WindowKit.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/services/statistics/StatisticsManager.h"
#include "game/shop/UIShopItem.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/controls/UICheckbox.h"

#include <ranges>

namespace
{
// These sections get tab handlers and lamps. Their enum values index m_ModeSelectors and
// m_ModeLights directly, so changing a value moves its tab and lamp.
constexpr ShopSection kSections[] = {ShopSection::Resources, ShopSection::Details, ShopSection::Administrator,
                                     ShopSection::Special};

PanelsPool& Pool()
{
    return WindowsManager::Instance()->CommonPanelsPool();
}

/// The list view lays its entries out by name: the items in catalogue order, then the fixed cells, then the padding.
std::string CellName(const BaseItem* item)
{
    // Sort index 12 and id 345 give "0012000345", which sorts before a fixed cell's "900000", and
    // that before "Placeholder". The zero padding makes text order match number order; the order
    // against the fixed cells holds while the sort index stays below 9000.
    return item ? Format("{0:D4}{1:D6}", item->m_sortIndex, item->m_itemId) : std::string("Placeholder");
}

/// A bundle's test id is what it holds; a crate without fixed rewards, such as the parts crates, has none.
bool HoldsFirst(const BaseItem* item, int itemId)
{
    // The cast of a null item gives null, so placeholders never match. The test for empty rewards
    // must come before front().
    const auto* crate = dynamic_cast<const CrateItem*>(item);
    return crate && !crate->m_rewardItems.empty() && crate->m_rewardItems.front().m_ItemId == itemId;
}
} // namespace

void UIShopWindow::UIShopSpecialItems::Describe(Fields<UIShopSpecialItems>& fields)
{
    fields.Required("m_ShopSection", &UIShopSpecialItems::m_ShopSection);
    fields.Optional("m_SpecialItemsTemplates", &UIShopSpecialItems::m_SpecialItemsTemplates);
}

void UIShopWindow::Describe(Fields<UIShopWindow>& fields)
{
    fields.Required("m_crossButton", &UIShopWindow::m_crossButton);
    fields.Required("m_scrollUp", &UIShopWindow::m_scrollUp);
    fields.Required("m_scrollDown", &UIShopWindow::m_scrollDown);
    fields.Optional("m_scrollLeft", &UIShopWindow::m_scrollLeft);
    fields.Optional("m_scrollRight", &UIShopWindow::m_scrollRight);
    fields.Required("ModeSelectors", &UIShopWindow::m_ModeSelectors);
    fields.Required("ModeLights", &UIShopWindow::m_ModeLights);
    fields.Required("m_ItemsListView", &UIShopWindow::m_ItemsListView);
    fields.Optional("m_CloseButtonGroup", &UIShopWindow::m_CloseButtonGroup);
    fields.Optional("m_SpecialItems", &UIShopWindow::m_SpecialItems);
}
REGISTER_CLASS(UIShopWindow);

std::vector<const BaseItem*> UIShopWindow::GetItemsToDisplay(ShopSection section)
{
    return ItemHelper::GetItemsToDisplay(section);
}

void UIShopWindow::OnOpened(const Any& context)
{
    // Window and context are parameters and not captures: a coroutine keeps its parameters in its
    // own frame, while this lambda is gone after the statement and its captures would dangle when
    // the routine resumes.
    StartRoutine([](UIShopWindow* window, Any context) -> Routine {
        co_await EndOfFrame();
        // A missing context, or one of another type, opens the defaults: Resources, scrolled to 0,
        // with no highlight.
        window->Show(context.Is<Context>() ? context.Get<Context>() : Context{});
    }(this, context));
    m_ItemsListView->SetWindow(this);
    StatisticsManager::Instance()->ReportScreen("Shop");
}

void UIShopWindow::Show(const Context& context)
{
    if (const Ref<UIWindowCamera> camera = GetWindowCamera())
        camera->m_disableClear = true;
    // Set before Refresh, because FillCells ends by marking this item's cell. An id of 0 or less
    // means no highlight.
    m_HighlightedItem = context.m_HighlightedItemId > 0 ? FindItem(context.m_HighlightedItemId) : nullptr;
    if (context.m_FocusOnHighlightedItem && m_HighlightedItem)
    {
        // An administrator in its section, a crate in its own, anything else with the resources.
        m_ShopSection = ItemHelper::GetShopSection(m_HighlightedItem).value_or(ShopSection::Resources);
        // The cells must exist before FocusOnItem can look one up.
        Refresh();
        FocusOnItem(m_HighlightedItem, context.m_ShowFocusPointer);
    }
    else
    {
        // An item may still be highlighted here without the focus; it shows only if the given
        // section holds it.
        m_ShopSection = context.m_ShopSection;
        Refresh();
        m_ItemsListView->SetScrollPosition(context.m_ItemListScroll);
    }
    // The tab is checked before BindControls adds the handlers, so this is not taken for a choice
    // by the player.
    if (const Ref<SceneObject> tab = GetSectionTab(m_ShopSection))
        tab->GetComponent<UICheckbox>()->SetChecked(true);
    BindControls();
}

void UIShopWindow::BindControls()
{
    for (const ShopSection section : kSections)
        if (const Ref<SceneObject> tab = GetSectionTab(section))
            tab->GetComponent<UICheckbox>()->OnStateChangeAction.Add(this, [this, section](Ref<UICheckbox>, bool on) {
                // Only the tab that is switched on names the new section; one that is switched off
                // is ignored.
                if (on)
                    SelectSection(section);
            });
    OnTap(this, m_crossButton, [this] {
        HidePointers();
        Close();
    });
    OnTap(this, m_scrollUp, [this] { m_ItemsListView->ScrollUp(); });
    OnTap(this, m_scrollDown, [this] { m_ItemsListView->ScrollDown(); });
}

void UIShopWindow::OnClosed()
{
    for (const Ref<UICheckbox>& tab : m_ModeSelectors)
        if (tab)
            tab->OnStateChangeAction.RemoveAll(this);
    for (const Ref<UIBaseButton>& button : {m_crossButton, m_scrollUp, m_scrollDown, m_scrollLeft, m_scrollRight})
        if (button)
            button->OnButtonClick.RemoveAll(this);
    // The cells belong to the shared pool, so the window must not keep them after it closes.
    ReturnCells();
}

void UIShopWindow::SelectSection(ShopSection section)
{
    // Choosing the current section again keeps its cells and scroll position.
    if (section == m_ShopSection)
        return;
    // Refresh reads the section from this member, so it is set first. The highlighted item is
    // kept, and its cell is marked again when the player returns to its section; the pointers are
    // not restored.
    m_ShopSection = section;
    Refresh();
    m_ItemsListView->ScrollToBegin();
    HidePointers();
}

void UIShopWindow::Refresh()
{
    // The old cells go first, since filling appends to m_ItemPanels and m_SpecialItemPanels.
    ReturnCells();
    ShowLamps();
    std::vector<const BaseItem*> entries = GetItemsToDisplay(m_ShopSection);
    const UIShopSpecialItems* special = SpecialItemsOf(m_ShopSection);
    // Fixed cells count towards the rows although they are not in entries. Seven items and one
    // fixed cell make 8, rounded up to 9, so one placeholder is added; two cells in all are raised
    // to 6 with four placeholders.
    const int cells = (special ? CountOf(special->m_SpecialItemsTemplates) : 0) + CountOf(entries);
    const int target =
        cells < FEWEST_CELLS ? FEWEST_CELLS : (cells + CELLS_PER_ROW - 1) / CELLS_PER_ROW * CELLS_PER_ROW;
    // The target is never below the cell count, so the difference cannot be negative before the
    // cast. The null entries become placeholders.
    entries.resize(entries.size() + static_cast<std::size_t>(target - cells), nullptr);
    FillCells(entries);
    AddSpecialCells();
    m_ItemsListView->Refresh();
    ShowPart(m_CloseButtonGroup, true);
}

void UIShopWindow::ReturnCells()
{
    m_ItemsListView->Clear();
    // Last in, first out, so that a cell is handed out for the same place the next time.
    for (const Ref<UIShopItem>& cell : std::exchange(m_ItemPanels, {}) | std::views::reverse)
        if (cell)
        {
            SceneObject& object = cell->GetSceneObject();
            Pool().PushPanel(PanelsPool::PanelTypes::ShopItem, object);
            object.SetParentKeepingLocal(nullptr);
        }
    // Fixed cells were instantiated by this window and not pulled from the pool, so they are
    // destroyed.
    for (const Ref<SceneObject>& special : std::exchange(m_SpecialItemPanels, {}))
        if (special)
            special->Destroy();
}

void UIShopWindow::ShowLamps()
{
    // The layout may give fewer lamps than there are section values or leave a slot empty; such
    // sections are skipped.
    for (const ShopSection section : kSections)
        if (const auto index = static_cast<std::size_t>(section); index < m_ModeLights.size() && m_ModeLights[index])
            m_ModeLights[index]->SetSpriteName(section == m_ShopSection ? "lamp_green" : "lamp_off");
}

void UIShopWindow::FillCells(const std::vector<const BaseItem*>& entries)
{
    const int layer = m_ItemsListView->GetSceneObject().Layer();
    for (const BaseItem* item : entries)
    {
        const Ref<SceneObject> object = Pool().PullPanel(PanelsPool::PanelTypes::ShopItem);
        const Ref<UIShopItem> cell = object->GetComponent<UIShopItem>();
        object->SetActive(true);
        // The name decides the cell's place, so it is set before the list gets the cell.
        object->SetName(CellName(item));
        m_ItemsListView->AddItem(object);
        object->SetLayerRecursively(layer);
        cell->Setup(item, {}, true);
        // A pooled cell may bring these two settings from its last use. RefreshHighlights marks
        // the right cell after the loop.
        cell->SetHighlighted(false);
        cell->SetDisableTopCableFix(false);
        // This is added on each fill and relies on UIShopItem clearing OnItemBuy when it is
        // hidden; a cell reused without being hidden would report one purchase twice.
        cell->OnItemBuy.Add(this, [this](Ref<UIShopItem> bought, std::optional<ItemPrice>) { OnItemBought(bought); });
        m_ItemPanels.push_back(cell);
    }
    RefreshHighlights();
}

void UIShopWindow::AddSpecialCells()
{
    const UIShopSpecialItems* special = SpecialItemsOf(m_ShopSection);
    if (!special)
        return;
    const int layer = m_ItemsListView->GetSceneObject().Layer();
    for (const Ref<SceneObject>& original : special->m_SpecialItemsTemplates)
    {
        const Ref<SceneObject> cell = Instantiate(original, m_ItemsListView->GetSceneObject());
        // Names run "900000", "900001" and so on in template order. The number comes from
        // m_SpecialItemPanels, so that list must be empty at the start.
        cell->SetName(Format("9{0:D5}", CountOf(m_SpecialItemPanels)));
        cell->SetActive(true);
        m_ItemsListView->AddItem(cell);
        cell->SetLayerRecursively(layer);
        m_SpecialItemPanels.push_back(cell);
    }
}

void UIShopWindow::RefreshHighlights()
{
    // The first test matters for placeholders: their ItemData is null and would equal a null
    // m_HighlightedItem, lighting up each of them.
    for (const Ref<UIShopItem>& cell : m_ItemPanels)
        cell->SetHighlighted(m_HighlightedItem && cell->ItemData == m_HighlightedItem);
}

const UIShopWindow::UIShopSpecialItems* UIShopWindow::SpecialItemsOf(ShopSection section) const
{
    // The result points into m_SpecialItems and is valid only while that vector is unchanged.
    const auto found = std::ranges::find(m_SpecialItems, section, &UIShopSpecialItems::m_ShopSection);
    return found == m_SpecialItems.end() ? nullptr : &*found;
}

Ref<UIShopItem> UIShopWindow::CellOf(int itemId) const
{
    // Only the current section's cells are searched, so an item of another section gives null.
    const auto found = std::ranges::find_if(m_ItemPanels, [itemId](const Ref<UIShopItem>& cell) {
        return cell->ItemData && cell->ItemData->m_itemId == itemId;
    });
    return found == m_ItemPanels.end() ? nullptr : *found;
}

void UIShopWindow::FocusOnItem(const BaseItem* item, bool showPointer)
{
    // This removes all pointers on the shared object, not just those in m_Pointers.
    if (const Ref<UIHighlightPointer> pointers = GUIManager::Instance()->m_Pointer)
        pointers->RemoveAllPointers();
    const Ref<UIShopItem> cell = item ? CellOf(item->m_itemId) : nullptr;
    if (!cell)
        return m_ItemsListView->ScrollToBegin();
    m_ItemsListView->ScrollToItem(SceneObjectOf(cell));
    if (showPointer)
        PointAt(cell->HighlightPointerAnchor(), CellsCamera());
}

Ref<SceneObject> UIShopWindow::GetSectionTab(ShopSection section) const
{
    const int index = static_cast<int>(section);
    // A value outside the vector and an empty slot both give null, so callers need a single test.
    if (index < 0 || index >= CountOf(m_ModeSelectors) || !m_ModeSelectors[static_cast<std::size_t>(index)])
        return nullptr;
    return SceneObjectOf(m_ModeSelectors[static_cast<std::size_t>(index)]);
}

void UIShopWindow::ShowSelectionGuide(ShopSection section)
{
    if (const Ref<SceneObject> tab = GetSectionTab(section))
        PointAt(tab, WindowCamera());
}

Ref<Camera> UIShopWindow::CellsCamera() const
{
    // Pointers and flights that start at a cell need this camera; the tabs are pointed at through
    // WindowCamera().
    const Ref<Camera> own = m_ItemsListView->GetDisplayCamera();
    return own ? own : WindowCamera();
}

void UIShopWindow::PointAt(Ref<SceneObject> anchor, Ref<Camera> camera)
{
    // Each pointer is remembered so that HidePointers can remove this window's own and leave
    // others alone.
    if (const Ref<UIHighlightPointer> pointers = GUIManager::Instance()->m_Pointer)
        m_Pointers.push_back(pointers->ShowPointer(anchor, {}, camera, Ref<UIShopWindow>(this)));
}

void UIShopWindow::HidePointers()
{
    const Ref<UIHighlightPointer> pointers = GUIManager::Instance()->m_Pointer;
    // The list is emptied even when the shared pointer object is gone.
    for (const Ref<UIHighlightPointer::Pointer>& pointer : std::exchange(m_Pointers, {}))
        if (pointers)
            pointers->HideSelectedPointer(pointer);
}

void UIShopWindow::OnItemBought(Ref<UIShopItem> cell)
{
    const BaseItem* item = cell->ItemData;
    if (!item)
        return;
    const auto* crate = dynamic_cast<const CrateItem*>(item);
    // Such a crate's window shows what it held.
    if (!crate || !crate->m_ShowCollectWindow)
    {
        const SceneObject& button = *SceneObjectOf(cell->BuyButton());
        // One unit of what was bought; a bundle's unit is its heap of a resource, which flies as what it is.
        const ItemPrice* bundled = crate ? crate->BundledResource() : nullptr;
        // The cell and the flying item are drawn by different cameras, so the button's position is
        // converted first. A bundle of 500 of resource 7 passes 500 and 7; an engine passes 1 and
        // its own id.
        UiUtility::ShowFlyAnimationForItem(
            Tools::ConvertFromOneCameraToAnother(*CellsCamera(), *GUIManager::Instance()->m_TopLayerCamera,
                                                 button.Position()),
            bundled ? bundled->m_Amount : 1, bundled ? bundled->m_ItemId : item->m_itemId);
    }
    // The highlight has done its work once its item is bought. It must be null before
    // RefreshHighlights, or the same cell would be marked again.
    if (item == m_HighlightedItem)
    {
        HidePointers();
        m_HighlightedItem = nullptr;
        RefreshHighlights();
    }
}

Any UIShopWindow::GetContext() const
{
    return Context{.m_ShopSection = m_ShopSection, .m_ItemListScroll = m_ItemsListView->ScrollPosition()};
}

Ref<SceneObject> UIShopWindow::LocateWidget(std::string_view tag)
{
    return WidgetByTag(tag, {{"CLOSE", m_crossButton}});
}

bool UIShopWindow::CallEvent(ComponentId id, UIEventId event, int itemId)
{
    switch (id)
    {
    case ComponentId::ButtonClose: return TestHook::Send(m_crossButton, event);
    case ComponentId::SelectCategoryCrate: return TestHook::Send(GetSectionTab(ShopSection::Details), event);
    // As the scripts have always had it: the special category's hook presses Resources.
    case ComponentId::SelectCategorySpecial: return TestHook::Send(GetSectionTab(ShopSection::Resources), event);
    case ComponentId::ShopBuy:
    {
        // In these two sections itemId means a crate's first reward: 7 finds the first crate that
        // leads with item 7, not the item whose own id is 7. Elsewhere it is the item's own id.
        const bool byContent = m_ShopSection == ShopSection::Resources || m_ShopSection == ShopSection::Details;
        const auto found = std::ranges::find_if(m_ItemPanels, [&](const Ref<UIShopItem>& cell) {
            return byContent ? HoldsFirst(cell->ItemData, itemId)
                             : cell->ItemData && cell->ItemData->m_itemId == itemId;
        });
        if (found == m_ItemPanels.end())
        {
            Log::Error("UIShopItem not found itemId:{0}", itemId);
            return false;
        }
        return TestHook::Send((*found)->BuyButton(), event);
    }
    default: return false;
    }
}
