#pragma once

#include "engine/scene/Component.h"

class RouteView;
class Sprite;
class SpriteCollection;

/// Base of what stands on a tile with a sprite of its own.
class MapSprite : public Component
{
public:
    static void Describe(Fields<MapSprite>& fields);

    /// That of its own object, if there is one.
    [[nodiscard]] Ref<Sprite> GetSprite() const;
    [[nodiscard]] Vec2 TileCoords() const;
    [[nodiscard]] Color SpriteColor() const;
    void SetSpriteColor(const Color& color);
    void SwitchCollectionAndSprite(Ptr<SpriteCollection> collection, int spriteId);
    void SwitchSprite(int spriteId);
    void SwitchSprite(std::string_view spriteName);

    int m_tileId = 0;
};

/// A map sprite at which routes end: the base of a city's view.
class MapBuilding : public MapSprite
{
public:
    void AddRoute(Ref<RouteView> route);
    [[nodiscard]] const std::vector<Ref<RouteView>>& Routes() const { return m_routes; }

private:
    std::vector<Ref<RouteView>> m_routes;
};
