#pragma once

#include "game/gui/controls/UIDataWidget.h"
#include "game/windows/fleet/engine/EngineWindowSubject.h"

class Camera;
class EngineModificationItem;
class UIBaseButton;
class UIBaseImage;
class UILabel;
class UISprite;

/// One cell of the row of modifications: one modification level of the engine, drawn by whether it is installed,
/// researched, waiting for research, or only shown to an engine that the player does not own.
class UIEngineWindowModificationSelectorItem final
    : public UIDataWidget<EngineModificationItem, const EngineModificationItem*>
{
public:
    enum class ShapeStyleType
    {
        Left = 0,
        Middle = 1,
        Right = 2
    };
    enum class DisplayStyleType
    {
        Installed = 0,
        Unresearched = 1,
        Researched = 2,
        Preview = 3
    };

    static void Describe(Fields<UIEngineWindowModificationSelectorItem>& fields);

    Event<Ref<UIEngineWindowModificationSelectorItem>> SelectButtonClick;

    // Each of these redraws the cell in its next frame.
    [[nodiscard]] bool Selected() const { return m_Selected; }
    void SetSelected(bool selected);
    [[nodiscard]] ShapeStyleType ShapeStyle() const { return m_ShapeStyle; }
    void SetShapeStyle(ShapeStyleType style);
    [[nodiscard]] DisplayStyleType DisplayStyle() const { return m_DisplayStyle; }
    void SetDisplayStyle(DisplayStyleType style);

    void Refresh();
    [[nodiscard]] Ref<UIBaseButton> SelectButton() const { return m_SelectButton; }

private:
    void OnInitialize() override;
    void OnDataChanged() override { m_PendingRefreshFlag = true; }
    void EachFrame() override;

    Ref<UILabel> m_NameLabel, m_InstalledLabel;
    Ref<UIBaseImage> m_ItemImage;
    Ref<UIBaseButton> m_SelectButton;
    std::vector<Ref<UISprite>> m_BackgroundSprites, m_HighlightSprites;
    Ref<SceneObject> m_InstalledContent, m_BackgroundContent, m_SelectionContent;
    bool m_Selected = false;
    ShapeStyleType m_ShapeStyle = ShapeStyleType::Middle;
    DisplayStyleType m_DisplayStyle = DisplayStyleType::Preview;
    bool m_PendingRefreshFlag = false;
};

/// The row of an engine's modifications, one cell per level in the catalogue's order, of which one may be selected.
/// Its data is the modification section's.
class UIEngineWindowModificationSelector final : public UIDataWidget<EngineWindowSubject, EngineWindowSubject>
{
public:
    static constexpr float ELEMENT_WIDTH = 206;

    static void Describe(Fields<UIEngineWindowModificationSelector>& fields);

    /// Null when the selection has been cleared.
    Event<Ref<UIEngineWindowModificationSelector>, const EngineModificationItem*> SelectedModificationItemChange;

    [[nodiscard]] const std::vector<const EngineModificationItem*>& Items() const { return m_Items; }
    [[nodiscard]] const EngineModificationItem* SelectedItem() const { return m_SelectedItem; }
    [[nodiscard]] const std::vector<Ref<UIEngineWindowModificationSelectorItem>>& ItemsWidgets() const
    {
        return m_ItemsWidgets;
    }
    /// The previewed level: the selected position plus 1, or 0 with nothing selected.
    [[nodiscard]] int SelectedLevel() const;

    void SelectModificationItem(const EngineModificationItem* item);
    void Refresh();
    /// A pointer over the item's cell, seen through the camera, for a few seconds. False without such a cell.
    bool ShowPointerOnModificationItem(const EngineModificationItem* item, Ref<Camera> camera);

private:
    void OnDataChanged() override { Refresh(); }
    [[nodiscard]] UIEngineWindowModificationSelectorItem::DisplayStyleType StyleOf(int position) const;

    std::vector<const EngineModificationItem*> m_Items;
    const EngineModificationItem* m_SelectedItem = nullptr;
    std::vector<Ref<UIEngineWindowModificationSelectorItem>> m_ItemsWidgets;
};

/// Tells what the selected modification needs and offers the one action that fits: install it, research it first, or
/// select the one before it.
class UIEngineWindowModificationPanel final : public UIBaseControl
{
public:
    static constexpr Vec3 IMAGE_POSITION_1{-460, -394, -5}, IMAGE_POSITION_2{-300, -430, -5};
    static constexpr Vec3 IMAGE_BACK_POSITION_1{-460, -430, -1}, IMAGE_BACK_POSITION_2{-300, -430, -1};
    static constexpr Vec3 MESSAGE_POSITION_1{0, -430, -9}, MESSAGE_POSITION_2{-150, -430, -9},
        MESSAGE_POSITION_3{-150, -400, -9};

    static void Describe(Fields<UIEngineWindowModificationPanel>& fields);

    void DisplayEmptyState();
    void DisplayInstalledState(const EngineModificationItem& item);
    void DisplayUnresearchedState(const EngineModificationItem& item);
    void DisplayInstallState(const EngineModificationItem& item);
    void DisplayResearchedState(const EngineModificationItem& item, const EngineModificationItem* previous);
    /// For an engine that the player does not own.
    void DisplayPreviewState();
    void DisplayInstallPrice(const EngineModificationItem& item);
    /// The first research that the item waits for; empty when none.
    [[nodiscard]] static std::string GetModificationResearchName(const EngineModificationItem& item);

    [[nodiscard]] Ref<UISprite> MainImageBackSprite() const { return m_MainImageBackSprite; }
    [[nodiscard]] Ref<UIBaseImage> MainImage() const { return m_MainImage; }
    [[nodiscard]] Ref<UIBaseButton> InstallButton() const { return m_InstallButton; }
    [[nodiscard]] Ref<UIBaseButton> RedirectResearchButton() const { return m_RedirectResearchButton; }
    [[nodiscard]] Ref<UIBaseButton> RedirectModificationButton() const { return m_RedirectModificationButton; }
    [[nodiscard]] Ref<UILabel> MessageLabel() const { return m_MessageLabel; }
    [[nodiscard]] Ref<SceneObject> ResourcesContainer() const { return m_ResourcesContainer; }

private:
    struct State;
    void Display(const State& state, const EngineModificationItem* item, std::string message);

    Ref<UISprite> m_MainImageBackSprite;
    Ref<UIBaseImage> m_MainImage;
    Ref<UIBaseButton> m_InstallButton, m_RedirectResearchButton, m_RedirectModificationButton;
    Ref<UILabel> m_MessageLabel;
    Ref<SceneObject> m_ResourcesContainer;
};

/// The engine window's Modifications section: the row and the panel for an engine of the player's, a preview for an
/// engine item. It also leads the guide's pointer to a modification that the window was asked to show.
class UIEngineWindowModificationContent final : public UIDataWidget<EngineWindowSubject, EngineWindowSubject>
{
public:
    static void Describe(Fields<UIEngineWindowModificationContent>& fields);

    [[nodiscard]] Ref<UIEngineWindowModificationSelector> Selector() const { return m_ModificationSelector; }
    [[nodiscard]] Ref<UIEngineWindowModificationPanel> Panel() const { return m_ModificationPanel; }
    /// The camera is the one through which the pointer sees the section.
    void StartGuideInstallingModification(int itemId, Ref<Camera> pointersCamera);

private:
    void OnInitialize() override;
    void OnDataChanging() override;
    void OnDataChanged() override;
    void WhenHidden() override;
    void OnSelectionChanged(const EngineModificationItem* item);
    void OnUpgraded();
    void RefreshPanel();
    void Install();
    void RedirectToResearch();
    void SelectPreviousModification();
    void GuideToSelectedModification();
    [[nodiscard]] bool GuidePending() const { return m_ModificationItemToGuideTo && m_GuidePointersCamera; }

    Ref<UIEngineWindowModificationSelector> m_ModificationSelector;
    Ref<UIEngineWindowModificationPanel> m_ModificationPanel;
    const EngineModificationItem* m_ModificationItemToGuideTo = nullptr;
    Ref<Camera> m_GuidePointersCamera;
};
