#include "toolkit/widgets/controls/UICamera.h"

#include "base/Statics.h"
#include "engine/input/Input.h"
#include "engine/picking/BoxCollider.h"
#include "engine/scene/Fields.h"
#include "toolkit/widgets/UIPanel.h"

#include <algorithm>
#include <limits>
#include <map>
#include <ranges>

namespace
{
// In pixels. A finger is less steady than a mouse.
constexpr float kMouseDragDistance = 4;
constexpr float kFingerDragDistance = 12;
constexpr float kClickDistanceFactor = 2.5f;
// A press this soon after a tap, and this near it, is the second of a double tap.
constexpr float kDoubleTapSeconds = 0.4f;
constexpr float kDoubleTapDistance = 48;
// A press this soon after the mouse came onto something, and on the spot where that lay, was aimed at it.
constexpr float kHoverPressSeconds = 0.6f;

/// It is there, with its hit area on.
bool TakesPointer(const SceneObject& object)
{
    const Ref<BoxCollider> area = object.GetComponent<BoxCollider>();
    return object.IsActiveInHierarchy() && (!area || area->IsEnabled());
}

/// In pixels, as its camera shows it; empty for one without a hit area.
Rect ScreenArea(const UICamera::Hit& hit)
{
    const Ref<BoxCollider> area = hit.object ? hit.object->GetComponent<BoxCollider>() : nullptr;
    const Ref<Camera> camera = hit.camera ? hit.camera->GetComponent<Camera>() : nullptr;
    if (!area || !camera)
        return {};
    const Bounds bounds = area->WorldBounds();
    return camera->WorldToScreen(bounds);
}

/// The latest tap, which a quick second one on the same spot follows.
struct LastTap
{
    float time = -std::numeric_limits<float>::infinity();
    Vec2 position{0, 0};
    /// What the press reached, and through which camera, if anything. Either may have gone since.
    Ref<SceneObject> receiver;
    Ref<UICamera> camera;
    bool hadReceiver = false;
    bool hadCamera = false;
    /// A dialog of the system took it, wherever that was.
    bool anywhere = false;

    [[nodiscard]] bool IsFollowedBy(Vec2 press) const
    {
        return Time::RealTime() - time < kDoubleTapSeconds &&
               (anywhere || glm::distance(press, position) <= kDoubleTapDistance);
    }
    /// Nothing has come or gone between the two: no window has opened or closed, and what took the first is there.
    [[nodiscard]] bool StillLeadsTo(const UICamera::Hit& hit) const
    {
        const bool receiverGone = hadReceiver && (!receiver || !receiver->IsActiveInHierarchy());
        const bool otherCamera = hadCamera ? !camera || camera != hit.camera : static_cast<bool>(hit.camera);
        return !anywhere && !receiverGone && !otherCamera;
    }
};

/// What went away, or switched its hit area off, in answer to the mouse that came onto it, as a pickup does that
/// collects itself: the press that follows soon on its spot was aimed at it, and not at what lay under it.
struct LeftUnderTheMouse
{
    float time = -std::numeric_limits<float>::infinity();
    Ref<SceneObject> receiver;
    Rect area{};

    [[nodiscard]] bool IsAimedAtBy(Vec2 press, const UICamera::Hit& hit) const
    {
        return hit.object != receiver && Time::RealTime() - time < kHoverPressSeconds && area.Contains(press);
    }
};

struct Pointer : UIPointer
{
    float DragDistance() const { return id == kMouse ? kMouseDragDistance : kFingerDragDistance; }

    bool isDown = false;
    bool isDragging = false;
    bool strayed = false;
    /// The press reached an object.
    bool took = false;
    /// The press was the second of a double tap whose first went to something that has gone, or through another
    /// camera, and reaches nothing.
    bool swallowed = false;
    Ref<SceneObject> pressed;
    Ref<UICamera> pressedThrough;
    /// What the press reached, for a second tap to follow.
    LastTap tap;
};

/// Turns this frame's input into messages.
class Dispatcher
{
public:
    void Run()
    {
        if (Input::DialogJustClosed())
            m_LastTap = {.time = Time::RealTime(), .anywhere = true};
        ProcessMouse();
        for (const Touch& touch : Input::Touches())
            ProcessFinger(touch);
        ReleaseLostFingers();
        ShowDueTooltip();
    }

    [[nodiscard]] const Pointer* Find(int pointerId) const
    {
        if (pointerId == UIPointer::kMouse)
            return &mouse;
        const auto finger = m_Fingers.find(pointerId);
        return finger == m_Fingers.end() ? nullptr : &finger->second;
    }

    Pointer mouse;
    Pointer* current = &mouse;
    bool isDelivering = false;
    /// Something of the interface scrolled by this frame's turn of the wheel.
    bool wheelTaken = false;
    /// See `UICamera::SetCovered`.
    bool covered = false;
    Ref<SceneObject> hovered;
    Ref<SceneObject> fallThrough;

private:
    /// Tells whether a component of the receiver took it.
    bool Send(Ref<SceneObject> receiver, std::string_view message, const Any& argument = {})
    {
        isDelivering = true;
        const bool taken = receiver && receiver->SendMessage(message, argument);
        isDelivering = false;
        return taken;
    }

    /// Moves a state such as "hovered" to another object, and tells both.
    void HandOver(Ref<SceneObject>& holder, Ref<SceneObject> next, std::string_view message)
    {
        if (holder == next)
            return;
        Send(std::exchange(holder, next), message, false);
        Send(next, message, true);
    }

    /// Makes it the current pointer and finds what lies under it.
    UICamera::Hit Locate(Pointer& pointer, Vec2 position)
    {
        current = &pointer;
        if (pointer.isDown)
            pointer.delta += position - pointer.position;
        pointer.position = position;
        if (covered)
            return {};

        UICamera::Hit hit = UICamera::Raycast(position);
        if (hit.object)
            pointer.lastHitPoint = hit.point;
        else if (hit.camera && fallThrough && fallThrough->IsActiveInHierarchy())
            hit.object = fallThrough;
        if (!pointer.isDown && hit.camera)
            pointer.camera = hit.camera->GetComponent<Camera>();
        return hit;
    }

    void ProcessMouse()
    {
        const bool moved = mouse.position != Input::MousePosition();
        const bool isInUse = Input::MouseIsPresent() || mouse.isDown || Input::MouseWentDown();
        const UICamera::Hit hit = isInUse ? Locate(mouse, Input::MousePosition()) : UICamera::Hit{};
        const bool aimedAtWhatLeft = Input::MouseWentDown() && m_LeftUnderTheMouse.IsAimedAtBy(mouse.position, hit);
        if (!Input::MouseHeld() || !mouse.pressed)
        {
            const bool changed = hovered != hit.object;
            // Where it lay as the mouse came onto it: in answer it may go, or fly off under another camera.
            const Rect area = changed ? ScreenArea(hit) : Rect{};
            HandOver(hovered, hit.object, "OnHover");
            // Only where the player brought the mouse, not for what comes under a mouse at rest.
            if (changed && moved && hit.object && !TakesPointer(*hit.object))
                m_LeftUnderTheMouse = {.time = Time::RealTime(), .receiver = hit.object, .area = area};
            if (changed || (isInUse && moved && !m_Tooltip))
                AwaitTooltip(hit);
        }

        if (Input::MouseWentDown())
            Press(mouse, hit, aimedAtWhatLeft);
        else if (mouse.isDown)
            Drag(mouse);
        if (mouse.isDown && !Input::MouseHeld())
            Release(mouse, hit.object, Input::MouseWentUp());
        wheelTaken = Input::Wheel() != 0 && (covered || Send(hit.object, "OnScroll", Input::Wheel()));
    }

    void ProcessFinger(const Touch& touch)
    {
        Pointer& finger = m_Fingers[touch.fingerId];
        finger.id = touch.fingerId;
        const UICamera::Hit hit = Locate(finger, touch.position);
        if (touch.phase == TouchPhase::Began)
            Press(finger, hit);
        else if (finger.isDown)
            Drag(finger);
        if (finger.isDown && !touch.IsDown())
            Release(finger, hit.object, touch.phase == TouchPhase::Ended);
    }

    /// Swallowed input takes a finger away without lifting it.
    void ReleaseLostFingers()
    {
        for (auto& [id, finger] : m_Fingers)
            if (finger.isDown && std::ranges::count(Input::Touches(), id, &Touch::fingerId) == 0)
                Release(finger, nullptr, false);
    }

    void Press(Pointer& pointer, const UICamera::Hit& hit, bool aimedAtWhatLeft = false)
    {
        const auto holds = [](const auto& entry) { return static_cast<bool>(entry.second.pressed); };
        if (hit.camera && !hit.camera->AllowMultiTouch() && (mouse.pressed || std::ranges::any_of(m_Fingers, holds)))
            return;

        pointer.isDown = true;
        pointer.isDragging = pointer.strayed = pointer.clickNeedsShortDrag = false;
        pointer.delta = pointer.totalDelta = Vec2(0);
        // A window that the first tap closed or opened, a button that went away with it, or something that went away
        // as the mouse came onto it, must not hand the press to whatever now lies there.
        pointer.swallowed =
            aimedAtWhatLeft || (m_LastTap.IsFollowedBy(pointer.position) && !m_LastTap.StillLeadsTo(hit));
        pointer.took = !pointer.swallowed && (hit.object || covered);
        if (pointer.swallowed)
        {
            pointer.pressed = nullptr;
            pointer.pressedThrough = nullptr;
            return;
        }
        pointer.pressed = hit.object;
        pointer.pressedThrough = hit.camera;
        pointer.tap = {.time = Time::RealTime(),
                       .position = pointer.position,
                       .receiver = hit.object,
                       .camera = hit.camera,
                       .hadReceiver = pointer.took,
                       .hadCamera = static_cast<bool>(hit.camera)};
        m_LastTap = pointer.tap;
        // A finger rests on something by holding it.
        AwaitTooltip(pointer.id == UIPointer::kMouse ? UICamera::Hit{} : hit);
        HandOver(m_Selected, hit.object, "OnSelect");
        Send(hit.object, "OnPress", true);
    }

    void Drag(Pointer& pointer)
    {
        pointer.isDragging |= glm::length(pointer.delta) >= pointer.DragDistance();
        if (!pointer.isDragging || pointer.delta == Vec2(0))
            return;

        pointer.totalDelta += pointer.delta;
        pointer.strayed |= glm::length(pointer.totalDelta) > pointer.DragDistance() * kClickDistanceFactor;
        AwaitTooltip({});
        Send(pointer.pressed, "OnDrag", pointer.delta);
        pointer.delta = Vec2(0);
    }

    void Release(Pointer& pointer, Ref<SceneObject> over, bool mayClick)
    {
        current = &pointer;
        pointer.isDown = false;
        const Ref<SceneObject> pressed = std::exchange(pointer.pressed, nullptr);
        // An input lock that came down since the press lets the release through, but not the click.
        const bool isLocked = !pointer.pressedThrough || !pointer.pressedThrough->IsActiveAndEnabled();
        const bool isClick = !pointer.strayed || (over == pressed && !pointer.clickNeedsShortDrag);

        AwaitTooltip({});
        if (pointer.strayed)
            m_LastTap = {};
        else if (!pointer.swallowed)
        {
            m_LastTap = pointer.tap;
            m_LastTap.time = Time::RealTime();
            m_LastTap.position = pointer.position;
        }
        Send(pressed, "OnPress", false);
        if (mayClick && isClick && !isLocked)
            Send(pressed, "OnClick");
    }

    /// Hides the tooltip and starts the wait for the next.
    void AwaitTooltip(const UICamera::Hit& hit)
    {
        HandOver(m_Tooltip, nullptr, "OnTooltip");
        m_RestingOn = hit.object;
        m_TooltipTime = hit.camera ? Time::RealTime() + hit.camera->TooltipDelay() : 0;
    }

    void ShowDueTooltip()
    {
        if (m_RestingOn && Time::RealTime() >= m_TooltipTime)
            HandOver(m_Tooltip, m_RestingOn, "OnTooltip");
    }

    std::map<int, Pointer> m_Fingers;
    LastTap m_LastTap;
    LeftUnderTheMouse m_LeftUnderTheMouse;
    Ref<SceneObject> m_Selected;
    Ref<SceneObject> m_RestingOn;
    Ref<SceneObject> m_Tooltip;
    float m_TooltipTime = 0;
};

void DispatchInterfaceEvents()
{
    Static<Dispatcher>().Run();
}
} // namespace

REGISTER_FRAME_STEP(FramePhase::InterfaceEvents, DispatchInterfaceEvents);

void UICamera::Describe(Fields<UICamera>& fields)
{
    fields.Optional("eventReceiverMask", &UICamera::m_EventReceiverMask);
    fields.Optional("allowMultiTouch", &UICamera::m_AllowMultiTouch);
    fields.Optional("tooltipDelay", &UICamera::m_TooltipDelay);
}
REGISTER_CLASS(UICamera);

UICamera::Hit UICamera::Raycast(Vec2 screenPoint)
{
    Hit miss;
    const std::vector<Ref<Camera>> cameras = Camera::All();
    for (const Ref<Camera>& camera : cameras | std::views::reverse)
    {
        const Ref<UICamera> eventCamera = camera->GetComponent<UICamera>();
        if (!eventCamera || !eventCamera->IsEnabled() || !camera->PixelRect().Contains(screenPoint))
            continue;
        if (const auto hit = eventCamera->Pick(*camera, screenPoint))
            return {eventCamera, hit->object, hit->point};
        if (!miss.camera)
            miss.camera = eventCamera;
    }
    return miss;
}

std::optional<RaycastHit> UICamera::Pick(const Camera& camera, Vec2 screenPoint) const
{
    const RayFilter filter{camera.CullingMask() & EventReceiverMask(), camera.Far() - camera.Near()};
    for (const RaycastHit& hit : Picking::RaycastAll(camera, screenPoint, filter))
        if (const Ref<UIPanel> panel = hit.object->GetComponentInParents<UIPanel>(); !panel || panel->Shows(hit.point))
            return hit;
    return std::nullopt;
}

UIPointer& UICamera::CurrentTouch()
{
    return *Static<Dispatcher>().current;
}

Ref<Camera> UICamera::CurrentCamera()
{
    return Static<Dispatcher>().isDelivering ? CurrentTouch().camera : nullptr;
}

bool UICamera::TookPress(int pointerId)
{
    const Pointer* pointer = Static<Dispatcher>().Find(pointerId);
    return pointer && pointer->isDown && pointer->took;
}

bool UICamera::SwallowedPress(int pointerId)
{
    const Pointer* pointer = Static<Dispatcher>().Find(pointerId);
    return pointer && pointer->isDown && pointer->swallowed;
}

bool UICamera::WheelWasTaken()
{
    return Static<Dispatcher>().wheelTaken;
}

bool UICamera::IsHovered(const SceneObject& object)
{
    return Static<Dispatcher>().hovered == &object;
}

void UICamera::SetCovered(bool covered)
{
    Static<Dispatcher>().covered = covered;
}

void UICamera::SetFallThrough(Ref<SceneObject> receiver)
{
    Static<Dispatcher>().fallThrough = receiver;
}
