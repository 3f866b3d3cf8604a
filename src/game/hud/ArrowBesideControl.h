#pragma once

#include "base/Vectors.h"

#include <array>
#include <optional>
#include <vector>

class SceneObject;

/// The guide's arrow in its own units: its length from the tip, its bob included, and its half width.
inline constexpr Vec2 kArrowSize{150 + 44, 64};
/// Beside a pin of the map, whose units are about the arrow's, it is a little smaller than elsewhere.
inline constexpr float kBesidePinScale = 0.7f;
/// The sizes that it takes where it must make way, largest first: every side is tried whole before any is tried
/// shorter.
inline constexpr std::array kArrowScales{1.0f, 0.75f, 0.5f};

/// The corners of an arrow of that length and half width whose tip is at `tip`, turned `turn` degrees from pointing
/// down: beside the tip, then beside the other end.
[[nodiscard]] std::array<Vec2, 4> ArrowOutline(Vec2 tip, float turn, Vec2 lengthAndHalfWidth);
/// How much of the rectangle lies under the outline.
[[nodiscard]] float CoverOf(const std::array<Vec2, 4>& outline, const Rect& rect);

/// What the player reads or taps on the map or in a town, but the HUD: the faces of the signs that are shown, over a
/// mine, a plot or a route, and the names of the towns and their quarters, as rectangles of the screen in pixels. Not
/// what lies within `except`, the arrow's own sign.
[[nodiscard]] std::vector<Rect> SignsAndNamesOnScreen(const SceneObject* except);

/// Where a guide's arrow stands at a control of a window: its tip, in the world, its turn in degrees from pointing
/// down, and its size.
struct ArrowPose
{
    Vec3 tip{};
    float turn = 0;
    float scale = 1;
};

/// Where it stands at first, then, with its tip just inside the middle of an edge of the control, above, at the right,
/// the left and below, whole and then shorter and shorter: the first place where an arrow of that length and half
/// width, in pixels, lies within the view of the control and hides no words of the control's window, tiles of prices
/// and rewards or other buttons, else the one where it loses the least of itself to the view's edge and then hides the
/// least of those. None outside a window and for a control that shows nothing.
[[nodiscard]] std::optional<ArrowPose> ArrowBesideControl(const SceneObject& control, Vec2 lengthAndHalfWidth,
                                                          ArrowPose first);

/// An arrow at a point of a sign outside the windows: pointing down at it while that hides no words that its camera
/// shows, else from the side of the sign's face, or from below it, as above. None where no picture of the sign lies
/// under the point.
[[nodiscard]] std::optional<ArrowPose> ArrowBesidePoint(const SceneObject& sign, Vec3 point, Vec2 lengthAndHalfWidth);

/// Tells an arrow at a control when to choose its place again: once the control has come to rest on the screen away
/// from where it stood when the arrow chose, as after a carousel's slide, a list's scroll or a window's spring. While
/// the control moves the arrow keeps its place on it.
class ArrowWatch
{
public:
    /// The control stands where the arrow has chosen.
    void Chose(const SceneObject& control) { m_Chosen = m_Last = Where(control); }
    /// True once, in the frame in which the control comes to rest elsewhere.
    [[nodiscard]] bool ShouldChooseAgain(const SceneObject& control);

private:
    /// Its origin on the screen and its pixels to one of its units.
    [[nodiscard]] static std::optional<Vec3> Where(const SceneObject& control);

    std::optional<Vec3> m_Chosen, m_Last;
};
