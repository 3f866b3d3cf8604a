#pragma once

#include "base/Event.h"
#include "game/economy/items/QuestItem.h"

enum class QuestState
{
    Initializing = 0,
    Inactive = 1,
    Active = 2,
    Completed = 3,
    Closed = 4
};

/// One quest of the map. QuestManager owns it. TODO(quests)
class Quest final : public Object
{
public:
    Quest(const QuestItem& item, QuestState state) : m_ItemData(&item), m_State(state) {}

    Event<Ref<Quest>> Activated;

    [[nodiscard]] const QuestItem* ItemData() const { return m_ItemData; }
    [[nodiscard]] QuestState State() const { return m_State; }

private:
    const QuestItem* m_ItemData;
    QuestState m_State;
};
