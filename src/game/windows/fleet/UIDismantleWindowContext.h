#pragma once

#include "game/fleet/workshop/TransportCraftController.h"

/// What "UIDismantleWindow" shows: the unit taken apart and what it gave.
struct UIDismantleWindowContext
{
    DismantleResult m_DismantleResult;
};
