#include "game/presentation/map/MapLook.h"

#include "engine/render/Camera.h"
#include "game/content/DynamicContentProvider.h"
#include "game/content/device/RunOptions.h"
#include "game/content/device/UIScaler.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/world/routes/RouteManager.h"
#include "toolkit/sprites/Sprite.h"

Ref<SceneObject> MapLook::Create(std::string_view path, Ref<SceneObject> parent)
{
    const auto original = DynamicContentProvider::Load<SceneObject>(path);
    return original ? Instantiate(original, parent) : nullptr;
}

Ref<SceneObject> MapLook::PinToMap(std::string_view path, Vec3 worldPosition)
{
    // TODO(map-views): on the info layer, with its UIWorldAnchor.
    return nullptr;
}

Color MapLook::HoverColor()
{
    const auto camera = MapCameraController::Current();
    return camera ? camera->HoverColor() : Colors::kWhite;
}

void MapLook::Tint(std::span<const Ref<Sprite>> sprites, bool hover)
{
    const Color color = hover ? HoverColor() : Colors::kWhite;
    for (const auto& sprite : sprites)
        if (sprite)
            sprite->SetColor(color.WithAlpha(sprite->Alpha()));
}

void MapLook::TintUnlessSelecting(std::span<const Ref<Sprite>> sprites, bool hover)
{
    Tint(sprites, hover && !RouteManager::Instance()->SelectionModeActive());
}

float MapLook::ShieldScale()
{
    // TODO(city-camera): GameManager::MainCamera().
    const auto camera = Camera::Main();
    const float zoom = camera ? camera->OrthographicSize() / CameraOptions::DEFAULT_ORTHO_SIZE : 1;
    return zoom * RunOptions::Container().ShieldScale.GetValue() * UIScaler::ScaleUpFactor();
}

Vec3 MapLook::SnapToPixel(Vec3 worldPosition)
{
    // TODO(city-camera): its own GetClosestPixelPerfectPosition() while a city is shown.
    const auto camera = MapCameraController::Current();
    return camera ? camera->GetClosestPixelPerfectPosition(worldPosition) : worldPosition;
}

void MapLook::FocusOn(Vec3 worldPosition)
{
    if (const auto camera = MapCameraController::Current())
        camera->StartFocusing(worldPosition);
}
