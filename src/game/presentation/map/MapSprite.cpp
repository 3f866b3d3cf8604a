/*
 * Ties an object's tile id to the Sprite on the same object, which is looked up anew at each call.
 * Reading or setting the colour copes with an object that has no Sprite, while the Switch methods
 * need one.
 */
#include "game/presentation/map/MapSprite.h"

#include "base/Ranges.h"
#include "engine/scene/Fields.h"
#include "game/world/grid/GameGrid.h"
#include "toolkit/sprites/Sprite.h"

REGISTER_CLASS(MapSprite);

void MapSprite::Describe(Fields<MapSprite>& fields)
{
    fields.Optional("m_tileId", &MapSprite::m_tileId);
}

Ref<Sprite> MapSprite::GetSprite() const
{
    return GetComponent<Sprite>();
}

Vec2 MapSprite::TileCoords() const
{
    return GameGrid::TileIdToCoords(m_tileId);
}

Color MapSprite::SpriteColor() const
{
    const auto sprite = GetSprite();
    return sprite ? sprite->GetColor() : Colors::kWhite;
}

void MapSprite::SetSpriteColor(const Color& color)
{
    if (const auto sprite = GetSprite())
        sprite->SetColor(color);
}

void MapSprite::SwitchCollectionAndSprite(Ptr<SpriteCollection> collection, int spriteId)
{
    GetSprite()->SetSprite(std::move(collection), spriteId);
}

void MapSprite::SwitchSprite(int spriteId)
{
    GetSprite()->SetSprite(spriteId);
}

void MapSprite::SwitchSprite(std::string_view spriteName)
{
    GetSprite()->SetSprite(spriteName);
}

// Adding the same route again changes nothing, so a caller may repeat itself without Routes()
// listing a route twice.
void MapBuilding::AddRoute(Ref<RouteView> route)
{
    if (!Contains(m_routes, route))
        m_routes.push_back(route);
}
