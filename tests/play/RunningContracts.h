/*
 * Readies mines and quarters of the loaded level and starts contracts on them. StartHaul and the
 * StartOrder overloads only assemble a ContractData; Start covers its price, launches it and
 * fetches the running contract. All of it works on the game's singletons, so a level must be
 * loaded first, and changes to stock, money and buildings remain after a call.
 */
#pragma once

// Puts the shipped game into the states that the windows about running contracts need.

#include "base/Ranges.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/items/MapItems.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/windows/contracts/overview/ContractRestart.h"
#include "game/world/buildings/MapQuarterLogic.h"
#include "game/world/buildings/MapQuartersManager.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "game/world/routes/RouteLogic.h"
#include "support/LayoutTest.h"

namespace RunningContracts
{
inline constexpr int kCoal = 99, kWood = 702, kStone = 75;
inline constexpr int kColliery = 7051, kLumberCamp = 7011;
inline constexpr int kSmithy = 13111, kKilns = 13121, kHangar = 3162;

inline CityScreenLogic& FirstCity()
{
    // A restart makes the level anew, so fetch the city again afterwards instead of keeping the
    // reference.
    return *CityScreenManager::Instance()->Cities().front();
}

/// The first of its type in the first city, built if need be.
inline BaseQuarterLogic& WorkingQuarter(QuarterType type)
{
    BaseQuarterLogic& quarter = *FirstCity().GetQuarters({type}).front();
    if (!quarter.IsPlaced())
    {
        quarter.StartBuilding();
        quarter.FinishBuilding(true);
    }
    return quarter;
}

inline MapQuarterLogic& WorkingMapQuarter(int itemId)
{
    MapQuarterLogic& quarter = *FindBy(MapQuartersManager::Instance()->Quarters(), &MapQuarterLogic::ID, itemId);
    quarter.StartWorking();
    return quarter;
}

/// At no cost to the player.
inline Ptr<Contract> Start(const ContractData& binding)
{
    // A throwaway contract serves only to name the price. SetMoney sets a total, hence the sum:
    // 1000 silver and a price of 50 make 1050 before the start. The contract returned is the
    // manager's own, found by id.
    const Pay price = Make<Contract>(binding)->GetStartPrice();
    PlayTest::SetMoney(PlayTest::Silver() + price.m_GameMoney, PlayTest::Gold());
    PlayTest::Give(price.m_Items);
    ContractRestart::RestartContract(binding);
    return ContractManager::Instance()->GetContract(binding.m_Id);
}

/// `index` is the place among the owner's contracts.
inline Ptr<Contract> StartHaul(int mineId, int index = 0)
{
    // Takes the mine's first incoming route, and the first engine and wagon that fit the contract.
    // An index past the mine's contracts makes at() throw.
    const Ref<MineLogic> mine = MineManager::Instance()->GetMine(mineId);
    const Ref<RouteLogic> route = mine->IncomingRoutes().front();
    const ContractItem& item = *FindItem<ContractItem>(mine->ItemData()->m_contractIds.at(index));
    const TransportProfile train = TransportManager::Instance()->GetTransportProfiles(item).at(0);
    return Start({route->Id(), route, item, FirstCity().CityItemId(), train.m_engine, {train.m_wagons.at(0)}, mine});
}

inline Ptr<Contract> StartOrder(const BaseQuarterLogic& quarter, int index = 0)
{
    return Start({quarter, *FindItem<ContractItem>(quarter.Item()->m_contracts.at(index))});
}

inline Ptr<Contract> StartOrder(const MapQuarterLogic& quarter)
{
    return Start({quarter, *FindItem<ContractItem>(quarter.ItemData()->m_contracts.front())});
}

inline void FillWarehouseWith(int itemId)
{
    // Gives exactly what still fits: 70 of 100 in stock means 30 more.
    PlayTest::Give(itemId, InventoryManager::Instance()->GetSlot(itemId)->GetFreeSpace());
}

/// With the train home and the reward waiting.
inline Ptr<Contract> FinishedHaul(PlayTest& game, int mineId)
{
    const Ptr<Contract> contract = StartHaul(mineId);
    // The state changes only as frames run, so the wait must follow the speed-up.
    contract->FreeSpeedUp();
    game.WaitUntil([&] { return contract->State() == ContractState::WaitingForClose; });
    return contract;
}
} // namespace RunningContracts
