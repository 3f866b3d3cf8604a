/*
 * Holds the registered quarters in a list, ticks them in the order of registration and matches
 * saved records to them by id.
 */
#include "game/world/buildings/MapQuartersManager.h"

#include "base/Ranges.h"
#include "game/world/buildings/MapQuarterLogic.h"

void MapQuartersManager::RegisterQuarter(Ref<MapQuarterLogic> quarter)
{
    if (!Contains(m_Quarters, quarter))
        m_Quarters.push_back(quarter);
}

Ref<MapQuarterLogic> MapQuartersManager::GetMapQuarter(int id) const
{
    return FindBy(m_Quarters, &MapQuarterLogic::Id, id);
}

void MapQuartersManager::Tick(float seconds)
{
    for (const auto& quarter : m_Quarters)
        quarter->Tick(seconds);
}

void MapQuartersManager::Store(Dictionary& data)
{
    data["map_quarters"] = RecordsOf(m_Quarters);
}

bool MapQuartersManager::Restore(const Dictionary& data)
{
    // A record whose id matches no registered quarter is skipped.
    for (const Dictionary& record : GetRecords(data, "map_quarters"))
        if (const auto quarter = GetMapQuarter(GetInt(record, "id")))
            quarter->Restore(record);
    // Runs after the records are applied, and also for quarters that had none.
    for (const auto& quarter : m_Quarters)
        quarter->FinishRestoring();
    return true;
}
