#pragma once

#include "base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/common/ITestScriptEntity.h"
#include "game/presentation/city/QuarterView.h"
#include "game/presentation/city/TownSignLayout.h"
#include "toolkit/tweens/Tween.h"

class BaseQuarterLogic;
class BuildingZoneLogic;
class BuildingZoneView;
class CityScreenLogic;
class MotionBlurPanel;
class Sprite;
class UITexturePlus;
struct CityStaticObjectProfile;

/// The picture of one city with its quarters, plots and decorations; its origin is the bottom left corner. The camera
/// stands still, and the current screen slides under it when the player swipes. CityScreenManager makes and places it.
class CityScreen final : public Component, public ITestScriptEntity
{
public:
    static constexpr float CITY_SCREEN_WIDTH = 2048;

    static void Describe(Fields<CityScreen>& fields);

    /// The place of something that stands at a point of the picture: what is lower is in front.
    [[nodiscard]] static Vec3 StandingAt(Vec2 point);

    void Setup(CityScreenLogic& city);
    /// Gives the views back to their pools.
    void CloseScreen();

    [[nodiscard]] Ref<CityScreenLogic> City() const { return m_cityLogic; }
    [[nodiscard]] int CityItemId() const;
    /// Null for a quarter that is not placed.
    [[nodiscard]] Ref<QuarterView> GetQuarterView(int quarterId) const { return m_quartersDict.Get(quarterId); }
    [[nodiscard]] Ref<BuildingZoneView> GetBuildingZoneView(int buildingZoneItemId) const
    {
        return m_buildingZonesDict.Get(buildingZoneItemId);
    }
    void CreateQuarter(BaseQuarterLogic& quarter);
    void DestroyQuarter(BaseQuarterLogic& quarter);
    /// Where the names, timers and pins of the town's quarters and plots were last put.
    [[nodiscard]] TownSignLayout& Signs() { return m_signs; }

    // Only the screens in and beside the view hold their ground and blur.
    void LoatTexture();
    void ReleaseTexture();
    void EnableBlur(bool enabled);
    void ResetBlur();

    // Sliding (CityScreenSwipe.cpp)

    /// The current screen alone takes taps and drags.
    [[nodiscard]] bool IsCurrentScreen() const { return m_isCurrentScreen; }
    void SetIsCurrentScreen(bool current);
    /// Moves the screen up or down until it fills the view's height.
    void ClampCameraPosition();
    /// Slides aside as if swiped.
    void MoveToNextScreen(Action finishAction = {});
    /// Shows more of the town and slides, the least that brings the marks out from under the HUD and no further than
    /// the player could zoom and drag to see them; it stays as it is where nothing frees them all.
    void BringClearOfTheHud(const std::vector<Ref<SceneObject>>& marks);
    /// Once the HUD has come to rest over the town, slides, no further than a drag takes the town at its zoom, the
    /// least that brings the signs of the rewards that wait out from under it while hiding the least of the other
    /// signs; it stays where that would hide more of them than the rewards are worth.
    void StepAsideOnceTheHudRests();

    bool CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId) override;

private:
    enum class Motion
    {
        /// Waiting for a tap or a drag.
        Ready,
        Dragged,
        /// On its way somewhere, or not the current screen.
        Locked
    };

    void WhenCreated() override;

    void CreateBuildingZone(BuildingZoneLogic& zone);
    void CreateStaticObject(const CityStaticObjectProfile& profile);
    void OnQuarterSelected(Ref<QuarterView> view);
    void OnBuildingZoneSelected(Ref<BuildingZoneView> view);
    [[nodiscard]] Ref<Component> FindTestTarget(ComponentId component, int itemId) const;

    void SetMotion(Motion motion);
    void OnBeginDrag();
    void OnDrag(Vec2 delta);
    void OnEndDrag();
    void OnZoomChange();
    void Settle();
    void SlideTo(float localX, float seconds, Action arrived);
    void SlideTo(Vec2 local, float seconds, Action arrived);
    [[nodiscard]] Routine StepAsideWhenTheHudRests();
    void StepAsideForWaitingRewards();
    /// How far a drag moves the screen from where it stands, in pixels, without showing what lies beyond the picture;
    /// none along a side that the picture does not fill, where it stays in the middle.
    [[nodiscard]] std::pair<Vec2, Vec2> DragReach() const;
    /// The ground, in the world.
    [[nodiscard]] Rect Picture() const;
    /// How far the screen must move for the nearer side of its picture to meet the view's; 0 while it covers the view.
    [[nodiscard]] float SideGap() const;

    Ref<SceneObject> m_objects, m_quarters, m_buildZones;
    Ref<UITexturePlus> CityBacground;
    /// The same ground again to either side, which meets it at its edges: what a display wider than the picture shows
    /// beyond it. They count for nothing that measures the screen.
    std::vector<Ref<UITexturePlus>> m_groundBeyond;
    Ref<Sprite> m_backgroundSprite;
    std::string m_BackgroundTexturePath;
    /// A collider in front of everything, which takes the taps while it is active.
    Ref<SceneObject> m_cityInputBlocker;

    Ref<CityScreenLogic> m_cityLogic;
    Ref<MotionBlurPanel> m_BlurPanel;
    OrderedMap<int, Ref<QuarterView>> m_quartersDict;
    OrderedMap<int, Ref<BuildingZoneView>> m_buildingZonesDict;
    TownSignLayout m_signs;
    bool m_isCurrentScreen = false;
    Motion m_motion = Motion::Locked;
    Vec3 m_startDragPos{};
    Tween m_tween;
};
