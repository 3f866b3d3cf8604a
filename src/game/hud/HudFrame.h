#pragma once

#include "base/Object.h"
#include "base/Vectors.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <vector>

class Camera;
class SceneObject;

/// How the list of running contracts counts among the HUD's pieces. It makes way while it lies over a sign that the
/// view cannot bring out from under it, and `Counts` all the same, so that the view and the signs keep clear of it;
/// `AsDrawn` only its lines that are drawn in full count, not those that make way.
enum class FadedList
{
    Counts,
    AsDrawn,
    /// None of its lines count: for a town's pins, over which it makes way rather than send them off their lots.
    LeftOut
};
/// What the HUD draws, each piece as a rectangle of the screen in pixels from the bottom left, round the quads that it
/// drew last; one that a tween keeps swelling or swaying in place, round all that it sweeps. The story row of the quest
/// column counts even before it has slid in, since it comes a little after the map appears.
[[nodiscard]] std::vector<Rect> HudPieces(FadedList list = FadedList::Counts);
/// The pieces of the cards at the right edge alone, as `HudPieces` has them, and their round backgrounds, which a
/// town's pin keeps off.
[[nodiscard]] std::vector<Rect> SideCardPieces();
/// The same, for all who ask in a frame, looked up again only after a panel or the screen has changed. A widget's
/// change counts once its panel has rebuilt, which is in the frame's drawing. The list counts in full or not at all:
/// `AsDrawn` is taken as `Counts`.
[[nodiscard]] const std::vector<Rect>& HudPiecesOfThisFrame(FadedList list = FadedList::Counts);
/// Waits from the next frame on until the HUD's pieces stand as they stood a frame before, which they do once they have
/// slid into their place, or a second at most: for a view that steps aside from them where they come to rest.
Routine WaitUntilTheHudRests();
/// Whether a rectangle of the screen, in pixels from the bottom left, lies in part under the HUD in this frame.
[[nodiscard]] bool IsUnderTheHud(const Rect& onScreen);
/// What the open windows draw, each piece as a rectangle of the screen in pixels from the bottom left, as far as their
/// panels show it: a window's carousel shows its neighbours' cards cut off at its edge. Looked up once a frame.
[[nodiscard]] const std::vector<Rect>& WindowPiecesOfThisFrame();
/// Whether an open window draws over part of a rectangle of the screen, in pixels from the bottom left.
[[nodiscard]] bool IsUnderAWindow(const Rect& onScreen);
/// Whether a speech bubble of the HUD, as a race's rival's, is drawn over part of it.
[[nodiscard]] bool IsUnderASpeechBubble(const Rect& onScreen);

/// Of the rectangles of the screen, in pixels from the bottom left, that none of the pieces covers, the one that scores
/// highest, or of equals the largest; the whole screen when there are no pieces. The screen is looked at in cells of a
/// few pixels.
[[nodiscard]] Rect BestFreeArea(Vec2 screen, const std::vector<Rect>& pieces,
                                const std::function<float(const Rect&)>& score);

/// The HUD camera that draws the object: the top HUD's or the interface's; none when neither sees its layer.
[[nodiscard]] Ref<Camera> HudCameraFor(const SceneObject& object);
