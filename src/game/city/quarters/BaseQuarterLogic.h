#pragma once

#include "game/common/CheckResult.h"
#include "game/common/IRapidObject.h"
#include "game/common/IStorable.h"
#include "game/economy/items/CityItems.h"

class CityScreenLogic;
class Contract;
class RouteLogic;
struct QuarterProfile;

enum class QuarterState
{
    WaitForBuilding = 0,
    Building = 1,
    Working = 2,
    Upgrading = 3,
    /// Something waits to be collected.
    NeedClick = 4
};

/// One building of a city at the level that it has reached, or the offer to build it on a plot. Its city owns it.
/// The academy and the control centre are plain quarters; the other types have subclasses.
class BaseQuarterLogic : public Object, public IStorable, public IRapidObject
{
public:
    /// The profile must name a quarter item, and outlive the quarter.
    BaseQuarterLogic(CityScreenLogic& city, const QuarterProfile& profile);

    /// With the previous state and the new one, which may be the same.
    Event<Ref<BaseQuarterLogic>, QuarterState, QuarterState> OnStateChanged;
    Event<Ref<BaseQuarterLogic>> OnFinishBuilding, OnFinishUpgrading;
    Event<> OnUpdateBuildingProgress, OnStartUpgrading, OnUpdateUpgradingProgress;

    /// Unique across the cities of a map, and also the id of its contract.
    [[nodiscard]] int Id() const;
    [[nodiscard]] const QuarterProfile& Profile() const { return m_Profile; }
    [[nodiscard]] Ref<CityScreenLogic> GetCityScreenLogic() const { return m_City; }
    [[nodiscard]] int CityItemId() const;
    /// The item of the plot that it stands on; 0 for none.
    [[nodiscard]] int ZoneBuildingId() const;

    /// Never null. During an upgrade it is still the old level.
    [[nodiscard]] const QuarterItem* Item() const { return m_Item; }
    /// Null at the top level.
    [[nodiscard]] const QuarterItem* ItemNextUpgrade() const;
    [[nodiscard]] int ItemId() const { return m_Item->m_itemId; }
    [[nodiscard]] QuarterType Type() const { return m_Item->m_type; }
    [[nodiscard]] int Level() const { return m_Item->m_itemLevel; }
    [[nodiscard]] int GetMaxLevel() const;
    [[nodiscard]] bool HasUpgrade() const { return ItemNextUpgrade() != nullptr; }
    /// By its item's order: -1, 0 or 1. Null comes first.
    [[nodiscard]] int CompareTo(const BaseQuarterLogic* other) const;

    [[nodiscard]] QuarterState State() const { return m_State; }
    [[nodiscard]] bool IsWorking() const { return m_State == QuarterState::Working; }
    /// An upgrade does not stop it from doing its old level's job.
    [[nodiscard]] bool IsInService() const { return IsWorking() || m_State == QuarterState::Upgrading; }
    /// Whether its first building has been finished.
    [[nodiscard]] bool IsBuilt() const { return IsInService() || m_State == QuarterState::NeedClick; }
    /// Whether it stands in the city, finished or not.
    [[nodiscard]] bool IsPlaced() const { return m_State != QuarterState::WaitForBuilding; }
    [[nodiscard]] bool IsUnderConstruction() const
    {
        return m_State == QuarterState::Building || m_State == QuarterState::Upgrading;
    }
    /// Seconds spent on the construction under way.
    [[nodiscard]] float ElapsedTime() const { return m_ElapsedTime; }

    // What the kinds tell their views and windows.

    /// The resource that it deals in; 0 for none.
    [[nodiscard]] virtual int ResourceId() const { return 0; }
    [[nodiscard]] virtual int ResourceTextureId() const { return ResourceId(); }
    [[nodiscard]] virtual bool NeedRoad() const { return false; }
    [[nodiscard]] virtual bool Destroyable() const { return false; }
    [[nodiscard]] virtual Ref<Contract> ActiveContract() const;
    [[nodiscard]] virtual bool InstantFinishContractEnabled() const { return true; }
    [[nodiscard]] virtual bool ContractTimerDisplayEnabled() const { return true; }

    // Building and upgrading

    [[nodiscard]] Pay UpgradePrice() const;
    [[nodiscard]] Pay RapidBuildingPrice() const { return RapidPriceOf(m_Item); }
    [[nodiscard]] Pay RapidUpgradingPrice() const { return RapidPriceOf(ItemNextUpgrade()); }
    /// The next level's locks and price, but not the state.
    virtual bool IsCanUpgrade();
    [[nodiscard]] bool IsCanSpeedUp() const;
    /// Shows the player what he lacks.
    bool CheckSpeedUp();

    /// Takes no payment: CityBuildController is the way to build.
    void StartBuilding();
    /// Takes the price without checking it or the locks.
    virtual void StartUpgrading();
    /// For nothing.
    void ForcingStartUpgrading();
    /// `rapid`: the player has ended it himself and needs no message.
    virtual void FinishBuilding(bool rapid);
    virtual void FinishUpgrading(bool rapid);
    /// Rapid() that does not go on by itself after a purchase in the mini shop.
    void SpeedUpBuilding();
    /// Back to the unbuilt first level. CityScreenLogic::DestroyQuarter() also frees the plot.
    virtual void Destroy();
    void Click();
    void RequireClick();

    // Routes

    [[nodiscard]] const std::vector<Ref<RouteLogic>>& LinkedRoutes() const { return m_LinkedRoutes; }
    [[nodiscard]] CheckResult CanLinkRoute(RouteLogic& route);
    void LinkRoute(RouteLogic& route);
    [[nodiscard]] std::string CannotLinkRouteMessage() const;
    [[nodiscard]] std::string BuildQuarterLabel() const;
    [[nodiscard]] std::string RapidBuildQuarterLabel() const;

    virtual void OnInstanceStart() {}
    virtual void Tick(float deltaTime);
    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

    float Timer() const override { return m_RemainTime; }
    Pay RapidPrice() const override { return RapidPriceOf(ItemUnderConstruction()); }
    bool Rapid() override;
    std::string TitleLabel() const override;
    std::string TimerLabel() const override;
    std::string PriceLabel() const override;
    int ID() const override { return Id(); }

protected:
    /// What every kind that can be pulled down requires.
    [[nodiscard]] bool IsWorkingOnPlot() const { return IsWorking() && ZoneBuildingId() != 0; }
    /// The contract that is registered under its id.
    [[nodiscard]] Ref<Contract> OwnContract() const;

private:
    /// Starts the keys of its texts about routes.
    [[nodiscard]] virtual std::string_view RouteTextPrefix() const { return {}; }

    void SetState(QuarterState state);
    void SetTimer(float seconds);
    /// The level that is being built or upgraded to; null in the other states.
    [[nodiscard]] const QuarterItem* ItemUnderConstruction() const;
    [[nodiscard]] Pay RapidPriceOf(const QuarterItem* item) const;
    void FinishConstruction(bool rapid);
    [[nodiscard]] std::string LabelByState(std::string_view buildingKey, std::string_view upgradingKey) const;
    void RestoreLinkedRoutes(const List& routeIds);

    const QuarterProfile& m_Profile;
    Ref<CityScreenLogic> m_City;
    const QuarterItem* m_Item;
    QuarterState m_State;
    float m_ElapsedTime = 0;
    float m_RemainTime = 0;
    std::vector<Ref<RouteLogic>> m_LinkedRoutes;
};
