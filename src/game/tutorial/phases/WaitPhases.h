#pragma once

#include "game/tutorial/engine/TutorialPhase.h"

#include <vector>

class Contract;

/// Succeeds once the time has passed.
class PhaseWaitForSeconds final : public TutorialPhase
{
public:
    explicit PhaseWaitForSeconds(float duration) : m_Duration(duration) {}

private:
    void OnStarted() override;

    float m_Duration;
};

/// Lays a catcher over the whole screen and succeeds on a tap anywhere, or by itself after the delay.
class PhaseWaitForClick final : public TutorialPhase
{
public:
    static constexpr float DEFAULT_AUTOSKIP_DELAY = 5;
    static constexpr float LARGE_AUTOSKIP_DELAY = 30;
    static constexpr float FOCUS_SIZE = 10;

    explicit PhaseWaitForClick(float autoskipDelay) : m_AutoskipDelay(autoskipDelay) {}

private:
    void OnStarted() override;
    void OnCompleted() override;

    float m_AutoskipDelay;
};

/// Waits until none of the contracts that were waiting for their transport at the start still waits; fails when that
/// takes longer than DEFAULT_DISCARD_DELAY.
class PhaseWaitForContractsCompletition : public TutorialPhase
{
public:
    static constexpr float DEFAULT_DISCARD_DELAY = 10;

protected:
    PhaseWaitForContractsCompletition() = default;

    [[nodiscard]] virtual std::vector<Ref<Contract>> GetContracts() const = 0;

private:
    void OnStarted() override;
    void OnContractComplete();

    std::vector<Ref<Contract>> m_Contracts;
};

/// The contracts on the routes of the group's active mine.
class PhaseWaitForMineContractsCompletition final : public PhaseWaitForContractsCompletition
{
public:
    explicit PhaseWaitForMineContractsCompletition(int mineGroupId) : m_MineGroupId(mineGroupId) {}

private:
    std::vector<Ref<Contract>> GetContracts() const override;

    int m_MineGroupId;
};

/// The contracts of trains, ships and airships.
class PhaseWaitForTransportContractsCompletition final : public PhaseWaitForContractsCompletition
{
private:
    std::vector<Ref<Contract>> GetContracts() const override;
};
