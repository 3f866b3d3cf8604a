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

private:
    struct Gesture
    {
        Vec2 start;
        Vec2 previous;
        bool startedOnInterface;
        /// Locked at some time, or held since before input was read again.
        bool wasCutOff;
        bool isDrag = false;
        int fingers = 1;
    };

    void EachLateFrame() override;
    void ReadMouse();
    void ReadTouches();
    void Follow(Vec2 position, int fingers, bool isNew);
    void Release(Vec2 position);

    /// In pixels squared.
    float m_StartDragThresholdSqr = 1600;
    std::optional<Gesture> m_Gesture;
    /// The distance between the fingers of a pinch in the last frame.
    std::optional<float> m_oldDeltaTouch;
};
