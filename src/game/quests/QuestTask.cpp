/*
 * Moves a task from Initializing through Inactive and Active to Completed, never back. Progress
 * counts only while it is active and goes through IncreaseValue(), after which Complete() tests
 * the target.
 */
#include "game/quests/QuestTask.h"

#include "game/economy/Spend.h"
#include "game/economy/Tools.h"
#include "game/gui/GUIManager.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/quests/Quest.h"
#include "game/services/statistics/StatisticsManager.h"
#include "game/world/routes/RouteManager.h"

bool QuestTask::IsDone() const
{
    return m_State == QuestTaskState::Completed || (m_Quest && m_Quest->State() == QuestState::Completed);
}

void QuestTask::Initialize()
{
    if (m_State == QuestTaskState::Initializing)
        m_State = QuestTaskState::Inactive;
}

void QuestTask::Activate()
{
    if (m_State != QuestTaskState::Inactive)
        return;
    // Set before OnActivated(), because a condition that already holds there reaches the target at
    // once, which would be ignored in any other state.
    m_State = QuestTaskState::Active;
    OnActivated();
    Activated(this);
    // Catches a restored value that already meets the target, such as 5 of 5.
    Complete();
}

void QuestTask::IncreaseValue(int amount)
{
    if (m_State != QuestTaskState::Active)
        return;
    m_Value += amount;
    ValueChanged(this);
    Complete();
}

void QuestTask::Complete()
{
    if (m_State != QuestTaskState::Active || m_Value < TargetValue())
        return;
    m_State = QuestTaskState::Completed;
    OnCompleted();
    Completed(this);
}

void QuestTask::RapidComplete()
{
    const Pay price = m_ItemData->GetFastDeliveryPrice();
    if (m_State != QuestTaskState::Active || !Tools::CheckWithdraw(price))
        return;
    const int questItemId = m_Quest ? m_Quest->ItemId() : 0;
    const int purchasedGold = Tools::Spend(price, GameTransactionContextType::quest, questItemId);
    StatisticsManager::Instance()->ReportQuestTaskAccelerate(questItemId, ItemId(), price, purchasedGold);
    OnAccelerated();
    Accelerated(this);
    // Adds only what is missing, 3 for a value of 2 against 5, and so completes the task after
    // Accelerated was raised.
    SetValue(TargetValue());
}

void QuestTask::ShowGuide()
{
    if (!RouteManager::Instance()->SelectionModeActive())
        RestartGuide();
}

void QuestTask::ShowGuideAgain()
{
    m_IsShownAgain = true;
    struct Reset
    {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_IsShownAgain};
    ShowGuide();
}

void QuestTask::RestartGuide()
{
    // Old pointers go first, or this would take down those that OnShowGuide() puts up.
    if (const auto pointers = GUIManager::Instance()->m_Pointer)
        pointers->RemoveAllGuide();
    OnShowGuide();
}

bool StorableQuestTask::Restore(const Dictionary& gameData)
{
    // Accepted only before Initialize(), so that a saved value cannot overwrite live progress.
    if (State() != QuestTaskState::Initializing)
        return false;
    m_Value = GetInt(gameData, "value");
    return true;
}
