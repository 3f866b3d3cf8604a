#pragma once

#include "base/Object.h"
#include "base/Value.h"
#include "game/common/Pay.h"

#include <string>
#include <string_view>

class InventorySlot;
class LocationOpponent;
struct LocationLevelParameters;

enum class LocationVictoryCompletionResult
{
    Victory = 0,
    Defeat = 1
};

/// The numbers that a result window shows of a finished run.
struct LocationVictoryConditionInfo
{
    [[nodiscard]] Dictionary ToJsonObject() const;
    /// Throws unless all four keys are there.
    [[nodiscard]] static LocationVictoryConditionInfo ParseJsonObject(const Dictionary& data);

    int m_PlayerResourceAmount = 0;
    int m_OpponentResourceAmount = 0;
    int m_TargetResourceAmount = 0;
    /// In seconds.
    float m_Duration = 0;
};

/// Judges the runs of one event map: when a run is over and whether it was won. Its location owns it. The resource
/// slot is that of the loaded map, so a condition whose map is not loaded keeps its last stored amounts.
class LocationVictoryCondition : public Object
{
public:
    [[nodiscard]] virtual int PlayerValue() const = 0;
    [[nodiscard]] virtual bool CheckCompletion() const = 0;
    [[nodiscard]] virtual LocationVictoryCompletionResult GetCompletionResult() const = 0;
    [[nodiscard]] virtual Dictionary Store() = 0;
    virtual bool Restore(const Dictionary& record) = 0;
    [[nodiscard]] virtual LocationVictoryConditionInfo GetInfo() = 0;
    /// Counts what the contracts that still run when an event ends will bring.
    virtual void FinaleUpdateAmount(const Pay& completedContractsReward) {}
    [[nodiscard]] virtual std::string ToString() const;

    /// Only while inactive.
    void Reset();
    void Activate();
    void Deactivate();
    /// Only while active.
    void Tick(float deltaTime);

    [[nodiscard]] bool Active() const { return m_Active; }
    [[nodiscard]] const LocationLevelParameters* LevelParameters() const { return m_LevelParameters; }
    /// Compared by identity: the same level set again changes nothing.
    void SetLevelParameters(const LocationLevelParameters* levelParameters);

protected:
    virtual void OnTick(float deltaTime) {}
    virtual void OnReset() {}
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}
    virtual void OnLevelParametersChanged(const LocationLevelParameters* levelParameters) {}

private:
    const LocationLevelParameters* m_LevelParameters = nullptr;
    bool m_Active = false;
};

/// A condition on one resource, whose player value is an amount of it: what the slot holds, for the kinds that hold a
/// stock, or what it received. The amount is reached against a target, and it is stored under the kind's own key.
class LocationVictoryConditionResource : public LocationVictoryCondition
{
public:
    [[nodiscard]] int ResourceItemId() const { return m_ResourceItemId; }
    [[nodiscard]] int PlayerValue() const final { return m_PlayerAmount; }
    /// The target reached.
    [[nodiscard]] bool CheckCompletion() const override;
    /// Lost below the target.
    [[nodiscard]] LocationVictoryCompletionResult GetCompletionResult() const override;
    /// A stock is read again from the slot first, while the run is active.
    [[nodiscard]] Dictionary Store() override;
    bool Restore(const Dictionary& record) override;
    /// The amount and the target.
    [[nodiscard]] LocationVictoryConditionInfo GetInfo() override;

protected:
    /// `followsSlot`: the amount is the slot's stock, not what it received.
    LocationVictoryConditionResource(int resourceItemId, Ref<InventorySlot> slot, int targetAmount,
                                     std::string_view amountKey, bool followsSlot);
    void OnTick(float deltaTime) override;
    void OnReset() override;
    /// A stock takes the slot's amount, where the map is loaded; kept as stored elsewhere.
    void FollowSlot();
    /// The resource that the contracts still running at the end will bring counts as received.
    void AddContractsReward(const Pay& completedContractsReward);

    int m_ResourceItemId;
    Ref<InventorySlot> m_PlayerResourceSlot;
    int m_PlayerAmount = 0;
    int m_TargetAmount;

private:
    std::string_view m_AmountKey;
    bool m_FollowsSlot;
};

/// More of the resource than the rival when the time is up; a tie loses.
class LocationVictoryConditionResourceAmountGreater final : public LocationVictoryConditionResource
{
public:
    LocationVictoryConditionResourceAmountGreater(int resourceItemId, Ref<InventorySlot> slot,
                                                  Ptr<LocationOpponent> opponent, float duration);

    [[nodiscard]] bool CheckCompletion() const override;
    [[nodiscard]] LocationVictoryCompletionResult GetCompletionResult() const override;
    [[nodiscard]] Dictionary Store() override;
    bool Restore(const Dictionary& record) override;
    [[nodiscard]] LocationVictoryConditionInfo GetInfo() override;
    [[nodiscard]] std::string ToString() const override;

    [[nodiscard]] float Duration() const { return m_Duration; }
    [[nodiscard]] int PlayerResourceAmount() const { return m_PlayerAmount; }
    [[nodiscard]] float RemainingTime() const { return m_RemainingTime; }
    [[nodiscard]] const LocationOpponent& Opponent() const { return *m_Opponent; }

private:
    void OnTick(float deltaTime) override;
    void OnReset() override;

    float m_Duration;
    float m_RemainingTime = 0;
    Ptr<LocationOpponent> m_Opponent;
};

/// The target amount before the rival.
class LocationVictoryConditionResourceAmountFaster final : public LocationVictoryConditionResource
{
public:
    LocationVictoryConditionResourceAmountFaster(int resourceItemId, int targetAmount, Ref<InventorySlot> slot,
                                                 Ptr<LocationOpponent> opponent);

    [[nodiscard]] bool CheckCompletion() const override;
    [[nodiscard]] LocationVictoryCompletionResult GetCompletionResult() const override;
    [[nodiscard]] LocationVictoryConditionInfo GetInfo() override;
    [[nodiscard]] std::string ToString() const override;

    [[nodiscard]] int PlayerResourceAmount() const { return m_PlayerAmount; }
    [[nodiscard]] int TargetResourceAmount() const { return m_TargetAmount; }
    [[nodiscard]] const LocationOpponent& Opponent() const { return *m_Opponent; }

private:
    Ptr<LocationOpponent> m_Opponent;
};

/// Receive a number of the resource while the run lasts.
class LocationVictoryConditionGetItem final : public LocationVictoryConditionResource
{
public:
    LocationVictoryConditionGetItem(int resourceItemId, int counterTarget, Ref<InventorySlot> slot, bool trackRemovals);

    void FinaleUpdateAmount(const Pay& completedContractsReward) override;

    [[nodiscard]] int CounterTarget() const { return m_TargetAmount; }
    [[nodiscard]] int Counter() const { return m_PlayerAmount; }

private:
    void OnActivated() override;
    void OnDeactivated() override;

    bool m_TrackRemovals;
};

/// Hold an amount of the resource.
class LocationVictoryConditionReachItemAmount final : public LocationVictoryConditionResource
{
public:
    LocationVictoryConditionReachItemAmount(int resourceItemId, int targetAmount, Ref<InventorySlot> slot);

    [[nodiscard]] LocationVictoryCompletionResult GetCompletionResult() const override;
    [[nodiscard]] LocationVictoryConditionInfo GetInfo() override;
    void FinaleUpdateAmount(const Pay& completedContractsReward) override;

    [[nodiscard]] int CurrentAmount() const { return m_PlayerAmount; }
    [[nodiscard]] int TargetAmount() const { return m_TargetAmount; }
};

/// For a condition type that the game does not know: every run is lost at its first tick.
class LocationVictoryConditionStub final : public LocationVictoryCondition
{
public:
    [[nodiscard]] int PlayerValue() const override;
    [[nodiscard]] bool CheckCompletion() const override;
    [[nodiscard]] LocationVictoryCompletionResult GetCompletionResult() const override;
    [[nodiscard]] Dictionary Store() override;
    bool Restore(const Dictionary& record) override;
    [[nodiscard]] LocationVictoryConditionInfo GetInfo() override;
};
