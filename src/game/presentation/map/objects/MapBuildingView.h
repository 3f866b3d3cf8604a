#pragma once

#include "game/common/IHoverable.h"
#include "game/presentation/map/objects/MapSiteView.h"
#include "game/presentation/map/objects/ShieldState.h"

class MapBuildingLogic;
class ParticleSystem;
class SpriteAnimator;

/// Shows the map building on whose object it sits, and turns a tap into its window or its reward. The map building
/// container binds it.
class MapBuildingView final : public MapSiteView, public IHoverable
{
public:
    static void Describe(Fields<MapBuildingView>& fields);

    /// Null for a building without a view.
    [[nodiscard]] static Ref<MapBuildingView> Of(const MapBuildingLogic& logic);

    void BindLogic(MapBuildingLogic& logic);
    /// Shows or hides it now, and redraws it late in the frame.
    void Refresh();

    void OnClick() override;
    void OnHover(bool hover) override;

private:
    void EachLateFrame() override;

    void Redraw();
    [[nodiscard]] ShieldState NeededShield() const;
    [[nodiscard]] int RewardIcon() const;
    void EnableWorking(bool enable);
    void HandleTapWhileWorking();

    /// What runs while it has a contract.
    std::vector<Ref<SceneObject>> m_WorkingObjects;
    std::vector<Ref<SpriteAnimator>> m_Animations;
    std::vector<Ref<ParticleSystem>> m_Particles;

    Ref<MapBuildingLogic> m_Logic;
    bool m_PendingRefresh = false;
};
