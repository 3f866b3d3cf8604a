#pragma once

#include "base/Object.h"
#include "base/Vectors.h"

#include <string>
#include <string_view>
#include <vector>

class NewOffer;
class SceneObject;

/// A widget of the HUD that is drawn, or one of its tap areas, and the rectangle of the screen that it takes, in pixels
/// from the bottom left.
struct HudWidget
{
    std::string path;
    Rect area;
};

/// The widgets of the top, bottom and left HUD that are drawn: enabled, not faded out, and with a size, each as far
/// as the clip areas of the panels above it show it, as the quest column's rows scrolled out of sight are not.
[[nodiscard]] std::vector<HudWidget> HudWidgets();
/// Where the top, bottom and left HUD take taps: their enabled tap areas on shown objects, on the screen or off it.
[[nodiscard]] std::vector<HudWidget> HudTapAreas();

/// A sign of the map that is shown, and the rectangle of the screen that its tap area takes, as the map's camera has
/// it.
struct ShownSign
{
    const SceneObject* object;
    Rect area;
};

/// The map's signs that are shown on the screen, whole or in part, for checking against the HUD.
[[nodiscard]] std::vector<ShownSign> ShownMapSigns();

/// The widgets that lie in part over the area.
[[nodiscard]] std::vector<HudWidget> WidgetsOver(const Rect& area, const std::vector<HudWidget>& hud);
/// Fails the test where the sign, by its name and its area, lies in part under any of the widgets, and names them.
void ExpectClearOf(const std::vector<HudWidget>& hud, std::string_view sign, const Rect& area);
/// The same for each of the signs, by the path of its object.
void ExpectSignsClearOf(const std::vector<HudWidget>& hud, const std::vector<ShownSign>& signs);

/// How much of what the screen shows of the rectangle the pieces hide, from 0 to 1, and 1 where the screen shows none
/// of it: the share of a grid of points over it. A sign that the HUD hides whole is as the ground beneath it, and one
/// that the screen's edge cuts off as any part of the map there; one that peeks from under the HUD reads as a fault.
[[nodiscard]] float HiddenShare(const Rect& area, const std::vector<Rect>& pieces);

/// A time-limited offer of the shop, "-40%" for a little over two hours, for a shield of the HUD.
[[nodiscard]] Ptr<NewOffer> MakeOffer();
