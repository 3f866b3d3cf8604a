#pragma once

#include "engine/render/Renderer.h"
#include "game/content/profiles/RouteProfile.h"

class GameTile;
class Sprite;

/// "Overlap" lifts the track in front of everything on the ground.
enum class RouteSegmentDisplayMode
{
    Invisible = 0,
    Normal = 1,
    NormalSemitransparent = 2,
    NormalSemitransparentOverlap = 3,
    NormalGlow = 4,
    NormalGlowOverlap = 5,
    Decay = 6
};

/// The track on one tile of a railway. The route's template holds them, and its price counts them.
class RouteSegment final : public Component, public IViewListener
{
public:
    static void Describe(Fields<RouteSegment>& fields);

    Event<Ref<RouteSegment>, bool> VisibilityChanged;

    [[nodiscard]] Ref<GameTile> Tile() const { return m_Tile; }
    /// Whether a camera sees it.
    [[nodiscard]] bool IsVisible() const { return m_IsVisible; }
    [[nodiscard]] RouteSegmentDisplayMode DisplayMode() const { return m_DisplayMode; }
    void SetDisplayMode(RouteSegmentDisplayMode mode);
    void Refresh();
    void RemoveForestFromConnectedTiles();

    int m_Id = 0;
    /// Ascends from head to tail.
    int m_SortIndex = 0;
    int m_TileId = 0;

private:
    void WhenCreated() override;
    void WhenFirstRun() override { Refresh(); }
    void WhenEnteredView() override { VisibilityChanged(this, m_IsVisible = true); }
    void WhenLeftView() override { VisibilityChanged(this, m_IsVisible = false); }

    void ShowClip(int RouteSkin::* clipId);

    /// The track's shape: a frame of the skin's clips.
    int m_Frame = 0;
    /// Further tiles whose forest would hide it.
    std::vector<int> m_ConnectedTiles;
    Ref<Sprite> m_Sprite;
    RouteSkinType m_SkinType = RouteSkinType::Summer;

    Ref<GameTile> m_Tile;
    Ptr<RouteSkinProfile> m_SkinProfile;
    RouteSegmentDisplayMode m_DisplayMode = RouteSegmentDisplayMode::Invisible;
    bool m_IsVisible = false;
};
