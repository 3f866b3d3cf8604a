#pragma once

#include "game/city/quarters/BaseQuarterLogic.h"

/// A quarter that keeps a contract of its own running for as long as it works, and starts the next by itself.
class SelfRunningQuarterLogic : public BaseQuarterLogic
{
public:
    using BaseQuarterLogic::BaseQuarterLogic;

    /// The item of the next contract; 0 for none.
    [[nodiscard]] virtual int ContractItemId() const;

    int ResourceId() const override;
    bool Destroyable() const override { return IsWorkingOnPlot(); }
    Ref<Contract> ActiveContract() const override { return OwnContract(); }
    bool InstantFinishContractEnabled() const override { return false; }
    bool ContractTimerDisplayEnabled() const override { return false; }

    // Each gives up the running contract and its reward.
    void StartUpgrading() override;
    void FinishBuilding(bool rapid) override;
    void FinishUpgrading(bool rapid) override;
    void Destroy() override;

    void OnInstanceStart() override;
    void Tick(float deltaTime) override;

protected:
    enum class RewardCollectionMode
    {
        Collect = 0,
        Discard = 1
    };

    void ReplaceActiveContract(RewardCollectionMode mode);

private:
    /// Seconds of running time between two looks for a missing contract.
    static constexpr float REFRESH_INTERVAL = 5;

    // Each comes before the choice of a contract.
    virtual void OnBuilt() {}
    virtual void TickWorking(float deltaTime) {}

    void StartActiveContract();
    void FinishActiveContract(RewardCollectionMode mode);
    void OnContractUnregister(Ref<Contract> contract);

    float m_NextRefreshTime = 0;
};

/// The institute, which always runs the first contract of its level.
class ScienceQuarterLogic final : public SelfRunningQuarterLogic
{
public:
    using SelfRunningQuarterLogic::SelfRunningQuarterLogic;
};

enum class LabQuarterLogicMode
{
    Regular = 0,
    /// For a while after it has been built.
    Startup = 1,
    /// For a while after the player has paid.
    Premium = 2
};

/// The laboratory, whose mode chooses its contract.
class LabQuarterLogic final : public SelfRunningQuarterLogic
{
public:
    using SelfRunningQuarterLogic::SelfRunningQuarterLogic;

    [[nodiscard]] LabQuarterLogicMode CurrentMode() const { return m_CurrentMode; }
    /// Seconds until the mode is regular again.
    [[nodiscard]] float CurrentModeRemainingTime() const { return m_CurrentModeRemainingTime; }
    [[nodiscard]] int RegularContractItemId() const { return SelfRunningQuarterLogic::ContractItemId(); }
    [[nodiscard]] int StartupContractItemId() const { return Item()->m_StartupContractItemId; }
    [[nodiscard]] int PremiumContractItemId() const { return Item()->m_PremiumContractItemId; }
    [[nodiscard]] float GetStartupModeDuration() const { return Item()->m_StartupModeDuration; }
    [[nodiscard]] float GetPremiumModeDuration() const { return Item()->m_PremiumModeDuration; }
    [[nodiscard]] Pay GetActivatePremiumModePay() const { return Item()->GetPremiumModePay(); }

    bool CheckActivatePremiumMode(OptionalOut<GameError> error = nullptr) const;
    /// The contract under way is paid out in full.
    bool ActivatePremiumMode(OptionalOut<GameError> error = nullptr);

    int ContractItemId() const override;
    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

private:
    static constexpr const char* KEY_CURRENT_MODE_REMAINING_TIME = "remaining_premium_time";
    static constexpr const char* KEY_CURRENT_MODE = "mode";

    void OnBuilt() override { SetMode(LabQuarterLogicMode::Startup, GetStartupModeDuration()); }
    void TickWorking(float deltaTime) override;
    void SetMode(LabQuarterLogicMode mode, float seconds);

    LabQuarterLogicMode m_CurrentMode = LabQuarterLogicMode::Regular;
    float m_CurrentModeRemainingTime = 0;
};
