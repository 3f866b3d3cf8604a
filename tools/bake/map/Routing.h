#pragma once

#include "bake/map/Tile.h"

#include <functional>
#include <optional>
#include <vector>

/// What it costs to leave a tile through an edge; none where that is impossible.
using StepCost = std::function<std::optional<float>(Tile from, int edge)>;

/// The cheapest chain of tiles through all the stops that never turns by more than one edge; empty if there is none.
std::vector<Tile> FindWay(const std::vector<Tile>& stops, const StepCost& cost);

/// The frame of the track sprites for a tile of a way: 0-2 straight, 3-8 a curve, 15-20 a stub at either end.
int TrackFrame(const std::vector<Tile>& way, size_t index);

/// Points on the middle of that track, two to a tile.
std::vector<glm::vec2> TrackLine(const std::vector<Tile>& way);

/// A course that cuts the way's corners.
std::vector<glm::vec2> SailingLine(const std::vector<Tile>& way);
