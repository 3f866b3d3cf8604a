#pragma once

#include "game/core/BaseManager.h"

#include <optional>

/// Turns touches and the mouse into the gestures of the map and the cities, late in each frame. Positions are screen
/// pixels. A gesture that begins over the interface is never a tap or a drag.
class InputController final : public Manager<InputController>
{
public:
    static void Describe(Fields<InputController>& fields);

    /// Also for a gesture that begins over the interface.
    Event<Vec2> OnTouchDown;
    Event<Vec2> OnClick;
    Event<Vec2> OnBeginDrag;
    /// With the previous position minus the present one.
    Event<Vec2> OnDrag;
    Event<Vec2> OnEndDrag;
    /// Positive means further out.
    Event<float> OnZoom;

    /// Off while the map's input is locked.
    bool m_isEnabled = true;

    /// One finger, or the button, is down on the world and has not moved far enough to drag: it may yet be a tap.
    [[nodiscard]] bool IsTapping() const
    {
        return m_TouchState == TouchState::one && !m_TouchStartedOnInterface && !m_isDrag && !m_WasCutOff;
    }

    /// The fingers of the gesture under way.
    enum class TouchState
    {
        one = 0,
        two = 1,
        none = 2
    };

private:
    void EachLateFrame() override;
    void ReadMouse();
    void ReadTouches();
    /// The pointer is the mouse or the leading finger, as the interface names it.
    void Follow(int pointerId, Vec2 position, int fingers, bool isNew);
    void Release(Vec2 position);

    /// In pixels squared.
    float m_StartDragThresholdSqr = 1600;
    TouchState m_TouchState = TouchState::none;
    Vec2 m_StartTouchPosition{0, 0};
    Vec2 m_PreviousTouchPosition{0, 0};
    bool m_TouchStartedOnInterface = false;
    bool m_isDrag = false;
    /// Locked at some time, held since before input was read again, or the second of a double tap whose first went
    /// to the interface: its end is no tap.
    bool m_WasCutOff = false;
    /// The distance between the fingers of a pinch in the last frame.
    std::optional<float> m_oldDeltaTouch;
};
