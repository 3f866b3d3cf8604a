#pragma once

#include "base/Curve.h"
#include "base/Event.h"
#include "engine/scene/Component.h"

class Camera;
class Drop;
class UIBaseImage;

enum class DropViewState
{
    WaitingForEmit = 0,
    Emiting = 1,
    WaitingForCollect = 2,
    Collecting = 3
};

/// The icon of one drop: it arcs onto the map, waits to be picked up, flies to its counter and pays on arrival. It is
/// gone as soon as its drop is collected or discarded, by whomever.
class UIDropView final : public Component
{
public:
    /// Map units.
    static constexpr float EMIT_ALTITUDE_DELTA = 80;
    static constexpr float EMIT_ANIMATION_DURATION = 0.65f;
    /// Interface units a second.
    static constexpr float COLLECT_ANIMATION_SPEED = 2048;
    static constexpr float AUTOCOLLECT_DELAY = 5;

    static void Describe(Fields<UIDropView>& fields);

    /// Null in a level without an interface; the drop then waits unseen.
    [[nodiscard]] static Ref<UIDropView> Create();

    Event<Ref<UIDropView>> Collecting, Destroying;

    [[nodiscard]] DropViewState State() const { return m_State; }
    [[nodiscard]] const Ptr<Drop>& GetDrop() const { return m_Drop; }
    /// The item's picture, which the player sees of it.
    [[nodiscard]] Ref<UIBaseImage> Picture() const { return m_Image; }

    // Each does nothing out of its turn.
    void Bind(const Ptr<Drop>& drop);
    /// The positions are on the map.
    void Emit(Vec2 startPosition, Vec2 deltaPosition, float animationDelay);
    void Collect();

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void AfterLateFrame() override;

    void SetState(DropViewState state);
    void Land();
    void FlyToMapPoint();
    void FlyToCounter();
    void Arrive();
    void Vanish();
    /// By the player's tap, or the mouse that comes onto it.
    void PickUp();
    /// The tip of an arrow of the guide stands in its tap area, on the map or on the interface.
    [[nodiscard]] bool LiesOnAGuidesMark() const;
    /// Where it is on its way to the ground, in the map's space.
    [[nodiscard]] Vec2 PlaceOnArc() const;
    void PlaceOverMap(Vec2 point);
    /// Where it lands on the map instead of the landing point: the nearest spot on the screen where its tap area lies
    /// clear of the HUD and of the other drops' landing spots, or the point itself where it is clear.
    [[nodiscard]] Vec2 ClearLanding(Vec2 landing) const;
    /// Its tap area, in pixels, round the point of the map where it lands.
    [[nodiscard]] Rect TapAreaOnScreen(Vec2 landing) const;

    Ref<UIBaseImage> m_Image;
    Curve m_EmitAltitudeAnimationCurve{{{0, 0}, {0.5f, 1}, {1, 0}}};
    DropViewState m_State = DropViewState::WaitingForEmit;
    Ptr<Drop> m_Drop;
    Ref<Camera> m_MapCamera, m_InterfaceCamera;

    /// Of the current flight: on the map for the arc, in the interface for the way to a counter.
    Vec2 m_StartPosition{0}, m_DeltaPosition{0};
    /// Each from 0 to 1.
    float m_DistanceAdvance = 0, m_AltitudeAdvance = 0;
    /// During a flight to a point of the map.
    Vec2 m_WorldPosition{0};
    float m_AutocollectCountdown = 0;
};
