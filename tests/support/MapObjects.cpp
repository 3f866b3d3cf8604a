/*
 * Looks up mines and zones through the managers' current instances, so a level must be loaded
 * first.
 */
#include "support/MapObjects.h"

#include "base/Ranges.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/zones/GlobalMapZoneManager.h"
#include "support/PlayTest.h"

MineLogic& MineOf(int group)
{
    return *FindBy(MineManager::Instance()->Mines(), &MineLogic::GroupId, group);
}

MineLogic& BuildMineWithItsLine(int group)
{
    MineLogic& mine = MineOf(group);
    // This replaces the player's money with exactly the price, whatever was there before.
    PlayTest::GiveWhatItCosts(mine.GetStartBuildingPrice());
    mine.StartBuilding();
    // One past the remaining time, so this single tick carries the building beyond its end.
    mine.Tick(mine.RemainingTime() + 1);
    mine.Routes().front()->ForceWorkingState();
    return mine;
}

GlobalMapZone& ZoneOf(int areaItemId)
{
    return *GlobalMapZoneManager::Instance()->GetGlobalMapZone(areaItemId);
}
