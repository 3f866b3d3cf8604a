#include "game/tutorial/engine/TutorialOverlay.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/gui/controls/ScreenSize.h"

std::optional<Vec2> TutorialOverlay::ViewportPosition(const Ref<SceneObject>& target, const Ref<Camera>& camera)
{
    if (!target || !camera)
        return std::nullopt;
    return Vec2(camera->WorldToScreen(target->Position())) / Screen::Size();
}

Vec2 TutorialOverlay::InterfacePosition(Vec2 viewportPosition)
{
    return (viewportPosition * 2.0f - 1.0f) * Vec2(ScreenSize::Width(), ScreenSize::Height()) / 2.0f;
}
