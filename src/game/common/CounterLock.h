#pragma once

#include "base/Event.h"

/// A lock that several owners can hold at once. The count has no floor.
class CounterLock
{
public:
    Event<CounterLock> Change;

    [[nodiscard]] bool Active() const { return m_Counter > 0; }
    [[nodiscard]] int Counter() const { return m_Counter; }
    void SetCounter(int counter) { m_Counter = counter; }

    void Activate() { Move(1); }
    void Deactivate() { Move(-1); }

private:
    void Move(int step)
    {
        m_Counter += step;
        Change(*this);
    }

    int m_Counter = 0;
};
