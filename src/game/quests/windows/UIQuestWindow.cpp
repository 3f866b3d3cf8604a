/*
 * Presents a quest with its giver, tasks, progress and reward, and leads the player to a task on
 * request. OnOpened fills the window from top to bottom; ShowTasks has to create the rows before
 * FitToTasks can size the window by their number. While it is open, a completed task updates the
 * bar and a completed quest closes the window. GuideTo closes it too, and the functions near the
 * end then carry on through delayed actions that hold the task rather than the window.
 */
#include "game/quests/windows/UIQuestWindow.h"

#include "base/Format.h"
#include "base/Ranges.h"
#include "engine/render/Camera.h"
#include "game/content/DynamicContentProvider.h"
#include "game/core/util/DelayedActionController.h"
#include "game/economy/ItemManager.h"
#include "game/gui/items/CharacterUtility.h"
#include "game/gui/windows/WindowKit.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestTask.h"
#include "game/quests/guide/ActionQueue.h"
#include "game/quests/windows/UIQuestRewardPanel.h"
#include "game/quests/windows/UIQuestTaskPanel.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "toolkit/widgets/layout/UIGrid.h"
#include "toolkit/widgets/scrolling/UIDraggablePanel.h"

void UIQuestProgressBar::Describe(Fields<UIQuestProgressBar>& fields)
{
    fields.Required("m_ProgressLabel", &UIQuestProgressBar::m_ProgressLabel);
    fields.Optional("m_Points", &UIQuestProgressBar::m_Points);
}
REGISTER_CLASS(UIQuestProgressBar);

void UIQuestProgressBar::Display(int currentStep, int stepCount)
{
    // Also keeps the shares below from dividing by zero.
    if (stepCount < 1)
        return;
    const auto share = [stepCount](int step) { return static_cast<float>(step) / static_cast<float>(stepCount); };
    SetSliderValue(share(currentStep));
    for (int step = 1; const auto& point : m_Points)
    {
        // Points mark the inner borders between steps. With four steps, the first three stand at
        // 1/4, 1/2 and 3/4 of the width, and the rest are hidden.
        point->SetActive(step < stepCount);
        point->SetLocalPosition({FullSize().x * share(step++), 0, 0});
    }
    m_ProgressLabel->SetText(Format("{0}/{1}", currentStep, stepCount));
}

void UIQuestWindow::Describe(Fields<UIQuestWindow>& fields)
{
    fields.Required("m_QuestNameLabel", &UIQuestWindow::m_QuestNameLabel);
    fields.Required("m_QuestDescriptionLabel", &UIQuestWindow::m_QuestDescriptionLabel);
    fields.Required("m_CharacterName", &UIQuestWindow::m_CharacterName);
    fields.Required("m_QuestProgressBar", &UIQuestWindow::m_QuestProgressBar);
    fields.Required("m_CloseButton", &UIQuestWindow::m_CloseButton);
    fields.Required("m_OkButton", &UIQuestWindow::m_OkButton);
    fields.Required("m_ScrollLeft", &UIQuestWindow::m_ScrollLeft);
    fields.Required("m_ScrollRight", &UIQuestWindow::m_ScrollRight);
    fields.Required("m_TaskPanelsGrid", &UIQuestWindow::m_TaskPanelsGrid);
    fields.Required("m_RewardPanelsGrid", &UIQuestWindow::m_RewardPanelsGrid);
    fields.Required("m_RewardDraggablePanel", &UIQuestWindow::m_RewardDraggablePanel);
    fields.Optional("m_RewardTitle", &UIQuestWindow::m_RewardTitle);
    fields.Required("m_DescriptionDraggablePanel", &UIQuestWindow::m_DescriptionDraggablePanel);
    fields.Required("m_CharacterAnchor", &UIQuestWindow::m_CharacterAnchor);
    fields.Required("m_DescriptionScrollArrow", &UIQuestWindow::m_DescriptionScrollArrow);
    fields.Required("m_WindowBackgroundObjects", &UIQuestWindow::m_WindowBackgroundObjects);
    fields.Required("m_WindowFrameObject", &UIQuestWindow::m_WindowFrameObject);
    fields.Required("m_WindowFooterObject", &UIQuestWindow::m_WindowFooterObject);
}
REGISTER_CLASS(UIQuestWindow);

void UIQuestWindow::OnOpened(const Any& context)
{
    m_Quest = context.As<Quest>();
    if (!m_Quest)
        return Close();
    // Opening the window is enough to activate the quest, before anything of it is shown.
    m_Quest->Activate();
    CloseOnTap(this, {m_OkButton, m_CloseButton});
    Listen(this, m_Quest->Completed, &UIQuestWindow::Close);
    ShowInformation();
    ShowTasks();
    const std::size_t rewards = ShowQuestRewards(*m_RewardPanelsGrid, *m_Quest->ItemData());
    if (m_RewardTitle)
        m_RewardTitle->SetActive(rewards > 0);
    ScrollRewardsBy(*m_RewardDraggablePanel, m_ScrollLeft, m_ScrollRight);
}

void UIQuestWindow::ShowInformation()
{
    const QuestItem& item = *m_Quest->ItemData();
    ShowText(m_QuestNameLabel, item.Name());
    ShowText(m_QuestDescriptionLabel, item.Description());
    CharacterUtility::CreateCharacterHalf(m_CharacterAnchor, item.m_CharacterItemId);
    const BaseItem* character = FindItem(item.m_CharacterItemId);
    ShowText(m_CharacterName, character ? character->Name() : "");

    // Measured after the text has been set, since the label's size depends on it. A short text
    // gets neither the arrow nor dragging.
    const bool scrolls = m_QuestDescriptionLabel->RelativeSize().y > DESCRIPTION_SCROLL_SIZE_THRESHOLD;
    m_DescriptionScrollArrow->SetActive(scrolls);
    m_DescriptionDraggablePanel->SetEnabled(scrolls);
}

void UIQuestWindow::ShowTasks()
{
    const auto original =
        DynamicContentProvider::Load<UIQuestTaskPanel>("Prefabs/GUI/Windows/GridItems/QuestTaskPanel");
    RebuildChildren(m_TaskPanelsGrid->GetSceneObject(), original, m_Quest->Tasks(),
                    [this](UIQuestTaskPanel& row, Ref<QuestTask> task) {
                        row.SetTask(task);
                        Listen(this, row.OnGuideButtonClick, &UIQuestWindow::GuideTo);
                        // Captures the row's own task, so the handler need not ask the row for it.
                        Listen(this, row.OnRapidCompleteButtonClick, [task] { task->RapidComplete(); });
                        m_TaskPanels.emplace_back(row);
                    });
    Listen(this, m_Quest->TaskCompleted, &UIQuestWindow::ShowProgress);
    ShowProgress();
    FitToTasks();
}

void UIQuestWindow::ShowProgress()
{
    // A quest without tasks, such as an offer that the window only tells, has no progress to show.
    m_QuestProgressBar->GetSceneObject().SetActive(!m_Quest->Tasks().empty());
    // With no tasks the count is 0, and Display leaves the hidden bar untouched.
    m_QuestProgressBar->Display(CountOf(Filtered(m_Quest->Tasks(), &QuestTask::IsDone)), CountOf(m_Quest->Tasks()));
}

// Shrinks or stretches the window from a layout of three rows. With a cell height of 120 and one
// task, rows is 120 and saved is 240: the footer goes to -120, the frame loses 240 and the camera
// rises by 120. More than three tasks make saved negative, so the frame grows instead. Frame and
// camera change relative to their present values, so a second call would shift them again.
void UIQuestWindow::FitToTasks()
{
    constexpr float kProgressBarRoom = 100;
    const float rows = m_TaskPanelsGrid->cellHeight * static_cast<float>(m_TaskPanels.size());
    // Without tasks the progress bar is hidden, so its room is saved as well.
    const float barRoomSaved = m_TaskPanels.empty() ? kProgressBarRoom : 0;
    const float saved = m_TaskPanelsGrid->cellHeight * 3 - rows + barRoomSaved;
    const auto setHeight = [](SceneObject& sprite, float height) {
        sprite.SetLocalScaleXY({sprite.LocalScale().x, height});
    };
    m_WindowFooterObject->SetLocalPosition({0, barRoomSaved - rows, 0});
    for (const auto& background : m_WindowBackgroundObjects)
    {
        background->SetActive(!m_TaskPanels.empty());
        setHeight(*background, rows + kProgressBarRoom);
    }
    setHeight(*m_WindowFrameObject, m_WindowFrameObject->LocalScale().y - saved);

    SceneObject& camera = WindowCamera()->GetSceneObject();
    // Half the saved height is enough to keep the window centred when its lower edge moves up.
    camera.SetLocalPosition(camera.LocalPosition() + Vec3(0, saved / 2, 0));
}

namespace
{
/// Late frames that the windows get to close, after which the guide is left as it is.
constexpr int kWaitsForAClearScreen = 20;
/// Those that a window which came up meanwhile gets, which the player closes once he has read it: some minutes.
constexpr int kWaitsForThePlayer = 6000;

// Checks again in each delayed action, one wait fewer each time. Starting with 20, it looks up to
// 21 times and then gives up without showing the guide.
void ShowGuideOnceTheScreenIsClear(Ref<QuestTask> task, int waitsLeft)
{
    if (!task)
        return;
    if (WindowsManager::Instance()->Windows().empty())
        return task->ShowGuide();
    if (waitsLeft > 0)
        DelayedActionController::Instance()->SetDelayedAction(
            [task, waitsLeft] { ShowGuideOnceTheScreenIsClear(task, waitsLeft - 1); });
}

/// From the window under this one where the guide can go on there, else from the map or the town, which the windows
/// are closed for: those that stood under it, not one that came up since, such as a new level's, which the guide
/// waits for instead.
void LeadFromHere(Ref<QuestTask> task, const std::vector<Ref<UIBaseWindow>>& under)
{
    if (!task)
        return;
    // The guide is tried with the windows still open, and they are closed only if that leads
    // nowhere.
    task->ShowGuide();
    const Ref<ActionQueue> guide = ActionQueue::Live();
    WindowsManager& windows = *WindowsManager::Instance();
    // Nothing more is needed if the guide has a step to show, a tutorial is running, or no window
    // stands in the way.
    if ((guide && guide->CurrentAction()) || TutorialManager::Instance()->ActiveTutorial() || !windows.ActiveWindow())
        return;
    // A single window that is not in the earlier list keeps them all open, and the longer wait
    // applies.
    const bool onlyThoseUnder = std::ranges::all_of(
        windows.Windows(), [&](const Ref<UIBaseWindow>& window) { return Contains(under, window); });
    if (onlyThoseUnder)
        windows.CloseAllWindows();
    ShowGuideOnceTheScreenIsClear(task, onlyThoseUnder ? kWaitsForAClearScreen : kWaitsForThePlayer);
}
} // namespace

void UIQuestWindow::GuideTo(Ref<UIQuestTaskPanel> row)
{
    Close();
    // The list of windows is copied now, not when the action runs, so that a window opened in
    // between can be told from those already there.
    DelayedActionController::Instance()->SetDelayedAction(
        [task = row->Task(), under = WindowsManager::Instance()->Windows()] { LeadFromHere(task, under); });
}
