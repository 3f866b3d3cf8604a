/*
 * Runs the two ends of engine modification: buying the next level, and collecting a reward at the
 * highest. An upgrade is checked, paid for, installed and reported, and after that the player may
 * see a window for the first engine of that item to be finished. Both actions begin with their own
 * check, which also rejects a null engine before anything dereferences it. Level and MaxLevel
 * decide both the congratulation and the claim.
 */
#include "game/fleet/workshop/TransportModificationController.h"

#include "game/common/GameError.h"
#include "game/economy/Spend.h"
#include "game/economy/Tools.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/services/statistics/StatisticsManager.h"

namespace
{
bool IsFullyModified(const TransportEngine& engine)
{
    return engine.Modification().Level() >= engine.Modification().MaxLevel();
}

/// Congratulates the player on the first engine of its kind to reach the top.
void ProcessModifiedEngine(TransportEngine& engine)
{
    const auto reachedItEarlier = [&](const Ptr<TransportEngine>& other) {
        // The engine has already reached the top when this matters, so without the first test it
        // would count as its own forerunner and the window would not open. With two engines of one
        // item, the first to finish opens it and the second does not.
        return other != &engine && other->Item() == engine.Item() && IsFullyModified(*other);
    };
    if (IsFullyModified(engine) && std::ranges::none_of(TransportManager::Instance()->Engines(), reachedItEarlier))
        WindowsManager::Instance()->OpenWindow("UIAllModificationWindow", engine, true, false);
}
} // namespace

bool TransportModificationController::CheckUpgradeEngine(Ref<TransportEngine> engine,
                                                         OptionalOut<GameError> error) const
{
    if (!engine)
        return Fail(error, GameErrorCode::InvalidObject);
    if (engine->Occupied())
        return Fail(error, GameErrorCode::EngineIsOccupied);
    if (engine->Broken())
        return Fail(error, GameErrorCode::EngineIsBroken);
    return engine->Modification().CheckUpgrade(error) &&
           Tools::CheckPayWithdraw(engine->Modification().GetUpgradePay(), error);
}

bool TransportModificationController::UpgradeEngine(Ref<TransportEngine> engine, OptionalOut<GameError> error)
{
    if (!CheckUpgradeEngine(engine, error))
        return false;
    EngineModification& modification = engine->Modification();
    // Copied before Install raises the level, because the report below needs what this step cost,
    // not the price of the next.
    const Pay price = modification.GetUpgradePay();
    const int boughtGold = Tools::Spend(price, GameTransactionContextType::TransportInstallUpgrade, engine->ID());
    modification.Install();
    // Read after Install, so the report names the level just reached.
    const int level = modification.Level();
    StatisticsManager::Instance()->ReportInstallModification(modification.GetModificationItemForLevel(level),
                                                             engine->Item(), level, price, boughtGold);
    ProcessModifiedEngine(*engine);
    return true;
}

bool TransportModificationController::CheckClaimMaxUpgradeReward(Ref<TransportEngine> engine,
                                                                 OptionalOut<GameError> error) const
{
    if (!engine)
        return Fail(error, GameErrorCode::InvalidObject);
    // Asked before the level, so an engine without a reward reports that rather than a level still
    // to reach.
    if (!engine->IsMaxUpgradeRewardExists())
        return Fail(error, GameErrorCode::RewardNotFound);
    if (!IsFullyModified(*engine))
        return Fail(error, GameErrorCode::MaxModificationLevelNotReached);
    return !engine->IsMaxUpgradeRewardReceived() || Fail(error, GameErrorCode::RewardAlreadyReceived);
}

auto TransportModificationController::ClaimMaxUpgradeReward(Ref<TransportEngine> engine, OptionalOut<GameError> error)
    -> std::optional<ClaimMaxUpgradeRewardResult>
{
    if (!CheckClaimMaxUpgradeReward(engine, error))
        return std::nullopt;
    const Pay reward = engine->GetMaxUpgradeRewardPay();
    Tools::Deposit(reward, GameTransactionContextType::EngineMaxUpgradeReward, engine->ID(), true);
    engine->SetReceiveMaxUpgradeRewardModificationLevel(engine->Modification().Level());
    return ClaimMaxUpgradeRewardResult{reward};
}
