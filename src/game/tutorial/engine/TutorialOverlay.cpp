/*
 * Converts world positions through a camera into shares of the screen, and those shares into
 * interface units and back. The last two functions undo each other, so a point survives the round
 * trip.
 */
#include "game/tutorial/engine/TutorialOverlay.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "game/gui/controls/ScreenSize.h"
#include "toolkit/widgets/UIWidget.h"

std::optional<Vec2> TutorialOverlay::ViewportPosition(const Ref<SceneObject>& target, const Ref<Camera>& camera)
{
    if (!target || !camera)
        return std::nullopt;
    return Vec2(camera->WorldToScreen(target->Position())) / Screen::Size();
}

std::optional<Rect> TutorialOverlay::ViewportRect(const Ref<SceneObject>& target, const Ref<Camera>& camera)
{
    if (!target || !camera)
        return std::nullopt;
    const Bounds box = AbsoluteWidgetBounds(*target);
    const Vec2 first = Vec2(camera->WorldToScreen(box.min)) / Screen::Size();
    const Vec2 second = Vec2(camera->WorldToScreen(box.max)) / Screen::Size();
    // The projected corners may come out in either order, so lower and upper values are sorted per
    // axis.
    return Rect::FromCorners(glm::min(first, second), glm::max(first, second));
}

Vec2 TutorialOverlay::InterfacePosition(Vec2 viewportPosition)
{
    // At a width of 1000, a share of 0.75 becomes 0.5, then 250 right of the middle.
    return (viewportPosition * 2.0f - 1.0f) * Vec2(ScreenSize::Width(), ScreenSize::Height()) / 2.0f;
}

Vec2 TutorialOverlay::ViewportOf(Vec2 interfacePosition)
{
    return interfacePosition / Vec2(ScreenSize::Width(), ScreenSize::Height()) + 0.5f;
}
