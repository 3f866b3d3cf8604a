#pragma once

#include "game/windows/city/building/UIBuildingWindowContext.h"
#include "game/windows/city/building/UIQarterListItem.h"

#include "game/common/ITestScriptEntity.h"
#include "game/gui/windows/UIBaseWindow.h"

class UIBaseButton;
class UIDraggablePanel;
class UIGrid;

/// Lists what can still be built on one plot of a city, and starts the quarter that the player picks.
class UIBuildingWindow final : public UIBaseWindow, public ITestScriptEntity
{
public:
    using ContextData = UIBuildingWindowContext;

    enum class GuideMode
    {
        None = 0,
        QuarterBuilding = 1
    };

    static void Describe(Fields<UIBuildingWindow>& fields);

    /// In the order shown.
    [[nodiscard]] const std::vector<Ref<UIQarterListItem>>& ListItems() const { return m_Items; }
    /// The first row of that quarter item, or null.
    [[nodiscard]] Ref<UIQarterListItem> FindRow(int quarterItemId) const;
    void ScrollToItem(int quarterItemId);

    /// 0 points at every row.
    void ShowGuideQuarterBuilding(int quarterItemId);
    /// Points at the first of them that is offered.
    void ShowGuideQuarterBuilding(const std::vector<int>& quartersItemId);
    void HideGuideQuarterBuilding();

    [[nodiscard]] Ref<SceneObject> LocateWidget(std::string_view tag) override;
    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

private:
    void OnOpened(const Any& context) override;
    void OnClosed() override { HideGuideQuarterBuilding(); }
    void EachFrame() override { UpdateGuide(); }

    void FitToRows(bool singleRow);
    void Build(int quarterId);
    void OnGuideMessage(const Any& quarterItemIds);
    void UpdateGuide();

    Ref<UIGrid> m_quarterGrid;
    Ref<UIDraggablePanel> m_draggablePanel;
    Ref<UIQarterListItem> m_RowTemplate;
    Ref<UIBaseButton> m_closeButton, m_scrollUpButton, m_scrollDownButton;
    Ref<SceneObject> m_HeaderGroup, m_BottomGroup, m_ScrollBar;

    std::vector<Ref<UIQarterListItem>> m_Items;
    GuideMode m_GuideMode = GuideMode::None;
    /// In real time.
    float m_GuideTimeThreshold = 0;
};
