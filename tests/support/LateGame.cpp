#include "support/LateGame.h"

#include "base/Ranges.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/CityItems.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/FleetItems.h"
#include "game/economy/items/ResourceItem.h"
#include "game/fleet/contracts/AirContract.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractExecuteUtility.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/workshop/TransportExploitController.h"
#include "game/world/bridges/BridgeManager.h"
#include "game/world/buildings/MapBuildingLogic.h"
#include "game/world/buildings/MapBuildingsManager.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"
#include "support/PlayTest.h"

namespace
{
void BuildCities()
{
    for (const auto& city : CityScreenManager::Instance()->Cities())
    {
        // Several quarters compete for a plot. Taking turns among them gives the cities some of every kind.
        OrderedMap<int, std::vector<Ref<BaseQuarterLogic>>> byPlot;
        for (const auto& quarter : city->Quarters())
            byPlot[quarter->ZoneBuildingId()].emplace_back(quarter);
        for (std::size_t turn = 0; const auto& [plot, rivals] : byPlot)
            if (plot != 0 && !FindFirst(rivals, &BaseQuarterLogic::IsPlaced))
            {
                BaseQuarterLogic& quarter = *rivals[turn++ % rivals.size()];
                quarter.StartBuilding();
                quarter.FinishBuilding(true);
            }
    }
}

void SendTransport(MineLogic& mine, RouteLogic& route)
{
    const auto contracts = mine.GetAvailableContractsData(route.GetTransportType());
    if (contracts.empty() || route.State() != RouteState::Working || route.Occupied())
        return;
    const ContractItem& item = *contracts.back();
    const auto* engineItem = FindFirst(ItemManager::Instance()->GetItems<TransportItem>(item.m_transportIds),
                                       [](const TransportItem* each) { return !each->m_Leasehold; });

    TransportManager& fleet = *TransportManager::Instance();
    const auto engine = fleet.CreateEngine(*engineItem);
    std::vector<Ref<TransportWagon>> wagons;
    while (CountOf(wagons) < engineItem->m_WagonCountLimit)
        wagons.push_back(fleet.CreateWagon(*FindItem<WagonItem>(item.m_wagonIds.front())));

    const int cityItemId = CityScreenManager::Instance()->Cities().front()->CityItemId();
    const auto contract = Make<Contract>(ContractData(route.Id(), route, item, cityItemId, engine, wagons, mine));
    fleet.CreateTransport(route.Id(), engine, wagons, route, contract, false);
    ContractManager::Instance()->RegisterContract(contract);
    contract->Execute();
}
/// An airship on the airfield's first flight, which keeps the airway busy.
void SendAirship()
{
    const auto airfields = CityScreenManager::Instance()->GetAllQuarterList(QuarterType::TransportAir);
    const BaseQuarterLogic& airfield = *FindFirst(airfields, &BaseQuarterLogic::IsPlaced);
    const Ref<AirContract> flight = ContractManager::Instance()
                                        ->GetOrCreateAirContracts(airfield.Item()->m_ContractsAmount,
                                                                  airfield.CityItemId(), AirContractCategory::Crystal)
                                        .front();
    const auto* airshipItem =
        FindFirst(ItemManager::Instance()->GetItems<TransportItem>(flight->ItemData()->m_transportIds),
                  [](const TransportItem* each) { return !each->m_Leasehold; });
    TransportManager& fleet = *TransportManager::Instance();
    const Ref<TransportEngine> airship = fleet.CreateEngine(*airshipItem);
    fleet.ExploitController().StartExploiting(airship);
    flight->ApplyTransport(airship, {});
    ContractExecuteUtility::ExecuteAirContract(flight, airship);
}
} // namespace

void ArrangeLateGame(PlayTest& game)
{
    game.ReachLevel(25);
    PlayTest::SetMoney(2'000'000, 2'000);
    for (const ResourceItem* resource : ItemManager::Instance()->GetItems<ResourceItem>())
        PlayTest::Give(resource->m_itemId, 100);

    for (const auto& zone : GlobalMapZoneManager::Instance()->Zones())
        zone->OpenInstant();
    BridgeManager::Instance()->ForceBuildBridges();
    BuildCities();
    for (const auto& building : MapBuildingsManager::Instance()->Buildings())
        if (building->State() == MapBuildingState::WaitingForBuilding)
            building->PrebuildMapBuilding();
    for (const auto& mine : MineManager::Instance()->Mines())
        if (mine->State() != MineState::Locked)
        {
            mine->PrebuildMine(mine->UpgradeLevel());
            mine->PrebuildRoutes();
            for (const auto& route : mine->IncomingRoutes())
                SendTransport(*mine, *route);
        }
    SendAirship();
    game.RunFor(3);
    game.CloseWindows();
}
