#pragma once

#include "base/OrderedMap.h"
#include "game/core/ComponentSingleton.h"

/// Runs named tasks in the order of their arrival, one late in each frame.
class AsyncTaskManager final : public ComponentSingleton<AsyncTaskManager>
{
public:
    /// A task under a waiting name takes that one's place.
    void AddTask(Action task, const std::string& taskName) { m_Tasks[taskName] = std::move(task); }
    void RemoveTask(const std::string& taskName) { m_Tasks.Remove(taskName); }
    [[nodiscard]] bool HasTasks() const { return !m_Tasks.empty(); }

private:
    void EachLateFrame() override
    {
        if (m_Tasks.empty())
            return;
        const auto [name, task] = *m_Tasks.begin();
        RemoveTask(name);
        Invoke(task);
    }

    OrderedMap<std::string, Action> m_Tasks;
};
