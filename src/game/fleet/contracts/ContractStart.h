#pragma once

#include "game/common/OptionalOut.h"
#include "game/economy/Tools.h"
#include "game/fleet/contracts/ContractExecuteUtility.h"
#include "game/fleet/transport/TransportProfile.h"

#include <optional>

class BaseQuarterLogic;
struct ContractData;
class MapObjectStorage;
class MineLogic;
class RouteLogic;
class TransportLogic;

/// A contract to be set off, on a route with the player's own transport or a hired one as the mine window, the houses'
/// window, the transport window and a restart start it, or without one as a quarter's window does. The window that
/// fills it in keeps it no longer than its tap.
struct ContractStart
{
    Ptr<Contract> contract;
    TransportProfile transport;
    Ref<RouteLogic> route;
    /// Gives what it holds of the price's items; the player pays the rest.
    Ref<MapObjectStorage> storage;
    /// Gives up what the contract hauls.
    Ref<MineLogic> mine;
    /// The transport's first run is from the route's tail to its head.
    bool reverse = false;
    /// Rented for this contract, which then costs nothing more.
    bool hired = false;

    /// The storage's share of the price and the player's, as the contract stands; both empty for a hired transport.
    [[nodiscard]] ContractExecuteUtility::SeparatedPay Shares() const;
    /// Names the start on the screen for missing money.
    [[nodiscard]] Tools::ShopPurpose Purpose() const;
};

/// The starts, each in the order of its own window, which the player has always had. A check refuses with the
/// reason: a busy route InvalidState, a missing engine or a train without wagons InvalidObject, a unit at work
/// EngineIsOccupied or WagonIsOccupied, a broken one EngineIsBroken, and last the player's share an
/// InsufficientFundsError. A start checks again and, refused, takes nothing and answers nothing; otherwise it answers
/// the new transport, null if the route refused it.
namespace ContractStarts
{
/// Neither a transport on it nor a contract or a transport under its id.
bool CheckRouteFree(const Ref<RouteLogic>& route, OptionalOut<GameError> error = nullptr);

/// The mine window's start. The price follows the transport, on which the card may have tried others since: the
/// shares are those of the start's transport, applied to the contract here and again by the start.
[[nodiscard]] ContractExecuteUtility::SeparatedPay MineShares(const ContractStart& start);
bool CheckFromMine(const ContractStart& start, OptionalOut<GameError> error = nullptr);
std::optional<Ref<TransportLogic>> FromMine(const ContractStart& start, OptionalOut<GameError> error = nullptr);

/// The houses' window's start, which also takes up `destinationHouses` at the other end.
bool CheckForPassengers(const ContractStart& start, OptionalOut<GameError> error = nullptr);
std::optional<Ref<TransportLogic>> ForPassengers(const ContractStart& start, Ref<BaseQuarterLogic> destinationHouses,
                                                 OptionalOut<GameError> error = nullptr);

/// The transport window's start, with the engine and wagons chosen there.
bool CheckChosen(const ContractStart& start, OptionalOut<GameError> error = nullptr);
std::optional<Ref<TransportLogic>> Chosen(const ContractStart& start, OptionalOut<GameError> error = nullptr);

/// A quarter's start of a contract that needs no transport. A contract that runs already is refused InvalidState.
bool CheckInQuarter(const ContractStart& start, OptionalOut<GameError> error = nullptr);
bool InQuarter(const ContractStart& start, OptionalOut<GameError> error = nullptr);

/// The contracts overview's restart, with what its binding names: the units that are still in the fleet, the route,
/// and the mine, whose storage pays first.
[[nodiscard]] ContractStart AgainOf(const ContractData& binding);
/// Before the price: a contract with a transport needs its units ready, an exploitable engine (EngineIsNotExploitable)
/// and a free route, and a mine that is not worked out (InvalidState with the mine).
bool CheckAgainReady(const ContractData& binding, OptionalOut<GameError> error = nullptr);
/// Also a contract that runs already is refused InvalidState.
bool CheckAgain(const ContractStart& start, OptionalOut<GameError> error = nullptr);
/// The transport is created only where the route and the engine are there.
std::optional<Ref<TransportLogic>> Again(const ContractStart& start, OptionalOut<GameError> error = nullptr);
} // namespace ContractStarts
