#pragma once

class CityScreenLogic;
class PlayTest;

/// What becomes of the quarters that a crowded town starts to build.
enum class CrowdedBuilding
{
    AllUnderWay,
    EveryOtherFinished,
};

/// Puts the game at level 8 with the first town's hall upgraded, and a quarter started on every third of its free
/// plots. Returns the town, which is not shown yet.
CityScreenLogic& CrowdTheFirstTown(PlayTest& game, CrowdedBuilding building = CrowdedBuilding::AllUnderWay);
