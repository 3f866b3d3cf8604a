/*
 * Shows one task as a row that redraws itself whenever the task reports progress or completion.
 * SetTask moves the subscriptions from the old task to the new one and Refresh derives every
 * widget's state from the current task, so no display state is kept apart from it. Taps are only
 * passed on as events that carry the row, and whoever listens decides what they do.
 */
#include "game/quests/windows/UIQuestTaskPanel.h"

#include "base/Format.h"
#include "game/common/ids/TextureIds.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/WindowKit.h"
#include "game/quests/QuestTask.h"
#include "toolkit/widgets/UISprite.h"

void UIQuestTaskPanel::Describe(Fields<UIQuestTaskPanel>& fields)
{
    fields.Required("m_Image", &UIQuestTaskPanel::m_Image);
    fields.Required("m_DescriptionLabel", &UIQuestTaskPanel::m_DescriptionLabel);
    fields.Required("m_ProgressLabel", &UIQuestTaskPanel::m_ProgressLabel);
    fields.Required("m_GuideButton", &UIQuestTaskPanel::m_GuideButton);
    fields.Required("m_RapidCompleteButton", &UIQuestTaskPanel::m_RapidCompleteButton);
    fields.Required("m_RapidCompleteButtonLabel", &UIQuestTaskPanel::m_RapidCompleteButtonLabel);
    fields.Required("m_RapidCompleteButtonImage", &UIQuestTaskPanel::m_RapidCompleteButtonImage);
    fields.Required("m_RapidCompleteButtonSprite", &UIQuestTaskPanel::m_RapidCompleteButtonSprite);
    fields.Required("m_CompleteMark", &UIQuestTaskPanel::m_CompleteMark);
}
REGISTER_CLASS(UIQuestTaskPanel);

void UIQuestTaskPanel::WhenFirstRun()
{
    OnTap(this, m_GuideButton, [this] { OnGuideButtonClick(this); });
    OnTap(this, m_RapidCompleteButton, [this] { OnRapidCompleteButtonClick(this); });
}

void UIQuestTaskPanel::SetTask(Ref<QuestTask> task)
{
    // The earlier task is let go before the new one is heard, so setting the same task twice
    // leaves one subscription, and a row given another task no longer reacts to the old one. A
    // null task just empties the row.
    if (const auto earlier = std::exchange(m_Task, task))
    {
        earlier->Completed.RemoveAll(this);
        earlier->ValueChanged.RemoveAll(this);
    }
    if (task)
    {
        task->Completed.Add(this, &UIQuestTaskPanel::Refresh);
        task->ValueChanged.Add(this, &UIQuestTaskPanel::Refresh);
    }
    Refresh();
}

void UIQuestTaskPanel::Refresh()
{
    m_Image->SetTextureId(m_Task ? m_Task->ItemId() : 0);
    m_DescriptionLabel->SetText(m_Task ? m_Task->ItemData()->Description() : "");
    const QuestTask::Progress progress = m_Task ? m_Task->ShownProgress() : QuestTask::Progress{};
    m_ProgressLabel->SetText(m_Task ? Format("{0}/{1}", progress.value, progress.target) : "");
    // A task is either open, with its buttons, or done, with its mark. Without a task both are
    // hidden, and the test also guards the reads of m_Task below.
    const bool isOpen = m_Task && !m_Task->IsDone();
    m_CompleteMark->SetActive(m_Task && !isOpen);
    m_GuideButton->SetActive(isOpen);
    // A task with no price for fast delivery offers no button for it.
    m_RapidCompleteButton->SetActive(isOpen && !m_Task->ItemData()->GetFastDeliveryPrice().IsEmpty());
    if (isOpen)
        ShowPrice();
}

// Needs a task, which Refresh makes sure of.
void UIQuestTaskPanel::ShowPrice()
{
    const Pay price = m_Task->ItemData()->GetFastDeliveryPrice();
    // The button shows one currency, and gold goes first: a price of 3 gold and 500 silver shows 3
    // with the gold picture and button.
    const bool inGold = price.m_RealMoney > 0;
    ShowTextKey(m_RapidCompleteButtonLabel, "skip_quest_button", inGold ? price.m_RealMoney : price.m_GameMoney);
    m_RapidCompleteButtonImage->SetTextureId(inGold ? TextureIds::kGold : TextureIds::kSilver);
    m_RapidCompleteButtonSprite->SetSpriteName(inGold ? "gold_button" : "blue_button");
}
