#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

class MineGroupLogic;
class MineLogic;
class ResourceItem;
struct MineGroupProfile;

/// Knows the map's mines, owns their groups, and ticks and saves both.
class MineManager final : public Manager<MineManager>, public IStorable, public ITickable
{
public:
    /// From the map's table, before its mines, which make the group. The first of an id counts.
    void RegisterGroup(const MineGroupProfile& profile) { m_GroupProfiles.push_back(&profile); }
    /// The first of an id stays. Its group is made when needed, from its profile if there is one.
    void RegisterMine(Ref<MineLogic> mine);

    [[nodiscard]] const std::vector<Ref<MineLogic>>& Mines() const { return m_Mines; }
    [[nodiscard]] const std::vector<Ptr<MineGroupLogic>>& Groups() const { return m_Groups; }
    [[nodiscard]] Ref<MineLogic> GetMine(int id) const;
    [[nodiscard]] Ref<MineGroupLogic> GetMineGroup(int id) const;
    /// Those that are available and working.
    [[nodiscard]] std::vector<Ref<MineLogic>> GetMinesByResource(int resourceId) const;
    /// Of those, the ones with a route that no transport is on.
    [[nodiscard]] std::vector<Ref<MineLogic>> GetFreeMinesByResource(int resourceId) const;
    /// The mine at an end of that contract's route.
    [[nodiscard]] Ref<MineLogic> GetMineByContract(int contractId) const;

    /// What one more mine of the resource would need, leaving `except` out of the count.
    [[nodiscard]] int EvaluateRequiredMineAdministratorsNumber(const ResourceItem* item,
                                                               const MineLogic* except = nullptr) const;
    [[nodiscard]] int EvaluateRequiredMineAdministratorsNumber(int resourceItemId) const;

    void Tick(float seconds) override;
    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

private:
    Ref<MineGroupLogic> CreateMineGroup(int id);

    std::vector<Ref<MineLogic>> m_Mines;
    std::vector<Ptr<MineGroupLogic>> m_Groups;
    std::vector<const MineGroupProfile*> m_GroupProfiles;
};
