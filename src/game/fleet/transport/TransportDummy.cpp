/*
 * Holds a saved transport as plain ids and marks the units behind them as taken. Store and Restore
 * share one field list in Persist, so they cannot drift apart. RetainObjects needs the fleet's
 * engines and wagons in place, because it passes over ids it cannot find.
 */
#include "game/fleet/transport/TransportDummy.h"

#include "base/Log.h"
#include "game/common/SaveTable.h"
#include "game/common/ids/LocationIds.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"

int TransportDummy::LocationOf(const Dictionary& record)
{
    const int location = GetInt(record, "location_item_id");
    return location == 0 ? LocationIds::kMainMap : location;
}

void TransportDummy::RetainObjects()
{
    const auto fleet = TransportManager::Instance();
    if (const auto engine = fleet->GetEngine(m_EngineId))
        engine->SetTransport(this);
    for (const int id : m_WagonIds)
        if (const auto wagon = fleet->GetWagon(id))
            wagon->SetTransport(this);
}

void TransportDummy::ReleaseObjects()
{
    const auto releaseIfHeld = [this](Ref<TransportUnit> unit) {
        // A unit may have gone to another transport since it was retained, and that one must keep
        // it.
        if (!unit || unit->Transport() != this)
            return false;
        unit->SetTransport(nullptr);
        return true;
    };
    const auto fleet = TransportManager::Instance();
    // The order of the two tests matters: the first detaches the engine, and its false for a null
    // engine keeps IsLeasehold from being called on it.
    if (const auto engine = fleet->GetEngine(m_EngineId); releaseIfHeld(engine) && engine->IsLeasehold())
        fleet->DestroyEngine(engine);
    for (const int id : m_WagonIds)
        if (const auto wagon = fleet->GetWagon(id); releaseIfHeld(wagon) && wagon->IsLeasehold())
            fleet->DestroyWagon(wagon);
}

void TransportDummy::Persist(SaveTable table)
{
    table.Field("id", m_Id);
    table.Field("engine_id", m_EngineId);
    table.Ids("wagon_ids", m_WagonIds);
    table.Field("route_id", m_RouteId);
    table.Field("contract_id", m_ContractId);
    // Kept as a bare number, so it is written back without being interpreted.
    table.Field("state", m_StateCode);
    table.Field("location_item_id", m_LocationItemId);
}

void TransportDummy::Store(Dictionary& data)
{
    Persist(SaveTable::Writing(data));
}

bool TransportDummy::Restore(const Dictionary& data)
{
    const bool readable = Guarded(*this, [&] { Persist(SaveTable::Reading(data)); });
    // Replaces the value that Persist read, so that 0 becomes kMainMap.
    m_LocationItemId = LocationOf(data);
    return readable;
}

void AirTransportDummy::Store(Dictionary& data)
{
    TransportDummy::Store(data);
    // Taken out afterwards, because the base class writes the full field list.
    data.Remove("wagon_ids");
    data.Remove("state");
}
