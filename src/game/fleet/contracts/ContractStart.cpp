/*
 * Sets contracts off in five ways, each a check followed by the steps of payment, registration and
 * execution, with a transport where the contract uses one. Every start runs its own check before
 * it takes anything, and the shares of the price are split once, before the payment changes what
 * the storage holds. The order of the later steps differs between the starts, as the line above
 * each group tells. The helpers at the top hold the common checks and steps, and a restart first
 * rebuilds its ContractStart from a saved binding through AgainOf.
 */
#include "game/fleet/contracts/ContractStart.h"

#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/common/GameError.h"
#include "game/economy/Spend.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/services/statistics/StatisticsManager.h"
#include "game/world/MapObjectStorage.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"

using Started = std::optional<Ref<TransportLogic>>;

namespace
{
// The checks that the starts share

bool CheckUnitReady(const Ref<TransportUnit>& unit, GameErrorCode occupied, OptionalOut<GameError> error)
{
    // The null test guards the calls below. A unit that is both at work and broken is reported as
    // occupied, since that is asked first.
    if (!unit)
        return Fail(error, GameErrorCode::InvalidObject);
    if (unit->Occupied())
        return Fail(error, occupied, unit);
    // A broken wagon gives EngineIsBroken too; the unit passed along tells which one it is.
    return !unit->Broken() || Fail(error, GameErrorCode::EngineIsBroken, unit);
}

/// A contract whose transport is refused would never end, and would block its route for good.
bool CheckTransportReady(const TransportProfile& transport, OptionalOut<GameError> error)
{
    if (!CheckUnitReady(transport.m_engine, GameErrorCode::EngineIsOccupied, error))
        return false;
    // Stops at the first refused wagon, so the error describes that one. An empty list passes,
    // which is why CheckChosen asks about trains separately.
    return std::ranges::all_of(transport.m_wagons, [&](const Ref<TransportWagon>& wagon) {
        return CheckUnitReady(wagon, GameErrorCode::WagonIsOccupied, error);
    });
}

bool CheckPlayerShare(const ContractStart& start, OptionalOut<GameError> error)
{
    // The storage's share needs no test, because the split gives it only what it holds. Of a price
    // of 10 planks with 4 in storage, the player is tested for 6.
    return Tools::CheckPayWithdraw(start.Shares().inventoryPay, error);
}

bool CheckNotRunning(const ContractStart& start, OptionalOut<GameError> error)
{
    return !ContractManager::Instance()->GetContract(start.contract->Id()) ||
           Fail(error, GameErrorCode::InvalidState, start.contract);
}

// The steps that the starts share

/// The storage's share first, then the player's; answers how much of the gold was bought gold.
int TakePrice(const ContractStart& start, const ContractExecuteUtility::SeparatedPay& shares)
{
    // The shares are handed in, not worked out here, because they must be split before this
    // withdrawal. With 4 of 10 planks in storage, a split made afterwards would charge the player
    // all 10.
    if (start.storage)
        start.storage->Withdraw(shares.storagePay);
    return Tools::Spend(shares.inventoryPay, GameTransactionContextType::contract, start.contract->ID());
}

void ReportStart(const ContractStart& start, const Pay& paid, int boughtGold)
{
    // The starts pass TakePrice as an argument, which C++ evaluates before this body runs, so the
    // payment is made before it is reported. The pay reported is the player's share without the
    // storage's.
    StatisticsManager::Instance()->ReportContractStart(start.contract->ID(), paid, boughtGold);
}

Ref<TransportLogic> CreateTransport(const ContractStart& start, int id)
{
    // The id is given apart from the route because the starts differ: Chosen passes the contract's
    // id, the others the route's.
    return TransportManager::Instance()->CreateTransport(id, start.transport.m_engine, start.transport.m_wagons,
                                                         start.route, start.contract, start.reverse);
}

void RegisterAndExecute(const ContractStart& start)
{
    // Registration comes first, as the manager passes on the events of registered contracts and
    // would otherwise miss those that Execute raises.
    ContractManager::Instance()->RegisterContract(start.contract);
    start.contract->Execute();
}

/// What the mine window's start and a restart take out of the mine. A silver mine's resource is the silver itself.
int HauledBy(const Contract& contract)
{
    const Pay reward = contract.GetFixedReward();
    // A first item of 40 with 300 silver hauls 40; no items with 300 silver hauls 300. An item
    // entry counts even when its amount is 0, unlike in Chosen.
    return reward.m_Items.empty() ? reward.m_GameMoney : reward.m_Items.front().m_Amount;
}
} // namespace

bool ContractStarts::CheckRouteFree(const Ref<RouteLogic>& route, OptionalOut<GameError> error)
{
    // The null test stands first because the rest asks the route for its state and id.
    const bool free = route && !route->Occupied() && !ContractManager::Instance()->GetContract(route->Id()) &&
                      !TransportManager::Instance()->GetTransport(route->Id());
    return free || Fail(error, GameErrorCode::InvalidState, route);
}

auto ContractStart::Shares() const -> ContractExecuteUtility::SeparatedPay
{
    // An empty pay on both sides lets the shared check and payment steps work for a hired
    // transport as well.
    if (hired)
        return {};
    // Read anew on each call, so the answer follows the transport last applied to the contract.
    const Pay price = contract->GetStartPrice();
    return storage ? ContractExecuteUtility::SeparateExecutePay(price, *storage)
                   : ContractExecuteUtility::SeparatedPay{{}, price};
}

Tools::ShopPurpose ContractStart::Purpose() const
{
    return {"shop_purpose_create_contract", contract->ItemData()->m_itemNameKey};
}

// The mine window: pay, create the transport, register, execute, then take the load out of the mine.

auto ContractStarts::MineShares(const ContractStart& start) -> ContractExecuteUtility::SeparatedPay
{
    // Must come before Shares, as the start price depends on the transport. The contract keeps
    // this transport even if the start is refused afterwards.
    start.contract->ApplyTransport(&start.transport);
    return start.Shares();
}

bool ContractStarts::CheckFromMine(const ContractStart& start, OptionalOut<GameError> error)
{
    // Tests the price as the contract stands, so a caller has to run MineShares for this transport
    // first; FromMine does it itself.
    return CheckRouteFree(start.route, error) && CheckTransportReady(start.transport, error) &&
           CheckPlayerShare(start, error);
}

Started ContractStarts::FromMine(const ContractStart& start, OptionalOut<GameError> error)
{
    const auto shares = MineShares(start);
    if (!CheckFromMine(start, error))
        return std::nullopt;
    // A hired start pays nothing and is reported further down, once it is executed.
    if (!start.hired)
        ReportStart(start, shares.inventoryPay, TakePrice(start, shares));
    const Ref<TransportLogic> transport = CreateTransport(start, start.route->Id());
    start.contract->ApplyTransport(&start.transport);
    // Has to precede the registration: CheckRouteFree looks for a running contract under the
    // route's id, and the reward code finds the storage at the route's head the same way.
    start.contract->SetId(start.route->Id());
    RegisterAndExecute(start);
    if (start.hired)
        ReportStart(start, Pay::Empty(), 0);
    // This start needs its mine to be set, whereas Chosen and Again also work without one.
    start.mine->ConsumeResource(HauledBy(*start.contract));
    return transport;
}

// The houses' window: pay the whole price, create the transport, take up the houses at both ends, register, execute.

bool ContractStarts::CheckForPassengers(const ContractStart& start, OptionalOut<GameError> error)
{
    // Asks for a working route on top of the common test, which looks only at whether the route is
    // taken.
    if (!start.route || start.route->State() != RouteState::Working)
        return Fail(error, GameErrorCode::InvalidState, start.route);
    return CheckRouteFree(start.route, error) && CheckTransportReady(start.transport, error) &&
           CheckPlayerShare(start, error);
}

Started ContractStarts::ForPassengers(const ContractStart& start, Ref<BaseQuarterLogic> destinationHouses,
                                      OptionalOut<GameError> error)
{
    if (!CheckForPassengers(start, error))
        return std::nullopt;
    // Split after the check, unlike in FromMine, because no transport has to be applied before the
    // price is known.
    const auto shares = start.Shares();
    if (!start.hired)
        ReportStart(start, shares.inventoryPay, TakePrice(start, shares));
    const Ref<TransportLogic> transport = CreateTransport(start, start.route->Id());
    start.contract->ApplyTransport(&start.transport);
    // An id of -1 stands for none yet; a contract that has one keeps it.
    if (start.contract->Id() == -1)
        start.contract->SetId(start.route->Id());
    // Written before the execution, so that the contract runs with both ends known.
    if (destinationHouses)
        start.contract->GetContractData().m_SecondCityQuarterId = destinationHouses->Id();
    RegisterAndExecute(start);
    if (start.hired)
        ReportStart(start, Pay::Empty(), 0);
    return transport;
}

// The transport window: pay, register, execute, and only then create the transport and empty the mine.

bool ContractStarts::CheckChosen(const ContractStart& start, OptionalOut<GameError> error)
{
    if (!CheckTransportReady(start.transport, error))
        return false;
    // The units are checked above, so the engine is not null here. Only trains need wagons; other
    // types pass with an empty list.
    if (start.transport.m_engine->Type() == TransportType::Train && start.transport.m_wagons.empty())
        return Fail(error, GameErrorCode::InvalidObject);
    return CheckRouteFree(start.route, error) && CheckPlayerShare(start, error);
}

Started ContractStarts::Chosen(const ContractStart& start, OptionalOut<GameError> error)
{
    if (!CheckChosen(start, error))
        return std::nullopt;
    const auto shares = start.Shares();
    // There is no branch for a hired transport here; its shares would be empty and be reported as
    // such.
    ReportStart(start, shares.inventoryPay, TakePrice(start, shares));
    RegisterAndExecute(start);
    // The contract is already registered under its id at this point, so CheckRouteFree could not
    // be asked again between the two steps.
    const Ref<TransportLogic> transport = CreateTransport(start, start.contract->Id());
    if (start.mine)
    {
        // A silver mine's resource is the silver itself, and so is a load that names no amount.
        const Pay reward = start.contract->GetFixedReward();
        const int amount = reward.m_Items.empty() ? 0 : reward.m_Items.front().m_Amount;
        // An item amount of 40 takes 40 out of the mine. With no items, or a first amount of 0,
        // and 300 silver, it takes 300.
        start.mine->ConsumeResource(amount >= 1 ? amount : reward.m_GameMoney);
    }
    return transport;
}

// A quarter: pay, register, execute.

bool ContractStarts::CheckInQuarter(const ContractStart& start, OptionalOut<GameError> error)
{
    // Route and transport are not looked at, since neither is used by this start.
    return CheckNotRunning(start, error) && CheckPlayerShare(start, error);
}

bool ContractStarts::InQuarter(const ContractStart& start, OptionalOut<GameError> error)
{
    if (!CheckInQuarter(start, error))
        return false;
    const auto shares = start.Shares();
    // Answers a plain bool at the end, as there is no transport to hand back.
    ReportStart(start, shares.inventoryPay, TakePrice(start, shares));
    RegisterAndExecute(start);
    return true;
}

// A restart: pay, create the transport, take the load out of the mine, register, execute.

namespace
{
/// Without the units that have left the fleet.
TransportProfile TransportOf(const ContractData& binding)
{
    TransportProfile profile{TransportManager::Instance()->GetEngine(binding.m_EngineId)};
    // If the binding names wagons 4, 5 and 6 and wagon 5 is gone, the profile holds 4 and 6, and
    // the checks that follow see only those two.
    for (const int wagonId : binding.m_WagonsIds)
        if (const Ref<TransportWagon> wagon = TransportManager::Instance()->GetWagon(wagonId))
            profile.m_wagons.push_back(wagon);
    return profile;
}

Ref<RouteLogic> RouteOf(const ContractData& binding)
{
    // Ids of 0 and below mean that the contract has no route, and the manager is not asked.
    return binding.m_RouteId > 0 ? RouteManager::Instance()->GetRoute(binding.m_RouteId) : nullptr;
}

Ref<MineLogic> MineOf(const ContractData& binding)
{
    return binding.m_MineId > 0 ? MineManager::Instance()->GetMine(binding.m_MineId) : nullptr;
}

bool CheckUnitsAgain(const ContractData& binding, OptionalOut<GameError> error)
{
    // A binding without an engine belongs to a contract that needs no transport, so its units and
    // route are not tested.
    if (binding.m_EngineId < 1)
        return true;
    const TransportProfile transport = TransportOf(binding);
    // Validity is settled first because the engine is dereferenced next.
    if (!transport.IsValid())
        return Fail(error, GameErrorCode::InvalidObject);
    if (!transport.m_engine->Exploitable())
        return Fail(error, GameErrorCode::EngineIsNotExploitable, transport.m_engine);
    if (!CheckTransportReady(transport, error))
        return false;
    const Ref<RouteLogic> route = RouteOf(binding);
    // A binding without a route passes here; Again then creates no transport.
    return !(route && route->Occupied()) || Fail(error, GameErrorCode::InvalidState, route);
}
} // namespace

ContractStart ContractStarts::AgainOf(const ContractData& binding)
{
    const Ref<MineLogic> mine = MineOf(binding);
    // The contract is a new one made from the binding, and its price is read from it when Shares
    // is called. Nothing is paid or registered yet.
    return {.contract = Make<Contract>(binding),
            .transport = TransportOf(binding),
            .route = RouteOf(binding),
            .storage = mine ? &mine->Storage() : nullptr,
            .mine = mine};
}

bool ContractStarts::CheckAgainReady(const ContractData& binding, OptionalOut<GameError> error)
{
    if (!CheckUnitsAgain(binding, error))
        return false;
    const Ref<MineLogic> mine = MineOf(binding);
    // A mine with a capacity of 500 and nothing remaining is refused. One with a capacity of 0 or
    // less passes whatever remains.
    return !mine || mine->RemainingResource() > 0 || mine->ResourceCapacity() <= 0 ||
           Fail(error, GameErrorCode::InvalidState, mine);
}

bool ContractStarts::CheckAgain(const ContractStart& start, OptionalOut<GameError> error)
{
    // Asked first, so that a contract still under way is reported as such and not as an engine or
    // wagon at work.
    return CheckNotRunning(start, error) && CheckAgainReady(start.contract->GetContractData(), error) &&
           CheckPlayerShare(start, error);
}

Started ContractStarts::Again(const ContractStart& start, OptionalOut<GameError> error)
{
    if (!CheckAgain(start, error))
        return std::nullopt;
    // Split before TakePrice empties the mine's storage, which pays first here.
    const auto shares = start.Shares();
    ReportStart(start, shares.inventoryPay, TakePrice(start, shares));
    // Null is a regular answer for a contract without a transport; a refused restart answers
    // nullopt instead, so callers must tell the two apart.
    const Ref<TransportLogic> transport =
        start.route && start.transport.m_engine ? CreateTransport(start, start.route->Id()) : nullptr;
    if (start.mine)
        start.mine->ConsumeResource(HauledBy(*start.contract));
    RegisterAndExecute(start);
    return transport;
}
