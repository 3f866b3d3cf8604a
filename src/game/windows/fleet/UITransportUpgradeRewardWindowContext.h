#pragma once

#include "base/Object.h"

class TransportEngine;

/// The engine whose reward for its last modification "UITransportUpgradeRewardWindow" offers.
struct UITransportUpgradeRewardWindowContext
{
    Ref<TransportEngine> m_Engine;
};
