/*
 * Splits the cost of a start between storage and player, starts air contracts, and picks the stock
 * that can be hired for a contract. ExecuteAirContract runs CheckExecuteAirContract first and
 * spends nothing when that fails; after it, payment, airship and start follow in a fixed order.
 * FindRentStock joins the two item searches below it and answers only when the contract's kind of
 * transport is complete.
 */
#include "game/fleet/contracts/ContractExecuteUtility.h"

#include "base/Ranges.h"
#include "game/common/GameError.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Spend.h"
#include "game/economy/Tools.h"
#include "game/fleet/contracts/AirContract.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/services/statistics/StatisticsManager.h"
#include "game/world/MapObjectStorage.h"

auto ContractExecuteUtility::SeparateExecutePay(const Pay& executePay, const MapObjectStorage& storage) -> SeparatedPay
{
    // Money and experience stay in the player's part, since only items can come from the storage.
    SeparatedPay parts{{}, {executePay.m_GameMoney, executePay.m_RealMoney, {}, executePay.m_Experience}};
    for (const auto [itemId, amount] : executePay.m_Items)
    {
        // If 10 are needed and 4 are stored, the storage gives 4 and the player 6. A share of 0
        // gets no entry.
        const int stored = std::min(amount, storage.GetItemsAmount(itemId));
        if (stored > 0)
            parts.storagePay.m_Items.push_back({itemId, stored});
        if (amount > stored)
            parts.inventoryPay.m_Items.push_back({itemId, amount - stored});
    }
    return parts;
}

// The first test that fails decides the error, and each null test stands before the first use of
// its object. The price comes last, so a player is told that he cannot pay only when nothing else
// prevents the start.
bool ContractExecuteUtility::CheckExecuteAirContract(Ref<AirContract> contract, Ref<TransportEngine> engine,
                                                     OptionalOut<GameError> error)
{
    if (!contract)
        return Fail(error, GameErrorCode::InvalidObject);
    if (contract->State() != ContractState::Idle)
        return Fail(error, GameErrorCode::InvalidState);
    if (!engine)
        return Fail(error, GameErrorCode::InvalidObject);
    if (engine->Type() != TransportType::Air)
        return Fail(error, GameErrorCode::InvalidTransportType);
    if (engine->Occupied())
        return Fail(error, GameErrorCode::EngineIsOccupied);
    if (engine->Broken())
        return Fail(error, GameErrorCode::EngineIsBroken);
    if (!engine->Exploitable())
        return Fail(error, GameErrorCode::EngineIsNotExploitable);
    // The contract lists item ids, so the engine is matched by ID(), its item, and not by Id(),
    // the unit itself.
    if (!Contains(contract->ItemData()->m_transportIds, engine->ID()))
        return Fail(error, GameErrorCode::IncompatibleContractTransport);
    return Tools::CheckPayWithdraw(contract->GetStartPrice(), error);
}

std::optional<ExecuteAirContractResult> ContractExecuteUtility::ExecuteAirContract(Ref<AirContract> contract,
                                                                                   Ref<TransportEngine> engine,
                                                                                   OptionalOut<GameError> error)
{
    if (!CheckExecuteAirContract(contract, engine, error))
        return std::nullopt;
    // Read once and before ApplyTransport, which can change the price, so the amount spent is also
    // the amount reported.
    const Pay price = contract->GetStartPrice();
    const int boughtGold = Tools::Spend(price, GameTransactionContextType::contract, contract->ID());
    StatisticsManager::Instance()->ReportContractStart(contract->ID(), price, boughtGold);
    contract->ApplyTransport(engine, {});
    const auto transport = TransportManager::Instance()->CreateAirTransport(engine, contract);
    contract->Execute();
    return ExecuteAirContractResult{transport, contract};
}

std::optional<RentStockInfo> RentUtility::FindRentStock(const ContractItem& contractItem)
{
    const bool isTrain = contractItem.m_transportType == TransportType::Train;
    const RentStockInfo stock{FindRentTransportItem(contractItem), isTrain ? FindRentWagonItem(contractItem) : nullptr};
    // A train needs both an engine and a wagon, so lacking either gives no stock at all. Other
    // kinds leave WagonItem null and still succeed.
    if (!stock.TransportItem || (isTrain && !stock.WagonItem))
        return std::nullopt;
    return stock;
}

const TransportItem* RentUtility::FindRentTransportItem(const ContractItem& contractItem)
{
    return FindFirst(ItemManager::Instance()->GetItems<TransportItem>(contractItem.m_transportIds),
                     [&](const TransportItem* item) {
                         return item->m_Leasehold && item->m_transportType == contractItem.m_transportType;
                     });
}

const WagonItem* RentUtility::FindRentWagonItem(const ContractItem& contractItem)
{
    const auto wagons =
        Filtered(ItemManager::Instance()->GetItems<WagonItem>(contractItem.m_wagonIds), [](const WagonItem* item) {
            return item->m_Leasehold && !item->m_isTender && item->IsAvailable() && item->CheckUnlock();
        });
    // An empty list has no largest element to dereference, hence the test. Among wagons with an
    // equal m_sortIndex the first one wins.
    return wagons.empty() ? nullptr : *std::ranges::max_element(wagons, {}, &WagonItem::m_sortIndex);
}
