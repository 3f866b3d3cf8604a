/*
 * Reduces the mouse or the touches to one pointer and raises events for its press, its movement
 * and its end. EachLateFrame picks the reader, and the mouse counts only while there are no
 * touches. Both readers pass a held pointer to Follow and call Release once nothing is down, with
 * m_TouchState telling the two whether a gesture is under way. Zoom goes straight from the readers
 * to its listeners, outside that state.
 */
#include "game/presentation/camera/InputController.h"

#include "base/Ranges.h"
#include "engine/input/Input.h"
#include "engine/picking/Picking.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "game/common/FrameInputTrigger.h"
#include "game/core/GameManager.h"
#include "game/gui/GUIManager.h"
#include "toolkit/widgets/controls/UICamera.h"

REGISTER_CLASS(InputController);

namespace
{
constexpr float kZoomPerWheelNotch = 0.1f;
constexpr float kZoomPerPinchPixel = 0.001f;

bool CheckRaycastInterface(Vec2 position)
{
    const auto hits = [&](Ref<Camera> camera) { return camera && Picking::Raycast(*camera, position); };
    return hits(GUIManager::Instance()->m_InterfaceCamera) || hits(GUIManager::Instance()->m_TopHudCamera);
}
} // namespace

void InputController::Describe(Fields<InputController>& fields)
{
    fields.Optional("m_isEnabled", &InputController::m_isEnabled);
    fields.Optional("m_StartDragThresholdSqr", &InputController::m_StartDragThresholdSqr);
}

void InputController::EachLateFrame()
{
    if (!GameManager::Instance()->IsInitialized() || !m_isEnabled)
    {
        // The gesture is kept, not ended: the first frame read after the lock either carries it on
        // or releases it, without a click.
        if (m_TouchState != TouchState::none)
            m_WasCutOff = true;
    }
    else if (Input::Touches().empty())
        ReadMouse();
    else
        ReadTouches();
}

void InputController::ReadMouse()
{
    // A distance left from an earlier pinch would make the next one begin with a jump in zoom.
    m_oldDeltaTouch.reset();
    // A panel of the interface that scrolls by the wheel keeps it from the map.
    if (Input::Wheel() != 0 && !UICamera::WheelWasTaken())
        OnZoom(-Input::Wheel() * kZoomPerWheelNotch);
    if (Input::MouseHeld())
        Follow(UIPointer::kMouse, Input::MousePosition(), 1, Input::MouseWentDown());
    else
        Release(Input::MousePosition());
}

void InputController::ReadTouches()
{
    // EachLateFrame comes here only with at least one touch, so front() is valid.
    const Touch& first = Input::Touches().front();
    const auto down = Filtered(Input::Touches(), &Touch::IsDown);
    if (down.empty())
        Release(first.position);
    else if (first.IsDown())
        Follow(first.fingerId, first.position, std::min(CountOf(down), 2), first.phase == TouchPhase::Began);
    else if (m_TouchState != TouchState::none) // The leading finger has lifted: the next one takes over without a jump.
        m_PreviousTouchPosition = down.front().position;

    if (down.size() < 2)
    {
        m_oldDeltaTouch.reset();
        return;
    }
    const float distance = glm::distance(down[0].position, down[1].position);
    // The first frame of a pinch compares the distance with itself and zooms by 0. Fingers that
    // spread from 200 to 300 pixels give -0.1, as much as one wheel notch.
    OnZoom((std::exchange(m_oldDeltaTouch, distance).value_or(distance) - distance) * kZoomPerPinchPixel);
}

void InputController::Follow(int pointerId, Vec2 position, int fingers, bool isNew)
{
    if (isNew)
        Release(position); // One that ended unseen, behind a lock.
    const TouchState state = fingers == 1 ? TouchState::one : TouchState::two;
    if (m_TouchState == TouchState::none)
    {
        m_StartTouchPosition = m_PreviousTouchPosition = position;
        // A press that the interface took stays its own, even when it closed a window on its way down.
        m_TouchStartedOnInterface = CheckRaycastInterface(position) || UICamera::TookPress(pointerId);
        m_WasCutOff = !isNew || UICamera::SwallowedPress(pointerId);
        m_isDrag = false;
        m_TouchState = TouchState::one;
        OnTouchDown(position);
    }
    // A finger added or lifted restarts the step from here, so this frame's step is zero.
    if (std::exchange(m_TouchState, state) != state)
        m_PreviousTouchPosition = position;
    const Vec2 step = std::exchange(m_PreviousTouchPosition, position) - position;
    if (m_TouchStartedOnInterface)
        return;

    const Vec2 travelled = position - m_StartTouchPosition;
    // At 1600 the pointer must travel more than 40 pixels. The flag then stays set until Release,
    // so the drag begins once and goes on even if the pointer returns.
    if (glm::dot(travelled, travelled) > m_StartDragThresholdSqr && !std::exchange(m_isDrag, true))
        OnBeginDrag(position);
    if (m_isDrag)
        OnDrag(step);
}

void InputController::Release(Vec2 position)
{
    // Cleared before the events go out, and a repeated call while nothing is down does nothing.
    const TouchState state = std::exchange(m_TouchState, TouchState::none);
    const bool isDrag = std::exchange(m_isDrag, false);
    if (state == TouchState::none || std::exchange(m_TouchStartedOnInterface, false))
        return;
    // A drag cut off by a lock still gets its end, on which MapCameraController leaves its
    // dragging state.
    if (isDrag)
        OnEndDrag(position);
    else if (state == TouchState::one && !m_WasCutOff)
    {
        FrameInputTrigger::TriggerClick();
        OnClick(position);
    }
}
