#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"
#include "game/quests/Quest.h"

/// Owns the quests of the map. TODO(quests)
class QuestManager final : public Manager<QuestManager>, public KeptSection, public ITickable
{
public:
    [[nodiscard]] Ref<Quest> GetQuest(int id) const
    {
        for (const auto& quest : m_Quests)
            if (quest->ItemData()->m_itemId == id)
                return quest;
        return nullptr;
    }
    [[nodiscard]] const std::vector<Ptr<Quest>>& Quests() const { return m_Quests; }
    void AddQuest(Ptr<Quest> quest) { m_Quests.push_back(std::move(quest)); }

    void Tick(float deltaTime) override {}

private:
    std::vector<Ptr<Quest>> m_Quests;
};
