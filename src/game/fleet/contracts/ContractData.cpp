/*
 * Fills in the ids that tie a contract to its owner, its place and its transport, finds a name for
 * that place, and moves the ids to and from a save record. Every constructor here ends in the one
 * that takes only an item and a city, so whatever it does not set keeps the header's defaults. The
 * ids are plain numbers resolved through the managers at each lookup, so a lookup must allow for
 * finding nothing.
 */
#include "game/fleet/contracts/ContractData.h"

#include "base/Ranges.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/common/SaveTable.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/MapItems.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/world/buildings/MapBuildingLogic.h"
#include "game/world/buildings/MapBuildingsManager.h"
#include "game/world/buildings/MapQuarterLogic.h"
#include "game/world/buildings/MapQuartersManager.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "game/world/routes/RouteLogic.h"

ContractData::ContractData(const ContractItem& item, int cityItemId)
    : m_ContractItemId(item.m_itemId), m_CityItemId(cityItemId)
{}

ContractData::ContractData(const MapBuildingLogic& building, const ContractItem& item) : ContractData(item, 0)
{
    // The contract shares its owner's id, so either can be found from the other's number.
    m_Id = m_MapBuildingId = building.Id();
}

ContractData::ContractData(const MapQuarterLogic& quarter, const ContractItem& item) : ContractData(item, 0)
{
    m_Id = m_MapQuarterId = quarter.Id();
}

ContractData::ContractData(const BaseQuarterLogic& quarter, const ContractItem& item)
    : ContractData(item, quarter.CityItemId())
{
    m_Id = m_CityQuarterId = quarter.Id();
}

ContractData::ContractData(Ref<RouteLogic> route, const ContractItem& item, int cityItemId,
                           const BaseQuarterLogic* quarter)
    : ContractData(route, item, cityItemId, Ref<MineLogic>())
{
    // The tail's houses stay unset, which leaves the pairing of both ends to
    // ContractManager::ResolveResidentialContracts.
    m_CityQuarterId = quarter ? quarter->Id() : 0;
}

// Without a route the contract gets the id -1, which DataCheck rejects.
ContractData::ContractData(Ref<RouteLogic> route, const ContractItem& item, int cityItemId, Ref<MineLogic> mine)
    : ContractData(route ? route->Id() : -1, route, item, cityItemId, nullptr, {}, mine)
{}

ContractData::ContractData(int id, Ref<RouteLogic> route, const ContractItem& item, int cityItemId,
                           Ref<TransportEngine> engine, const std::vector<Ref<TransportWagon>>& wagons,
                           Ref<MineLogic> mine)
    : ContractData(item, cityItemId)
{
    m_Id = id;
    m_RouteId = route ? route->Id() : 0;
    m_MineId = mine ? mine->Id() : 0;
    SetTransport(engine, wagons);
}

void ContractData::SetTransport(Ref<TransportEngine> engine, const std::vector<Ref<TransportWagon>>& wagons)
{
    m_EngineId = engine ? engine->Id() : 0;
    m_ImageId = engine ? engine->ID() : 0;
    m_WagonsIds.clear();
    // Null wagons are skipped, so wagon 4, null and wagon 7 are kept as 4 and 7.
    for (const auto& wagon : wagons)
        if (wagon)
            m_WagonsIds.push_back(wagon->Id());
}

bool ContractData::DataCheck() const
{
    // Unset ids may be 0 or -1, so only the largest is compared. With the id 12 and only the city
    // set, to 3, the largest is 3 and the check passes; an id of -1 fails it whatever else is set.
    return m_Id > 0 && std::max({m_RouteId, m_MapQuarterId, m_CityQuarterId, m_MapBuildingId, m_MineId, m_CityItemId,
                                 m_EngineId}) > 0;
}

std::string ContractData::PlaceServed() const
{
    // The mine is tried first because a contract with a mine can carry a city as well, and the
    // town's name would hide the mine.
    if (const Ref<MineLogic> mine = MineManager::Instance()->GetMine(m_MineId))
        return mine->Name();
    if (const Ref<MapQuarterLogic> quarter = MapQuartersManager::Instance()->GetMapQuarter(m_MapQuarterId))
        return quarter->ItemData()->Name();
    if (const Ref<MapBuildingLogic> building = MapBuildingsManager::Instance()->GetBuilding(m_MapBuildingId))
        return building->ItemData()->Name();
    const Ref<BaseQuarterLogic> quarter = CityScreenManager::Instance()->FindQuarter(m_CityQuarterId);
    const BaseItem* town = FindItem(quarter ? quarter->CityItemId() : m_CityItemId);
    return town ? town->Name() : "";
}

// One routine serves both directions, and the table passed in decides which, so a field added here
// is both saved and restored.
void ContractData::Persist(SaveTable table)
{
    table.Field("Id", m_Id, -1);
    table.Field("CityItemId", m_CityItemId);
    table.Field("RouteId", m_RouteId);
    table.Field("MapQuarterId", m_MapQuarterId, -1);
    table.Field("CityQuarteId", m_CityQuarterId, -1);
    table.Field("SecondCityQuarteId", m_SecondCityQuarterId, -1);
    table.Field("MapBuildingId", m_MapBuildingId, -1);
    table.Field("ContractItemId", m_ContractItemId, -1);
    table.Field("EngineId", m_EngineId, -1);
    table.Field("EngineItemId", m_ImageId);
    table.ReadableIds("WagonsId", m_WagonsIds);
    table.Field("MineId", m_MineId);
}

Dictionary ContractData::Store()
{
    Dictionary record;
    Persist(SaveTable::Writing(record));
    return record;
}

void ContractData::Restore(const Dictionary& data)
{
    Persist(SaveTable::Reading(data));
}
