#pragma once

/// What carries out a contract. Engines and routes are only ever Train, Water or Air.
enum class TransportType
{
    CityQuarter = 0,
    Train = 1,
    Water = 2,
    Air = 3,
    MapBuilding = 4
};
