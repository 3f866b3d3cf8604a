#pragma once

#include "game/core/ComponentSingleton.h"

/// Runs the latest action that it was given a few frames later, when the windows that were just closed have gone.
class DelayedActionController final : public ComponentSingleton<DelayedActionController>
{
public:
    /// An empty action keeps the waiting one but starts the count again.
    void SetDelayedAction(Action action);
    /// An action is set and has not run yet.
    [[nodiscard]] bool IsWaiting() const { return static_cast<bool>(m_Action); }

private:
    void EachLateFrame() override;

    int m_Count = 0;
    Action m_Action;
};
