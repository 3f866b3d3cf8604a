#pragma once

#include "game/tutorial/engine/TutorialPhase.h"

enum class MineState;
enum class QuarterState;

// Each of these tests the game when it starts and succeeds at once when the test holds, or fails, which ends the
// tutorial for good. A script opens with one so that it runs only for a player who can follow it.

/// The group's active mine is in that state.
class PhaseCheckMine final : public TutorialPhase
{
public:
    PhaseCheckMine(int mineGroupId, MineState state) : m_MineGroupId(mineGroupId), m_State(state) {}

private:
    void OnStarted() override;

    int m_MineGroupId;
    MineState m_State;
};

/// The group's active mine offers a contract of that level, and an idle engine of it can pull an idle wagon of it.
class PhaseCheckMineContractStart final : public TutorialPhase
{
public:
    PhaseCheckMineContractStart(int mineGroupId, int contractLevel)
        : m_MineGroupId(mineGroupId), m_ContractLevel(contractLevel)
    {}

private:
    void OnStarted() override;

    int m_MineGroupId;
    int m_ContractLevel;
};

/// One more mine of the resource of the group's active mine would need that many administrators.
class PhaseCheckMineRequiredAministratorsNumber final : public TutorialPhase
{
public:
    PhaseCheckMineRequiredAministratorsNumber(int mineGroupId, int number)
        : m_MineGroupId(mineGroupId), m_Number(number)
    {}

private:
    void OnStarted() override;

    int m_MineGroupId;
    int m_Number;
};

/// The group's active mine works and has never been upgraded.
class PhaseCheckMineUpgradeStart final : public TutorialPhase
{
public:
    explicit PhaseCheckMineUpgradeStart(int mineGroupId) : m_MineGroupId(mineGroupId) {}

private:
    void OnStarted() override;

    int m_MineGroupId;
};

/// The city has a quarter of that item in that state.
class PhaseCheckQuarter final : public TutorialPhase
{
public:
    PhaseCheckQuarter(int cityItemId, int quarterItemId, QuarterState state)
        : m_CityItemId(cityItemId), m_QuarterItemId(quarterItemId), m_State(state)
    {}

private:
    void OnStarted() override;

    int m_CityItemId;
    int m_QuarterItemId;
    QuarterState m_State;
};

/// No air contract is registered, and the player owns the airship that the air tutorial flies.
class PhaseCheckStartAirTutorial final : public TutorialPhase
{
public:
    static constexpr int AIR_ENGINE_ITEM_ID = 746;

private:
    void OnStarted() override;
};

/// The player owns a train engine that is idle, unbroken and in service. The depot, if on top, turns to its trains.
class PhaseCheckStartDepoTutorial final : public TutorialPhase
{
private:
    void OnStarted() override;
};

/// The second mine waits for its first administrator, and the first mine can start a contract with a free train.
class PhaseCheckStartMineEmployeeTutorial final : public TutorialPhase
{
public:
    static constexpr int ADMINISTRATOR_MINE_GROUP_ID = 10;
    static constexpr int CONTRACT_MINE_GROUP_ID = 1;

private:
    void OnStarted() override;
};

/// An idle, unbroken engine without modification waits for the research that the tutorial leads to.
class PhaseResearchTutorialStartCheck final : public TutorialPhase
{
public:
    static constexpr int ENGINE_ITEM_ID = 14;
    static constexpr int RESEARCH_ITEM_ID = 3331;

private:
    void OnStarted() override;
};
