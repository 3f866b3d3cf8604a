#pragma once

#include "game/common/IRapidObject.h"
#include "game/common/IStorable.h"
#include "game/economy/items/ContractItem.h"
#include "game/fleet/contracts/ContractData.h"
#include "game/fleet/contracts/ContractFactors.h"

struct TransportProfile;

enum class ContractState
{
    Executing = 0,
    /// The time is up, but the transport is still on its way.
    WaitingForComplete = 1,
    /// The reward can be collected.
    WaitingForClose = 2,
    Idle = 3,
    /// A declined air offer, waiting to be replaced.
    Restarting = 4,
    Closed = 5
};

/// One job of a route, quarter or building. Its maker owns it until ContractManager registers it. An operation that
/// does not suit the state does nothing.
struct RapidFinish;

class Contract : public Object, public IStorable, public IRapidObject
{
public:
    static constexpr int STORE_VERSION_LEGACY = 0;
    static constexpr int STORE_VERSION_1 = 1;

    /// One to be restored.
    Contract() = default;
    explicit Contract(ContractData data);

    Event<Ref<Contract>> OnExecuted, OnExecutionComplete, OnComplete, OnClose;
    /// Before the event of the state that they lead to.
    Event<Ref<Contract>> OnRapidExecutionComplete, OnRapidRestartingComplete;

    /// The owner's id, so an owner runs one contract at a time.
    [[nodiscard]] int Id() const { return m_Id; }
    void SetId(int id) { m_Id = id; }
    [[nodiscard]] ContractState State() const { return m_State; }
    /// Whether its time is up and its reward has not been collected.
    [[nodiscard]] bool IsFinished() const
    {
        return m_State == ContractState::WaitingForComplete || m_State == ContractState::WaitingForClose;
    }
    [[nodiscard]] const ContractItem* ItemData() const { return m_ItemData; }
    [[nodiscard]] ContractData& GetContractData() { return m_ContractData; }
    [[nodiscard]] const ContractData& GetContractData() const { return m_ContractData; }
    [[nodiscard]] const ContractFactors& Factors() const { return m_Factors; }
    // In seconds.
    [[nodiscard]] float Duration() const;
    [[nodiscard]] float RemainingTime() const { return m_RemainingTime; }
    void SetRemainingTime(float seconds) { m_RemainingTime = seconds; }
    [[nodiscard]] bool InstantCompletedFlag() const { return m_InstantCompletedFlag; }
    [[nodiscard]] int TransportDamage() const { return m_ItemData->m_TransportDamage; }
    [[nodiscard]] bool IsTransportContract() const;

    /// Null takes the transport off.
    void ApplyTransport(const TransportProfile* profile);
    void ApplyTransport(Ref<TransportEngine> engine, const std::vector<Ref<TransportWagon>>& wagons);
    void RefreshFactors();

    [[nodiscard]] virtual Pay GetBaseStartPrice() const { return m_ItemData->GetStartPrice(); }
    [[nodiscard]] Pay GetStartPrice() const;
    [[nodiscard]] virtual Pay GetFixedReward() const;
    [[nodiscard]] std::optional<CityReputation> GetReputationReward() const;
    /// Rolls anew each time, and reports what it has rolled.
    [[nodiscard]] std::vector<Reward> GenerateRandomReward() const;

    /// The part of the fixed reward that has not been collected yet.
    [[nodiscard]] const Pay& GetRemainingAssuredReward() const { return m_RemainingAssuredReward; }
    void GenerateRemainingAssuredReward() { m_RemainingAssuredReward = GetFixedReward(); }
    void SubstractAssuredRewardPart(const Pay& reward);
    /// Only the first resource of what remains can be sold.
    [[nodiscard]] std::optional<ItemPrice> GetResourcesForSell() const;
    [[nodiscard]] int GetSellRewardSilver() const;

    void Execute();
    void RestartContract();
    void Tick(float deltaTime);
    void CompleteExecution();
    void CompleteRestarting();
    void Complete();
    void Close();
    /// From any state.
    void ForcedClose();

    [[nodiscard]] Pay GetRapidCompletePrice() const;
    [[nodiscard]] Pay GetRapidRestartingPrice() const { return m_ItemData->GetFastDeliveryPrice(); }
    /// Without `withdrawPrice` it finishes even when the player cannot pay, but still takes the price when he can.
    bool RapidCompleteExecution(bool withdrawPrice);
    bool FreeRapidCompleteExecution();
    bool RapidRestarting();
    bool FreeRapidRestarting();
    /// Rapid() for nothing, as after a video.
    bool FreeSpeedUp() { return FreeRapidRestarting() || FreeRapidCompleteExecution(); }

    float Timer() const override { return m_RemainingTime; }
    Pay RapidPrice() const override;
    bool Rapid() override { return RapidRestarting() || RapidCompleteExecution(true); }
    std::string TitleLabel() const override;
    std::string TimerLabel() const override;
    std::string PriceLabel() const override;
    /// The contract item's id.
    int ID() const override { return m_ItemData->m_itemId; }

    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

private:
    /// The early finish of the timer that runs in `timed`.
    [[nodiscard]] RapidFinish RapidFinishIn(ContractState timed) const;
    bool RestoreLegacy(const Dictionary& data);

    int m_Id = 0;
    ContractState m_State = ContractState::Idle;
    const ContractItem* m_ItemData = nullptr;
    ContractData m_ContractData;
    ContractFactors m_Factors;
    float m_RemainingTime = 0;
    Pay m_RemainingAssuredReward;
    /// The player finished it himself and needs no message. Not saved.
    bool m_InstantCompletedFlag = false;
};
