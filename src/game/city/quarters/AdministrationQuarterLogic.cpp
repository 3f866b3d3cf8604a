/*
 * Runs the town hall's tax timer and ties its upgrades to the city's reputation. Tick() counts the
 * period down while the quarter works and then asks for a click; TaxPull() settles that click and
 * starts the next period. A due tax is thus two facts together, the state NeedClick and a timer at
 * or below zero, and Restore() has to bring the two into step.
 */
#include "game/city/quarters/AdministrationQuarterLogic.h"

#include "base/Format.h"
#include "game/city/CityScreenLogic.h"
#include "game/economy/drops/DropManager.h"
#include "game/gui/dialogs/UIInfoWindowContext.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/windows/city/hall/UIReputationInsufficientWindowContext.h"

AdministrationQuarterLogic::AdministrationQuarterLogic(CityScreenLogic& city, const QuarterProfile& profile)
    : BaseQuarterLogic(city, profile)
{
    city.OnUpdateCityReputation.Add(this, [this](Ref<CityScreenLogic> changed) { OnUpdateCityReputation(changed); });
    // A tax that fell due under the clouds is not the player's.
    city.OnBecomeAvailable.Add(this, &AdministrationQuarterLogic::TaxPull);
}

Ptr<Drop> AdministrationQuarterLogic::BuildTaxDrop() const
{
    return Make<GameMoneyDrop>(GetTaxSilverAmount(), GameTransactionContextType::quarter, ItemId());
}

bool AdministrationQuarterLogic::CanTaxPull() const
{
    return State() == QuarterState::NeedClick && m_remainingTaxTime <= 0;
}

void AdministrationQuarterLogic::TaxPull()
{
    if (!CanTaxPull())
        return;
    // Set before Click(), which raises OnStateChanged: its listeners then find the new period
    // already running. CanTaxPull() is false from here on, so a second call changes nothing.
    m_remainingTaxTime = m_TaxTimeConst;
    Click();
    OnTaxStateChange();
}

bool AdministrationQuarterLogic::EmitTax(Vec3 position)
{
    if (!CanTaxPull())
        return false;
    DropManager::Instance()->EmitDrop(position, BuildTaxDrop());
    TaxPull();
    return true;
}

bool AdministrationQuarterLogic::CheckReputationWithoutWindow() const
{
    const CityScreenLogic& city = *GetCityScreenLogic();
    return city.Reputation() >= city.MaxReputationForCurrentLevel();
}

bool AdministrationQuarterLogic::CheckReputation() const
{
    if (CheckReputationWithoutWindow())
        return true;
    const CityScreenLogic& city = *GetCityScreenLogic();
    WindowsManager::Instance()->OpenWindow(
        "UIReputationInsufficientWindow",
        UIReputationInsufficientWindowContext{.m_City = city.GetCityLogic(),
                                              .m_currentAmount = city.Reputation(),
                                              .m_desiredAmount = city.MaxReputationForCurrentLevel()});
    return false;
}

bool AdministrationQuarterLogic::IsCanUpgrade()
{
    // The base is asked only once the reputation suffices. Short of that, at 450 of 500 for
    // example, the call opens a window, so it does not suit polling on each frame.
    if (CheckReputationWithoutWindow())
        return BaseQuarterLogic::IsCanUpgrade();
    const CityScreenLogic& city = *GetCityScreenLogic();
    WindowsManager::Instance()->OpenWindow(
        "UIInfoWindow", UIInfoWindowContext{.m_Message = Format("Reputation is not enough! {0}/{1}", city.Reputation(),
                                                                city.MaxReputationForCurrentLevel())});
    return false;
}

void AdministrationQuarterLogic::FinishUpgrading(bool rapid)
{
    // The base swaps in the next level's item first, so LevelUp() finds the town hall at its new
    // level. Windows are closed in between, so one opened from LevelUp() would not be shut with
    // them.
    BaseQuarterLogic::FinishUpgrading(rapid);
    if (rapid)
        WindowsManager::Instance()->CloseAllWindows();
    GetCityScreenLogic()->LevelUp();
}

void AdministrationQuarterLogic::Tick(float deltaTime)
{
    // At a level whose item yields no silver the timer stands still.
    if (IsWorking() && GetTaxSilverAmount() > 0)
        TickTax(deltaTime);
    BaseQuarterLogic::Tick(deltaTime);
}

void AdministrationQuarterLogic::TickTax(float deltaTime)
{
    if (m_remainingTaxTime > 0)
    {
        // The step may pass zero: with 0.5 left and a deltaTime of 1 the listeners hear -0.5, and
        // the click is asked for on the next tick.
        m_remainingTaxTime -= deltaTime;
        OnUpdateTaxRemainingTime(m_remainingTaxTime);
        return;
    }
    RequireClick();
    OnTaxStateChange();
}

void AdministrationQuarterLogic::Store(Dictionary& data)
{
    BaseQuarterLogic::Store(data);
    data["remainTaxTime"] = m_remainingTaxTime;
}

bool AdministrationQuarterLogic::Restore(const Dictionary& data)
{
    if (!BaseQuarterLogic::Restore(data))
        return false;
    // A record without the key starts a full period.
    m_remainingTaxTime = GetFloat(data, "remainTaxTime", m_TaxTimeConst);
    // The timer stands still while a click is awaited, so a record that has both would never pay again.
    if (m_remainingTaxTime > 0)
        Click();
    return true;
}
