/*
 * Declares a task row that can be given another task at any time and hands its button taps to
 * listeners.
 */
#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

class QuestTask;
class UIBaseButton;
class UIBaseImage;
class UILabel;
class UISprite;

/// The row of one task in the quest window. It follows the task's progress.
class UIQuestTaskPanel final : public Component
{
public:
    static void Describe(Fields<UIQuestTaskPanel>& fields);

    // Both carry the row itself, so one handler can serve many rows and ask Task() which was
    // meant.
    Event<Ref<UIQuestTaskPanel>> OnGuideButtonClick, OnRapidCompleteButtonClick;

    [[nodiscard]] Ref<QuestTask> Task() const { return m_Task; }
    // Null empties the row.
    void SetTask(Ref<QuestTask> task);
    void Refresh();
    [[nodiscard]] Ref<UIBaseButton> GuideButton() const { return m_GuideButton; }
    [[nodiscard]] Ref<UIBaseButton> RapidCompleteButton() const { return m_RapidCompleteButton; }

private:
    void WhenFirstRun() override;
    // Requires m_Task to be set.
    void ShowPrice();

    Ref<UIBaseImage> m_Image;
    Ref<UILabel> m_DescriptionLabel;
    Ref<UILabel> m_ProgressLabel;
    Ref<UIBaseButton> m_GuideButton;
    Ref<UIBaseButton> m_RapidCompleteButton;
    Ref<UILabel> m_RapidCompleteButtonLabel;
    Ref<UIBaseImage> m_RapidCompleteButtonImage;
    Ref<UISprite> m_RapidCompleteButtonSprite;
    Ref<SceneObject> m_CompleteMark;

    // The row is subscribed to this task's events, so it must be changed through SetTask alone.
    Ref<QuestTask> m_Task;
};
