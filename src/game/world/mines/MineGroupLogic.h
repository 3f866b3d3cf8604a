#pragma once

#include "base/Object.h"
#include "game/common/IStorable.h"

class MineLogic;
struct MineGroupProfile;

/// Mine sites that take turns in a shuffled order: when the active one is sold, the next can be built.
/// MineManager owns it.
class MineGroupLogic final : public Object, public IStorable
{
public:
    /// Without a profile its first mine waits to be built.
    explicit MineGroupLogic(int id, const MineGroupProfile* profile = nullptr);

    [[nodiscard]] int Id() const { return m_Id; }
    /// Whether its first mine works from the start, and at which level.
    [[nodiscard]] bool PrebuildFlag() const { return m_PrebuildFlag; }
    [[nodiscard]] int PrebuildUpgradeLevel() const { return m_PrebuildUpgradeLevel; }

    void RegisterMine(Ref<MineLogic> mine) { m_Mines.push_back(mine); }
    [[nodiscard]] const std::vector<Ref<MineLogic>>& Mines() const { return m_Mines; }
    [[nodiscard]] Ref<MineLogic> GetMine(int id) const;
    [[nodiscard]] Ref<MineLogic> ActiveMine() const { return m_ActiveMine; }
    /// Does nothing until the active mine has been sold.
    void UnlockNextMine();

    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

private:
    void SetActiveMine(Ref<MineLogic> mine);
    void RefillQueue();

    int m_Id;
    std::vector<Ref<MineLogic>> m_Mines;
    /// Those still to come in this round.
    std::vector<Ref<MineLogic>> m_MineActivationQueue;
    Ref<MineLogic> m_ActiveMine;
    int m_PrebuildUpgradeLevel = 0;
    bool m_PrebuildFlag = false;
};
