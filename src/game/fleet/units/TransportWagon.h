#pragma once

#include "game/fleet/units/TransportUnit.h"

/// A wagon or coach of the player's. Unlike an engine it needs no service slot and has no modifications.
class TransportWagon final : public TransportUnit
{
public:
    /// The item is null only for a wagon that is about to be restored.
    TransportWagon(int id, const WagonItem* item) : TransportUnit(id, item) {}

    Event<Ref<TransportWagon>> Braked, RepairFinished;

    [[nodiscard]] const WagonItem* ItemData() const { return static_cast<const WagonItem*>(m_ItemData); }
    [[nodiscard]] bool CanTransferPassengers() const { return ItemData()->m_isCoach; }
    [[nodiscard]] bool IsTender() const { return ItemData()->m_isTender; }
    bool Exploitable() const override { return true; }
    float CapacityFactor() const override { return m_ItemData->m_capacityKoef; }
    float StartResourcesFactor() const override { return m_ItemData->m_startResourcesCoef; }
    const RewardContainer* DismantleRandomReward() const override { return &m_ItemData->m_DismantleRandomReward; }

    using TransportUnit::RapidFinishRepairing;
    using TransportUnit::StartRepairing;
    void SetRepairState(RepairState state);
    void Break() override;
    void StartRepairing(bool ignorePayFlag) override;
    void FinishRepairing() override;
    bool CheckRapidFinishRepairing() override;
    void RapidFinishRepairing(bool ignorePayFlag) override;

    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

private:
    bool IsIndispensable() const override;
    bool OffersRapid() const override { return true; }
};
