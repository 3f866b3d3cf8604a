/*
 * Brings a running game to a town with many quarters under construction, by calling the town's
 * logic directly instead of playing through its screens.
 */
#include "support/CrowdedTown.h"

#include "game/city/BuildingZoneLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/AdministrationQuarterLogic.h"
#include "support/PlayTest.h"

CityScreenLogic& CrowdTheFirstTown(PlayTest& game, CrowdedBuilding building)
{
    game.ReachLevel(8);
    CityScreenLogic& town = *CityScreenManager::Instance()->Cities().front();
    AdministrationQuarterLogic& hall = *town.AdministartionQuarter();
    hall.ForcingStartUpgrading();
    hall.FinishUpgrading(true);
    int free = 0;
    for (const Ptr<BuildingZoneLogic>& plot : town.BuildingZones())
        if (plot->State() == BuildingZoneState::WaitForBuild && free++ % 3 == 0)
            for (const Ref<BaseQuarterLogic>& quarter : town.GetQuarters())
                if (quarter->ZoneBuildingId() == plot->ItemId() && town.StartBuildingQuarter(quarter->Id()))
                {
                    // free has already been raised here, so it is 1, 4, 7, 10 and so on for the
                    // chosen plots. The odd ones, 1 and 7, are finished, and 4 and 10 stay under
                    // way.
                    if (building == CrowdedBuilding::EveryOtherFinished && free % 2 == 1)
                        quarter->FinishBuilding(true);
                    // A plot takes one quarter, so the search ends with the first that starts.
                    break;
                }
    return town;
}
