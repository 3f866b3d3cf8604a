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
/// Where the camera looks, at that zoom and inside the bounds that its centre keeps to, so that the signs over the
/// place stand clear of the HUD, the place as near the middle as that allows, and as much of what lies round it as can
/// be.
[[nodiscard]] Vec2 ClearOfHud(const Camera& camera, float zoom, const Rect& bounds, Vec2 place);

/// The shift of the pixels, no longer than a look's step aside, that takes the towns' names that lie under the HUD in
/// the camera's view out from under it; none where none lies under it, or no such shift is in reach.
[[nodiscard]] std::optional<Vec2> NamesOutFromUnderTheHud(const Camera& camera);

/// A start view that shows an area: at what zoom, and the shift of the pixels from the view that the area is fitted in.
struct StartView
{
    float zoom = 1;
    Vec2 shift{};
};

/// Of the zooms from the fitted one outwards, in small steps, down to `closest` and up to `farthest`, the one and the
/// step aside at it that put the area's shields whole on the screen and off the HUD, and leave the least of the shields
/// and balloons round the area under it, the nearest to the area first; of equals the one found first. `lookFrom` puts
/// the camera at a zoom, with the area fitted in the free part of the screen. None where no zoom clears the shields.
[[nodiscard]] std::optional<StartView> ClearStartView(const Camera& camera, const Rect& area, float fitted,
                                                      float closest, float farthest, const std::vector<Rect>& pieces,
                                                      const std::function<void(float)>& lookFrom);
} // namespace HudStepAside
