/*
 * Ranks the places for more storage in one pass over the available cities. A city with no
 * warehouse standing but a plot ready for one ends the search at once. The pass also gathers
 * upgradable warehouses and town halls, which are weighed only after the last city.
 */
#include "game/windows/city/warehouse/WarehouseSearch.h"

#include "base/Ranges.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/AdministrationQuarterLogic.h"

namespace
{
using Quarter = Ref<BaseQuarterLogic>;

// A warehouse whose plot the city does not know is passed over.
Quarter UnbuiltWarehouse(const CityScreenLogic& city, BuildingZoneState plotState)
{
    return FindFirst(city.GetQuartersByType(QuarterType::Storage), [&](const Quarter& warehouse) {
        const Ref<BuildingZoneLogic> plot = city.GetBuildingZoneByItemId(warehouse->ZoneBuildingId());
        return !warehouse->IsPlaced() && plot && plot->State() == plotState;
    });
}
} // namespace

Ref<BaseQuarterLogic> FindWarehouseToImprove()
{
    std::vector<Quarter> upgradable, townHalls;
    for (const auto& city : Filtered(CityScreenManager::Instance()->Cities(), &CityScreenLogic::IsAvailable))
    {
        const auto placed = Filtered(city->GetQuartersByType(QuarterType::Storage), &BaseQuarterLogic::IsPlaced);
        // This wins even over upgrades already gathered from earlier cities.
        if (const Quarter first = UnbuiltWarehouse(*city, BuildingZoneState::WaitForBuild); first && placed.empty())
            return first;
        std::ranges::copy_if(placed, std::back_inserter(upgradable), &BaseQuarterLogic::HasUpgrade);
        if (city->AdministartionQuarter()->HasUpgrade())
            townHalls.push_back(city->AdministartionQuarter());
    }
    if (!upgradable.empty())
        return std::ranges::min(upgradable, {}, &BaseQuarterLogic::Level);

    // Only halls that have an upgrade are in the list. Levels 5, 3, 3 are tried as 3, 3, 5, with
    // equal ones kept in city order.
    std::ranges::stable_sort(townHalls, {}, &BaseQuarterLogic::Level);
    for (const Quarter& hall : townHalls)
        if (const Quarter coming = UnbuiltWarehouse(*hall->GetCityScreenLogic(), BuildingZoneState::LevelRequiered))
            return coming;
    return nullptr;
}
