#pragma once

#include "game/common/ITestScriptEntity.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/shop/UIShopWindowContext.h"

class BaseItem;
class UIBaseButton;
class UICheckbox;
class UIListView;
class UIShopItem;
class UISprite;

/// The shop: four sections of crates and administrators for silver and gold, each a grid of pooled cells three to a
/// row, padded to full rows and never shorter than two, with the fixed cells that the layout gives a section. It can
/// open on an item, which it highlights and points at. The context is a UIShopWindowContext.
class UIShopWindow final : public UIBaseWindow, public ITestScriptEntity
{
public:
    using Context = UIShopWindowContext;

    /// The fixed cells of one section, from the layout.
    struct UIShopSpecialItems
    {
        static void Describe(Fields<UIShopSpecialItems>& fields);

        ShopSection m_ShopSection = ShopSection::Resources;
        std::vector<Ref<SceneObject>> m_SpecialItemsTemplates;
    };

    static constexpr int CELLS_PER_ROW = 3;
    static constexpr int FEWEST_CELLS = 2 * CELLS_PER_ROW;

    static void Describe(Fields<UIShopWindow>& fields);

    /// What a section sells, sorted; locked items too.
    [[nodiscard]] static std::vector<const BaseItem*> GetItemsToDisplay(ShopSection section);

    /// Builds the cells of the current section again.
    void Refresh();
    /// Scrolls to the item's cell and may point at it; without a cell, to the beginning.
    void FocusOnItem(const BaseItem* item, bool showPointer);
    /// Null for a section that has no tab.
    [[nodiscard]] Ref<SceneObject> GetSectionTab(ShopSection section) const;
    /// Points at the section's tab for a while.
    void ShowSelectionGuide(ShopSection section);

    [[nodiscard]] const std::vector<Ref<UIShopItem>>& ItemPanels() const { return m_ItemPanels; }
    [[nodiscard]] Ref<UIListView> ItemsListView() const { return m_ItemsListView; }
    [[nodiscard]] ShopSection Section() const { return m_ShopSection; }
    /// The camera that draws the cells.
    [[nodiscard]] Ref<Camera> CellsCamera() const;

    /// Reopens the section at its scroll position, without the highlight.
    [[nodiscard]] Any GetContext() const override;
    [[nodiscard]] Ref<SceneObject> LocateWidget(std::string_view tag) override;
    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

private:
    void OnOpened(const Any& context) override;
    void OnClosed() override;
    void Show(const Context& context);
    void BindControls();
    void SelectSection(ShopSection section);

    void ReturnCells();
    void ShowLamps();
    void FillCells(const std::vector<const BaseItem*>& entries);
    void AddSpecialCells();
    void RefreshHighlights();
    [[nodiscard]] const UIShopSpecialItems* SpecialItemsOf(ShopSection section) const;
    [[nodiscard]] Ref<UIShopItem> CellOf(int itemId) const;

    void OnItemBought(Ref<UIShopItem> cell);
    void PointAt(Ref<SceneObject> anchor, Ref<Camera> camera);
    void HidePointers();

    Ref<UIBaseButton> m_crossButton, m_scrollUp, m_scrollDown, m_scrollLeft, m_scrollRight;
    /// By section value; the layout fills 0, 5, 6 and 7.
    std::vector<Ref<UICheckbox>> m_ModeSelectors;
    std::vector<Ref<UISprite>> m_ModeLights;
    Ref<UIListView> m_ItemsListView;
    Ref<SceneObject> m_CloseButtonGroup;
    std::vector<UIShopSpecialItems> m_SpecialItems;

    ShopSection m_ShopSection = ShopSection::Resources;
    std::vector<Ref<UIShopItem>> m_ItemPanels;
    std::vector<Ref<SceneObject>> m_SpecialItemPanels;
    const BaseItem* m_HighlightedItem = nullptr;
    std::vector<Ref<UIHighlightPointer::Pointer>> m_Pointers;
};
