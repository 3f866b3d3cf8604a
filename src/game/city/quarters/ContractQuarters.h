#pragma once

#include "game/city/quarters/BaseQuarterLogic.h"

class ContractItem;

/// A quarter whose contracts the player starts, one at a time.
class ContractQuarterLogic : public BaseQuarterLogic
{
public:
    using BaseQuarterLogic::BaseQuarterLogic;

    /// What its level offers, in catalogue order.
    [[nodiscard]] std::vector<const ContractItem*> GetContracts() const;

    bool Destroyable() const override { return IsWorkingOnPlot() && !ActiveContract(); }
    Ref<Contract> ActiveContract() const override { return OwnContract(); }
};

/// A market.
class TradeQuarterLogic final : public ContractQuarterLogic
{
public:
    using ContractQuarterLogic::ContractQuarterLogic;

    int ResourceId() const override;
};

/// Works that make one resource out of others.
class IndustrialQuarterLogic final : public ContractQuarterLogic
{
public:
    using ContractQuarterLogic::ContractQuarterLogic;

    int ResourceId() const override;
};

/// Houses. A passenger contract runs on a route between two cities and occupies houses at both ends.
class ResidentialQuarterLogic final : public ContractQuarterLogic
{
public:
    ResidentialQuarterLogic(CityScreenLogic& city, const QuarterProfile& profile);

    /// That of the active contract; null without one.
    [[nodiscard]] Ref<RouteLogic> Route() const;
    /// The routes to other cities that are not working yet.
    [[nodiscard]] std::vector<Ref<RouteLogic>> FindAvailableRoutes() const;
    void RefreshActiveContract();
    void ResetActiveContract() { m_ActiveContract = nullptr; }

    int ResourceId() const override;
    bool NeedRoad() const override { return LinkedRoutes().empty(); }
    Ref<Contract> ActiveContract() const override { return m_ActiveContract; }
    void OnInstanceStart() override { RefreshActiveContract(); }

private:
    std::string_view RouteTextPrefix() const override { return "residential_"; }
    [[nodiscard]] bool TakesPartIn(const Contract& contract) const;
    void OnContractregister(Ref<Contract> contract);
    void OnContractUregister(Ref<Contract> contract);

    Ref<Contract> m_ActiveContract;
};
