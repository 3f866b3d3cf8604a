#pragma once

#include "base/Object.h"

class Location;

/// The event that "UILocationStartWindow" offers.
struct UILocationStartWindowContext
{
    Ref<Location> m_Location;
    bool m_UseSnow = false;
};
