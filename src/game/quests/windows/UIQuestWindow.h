#pragma once

#include "game/common/IDefaultButtonContainer.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "toolkit/widgets/controls/UISlider.h"

class CellGrid;
class Quest;
class UIDraggablePanel;
class UILabel;
class UIQuestTaskPanel;

/// A bar with a mark between each two steps.
class UIQuestProgressBar final : public UISlider
{
public:
    static void Describe(Fields<UIQuestProgressBar>& fields);

    void Display(int currentStep, int stepCount);

private:
    Ref<UILabel> m_ProgressLabel;
    std::vector<Ref<SceneObject>> m_Points;
};

/// Shows a quest with its tasks and reward, and closes when that is completed. The context is the Quest.
/// The layout is drawn for three tasks; its lower part moves with their number.
class UIQuestWindow final : public UIBaseWindow, public IDefaultButtonContainer
{
public:
    /// In lines.
    static constexpr float DESCRIPTION_SCROLL_SIZE_THRESHOLD = 5;

    static void Describe(Fields<UIQuestWindow>& fields);

    [[nodiscard]] Ref<Quest> GetQuest() const { return m_Quest; }
    [[nodiscard]] const std::vector<Ref<UIQuestTaskPanel>>& TaskPanels() const { return m_TaskPanels; }
    Ref<UIBaseButton> DefaultButton() const override { return m_OkButton; }

private:
    void OnOpened(const Any& context) override;
    void ShowInformation();
    void ShowTasks();
    void ShowProgress();
    void FitToTasks();
    void GuideTo(Ref<UIQuestTaskPanel> row);

    Ref<UILabel> m_QuestNameLabel, m_QuestDescriptionLabel, m_CharacterName;
    /// The heading of the rewards, which a quest that pays nothing leaves out.
    Ref<SceneObject> m_RewardTitle;
    Ref<UIQuestProgressBar> m_QuestProgressBar;
    Ref<UIBaseButton> m_CloseButton, m_OkButton, m_ScrollLeft, m_ScrollRight;
    Ref<CellGrid> m_TaskPanelsGrid, m_RewardPanelsGrid;
    Ref<UIDraggablePanel> m_RewardDraggablePanel, m_DescriptionDraggablePanel;
    Ref<SceneObject> m_CharacterAnchor, m_DescriptionScrollArrow;
    /// Those behind the tasks. They and the frame hang from their upper edge.
    std::vector<Ref<SceneObject>> m_WindowBackgroundObjects;
    Ref<SceneObject> m_WindowFrameObject, m_WindowFooterObject;

    Ref<Quest> m_Quest;
    std::vector<Ref<UIQuestTaskPanel>> m_TaskPanels;
};
