#pragma once

#include "game/core/BaseManager.h"

/// Turns touches on the map into taps, drags and pinches. TODO(map-input)
class InputController final : public Manager<InputController>
{
public:
    Event<Vec2> OnBeginDrag;
    Event<Vec2> OnEndDrag;
};
