#include "game/core/util/DelayedActionController.h"

void DelayedActionController::SetDelayedAction(Action action)
{
    m_Count = 5;
    if (action)
        m_Action = std::move(action);
    SetEnabled(true);
}

void DelayedActionController::EachLateFrame()
{
    if (m_Count > 0)
    {
        --m_Count;
        return;
    }
    // Idle before the action runs, because it may set the next one.
    SetEnabled(false);
    Invoke(std::exchange(m_Action, nullptr));
}
