#pragma once

#include "game/common/Pay.h"
#include "game/tutorial/engine/TutorialPhase.h"

/// Gives the player, as a tutorial gift, what he lacks of the price of the step that follows, so that he can always
/// pay it himself. Always succeeds; a target that cannot be found costs nothing.
class PhaseEnsurePrice : public TutorialPhase
{
protected:
    PhaseEnsurePrice() = default;

    /// The whole price; empty when the target is not there.
    [[nodiscard]] virtual Pay GetPrice() const = 0;

private:
    void OnStarted() override;
};

class PhaseEnsureInstallModification final : public PhaseEnsurePrice
{
public:
    explicit PhaseEnsureInstallModification(int modificationItemId) : m_ModificationItemId(modificationItemId) {}

private:
    Pay GetPrice() const override;

    int m_ModificationItemId;
};

class PhaseEnsureResearch final : public PhaseEnsurePrice
{
public:
    explicit PhaseEnsureResearch(int researchItemId) : m_ResearchItemId(researchItemId) {}

private:
    Pay GetPrice() const override;

    int m_ResearchItemId;
};

/// Assembling an engine or a wagon, or starting a recipe.
class PhaseEnsureCraftPrice final : public PhaseEnsurePrice
{
public:
    explicit PhaseEnsureCraftPrice(int itemId) : m_ItemId(itemId) {}

private:
    Pay GetPrice() const override;

    int m_ItemId;
};

class PhaseEnsureEngineStartUpgradePrice final : public PhaseEnsurePrice
{
public:
    explicit PhaseEnsureEngineStartUpgradePrice(int transportItemId) : m_TransportItemId(transportItemId) {}

private:
    Pay GetPrice() const override;

    int m_TransportItemId;
};

class PhaseEnsureContractStartPrice final : public PhaseEnsurePrice
{
public:
    explicit PhaseEnsureContractStartPrice(int contractItemId) : m_ContractItemId(contractItemId) {}

private:
    Pay GetPrice() const override;

    int m_ContractItemId;
};

/// The first idle air contract of the city, which may be offered just for this.
class PhaseEnsureAirContractStartPrice final : public PhaseEnsurePrice
{
public:
    /// Offers asked for when the quarter item does not say.
    static constexpr int DEFAULT_CONTRACTS_AMOUNT = 3;

    PhaseEnsureAirContractStartPrice(int cityItemId, int quarterItemId)
        : m_CityItemId(cityItemId), m_QuarterItemId(quarterItemId)
    {}

private:
    Pay GetPrice() const override;

    int m_CityItemId;
    int m_QuarterItemId;
};

/// A contract of level 1 at the group's active mine, on its first route with the transport of the largest capacity.
class PhaseEnsureMineContractStartPrice final : public PhaseEnsurePrice
{
public:
    explicit PhaseEnsureMineContractStartPrice(int mineGroupId) : m_MineGroupId(mineGroupId) {}

private:
    Pay GetPrice() const override;

    int m_MineGroupId;
};

/// Finishing early the first contract on a route of the group's active mine.
class PhaseEnsureMineContractAcceleratePrice final : public PhaseEnsurePrice
{
public:
    explicit PhaseEnsureMineContractAcceleratePrice(int mineGroupId) : m_MineGroupId(mineGroupId) {}

private:
    Pay GetPrice() const override;

    int m_MineGroupId;
};

class PhaseEnsureMineUpgradeStartPrice final : public PhaseEnsurePrice
{
public:
    explicit PhaseEnsureMineUpgradeStartPrice(int mineGroupId) : m_MineGroupId(mineGroupId) {}

private:
    Pay GetPrice() const override;

    int m_MineGroupId;
};

class PhaseEnsureMineUpgradeRapidPrice final : public PhaseEnsurePrice
{
public:
    explicit PhaseEnsureMineUpgradeRapidPrice(int mineGroupId) : m_MineGroupId(mineGroupId) {}

private:
    Pay GetPrice() const override;

    int m_MineGroupId;
};

class PhaseEnsureQuarterBuildStartPrice final : public PhaseEnsurePrice
{
public:
    explicit PhaseEnsureQuarterBuildStartPrice(int quarterItemId) : m_QuarterItemId(quarterItemId) {}

private:
    Pay GetPrice() const override;

    int m_QuarterItemId;
};

class PhaseEnsureQuarterBuildRapidPrice final : public PhaseEnsurePrice
{
public:
    explicit PhaseEnsureQuarterBuildRapidPrice(int quarterItemId) : m_QuarterItemId(quarterItemId) {}

private:
    Pay GetPrice() const override;

    int m_QuarterItemId;
};

/// Of the city's working quarter of that item.
class PhaseEnsureQuarterUpgradeStartPrice final : public PhaseEnsurePrice
{
public:
    PhaseEnsureQuarterUpgradeStartPrice(int cityItemId, int quarterItemId)
        : m_CityItemId(cityItemId), m_QuarterItemId(quarterItemId)
    {}

private:
    Pay GetPrice() const override;

    int m_CityItemId;
    int m_QuarterItemId;
};

/// Of the city's quarter of that item that is being upgraded.
class PhaseEnsureQuarterUpgradeRapidPrice final : public PhaseEnsurePrice
{
public:
    PhaseEnsureQuarterUpgradeRapidPrice(int cityItemId, int quarterItemId)
        : m_CityItemId(cityItemId), m_QuarterItemId(quarterItemId)
    {}

private:
    Pay GetPrice() const override;

    int m_CityItemId;
    int m_QuarterItemId;
};

/// The first contract of that level that the city's working works of that item offer.
class PhaseEnsureQuarterContractStartPrice final : public PhaseEnsurePrice
{
public:
    PhaseEnsureQuarterContractStartPrice(int cityItemId, int quarterItemId, int contractLevel)
        : m_CityItemId(cityItemId), m_QuarterItemId(quarterItemId), m_ContractLevel(contractLevel)
    {}

private:
    Pay GetPrice() const override;

    int m_CityItemId;
    int m_QuarterItemId;
    int m_ContractLevel;
};

/// Finishing early the contract of the city's working works of that item.
class PhaseEnsureQuarterContractAcceleratePrice final : public PhaseEnsurePrice
{
public:
    PhaseEnsureQuarterContractAcceleratePrice(int cityItemId, int quarterItemId)
        : m_CityItemId(cityItemId), m_QuarterItemId(quarterItemId)
    {}

private:
    Pay GetPrice() const override;

    int m_CityItemId;
    int m_QuarterItemId;
};
