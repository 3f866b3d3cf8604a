#pragma once

#include "engine/picking/Picking.h"
#include "engine/render/Camera.h"

/// The mouse or one finger, as the receiver of a message sees it. Positions are screen pixels.
struct UIPointer
{
    static constexpr int kMouse = -1;

    int id = kMouse;
    Vec2 position{0, 0};
    /// Since the last drag message, and since the press.
    Vec2 delta{0, 0};
    Vec2 totalDelta{0, 0};
    /// Where in the world it last hit a collider.
    Vec3 lastHitPoint{0};
    /// The camera through which it pressed, or else hovers.
    Ref<Camera> camera;
    /// Set by whoever scrolls with the drag: a release far from the press is then no click, even on the same object.
    bool clickNeedsShortDrag = false;

    /// Under the pointer now, as seen by its camera.
    [[nodiscard]] Vec3 WorldPosition() const { return camera ? camera->ScreenToWorld(position) : lastHitPoint; }
};

/// The event camera: beside a Camera, it lets the colliders that the camera shows take part in the interface. The
/// enabled ones are tried from the top camera down, and the first hit gets these messages:
///
///     "OnHover" (bool), "OnPress" (bool), "OnDrag" (Vec2), "OnClick", "OnScroll" (float), "OnTooltip" (bool), and
///     "OnSelect" (bool), which tells whether the latest press was on this object.
///
/// The pressed object gets the drags and the release wherever the pointer goes. A quick second tap on the spot of
/// the first belongs to what took the first: when that has gone meanwhile, or the second would reach another camera
/// (a window has opened or closed), the second press reaches nothing. So does a press soon after the mouse came onto
/// something that went away in answer, or switched its hit area off, on the spot where that lay: neither the interface
/// nor the map under it gets it.
class UICamera final : public Component
{
public:
    struct Hit
    {
        Ref<UICamera> camera;
        Ref<SceneObject> object;
        Vec3 point{0};
    };

    static void Describe(Fields<UICamera>& fields);

    /// What a tap there would reach; the object is null where no collider is.
    [[nodiscard]] static Hit Raycast(Vec2 screenPoint);
    /// The pointer that the message being delivered is about; between messages the last one used.
    [[nodiscard]] static UIPointer& CurrentTouch();
    /// Null unless a message is being delivered.
    [[nodiscard]] static Ref<Camera> CurrentCamera();
    [[nodiscard]] static bool IsHovered(const SceneObject& object);
    /// About the press under way of a pointer (`UIPointer::kMouse` or a finger's id): an object took it.
    [[nodiscard]] static bool TookPress(int pointerId);
    /// It was the second of a double tap that has lost what took the first, and nothing gets it.
    [[nodiscard]] static bool SwallowedPress(int pointerId);
    /// A receiver of "OnScroll" took this frame's turn of the wheel.
    [[nodiscard]] static bool WheelWasTaken();
    /// Gets the messages of a pointer that hits nothing.
    static void SetFallThrough(Ref<SceneObject> receiver);
    /// Something drawn over every camera, as the developers' windows are, lies under the pointer in this frame, or
    /// holds its press: what the pointer does reaches no object then, and a press or a turn of the wheel counts as
    /// taken, so that neither the interface nor the map beneath gets it. Set before the interface's events.
    static void SetCovered(bool covered);

    [[nodiscard]] LayerMask EventReceiverMask() const { return m_EventReceiverMask.mask; }
    void SetEventReceiverMask(LayerMask mask) { m_EventReceiverMask.mask = mask; }
    /// While it is off, a press is ignored as long as another pointer holds something.
    [[nodiscard]] bool AllowMultiTouch() const { return m_AllowMultiTouch; }
    void SetAllowMultiTouch(bool allow) { m_AllowMultiTouch = allow; }
    /// Seconds that the pointer rests before a tooltip shows.
    [[nodiscard]] float TooltipDelay() const { return m_TooltipDelay; }

private:
    [[nodiscard]] std::optional<RaycastHit> Pick(const Camera& camera, Vec2 screenPoint) const;

    LayerList m_EventReceiverMask{Layers::kAll};
    bool m_AllowMultiTouch = false;
    float m_TooltipDelay = 0.6f;
};
