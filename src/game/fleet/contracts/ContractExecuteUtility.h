#pragma once

#include "base/Event.h"
#include "game/common/OptionalOut.h"
#include "game/common/Pay.h"

class AirContract;
class AirTransportLogic;
class Contract;
class ContractItem;
class MapObjectStorage;
class TransportEngine;
class TransportItem;
class WagonItem;

struct ExecuteAirContractResult
{
    /// The airship under way, whose view the map shows.
    Ref<AirTransportLogic> Transport;
    Ref<AirContract> Contract;
};

/// What starting a contract takes.
namespace ContractExecuteUtility
{
struct SeparatedPay
{
    Pay storagePay;
    Pay inventoryPay;
};

/// The storage gives the items that it holds; the player pays the rest.
[[nodiscard]] SeparatedPay SeparateExecutePay(const Pay& executePay, const MapObjectStorage& storage);

bool CheckExecuteAirContract(Ref<AirContract> contract, Ref<TransportEngine> engine,
                             OptionalOut<GameError> error = nullptr);
/// Takes the price as the contract stands, so apply the airship to the offer beforehand.
std::optional<ExecuteAirContractResult> ExecuteAirContract(Ref<AirContract> contract, Ref<TransportEngine> engine,
                                                           OptionalOut<GameError> error = nullptr);
} // namespace ContractExecuteUtility

struct RentStockInfo
{
    const ::TransportItem* TransportItem = nullptr;
    /// Only for a train.
    const ::WagonItem* WagonItem = nullptr;
};

/// What a player without a free transport can hire for a contract.
namespace RentUtility
{
[[nodiscard]] std::optional<RentStockInfo> FindRentStock(const ContractItem& contractItem);
[[nodiscard]] const TransportItem* FindRentTransportItem(const ContractItem& contractItem);
[[nodiscard]] const WagonItem* FindRentWagonItem(const ContractItem& contractItem);
} // namespace RentUtility
