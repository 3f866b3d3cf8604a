#pragma once

#include "bake/pictures/Image.h"

class CityPlan;
class Pictures;
class WorldMap;

/// A map as the game would show it with every site and route built. Courses of ships are dotted.
Image ComposeMap(const WorldMap& map, Pictures& pictures);

/// A city with a quarter on most of its plots.
Image ComposeCity(const CityPlan& city, Pictures& pictures);
