#pragma once

#include "engine/scene/Component.h"
#include "game/presentation/camera/HudStepAside.h"

#include <deque>
#include <optional>

class Camera;
class IHoverable;
class TiltShift;

enum class CameraControllerState
{
    Free = 0,
    Focusing = 1,
    Dragging = 2
};

/// Rounds down to the pixels of the textures as a camera with that zoom shows them.
[[nodiscard]] Vec2 GetPixelPerfectPosition(Vec2 position, float zoom);

/// Tells the object under the pointer, on a device whose run options ask for that.
class HoverTracker
{
public:
    void Update(const Camera& camera);

private:
    Ref<IHoverable> m_HoveredObject;
};

/// Moves the map's camera: it follows a drag, glides on after a fling, zooms on a spring, keeps inside the map and
/// focuses on what a window or guide wants seen. A larger zoom shows more.
class MapCameraController final : public Component
{
public:
    static constexpr float BASE_CAMERA_ORTHO_SIZE = 768;
    static constexpr float CAMERA_Z_OFFSET = -8192;

    static void Describe(Fields<MapCameraController>& fields);
    /// The running level's; null in one without a map camera.
    [[nodiscard]] static Ref<MapCameraController> Current();

    /// With the new zoom, in every frame that changes it.
    Event<float> ZoomChange;

    [[nodiscard]] Ref<Camera> CameraComponent() const { return m_CameraComponent; }
    [[nodiscard]] CameraControllerState State() const { return m_State; }
    /// Whether a focus still carries the view towards its place. A point's focus holds the view there a while after
    /// it has come, and is then at rest already.
    [[nodiscard]] bool IsGliding() const;
    /// The point of the world that will lie where this one lies on the screen now, once the focus has carried the view
    /// to its place and zoom; the point itself while the view does not glide.
    [[nodiscard]] Vec2 WhereAtRest(Vec2 point) const;
    /// The tint of a view under the pointer.
    [[nodiscard]] const Color& HoverColor() const { return m_HoverColor; }

    [[nodiscard]] float Zoom() const { return m_Zoom; }
    [[nodiscard]] float MinZoom() const { return m_MinZoom; }
    [[nodiscard]] float MaxZoom() const { return m_MaxZoom; }
    // A gesture may stretch the range this far.
    [[nodiscard]] float MinSpringZoom() const { return m_MinZoom * 0.75f; }
    [[nodiscard]] float MaxSpringZoom() const { return m_MaxZoom * 1.25f; }
    /// Ignored while focusing.
    void ZoomTo(float zoom);

    /// The part of the world that the view stays inside.
    [[nodiscard]] const Rect& HardRestrictionBounds() const { return m_HardRestrictionBounds; }
    void SetHardRestrictionBounds(const Rect& bounds);
    void HardUpdateCameraPosition(Vec2 position);
    /// Once the level has started, shows the area whole in the part of the screen that the HUD leaves free, with the
    /// shields of what stands at its edges; it zooms out as far as that needs and the zoom range allows. It then steps
    /// aside, and zooms a little where a step is not enough, until the area's shields lie whole on the screen and no
    /// shield or zone's balloon that the view shows lies under the HUD; where none of that can, until the area's
    /// shields lie off it and, of the others, those nearest to the area.
    /// While the first tutorial runs it frames the map itself, and the view glides there as it ends.
    void ShowAtStart(const Rect& area);

    /// Looks at a point for five seconds, or until the player touches the map, at the player's zoom. The point comes
    /// to the middle of the screen, or near it where the HUD would cover its sign, its balloon or a guide's arrow
    /// pinned by it there, or the towns' names or the few nearest other shields and zones' balloons round it, and after
    /// them the others that the view shows; where not all of them can be cleared, the farthest from the point are let
    /// go first.
    void StartFocusing(Vec2 position);
    /// Follows the target, or without one looks at the offset. It replaces a focus that is running. Where a follow
    /// runs out, the view steps aside as a look at the target's place would, though no farther than keeps the names and
    /// signs that it showed whole on the screen.
    void StartFocusing(Ref<SceneObject> target, Vec2 offset, float zoom, float duration, bool blur, bool cancelable);
    [[nodiscard]] bool IsFollowing(const SceneObject& target) const
    {
        return m_State == CameraControllerState::Focusing && m_FocusTrackingTarget == &target;
    }
    void FinishFocusing();
    void FinishDragging();
    /// Where new signs have come up on the map, as those of a zone that has just opened: once the HUD rests in its
    /// place, the view steps aside as it does on coming back from a town, as little as takes them out from under the
    /// HUD, hiding none of those that the player had in sight. On a map that is put away for a town, nothing.
    void StepAsideForNewSigns();

    /// The point moved onto the screen's pixel grid, so that what stands there does not shimmer.
    [[nodiscard]] Vec3 GetClosestPixelPerfectPosition(Vec3 point) const;

private:
    static constexpr float MAX_FREE_VELOCITY = 700;
    static constexpr float SMALL_MAP_MAX_ZOOM = 0.8f;

    void WhenCreated() override;
    void WhenShown() override;
    void WhenHidden() override;
    void EachFrame() override;
    void AfterLateFrame() override { m_Hover.Update(*m_CameraComponent); }

    /// When the loading screen goes, once the views have put up their shields: the map quarters show theirs only then.
    void ShowStartView();
    /// From where the first tutorial leaves the view, to the first view.
    void GlideToStartView();
    void FitStartView(const Rect& area);
    /// Where to look so that the signs over the place stand clear of the HUD, the place as near the middle as that
    /// allows, and as much of what lies round it as can be.
    [[nodiscard]] Vec2 ClearOfHud(Vec2 place) const;

    void OnInputTouchDown();
    void OnInputClick();
    void OnInputBeginDrag();
    void OnInputDrag(Vec2 delta);
    void OnInputEndDrag() { FinishDragging(); }
    void OnInputZoom(float delta);

    /// While a finger rests on the map, what it may tap does not move under it.
    [[nodiscard]] bool IsTapped() const;
    /// Only from Free.
    void StartDragging();
    void Glide();
    void FollowFocus();
    [[nodiscard]] Vec2 FocusGoal() const;
    /// Glides, at the player's zoom, as little as takes what `keep` names out from under the HUD in the view with the
    /// place in the middle; stays where it is where that is less than a pixel.
    void StepAside(Vec2 place, HudStepAside::Keep keep);
    /// Steps aside, as the map comes back, for every sign in sight, once the HUD has come to rest in its place; after
    /// the windows, once the last of those that are open or waiting has gone too.
    Routine StepAsideOnceTheHudRests(bool afterTheWindows);
    void FollowDrag();
    void SpringZoom(float goal, float factor);
    void UpdateZoom();
    void UpdateCameraBounds();
    /// Where the camera's centre may be at the present zoom; turned inside out when the view is larger than the map.
    void UpdateRestrictionBounds();
    [[nodiscard]] Vec2 GetCorrectionForce() const;
    /// Within the allowed centres.
    void MoveTo(Vec2 position);

    float m_SoftCorrectionBorderWidth = 300;
    float m_SoftCorrectionForce = 1000;
    // Per second.
    float m_ZoomSpringFactor = 10;
    float m_FocusZoomSpringFactor = 3;
    float m_FocusPositionSpringFactor = 4;
    float m_VelocityDragFactor = 0.1f;
    Rect m_HardRestrictionBounds;
    Color m_HoverColor;

    Ref<Camera> m_CameraComponent;
    Ref<TiltShift> m_TiltShift;
    HoverTracker m_Hover;
    CameraControllerState m_State = CameraControllerState::Free;
    Ref<SceneObject> m_FocusTrackingTarget;
    Vec2 m_FocusTargetPositionOffset{};
    float m_FocusTargetZoom = 1;
    float m_FocusRemainingTime = 0;
    /// Kept after the focus has ended.
    bool m_FocusCancelable = false;
    Vec2 m_Position{};
    float m_Zoom = 1;
    float m_CameraPositionMinX = 0, m_CameraPositionMaxX = 0, m_CameraPositionMinY = 0, m_CameraPositionMaxY = 0;
    float m_MinZoom = 1;
    float m_MaxZoom = 1;
    /// The zoom that the player has asked for.
    float m_FreeTargetZoom = 1;
    /// Units per second.
    Vec2 m_FreeVelocity{};
    Vec2 m_DragVelocity{};
    Vec2 m_DragTargetPosition{};
    std::optional<Rect> m_StartView;
    bool m_GlideToStartView = false;
    /// The view in which a follow that may be ended by a tap has run out, and how long ago.
    struct View
    {
        Vec2 position;
        float zoom;
        float age = 0;
        /// Where the pointer stood in this view.
        Vec2 pointer{};
    };
    std::optional<View> m_FollowedView;
    /// While a focus that a tap may end carries the view on, the views of the last moments, oldest first, each with
    /// its age.
    std::deque<View> m_RecentViews;

    void Show(const View& view);
    /// A tap that ends such a focus was aimed at what the player saw as his pointer set off for the place of the tap,
    /// which the view may have carried off since: where the pointer lies on nothing of the map now, the tap lands in
    /// the first view from that moment on in which it lies on something, as the view beside the window that started a
    /// train, before the swoop carried its mines and towns off. A pointer that rested at its place all along was aimed
    /// at nothing that the view carried by.
    void ShowTheViewAimedAt();
};
