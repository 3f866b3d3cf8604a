#pragma once

/// What the player cannot use from the start.
enum class GameFeature
{
    Research = 0,
    ScienceQuarter = 1,
    EngineModification = 2,
    Dismantle = 3
};
