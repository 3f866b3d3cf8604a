#pragma once

#include "base/Vectors.h"

#include <string>

// A city's layout as plain records, for content tools. The game itself reads CityScreenProfile.

struct QuarterData
{
    int m_id = 0;
    int m_itemId = 0;
    int m_zoneBuildingId = 0;
    Vec2 m_position{};
    bool m_AvailablForBuild = true;
};

struct CityStaticObject
{
    int m_id = 0;
    std::string m_spriteName;
    Vec2 m_position{};
};
