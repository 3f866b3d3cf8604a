#pragma once

/// A town as a player's public profile shows it.
struct PlayerProfileCityInfo
{
    int CityItemId = 0;
    /// 0 for a town that is not open.
    int CityLevel = 0;
    /// The quarters that are not waiting to be built.
    int QuarterAmount = 0;
    /// Whether the town is open to the player.
    bool IsBuilded = false;
};
