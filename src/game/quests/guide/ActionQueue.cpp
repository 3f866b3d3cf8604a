#include "game/quests/guide/ActionQueue.h"

#include "base/Statics.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/quests/guide/QuestsAssistant.h"
#include "game/quests/guide/actions/BaseAction.h"
#include "game/quests/guide/actions/WindowActions.h"
#include "game/tutorial/engine/TutorialManager.h"

namespace
{
struct LiveQueue
{
    Ref<ActionQueue> queue;
};
} // namespace

Ref<ActionQueue> ActionQueue::CreateActionQueue()
{
    CancelActionQueue();
    return Static<LiveQueue>().queue = SceneObject::Create("ActionQueue")->AddComponent<ActionQueue>();
}

void ActionQueue::CancelActionQueue()
{
    if (const auto queue = Live())
        queue->CancelQueue();
}

Ref<ActionQueue> ActionQueue::Live()
{
    return Static<LiveQueue>().queue;
}

void ActionQueue::RestartCurrentStep()
{
    if (const auto queue = Live(); queue && queue->m_CurrentAction && !queue->m_CurrentAction->IsFinished())
        queue->m_CurrentAction->Restart();
}

void ActionQueue::WhenCreated()
{
    GlobalEventManager::Instance()->RegisterAllEventsCallBack(this, &ActionQueue::ChangeState);
}

void ActionQueue::AddAction(BaseAction& action)
{
    if (IsDying())
        return action.DestroyObject();
    action.PlaceBelow(*this, m_queue.size());
    // A step left alone for its whole time ends the guide.
    action.OnFinished.Add(this, &ActionQueue::CancelQueue);
    m_queue.push_back(action);
}

void ActionQueue::StartQueue()
{
    if (IsDying() || TutorialManager::Instance()->ActiveTutorial())
        return;
    QuestsAssistant::Instance()->QueueStart();
    if (m_queue.empty())
        return CancelQueue();
    const auto events = GlobalEventManager::Instance();
    const GlobalEvent event = events->LastGlobalEvent();
    // A copy, because starting may raise the next event.
    const Any context(events->LastEventContext());
    StartOrCancel(FirstStepFor(event, context), event, context);
}

void ActionQueue::CancelQueue()
{
    if (IsDying())
        return;
    TearDown();
    QuestsAssistant::Instance()->QueueCanceled();
}

void ActionQueue::ChangeState(GlobalEvent event, const Any& context)
{
    if (IsDying() || !m_CurrentAction || TakesTheDetour(event, context) || WaitsUnderAnUnaskedWindow(event, context))
        return;
    const std::size_t next = m_CurrentActionIndex + 1;
    if (next >= m_queue.size())
    {
        TearDown();
        return QuestsAssistant::Instance()->QueueEnded();
    }
    m_CurrentAction->Terminate();
    if (!m_queue[next]->CheckSkipEventCondition(event, context))
        StartOrCancel(next, event, context);
}

bool ActionQueue::TakesTheDetour(GlobalEvent event, const Any& context)
{
    if (ActionSellWhatFindsNoRoom::Announces(event, context))
    {
        // The step that led there waits out the window's announcement alive, and gives way when it shows.
        if (event != GlobalEvent::ShowWindow)
            return true;
        m_CurrentAction->Terminate();
        if (!m_Detour)
        {
            m_Detour = BaseAction::CreateAction<ActionSellWhatFindsNoRoom>();
            m_Detour->PlaceBelow(*this, m_queue.size());
            m_Detour->OnFinished.Add(this, &ActionQueue::CancelQueue);
        }
        m_Detour->StartAction(event, context);
        return true;
    }
    if (!m_Detour || m_Detour->IsFinished())
        return false;
    m_Detour->Terminate();
    // Back where the step stands whose tap collected the load; elsewhere the queue goes on as ever.
    if (!m_CurrentAction->CheckEvent(event, context))
        return false;
    m_CurrentAction->StartAction(event, context);
    return true;
}

bool ActionQueue::WaitsUnderAnUnaskedWindow(GlobalEvent event, const Any& context)
{
    const auto request = context.As<PendingWindowProfile>();
    const auto window = context.As<UIBaseWindow>();
    if ((event == GlobalEvent::CreatingWindow && request && request->m_UnaskedFlag) ||
        (event == GlobalEvent::ShowWindow && window && window->CameUnasked()))
    {
        m_CurrentAction->Terminate();
        return m_WaitsUnderAnUnaskedWindow = true;
    }
    if (!std::exchange(m_WaitsUnderAnUnaskedWindow, false))
        return false;
    // Back where the step stands; a player who went on elsewhere from the window is taken there as ever.
    if (!m_CurrentAction->CheckEvent(event, context))
        return false;
    m_CurrentAction->StartAction(event, context);
    return true;
}

std::size_t ActionQueue::FirstStepFor(GlobalEvent event, const Any& context) const
{
    // A guide that is asked for on the way may start only once the player has already opened the window that one of
    // its later steps is meant for, such as the mine's window when the mine's sign was tapped at once: it goes on
    // there rather than give up at its first step, which waits for the map. A step for any window does not count, so
    // that the window the guide was asked from is not taken for its goal.
    if (event != GlobalEvent::ShowWindow || m_queue.front()->CheckEvent(event, context))
        return 0;
    for (std::size_t index = 1; index < m_queue.size(); ++index)
        if (m_queue[index]->NamesWindow(context) && m_queue[index]->CheckEvent(event, context))
            return index;
    return 0;
}

void ActionQueue::StartOrCancel(std::size_t index, GlobalEvent event, const Any& context)
{
    if (!m_queue[index]->CheckEvent(event, context))
        return CancelQueue();
    m_CurrentActionIndex = index;
    m_CurrentAction = m_queue[index];
    m_CurrentAction->StartAction(event, context);
}

void ActionQueue::TearDown()
{
    Static<LiveQueue>().queue = nullptr;
    GlobalEventManager::Instance()->UnregisterAllEventsCallBack(this);
    // Switching off ends the delayed steps now; the objects stay until the end of the frame.
    SetActive(false);
    DestroyObject();
}
