#include "game/presentation/map/MapLook.h"

#include "game/content/DynamicContentProvider.h"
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
    // TODO(map-camera): its m_HoverColor.
    return Colors::kWhite;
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

void MapLook::FocusOn(Vec3 worldPosition)
{
    // TODO(map-camera): StartFocusing().
}
