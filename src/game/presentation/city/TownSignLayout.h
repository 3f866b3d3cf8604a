#pragma once

#include "base/Object.h"
#include "base/Vectors.h"

#include <array>
#include <utility>
#include <vector>

class Camera;
class CityScreen;
class LotView;
class QuarterView;

/// Where a town last put its quarters' names and timers and the pins of its lots, and what it put them clear of: the
/// names and timers where the HUD and the other signs leave them free, the pins of its quarters and plots out from
/// under the cards at the HUD's right edge. The town's screen keeps it and tells it when a view joins or leaves the
/// town.
class TownSignLayout
{
public:
    /// The moves that a sign may make, the nearest first, up to the highest that a sign has asked for.
    struct Shifts
    {
        std::vector<Vec2> moves;
        float reach = -1;
    };

    /// A view has joined or left the town.
    void ViewsChanged() { ++m_changes; }

    /// Lays out the town's signs as the camera shows them: once a frame for all the quarters of a town, and again only
    /// when the HUD or a sign has moved.
    void LayOut(CityScreen& town, const Camera& camera);

private:
    unsigned m_changes = 0;
    int m_frame = -1;
    /// The screens that the town's views and pins were last looked for in: the town's and those of the neighbours that
    /// it holds while the player swipes, each with its count of changes then.
    std::vector<std::pair<const CityScreen*, unsigned>> m_listedIn;
    /// The quarters and the lots with pins, quarters and plots, found there, the hidden ones too, in the order of the
    /// town's tree.
    std::vector<Ref<QuarterView>> m_views;
    std::vector<Ref<LotView>> m_lots;
    /// What the signs were laid out for: the HUD, the cards at its right edge, and the signs and pins where their
    /// templates hang them.
    std::vector<Rect> m_hud, m_cards, m_signs;
    /// Where the names, timers and pins were put.
    std::vector<Vec3> m_places;
    /// The moves that a sign may make, near its place, and further, once and twice as far; and those of a pin.
    std::array<Shifts, 3> m_shifts;
    std::vector<Vec2> m_pinMoves;
};
