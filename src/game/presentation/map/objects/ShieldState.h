#pragma once

/// What a shield says about the object under it.
enum class ShieldState
{
    Unknown = 0,
    Building = 1,
    BuildingZone = 2,
    UnbuildedMine = 3,
    NeedRoad = 4,
    Working = 5,
    /// A reward waits.
    NeedClick = 6,
    Idle = 7,
    /// A reward waits, but there is no room for it.
    Full = 8,
    Administrator = 9,
    Blocked = 10,
    Hiden = 11,
    Destroy = 12,
    UnbuildedMapObject = 13
};
