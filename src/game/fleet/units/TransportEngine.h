#pragma once

#include "game/fleet/units/EngineModification.h"
#include "game/fleet/units/TransportUnit.h"

class Contract;

/// The RepairState of an engine, as it is saved.
enum class TransportEngineState
{
    Idle = 0,
    Broken = 1,
    Repairing = 2,
    /// Only in old saves: the engine was turning into its item's upgrade.
    OBSOLETE_Upgrading = 3
};

/// A locomotive, ship or airship of the player's.
class TransportEngine final : public TransportUnit
{
public:
    /// The item is null only for an engine that is about to be restored.
    TransportEngine(int id, const TransportItem* item);

    Event<Ref<TransportEngine>> Braked, RepairStarted, RepairFinished, RepairRapidFinished;
    Event<Ref<TransportEngine>> ExploitableChange, SlotSizeChange;
    Event<Ref<TransportEngine>> AutohealInstalledChangeEvent, AutohealEnabledChangeEvent;

    [[nodiscard]] const TransportItem* ItemData() const { return static_cast<const TransportItem*>(m_ItemData); }
    [[nodiscard]] TransportType Type() const { return m_ItemData ? ItemData()->m_transportType : TransportType::Train; }
    [[nodiscard]] TransportEngineState State() const { return static_cast<TransportEngineState>(m_RepairState); }
    [[nodiscard]] std::string ToString() const;
    /// By sort index, then item, then the higher modification: -1, 0 or 1. Null comes first.
    [[nodiscard]] static int CompareDefaut(Ref<TransportEngine> x, Ref<TransportEngine> y);

    /// The contract that it serves. An airship is held by this alone.
    [[nodiscard]] Ref<Contract> GetContract() const { return m_Contract; }
    void SetContract(Ref<Contract> contract) { m_Contract = contract; }
    bool Occupied() const override { return Transport() || m_Contract; }
    /// In service. Set it through TransportExploitController, which counts the slots.
    bool Exploitable() const override { return m_Exploitable; }
    void SetExploitable(bool value) { Switch(m_Exploitable, value, ExploitableChange); }

    /// Map units per second on the map being played.
    [[nodiscard]] float Speed() const { return m_Speed; }
    [[nodiscard]] float AccelerationSpeed() const { return m_Speed / 2.5f; }
    [[nodiscard]] const std::vector<int>& CompatibelWagonIds() const { return ItemData()->m_wagonIds; }
    [[nodiscard]] bool CheckWagonCompatibility(int wagonItemId) const;
    /// Null when it pulls none.
    [[nodiscard]] const WagonItem* TenderWagonItemData() const;

    [[nodiscard]] EngineModification& Modification() { return m_Modification; }
    [[nodiscard]] const EngineModification& Modification() const { return m_Modification; }
    [[nodiscard]] int WagonCountLimit() const { return Parameters().m_WagonsCountLimit; }
    [[nodiscard]] int SlotSize() const { return Parameters().m_SlotSize; }
    float CapacityFactor() const override { return Parameters().m_CapacityFactor; }
    float StartResourcesFactor() const override { return Parameters().m_ContractStartPayFactor; }
    [[nodiscard]] float ContractRandomRewardFactor() const { return Parameters().m_ContractRandomRewardFactor; }
    /// Includes the buff of the map being played.
    [[nodiscard]] float ContractDurationFactor() const;
    const RewardContainer* DismantleRandomReward() const override { return Parameters().m_DismantleRandomReward; }

    [[nodiscard]] bool AutohealInstalled() const { return m_AutohealInstalled; }
    void SetAutohealInstalled(bool value) { Switch(m_AutohealInstalled, value, AutohealInstalledChangeEvent); }
    [[nodiscard]] bool AutohealEnabled() const { return m_AutohealEnabled; }
    void SetAutohealEnabled(bool value) { Switch(m_AutohealEnabled, value, AutohealEnabledChangeEvent); }
    [[nodiscard]] Pay GetEnableAutohealPrice() const { return ItemData()->GetEnableAutohealPrice(); }

    [[nodiscard]] Pay GetMaxUpgradeRewardPay() const { return ItemData()->GetMaxUpgradeRewardPay(); }
    [[nodiscard]] bool IsMaxUpgradeRewardExists() const;
    [[nodiscard]] bool IsMaxUpgradeRewardReceived() const { return m_RewardedLevel >= m_Modification.MaxLevel(); }
    /// The level at which that reward was last paid, so a catalogue with more levels pays it again.
    [[nodiscard]] int ReceiveMaxUpgradeRewardModificationLevel() const { return m_RewardedLevel; }
    void SetReceiveMaxUpgradeRewardModificationLevel(int level) { m_RewardedLevel = level; }

    using TransportUnit::RapidFinishRepairing;
    using TransportUnit::StartRepairing;
    void Break() override;
    void StartRepairing(bool ignorePayFlag) override;
    void FinishRepairing() override;
    void RapidFinishRepairing(bool ignorePayFlag) override;

    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

private:
    bool IsIndispensable() const override;
    bool OffersRapid() const override { return IsRepairing(); }

    [[nodiscard]] EngineModificationParameters Parameters() const { return m_Modification.Parameters(); }
    void SetItemData(const TransportItem& item);
    void Switch(bool& flag, bool value, const Event<Ref<TransportEngine>>& change);
    void AnnounceRepairState(const Event<Ref<TransportEngine>>& event);
    void OnUpgraded();

    EngineModification m_Modification;
    Ref<Contract> m_Contract;
    float m_Speed = 100;
    int m_RewardedLevel = 0;
    bool m_Exploitable = false;
    bool m_AutohealInstalled = false;
    bool m_AutohealEnabled = false;
};

/// The engines of one item, in groups of equal parameters.
struct EnginesGroupedByItemAndParameters
{
    /// The groups come in the order of their first engines.
    [[nodiscard]] static EnginesGroupedByItemAndParameters Group(const BaseItem* item,
                                                                 const std::vector<Ref<TransportEngine>>& engines);

    const BaseItem* Item = nullptr;
    OrderedMap<EngineModificationParameters, std::vector<Ref<TransportEngine>>> ParametersGroups;
};
