#pragma once

#include "engine/scene/Component.h"

#include <span>

class Contract;
class Sprite;

/// What the views of the map have in common.
namespace MapLook
{
/// A copy of the template at that path; null when there is no such template.
Ref<SceneObject> Create(std::string_view path, Ref<SceneObject> parent);
/// The same, answering the copy's component.
template <class T>
Ref<T> Create(std::string_view path, Ref<SceneObject> parent)
{
    const auto object = Create(path, parent);
    return object ? object->GetComponent<T>() : nullptr;
}
/// A copy of an interface template that stays over a point of the map; null when it cannot be made.
Ref<SceneObject> PinToMap(std::string_view path, Vec3 worldPosition);

[[nodiscard]] Color HoverColor();
/// The hover colour or white. Each sprite keeps its alpha.
void Tint(std::span<const Ref<Sprite>> sprites, bool hover);
/// The same for what takes no taps while routes are being selected.
void TintUnlessSelecting(std::span<const Ref<Sprite>> sprites, bool hover);

/// That of the camera that draws the world, on the map or in a city.
[[nodiscard]] float WorldZoom();
/// The scale that keeps a shield at its size on the screen, on the map or in a city.
[[nodiscard]] float ShieldScale();
/// How large a shield is drawn on a screen of that height in pixels, whatever the zoom.
[[nodiscard]] Vec2 ShieldSizeOnScreen(float screenHeight);
/// The nearest point that falls on a whole pixel of the screen.
[[nodiscard]] Vec3 SnapToPixel(Vec3 worldPosition);
void FocusOn(Vec3 worldPosition);
/// Whether the view shows what it was sent to: the time that a guide's mark gives the player runs only then.
[[nodiscard]] bool IsViewAtRest();

/// Scatters a finished contract's reward round a view. False when it is not finished or nothing fits.
bool CollectReward(Contract& contract, const Component& view);
} // namespace MapLook
