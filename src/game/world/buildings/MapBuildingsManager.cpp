/*
 * Holds the registered map buildings, ticks them, and matches saved records to them by object id.
 */
#include "game/world/buildings/MapBuildingsManager.h"

#include "game/world/buildings/MapBuildingLogic.h"

void MapBuildingsManager::RegisterBuilding(Ref<MapBuildingLogic> building)
{
    if (!Contains(m_Buildings, building))
        m_Buildings.push_back(building);
}

Ref<MapBuildingLogic> MapBuildingsManager::GetBuilding(int id) const
{
    return FindBy(m_Buildings, &MapBuildingLogic::Id, id);
}

// Prebuilt buildings start their free contracts here rather than in Initialize(), so that a
// restored contract keeps its place.
void MapBuildingsManager::OnInstanceStart()
{
    for (const auto& building : m_Buildings)
        building->FinishRestoring();
}

void MapBuildingsManager::Tick(float seconds)
{
    for (const auto& building : m_Buildings)
        building->Tick(seconds);
}

void MapBuildingsManager::Store(Dictionary& data)
{
    data["map_buildings"] = RecordsOf(m_Buildings);
}

bool MapBuildingsManager::Restore(const Dictionary& data)
{
    // Records with no matching building are skipped; a building without a record keeps its initial
    // state.
    for (const Dictionary& record : GetRecords(data, "map_buildings"))
        if (const auto building = GetBuilding(GetInt(record, "id")))
            building->Restore(record);
    return true;
}
