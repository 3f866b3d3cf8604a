#include "game/tutorial/phases/MessagePhases.h"

#include "base/Log.h"
#include "game/gui/GUIManager.h"
#include "game/services/statistics/StatisticsManager.h"

void PhaseShowMessage::OnStarted()
{
    After(SHOW_DELAY, [this] {
        // A tutorial that has been discarded meanwhile has hidden the overlay, and its words must not come back.
        if (!IsWorking())
            return;
        if (const Ref<TutorialMessage> message = GUIManager::Instance()->GetTutorialMessage())
            message->Show(m_CharacterId, m_Message, m_Anchor);
        Complete(true);
    });
}

void PhaseHideMessage::OnStarted()
{
    if (const Ref<TutorialMessage> message = GUIManager::Instance()->GetTutorialMessage())
        message->Hide();
    Complete(true);
}

void PhaseSendTutorialStatistic::OnStarted()
{
    try
    {
        StatisticsManager::Instance()->ReportTutorial(m_TutorialId, m_TutorialStep);
    }
    catch (...)
    {
        Log::CurrentException("PhaseSendTutorialStatistic");
    }
    Complete(true);
}
