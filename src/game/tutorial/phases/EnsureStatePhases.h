#pragma once

#include "game/tutorial/engine/TutorialPhase.h"

// These put the world into the state that the next steps of a script need, without asking the player, and complete
// within their start.

/// Tops the item up to the amount, past any limit.
class PhaseEnsureItemExists final : public TutorialPhase
{
public:
    PhaseEnsureItemExists(int itemId, int targetAmount) : m_ItemId(itemId), m_TargetAmount(targetAmount) {}

private:
    void OnStarted() override;

    int m_ItemId;
    int m_TargetAmount;
};

/// Fills the city's reputation up to its level's maximum.
class PhaseEnsureCityReputationMax final : public TutorialPhase
{
public:
    explicit PhaseEnsureCityReputationMax(int cityItemId) : m_CtyItemId(cityItemId) {}

private:
    void OnStarted() override;

    int m_CtyItemId;
};

/// Frees the train with which the tutorial will start the first contract of the group's active mine, finishing at
/// once what it is running, and puts it in service if the player left it in the depot's reserve.
class PhaseEnsureFreeTransportForMineContract final : public TutorialPhase
{
public:
    explicit PhaseEnsureFreeTransportForMineContract(int mineGroupId) : m_MineGroupId(mineGroupId) {}

    [[nodiscard]] int MineGroupId() const { return m_MineGroupId; }

private:
    void OnStarted() override;

    int m_MineGroupId;
};

/// Gives the player a new engine of the item; nothing when it is no engine.
class PhaseAddEngine final : public TutorialPhase
{
public:
    explicit PhaseAddEngine(int itemId) : m_ItemId(itemId) {}

private:
    void OnStarted() override;

    int m_ItemId;
};

/// Gives the player a new wagon of the item; nothing when it is no wagon.
class PhaseAddWagon final : public TutorialPhase
{
public:
    explicit PhaseAddWagon(int itemId) : m_ItemId(itemId) {}

private:
    void OnStarted() override;

    int m_ItemId;
};

/// Lets the item be bought again at once.
class PhaseResetItemPurchaseCooldown final : public TutorialPhase
{
public:
    explicit PhaseResetItemPurchaseCooldown(int itemId) : m_ItemId(itemId) {}

    [[nodiscard]] int ItemId() const { return m_ItemId; }

private:
    void OnStarted() override;

    int m_ItemId;
};

/// Makes sure that an idle, unbroken engine of the item is in service, whatever the free slots.
class PhaseEngineForceStartExploit final : public TutorialPhase
{
public:
    explicit PhaseEngineForceStartExploit(int transportItemId) : m_TransportItemId(transportItemId) {}

    [[nodiscard]] int TransportItemId() const { return m_TransportItemId; }

private:
    void OnStarted() override;

    int m_TransportItemId;
};

/// When more slots of the item's type are taken than there are, takes one idle engine of the item out of service.
class PhaseEngineForceStopExploit final : public TutorialPhase
{
public:
    explicit PhaseEngineForceStopExploit(int transportItemId) : m_TransportItemId(transportItemId) {}

    [[nodiscard]] int TransportItemId() const { return m_TransportItemId; }

private:
    void OnStarted() override;

    int m_TransportItemId;
};
