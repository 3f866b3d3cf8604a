#pragma once

#include "game/gui/controls/UIDataWidget.h"
#include "game/windows/fleet/cards/UIItemPanel.h"

class BaseItem;
class IInventoryItem;
class InventorySlot;
class RecipeIngredientItem;
class UIComplexListView;
class UIItemPanelView;

/// The depot's lists of wagons, administrators and recipe ingredients: one scrolling grid of cards, built whole from
/// the fleet, the inventory or the catalogue, and again in the next frame whenever a card reports a change.
class UIDepoWindowSoloWidget final : public Component
{
public:
    static void Describe(Fields<UIDepoWindowSoloWidget>& fields);

    void SetDepoSection(DepoSection section);
    /// Rebuilds in the next frame, keeping the scroll.
    void Refresh(bool reposition = false) { m_RefreshFlag = true; }

    [[nodiscard]] Ref<UIComplexListView> ItemsGrid() const { return m_ItemsGrid; }
    /// The cards in their order.
    [[nodiscard]] std::vector<Ref<SceneObject>> Cards() const;

private:
    void EachFrame() override;

    void RefreshInternal(bool reposition);
    void RemoveAllPanels();
    void CreateWagonPanels();
    void CreateAdministratorPanel();
    void CreateRecipeIngredientPanels();
    void CreateCratePanels();
    void CreateItemPanel(UIItemPanel::UIItemPanelType type, DepoSection section);
    void CreateInventoryPanel(Ptr<IInventoryItem> item);
    /// A copy of the template in a place of its own in the grid, named by its order.
    template <class Original>
    Ref<Original> MakeCard(const Ref<Original>& original);
    [[nodiscard]] bool CrateMatchesCurrentInventorySection(const BaseItem& item) const;

    Ref<UIComplexListView> m_ItemsGrid;
    Ref<UIItemPanel> m_ItemCardTemplate;
    Ref<UIItemPanelView> m_InventoryCardTemplate;
    /// Of the cards in the grid's places.
    float m_CardScale = 1;
    /// The grid's place for one card, which the card stands in the middle of.
    Vec2 m_CardCell{400, 560};

    int m_PanelIndex = 0;
    DepoSection m_InventorySection = DepoSection::Train;
    bool m_RefreshFlag = false;
};

/// An ingredient among the depot's cards, with the amount held; its button leads to the recipe that makes it.
class UIDepoWindowRecipeIngredientItem final : public UIDataWidget<RecipeIngredientItem, const RecipeIngredientItem*>
{
public:
    static constexpr Color OPAQUE_COLOR{1, 1, 1, 1};
    static constexpr Color SEMITRANSPARENT_COLOR{1, 1, 1, 0.4f};

    [[nodiscard]] Ref<UIItemPanelView> PanelView() const { return m_PanelView; }
    [[nodiscard]] Ref<InventorySlot> GetInventorySlot() const { return m_InventorySlot; }

private:
    void OnInitialize() override;
    void OnDeinitialize() override;
    void OnDataChanging() override;
    void OnDataChanged() override;
    void Refresh();
    void RefreshAmount();
    void OnMainButtonClicked();
    void OnTooltip(bool show);

    Ref<UIItemPanelView> m_PanelView;
    Ref<InventorySlot> m_InventorySlot;
};
