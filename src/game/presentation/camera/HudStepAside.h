#pragma once

#include "base/Vectors.h"

#include <functional>
#include <optional>
#include <vector>

class Camera;

/// How far the map's view steps aside, and where to, so that the signs that it shows lie whole on the screen and clear
/// of the HUD: what a look shows, its balloon and a guide's arrow by it, the towns' names and the nearest other signs.
namespace HudStepAside
{
/// What a step aside keeps whole on the screen and clear of the HUD.
enum class Keep
{
    /// For a look at the place: what the place shows, the balloon over it and a guide's arrow pinned by it, and where
    /// it can the towns' names and the few other signs nearest to it; after them, for less, the others that it shows
    /// or that a step brings in, hiding none that it shows whole where a step can.
    Nearest,
    /// For a view that the player has watched at the place: what the place shows, and where it can every name and sign
    /// that the view shows with the place in the middle, none of which it takes off the screen or cuts at its edge, and
    /// those that a step brings in from beyond the edge.
    InSightOfPlace,
    /// The same, with nothing at the place to show.
    InSight
};

/// Where the camera looks, at that zoom and inside the bounds that its centre keeps to, so that the signs that `keep`
/// names stand clear of the HUD, the place as near the middle as that allows, the steps aside no longer than a third of
/// the screen's height or so; where not all of the others round the place can be cleared, the farthest from it are let
/// go first.
[[nodiscard]] Vec2 ClearOfHud(const Camera& camera, float zoom, const Rect& bounds, Vec2 place,
                              Keep keep = Keep::Nearest);

/// A start view that shows an area: at what zoom, and the shift of the pixels from the view that the area is fitted in.
struct StartView
{
    float zoom = 1;
    Vec2 shift{};
};

/// Of the zooms from the fitted one outwards, in small steps, down to `closest` and up to `farthest`, the one and the
/// step aside at it that put the area's shields whole on the screen and off the HUD, and leave the least of the towns'
/// names, and then of the shields and balloons round the area, under it, the nearest to the area first; of equals the
/// one found first. Where no zoom clears the area's shields, the one that leaves the fewest of them and of the names
/// under the HUD, cut off by the screen's edge or off the screen, those of sites to build first, with room beside the
/// names of the area's towns for their routes' signs. `lookFrom` puts the camera at a zoom, with the area fitted in the
/// free part of the screen.
[[nodiscard]] std::optional<StartView> ClearStartView(const Camera& camera, const Rect& area, float fitted,
                                                      float closest, float farthest, const std::vector<Rect>& pieces,
                                                      const std::function<void(float)>& lookFrom);
} // namespace HudStepAside
