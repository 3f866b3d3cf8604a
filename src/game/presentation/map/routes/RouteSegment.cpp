/*
 * Draws one tile's piece of track by turning a display mode into the object's active state, depth,
 * opacity and skin clip. Creation looks up the tile by its id; after that a change of mode, or the
 * first run, goes through Refresh, which chooses the clip and leaves it to ShowClip to find the
 * picture. Clearing the forest is a separate call, left to whoever shows the track.
 */
#include "game/presentation/map/routes/RouteSegment.h"

#include "engine/scene/Fields.h"
#include "game/presentation/map/ForestMapSprite.h"
#include "game/world/grid/GameGrid.h"
#include "toolkit/sprites/Sprite.h"
#include "toolkit/sprites/SpriteAnimation.h"

REGISTER_CLASS(RouteSegment);

namespace
{
/// In front of trees and towns, behind clouds and shields.
constexpr float kOverlapLayer = GameGrid::RoadLayer - 5000;
} // namespace

void RouteSegment::Describe(Fields<RouteSegment>& fields)
{
    fields.Optional("m_Id", &RouteSegment::m_Id);
    fields.Required("m_SortIndex", &RouteSegment::m_SortIndex);
    fields.Required("m_TileId", &RouteSegment::m_TileId);
    fields.Optional("m_Frame", &RouteSegment::m_Frame);
    fields.Optional("m_ConnectedTiles", &RouteSegment::m_ConnectedTiles);
    fields.Optional("m_Sprite", &RouteSegment::m_Sprite);
    fields.Optional("m_SkinType", &RouteSegment::m_SkinType);
}

void RouteSegment::WhenCreated()
{
    m_Tile = GameGrid::Current()->GetTile(m_TileId);
}

void RouteSegment::SetDisplayMode(RouteSegmentDisplayMode mode)
{
    if (std::exchange(m_DisplayMode, mode) != mode)
        Refresh();
}

// The first run must come here too: the mode starts as Invisible, so setting that same mode
// changes nothing and would not hide the object.
void RouteSegment::Refresh()
{
    using enum RouteSegmentDisplayMode;
    const RouteSegmentDisplayMode mode = m_DisplayMode;
    SetActive(mode != Invisible);
    if (mode == Invisible || !m_Tile || !m_Sprite)
        return;

    const bool isLifted = mode == NormalSemitransparentOverlap || mode == NormalGlowOverlap;
    GetSceneObject().SetPosition({Vec2(m_Tile->WorldBottomPosition()), isLifted ? kOverlapLayer : GameGrid::RoadLayer});
    m_Sprite->SetAlpha(mode == NormalSemitransparent || mode == NormalSemitransparentOverlap ? 0.5f : 1);
    if (mode == Decay)
        ShowClip(&RouteSkin::m_DecayClipId);
    else
        ShowClip(isLifted || mode == NormalGlow ? &RouteSkin::m_HighLightClipId : &RouteSkin::m_NormalClipId);
}

void RouteSegment::ShowClip(int RouteSkin::* clipId)
{
    if (!m_SkinProfile)
        m_SkinProfile = RouteSkinProfile::LoadProfile();
    const RouteSkin* skin = m_SkinProfile ? m_SkinProfile->GetSkin(m_SkinType) : nullptr;
    // Without a profile, skin or clip the sprite keeps its last picture. The frame must exist in
    // the clip shown, since at() throws past the end.
    if (const SpriteClip* clip = skin ? skin->m_Animation->Clip(skin->*clipId) : nullptr)
        m_Sprite->SetSprite(clip->collection, clip->spriteIds.at(m_Frame));
}

void RouteSegment::RemoveForestFromConnectedTiles()
{
    ForestMapSprite::SetCleared(m_Tile, {});
    for (const int tileId : m_ConnectedTiles)
        ForestMapSprite::SetCleared(GameGrid::Current()->GetTile(tileId), {});
}
