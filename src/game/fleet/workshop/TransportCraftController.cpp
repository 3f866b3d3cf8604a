/*
 * Dismantles engines and wagons into parts and assembles new ones for a price. Each action first
 * runs its own check, which fills in the error, and changes nothing when that fails. Dismantling
 * takes the unit out of the fleet before the parts are paid out, while assembling spends the price
 * and then deposits the new units. Engines and wagons share the helpers for payment and assembly
 * and differ in their error codes and fleet rules.
 */
#include "game/fleet/workshop/TransportCraftController.h"

#include "base/Format.h"
#include "base/Ranges.h"
#include "game/common/GameError.h"
#include "game/economy/Spend.h"
#include "game/economy/Tools.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/services/statistics/StatisticsManager.h"

namespace
{
// Runs after the unit has left the fleet, so the caller must keep it alive until this returns. The
// parts are rolled once, and the same roll is both deposited and returned. Whether the unit is
// broken still matters at this point, as it affects the chances.
DismantleResult PayOutParts(const TransportUnit& unit)
{
    const Pay parts = unit.CreateRandomDismantlePay();
    Tools::Deposit(parts, GameTransactionContextType::TransportDismantle, unit.ID(), true);
    StatisticsManager::Instance()->ReportDismantle(unit.Item());
    return {unit.Item(), parts};
}

// Used by both the check and the spending, so the two cannot disagree on the sum.
Pay AssemblePrice(const DeviceItem& item, int count)
{
    return Pay::Multiply(item.GetAssemblePay(), static_cast<float>(count));
}

// The null test has to come first, since the later ones read the item. The caller supplies the
// code for an item that cannot be assembled, so that engines and wagons report different errors.
bool CheckAssemble(const DeviceItem* item, int count, GameErrorCode notAssemblable, OptionalOut<GameError> error)
{
    if (!item)
        return Fail(error, GameErrorCode::InvalidItem);
    if (count < 1)
        return Fail(error, GameErrorCode::InvalidArgument);
    if (!item->IsAssemblable())
        return Fail(error, notAssemblable);
    return item->CheckAvailability(error) && item->CheckUnlock(error) &&
           Tools::CheckPayWithdraw(AssemblePrice(*item, count), error);
}

/// The units arrive through the inventory, like bought ones.
AssembleResult Assemble(const DeviceItem& item, int count)
{
    constexpr auto kContext = GameTransactionContextType::TransportAssemble;
    const Pay price = AssemblePrice(item, count);
    // One entry carries the whole count: two of item 40 become {40, 2}.
    const Pay units{.m_Items = {{item.m_itemId, count}}};
    const int boughtGold = Tools::Spend(price, kContext, item.m_itemId);
    Tools::Deposit(units, kContext, item.m_itemId, true);
    StatisticsManager::Instance()->ReportCraft(&item, price, boughtGold);
    return {&item, count, units};
}
} // namespace

std::string AssembleResult::ToString() const
{
    return Format("[CraftResult m_ResultReward={0}]", m_ResultReward.ToString());
}

std::string DismantleResult::ToString() const
{
    return Format("[DismantleResult m_Item={0}, m_ResultReward={1}]", m_DismantledItem->ToString(),
                  m_ResultReward.ToString());
}

bool TransportCraftController::CheckDismantleEngine(Ref<TransportEngine> engine, Error error) const
{
    const auto fleet = TransportManager::Instance();
    // Membership is tested before the engine is read, so one that has already been dismantled is
    // refused here.
    if (!Contains(fleet->Engines(), engine))
        return Fail(error, GameErrorCode::InvalidObject);
    // An engine is occupied by a contract as well as by a transport, which covers an airship that
    // has only a contract.
    if (engine->Occupied())
        return Fail(error, GameErrorCode::EngineIsOccupied);
    // The constraint is true when the player has to keep this engine, so true means refusal.
    return !fleet->CheckLastNonbrokenTrainEngineConstraint(*engine) ||
           Fail(error, GameErrorCode::LastCoalEngineDismantle);
}

std::optional<DismantleResult> TransportCraftController::DismantleEngine(Ref<TransportEngine> engine, Error error)
{
    if (!CheckDismantleEngine(engine, error))
        return std::nullopt;
    // Unregistering ends the fleet's hold on the engine; this pointer keeps it alive for
    // PayOutParts.
    const Ptr<TransportEngine> scrap = engine;
    TransportManager::Instance()->UnregisterEngine(scrap);
    return PayOutParts(*scrap);
}

bool TransportCraftController::CheckDismantleWagon(Ref<TransportWagon> wagon, Error error) const
{
    const auto fleet = TransportManager::Instance();
    if (!Contains(fleet->Wagons(), wagon))
        return Fail(error, GameErrorCode::InvalidObject);
    // For a wagon only a transport counts, as it holds no contract of its own.
    if (wagon->Occupied())
        return Fail(error, GameErrorCode::WagonIsOccupied);
    return !fleet->CheckLastNonbrokenCoalWagonConstraint(*wagon) || Fail(error, GameErrorCode::LastCoalWagonDismantle);
}

std::optional<DismantleResult> TransportCraftController::DismantleWagon(Ref<TransportWagon> wagon, Error error)
{
    if (!CheckDismantleWagon(wagon, error))
        return std::nullopt;
    // Taken before unregistering, because the payout still reads the wagon's item and repair
    // state.
    const Ptr<TransportWagon> scrap = wagon;
    TransportManager::Instance()->UnregisterWagon(scrap);
    return PayOutParts(*scrap);
}

bool TransportCraftController::CheckAssembleEngine(const TransportItem* item, int count, Error error) const
{
    return CheckAssemble(item, count, GameErrorCode::EngineIsNotAssemblable, error);
}

std::optional<AssembleResult> TransportCraftController::AssembleEngine(const TransportItem* item, int count,
                                                                       Error error)
{
    // The item is dereferenced only once the check has passed, and the check refuses null.
    return CheckAssembleEngine(item, count, error) ? std::optional(Assemble(*item, count)) : std::nullopt;
}

bool TransportCraftController::CheckAssembleWagon(const WagonItem* item, int count, Error error) const
{
    return CheckAssemble(item, count, GameErrorCode::WagonIsNotAssemblable, error);
}

std::optional<AssembleResult> TransportCraftController::AssembleWagon(const WagonItem* item, int count, Error error)
{
    return CheckAssembleWagon(item, count, error) ? std::optional(Assemble(*item, count)) : std::nullopt;
}
