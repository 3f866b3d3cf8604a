/*
 * Finds the mines, quarters, zones and plots that a guide can lead to, by asking the managers anew
 * on each call. The lookups by contract keep the entries whose contract list passes Overlap(). The
 * rankings then go from a quarter to its city screen, and from there to the city's zone or the
 * quarter's plot. Nothing is stored between calls.
 */
#include "game/quests/guide/GuideTargets.h"

#include "game/city/BuildingZoneLogic.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/economy/items/MapItems.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/world/buildings/MapQuarterLogic.h"
#include "game/world/buildings/MapQuartersManager.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "game/world/zones/GlobalMapZone.h"

namespace GuideTargets
{
// Compares pair by pair, so neither list has to be sorted. {3, 7} and {7, 9} meet at 7 and give
// true; an empty list on either side gives false.
bool Overlap(const Ids& first, const Ids& second)
{
    return std::ranges::find_first_of(first, second) != first.end();
}

std::vector<Ref<MineLogic>> MinesOffering(const Ids& contractItemIds)
{
    return Filtered(MineManager::Instance()->Mines(),
                    [&](const auto& mine) { return Overlap(mine->ItemData()->m_contractIds, contractItemIds); });
}

std::vector<Ref<MapQuarterLogic>> MapQuartersOffering(const Ids& contractItemIds)
{
    return Filtered(MapQuartersManager::Instance()->Quarters(),
                    [&](const auto& quarter) { return Overlap(quarter->ItemData()->m_contracts, contractItemIds); });
}

Quarters QuartersOffering(const Ids& contractItemIds)
{
    Quarters found;
    // The order of cities and of their quarters carries over to the result, and it decides ties:
    // Lowest() and QuarterToBuildFor() both keep the earlier of equals.
    for (const auto& city : CityScreenManager::Instance()->Cities())
        for (const auto& quarter : city->Quarters())
            if (Overlap(quarter->Item()->m_contracts, contractItemIds))
                found.push_back(quarter);
    return found;
}

Ref<CityMapSprite> MapViewOf(const CityScreenLogic& city)
{
    return city.GetCityLogic() ? city.GetCityLogic()->GetComponent<CityMapSprite>() : nullptr;
}

Ref<GlobalMapZone> MapZoneOf(const CityScreenLogic& city)
{
    return city.GetCityLogic() ? city.GetCityLogic()->MapZone() : nullptr;
}

bool IsOpenable(Ref<GlobalMapZone> zone)
{
    return zone && !zone->Opened() && zone->HasOpenNeighbour();
}

// A missing zone or item counts as level 0, so InEarliestZone() ranks a quarter whose city has no
// zone ahead of one whose zone requires level 1.
int LevelOf(Ref<GlobalMapZone> zone)
{
    return zone && zone->Item() ? zone->Item()->PlayerLevel() : 0;
}

bool InAvailableCity(Ref<BaseQuarterLogic> quarter)
{
    return quarter->GetCityScreenLogic()->IsAvailable();
}

Ref<BaseQuarterLogic> InEarliestZone(const Quarters& quarters)
{
    return Lowest(quarters, [](const auto& quarter) { return LevelOf(MapZoneOf(*quarter->GetCityScreenLogic())); });
}

// Null when the city screen has no building zone for the quarter's item, so callers check it
// before they read the plot.
Ref<BuildingZoneLogic> PlotOf(const BaseQuarterLogic& quarter)
{
    return quarter.GetCityScreenLogic()->GetBuildingZoneByItemId(quarter.ZoneBuildingId());
}

bool HasVacantPlot(Ref<BaseQuarterLogic> quarter)
{
    const auto plot = PlotOf(*quarter);
    return plot && plot->IsVacant();
}

bool NeedsCityLevel(const BaseQuarterLogic& quarter)
{
    const auto plot = PlotOf(quarter);
    return plot && plot->State() == BuildingZoneState::LevelRequiered;
}

Ref<BaseQuarterLogic> OnBestPlot(const Quarters& quarters)
{
    // The filter has to come first, because the key reads PlotOf() without a null check. Pairs
    // compare the flag before the level: a free plot of level 9, (false, 9), beats one of level 2
    // that needs a city level, (true, 2).
    return Lowest(Filtered(quarters, HasVacantPlot),
                  [](const auto& quarter) { return std::pair(NeedsCityLevel(*quarter), PlotOf(*quarter)->Level()); });
}

Ref<BaseQuarterLogic> QuarterToBuildFor(const Ids& contractItemIds)
{
    Ref<BaseQuarterLogic> chosen;
    for (const auto& quarter : QuartersOffering(contractItemIds))
    {
        // The vacancy check also guarantees a plot for the level comparison below, both for this
        // quarter and for any that became the choice.
        if (!InAvailableCity(quarter) || !HasVacantPlot(quarter))
            continue;
        // Unlike in OnBestPlot(), even a free plot has to be lower than the choice to replace it.
        if (!chosen || (PlotOf(*quarter)->Level() < PlotOf(*chosen)->Level() &&
                        (!NeedsCityLevel(*quarter) || NeedsCityLevel(*chosen))))
            chosen = quarter;
    }
    return chosen;
}
} // namespace GuideTargets
