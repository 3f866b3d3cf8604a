/*
 * Spends parts from the stock to take damage off engines and wagons, and runs the automatic
 * repairer of engines. Manual and automatic repairs meet in Heal, which repeats CheckHeal,
 * withdraws the pay, lowers the damage and then raises HealEvent. The automatic path first adds
 * its own conditions: a repairer installed, an engine it can work on, and enough wear. The free
 * mode flag touches only the installing of a repairer, in the check and in the purchase alike.
 */
#include "game/fleet/workshop/TransportHealController.h"

#include "base/Maths.h"
#include "game/common/GameError.h"
#include "game/content/GlobalParameters.h"
#include "game/economy/Tools.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"

namespace
{
// Serves installing and running alike. Broken is tested first, so an engine that is also not
// damageable reports EngineIsBroken.
bool CheckRepairerCanWork(const TransportEngine& engine, OptionalOut<GameError> error)
{
    if (engine.Broken())
        return Fail(error, GameErrorCode::EngineIsBroken);
    return engine.Damageable() || Fail(error, GameErrorCode::EngineNotDamageable);
}

bool IsWornEnoughForRepairer(const TransportEngine& engine)
{
    // The setting is the durability to keep, so the threshold is its complement: at 0.8 an engine
    // needs wear of about 0.2, and with a maximum damage of 100, 30 passes while 10 does not.
    // Clamping holds a setting outside 0 to 1 at the nearer end.
    const float durability =
        GlobalParameters::Current().GetFloat(GlobalParameters::Type::TransportAutohealPercentage, 0.8f);
    // Divided as floats, since whole numbers would turn 30 / 100 into 0.
    const float wear = static_cast<float>(engine.CurrentDamage()) / static_cast<float>(engine.MaxDamage());
    return Clamp01(wear) >= 1 - Clamp01(durability);
}
} // namespace

bool TransportHealController::CheckHeal(Ref<TransportUnit> unit, const Pay& healPay, OptionalOut<GameError> error) const
{
    if (!unit)
        return Fail(error, GameErrorCode::InvalidObject);
    if (unit->Broken())
        return Fail(error, GameErrorCode::EngineIsBroken);
    if (unit->CurrentDamage() < 1)
        return Fail(error, GameErrorCode::TransportIsNotDamaged);
    // Pay worth less than one point is refused, or parts would be withdrawn for no repair.
    if (TransportDamageUtility::CalculateHealPoints(healPay) < 1)
        return Fail(error, GameErrorCode::InvalidArgument);
    return Tools::CheckPayWithdraw(healPay, error);
}

bool TransportHealController::Heal(Ref<TransportUnit> unit, const Pay& healPay, OptionalOut<GameError> error)
{
    if (!CheckHeal(unit, healPay, error))
        return false;
    // Counted first: the window that owns the pay may change it as the stock falls.
    const int points = TransportDamageUtility::CalculateHealPoints(healPay);
    Tools::Withdraw(Pay(healPay), GameTransactionContextType::TransportHeal, unit->ID());
    unit->Heal(points);
    // Raised last, so listeners find the stock and the damage already changed.
    HealEvent(this, unit);
    return true;
}

bool TransportHealController::CheckHealEngine(Ref<TransportEngine> engine, const Pay& healPay,
                                              OptionalOut<GameError> error) const
{
    return CheckHeal(engine, healPay, error);
}

bool TransportHealController::HealEngine(Ref<TransportEngine> engine, const Pay& healPay, OptionalOut<GameError> error)
{
    return Heal(engine, healPay, error);
}

bool TransportHealController::CheckHealWagon(Ref<TransportWagon> wagon, const Pay& healPay,
                                             OptionalOut<GameError> error) const
{
    return CheckHeal(wagon, healPay, error);
}

bool TransportHealController::HealWagon(Ref<TransportWagon> wagon, const Pay& healPay, OptionalOut<GameError> error)
{
    return Heal(wagon, healPay, error);
}

bool TransportHealController::CheckInstallEngineAutoheal(Ref<TransportEngine> engine,
                                                         OptionalOut<GameError> error) const
{
    if (!engine)
        return Fail(error, GameErrorCode::InvalidObject);
    if (engine->AutohealInstalled())
        return Fail(error, GameErrorCode::EngineAutohealInstalled);
    // Free mode skips the price check here, and InstallEngineAutoheal skips the withdrawal on the
    // same flag; the two have to stay in step.
    return CheckRepairerCanWork(*engine, error) &&
           (m_InstallHealerFreeModeEnabled || Tools::CheckPayWithdraw(engine->GetEnableAutohealPrice(), error));
}

bool TransportHealController::InstallEngineAutoheal(Ref<TransportEngine> engine, OptionalOut<GameError> error)
{
    if (!CheckInstallEngineAutoheal(engine, error))
        return false;
    if (!m_InstallHealerFreeModeEnabled)
        Tools::Withdraw(engine->GetEnableAutohealPrice(), GameTransactionContextType::AutohealPurchase, engine->ID());
    engine->SetAutohealInstalled(true);
    engine->SetAutohealEnabled(true);
    return true;
}

bool TransportHealController::CheckAutohealEngine(Ref<TransportEngine> engine, OptionalOut<GameError> error) const
{
    // The first check rejects null, so it must stand before the dereference in the second.
    if (!CheckSetAutohealEnabled(engine, error) || !CheckRepairerCanWork(*engine, error))
        return false;
    if (!IsWornEnoughForRepairer(*engine))
        return Fail(error, GameErrorCode::EngineLowDamage);
    return !TransportDamageUtility::CalculateAutohealPay(*engine).IsEmpty() ||
           Fail(error, GameErrorCode::EngineAutohealPayNotCalculated);
}

bool TransportHealController::AutohealEngine(Ref<TransportEngine> engine, OptionalOut<GameError> error)
{
    // HealEngine checks again, this time including whether the stock covers the pay, so this can
    // fail after CheckAutohealEngine has passed.
    return CheckAutohealEngine(engine, error) &&
           HealEngine(engine, TransportDamageUtility::CalculateAutohealPay(*engine), error);
}

bool TransportHealController::CheckSetAutohealEnabled(Ref<TransportEngine> engine, OptionalOut<GameError> error) const
{
    if (!engine)
        return Fail(error, GameErrorCode::InvalidObject);
    return engine->AutohealInstalled() || Fail(error, GameErrorCode::EngineAutohealNotInstalled);
}

bool TransportHealController::SetAutohealEnabled(Ref<TransportEngine> engine, bool value, OptionalOut<GameError> error)
{
    if (!CheckSetAutohealEnabled(engine, error))
        return false;
    engine->SetAutohealEnabled(value);
    return true;
}
