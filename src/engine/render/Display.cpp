/*
 * Holds the shared display's state: a turn is told only when the side really changes, and an unset
 * safe area is the whole screen.
 */
#include "engine/render/Display.h"

#include "base/Statics.h"
#include "engine/render/Screen.h"

Display& Display::Current()
{
    return Static<Display>();
}

void Display::SetLandscapeLeft(bool value)
{
    if (std::exchange(m_IsLandscapeLeft, value) != value)
        OrientationChanged();
}

Rect Display::SafeArea() const
{
    return m_SafeArea.value_or(Rect::FromCorners({0, 0}, Screen::Size()));
}
