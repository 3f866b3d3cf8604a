#pragma once

#include "base/Object.h"

class GlobalMapZone;

/// What "UIOpenZoneWindowEx" offers: a zone that asks for more than its price.
struct UIOpenZoneWindowExContext
{
    Ref<GlobalMapZone> m_Zone;
};
