#pragma once

#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"
#include "game/quests/Quest.h"

#include <unordered_map>

/// Owns the quests of the map and offers each one once the player has its level and its parents are closed.
class QuestManager final : public Manager<QuestManager>, public IStorable, public ITickable
{
public:
    /// After every refresh, even one that changed nothing.
    Event<std::vector<Ref<Quest>>> ActualQuestsChanged;

    /// In catalogue order.
    [[nodiscard]] const std::vector<Ptr<Quest>>& Quests() const { return m_Quests; }
    /// The active and the completed ones. One that has just been closed stays until the next tick.
    [[nodiscard]] const std::vector<Ref<Quest>>& ActualQuests() const { return m_ActualQuests; }
    /// Null for a quest of another map.
    [[nodiscard]] Ref<Quest> GetQuest(int questItemId) const;
    /// Whether the refresh that is due will activate the quest.
    [[nodiscard]] bool IsComingUp(const Quest& quest) const;
    void RefreshActualQuests();

    void Init() override { CreateQuests(); }
    void OnInstanceStart() override;
    void Tick(float deltaTime) override;
    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

private:
    void CreateQuests();
    void RemoveClosedQuestsGaps();
    void ProcessDiscardConditions();
    void RefreshTutorialShields();
    void RequestRefresh() { m_RefreshActualQuestsFlag = true; }

    std::vector<Ptr<Quest>> m_Quests;
    std::unordered_map<int, Ref<Quest>> m_QuestsLookupTable;
    std::vector<Ref<Quest>> m_ActualQuests;
    std::vector<Ref<Quest>> m_TutorialQuests;
    bool m_RefreshActualQuestsFlag = false;
};
