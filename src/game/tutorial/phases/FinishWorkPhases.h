#pragma once

#include "game/tutorial/engine/TutorialPhase.h"

#include <vector>

class Contract;
class UIDropView;

/// Ends the execution of contracts at once, for the early-finish price only when the player has it.
class PhaseCompleteContractsExecution : public TutorialPhase
{
protected:
    PhaseCompleteContractsExecution() = default;

    [[nodiscard]] virtual std::vector<Ref<Contract>> GetContracts() const = 0;

private:
    void OnStarted() override;
};

/// The executing contracts on the routes of the group's active mine.
class PhaseCompleteMineContractsExecution final : public PhaseCompleteContractsExecution
{
public:
    explicit PhaseCompleteMineContractsExecution(int mineGroupId) : m_MineGroupId(mineGroupId) {}

private:
    std::vector<Ref<Contract>> GetContracts() const override;

    int m_MineGroupId;
};

/// The executing contracts of the city's working quarters of that item.
class PhaseCompleteQuarterContractsExecution final : public PhaseCompleteContractsExecution
{
public:
    PhaseCompleteQuarterContractsExecution(int cityItemId, int quarterItemId)
        : m_CityItemId(cityItemId), m_QuarterItemId(quarterItemId)
    {}

    [[nodiscard]] int CityItemId() const { return m_CityItemId; }
    [[nodiscard]] int QuarterItemId() const { return m_QuarterItemId; }

private:
    std::vector<Ref<Contract>> GetContracts() const override;

    int m_CityItemId;
    int m_QuarterItemId;
};

/// The executing contracts of trains, ships and airships.
class PhaseCompleteTransportContractsExecution final : public PhaseCompleteContractsExecution
{
private:
    std::vector<Ref<Contract>> GetContracts() const override;
};

/// Collects the rewards of finished contracts at once, with no drops to pick up, and closes them. Of what does not
/// fit, the first resource is paid for in silver.
class PhaseCloseContracts : public TutorialPhase
{
private:
    void OnStarted() override;

protected:
    /// Every contract whose reward waits.
    [[nodiscard]] virtual std::vector<Ref<Contract>> GetContracts() const;
};

/// Those on the routes of the group's active mine.
class PhaseCloseMineContracts final : public PhaseCloseContracts
{
public:
    explicit PhaseCloseMineContracts(int mineGroupId) : m_MineGroupId(mineGroupId) {}

private:
    std::vector<Ref<Contract>> GetContracts() const override;

    int m_MineGroupId;
};

/// Pays the rewards of the completed quests at once and closes them.
class PhaseCloseCompletedQuests final : public TutorialPhase
{
private:
    void OnStarted() override;
};

/// Waits while the player picks up the drops lying on the map with one tap anywhere, or collects them itself after a
/// few seconds. A window that is shown ends it, and whatever is left is collected at the end.
class PhaseCollectMapDrop final : public TutorialPhase
{
public:
    static constexpr float BUTTON_SIZE = 10.0f;
    static constexpr float AUTOCOLLECT_DELAY = 3.0f;

private:
    void OnStarted() override;
    void OnCompleted() override;
    void CollectTracked();
    void OnViewDestroying();

    std::vector<Ref<UIDropView>> m_TrackingDropViews;
};
