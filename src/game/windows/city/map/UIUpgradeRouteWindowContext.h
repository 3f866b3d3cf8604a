#pragma once

#include "base/Object.h"

class RouteLogic;

/// What "UIUpgradeRouteWindow" offers.
struct UIUpgradeRouteWindowContext
{
    Ref<RouteLogic> m_Route;
};
