#pragma once

#include "base/Object.h"

class TransportEngine;

/// The engine whose automatic repair "UIAutohealWindow" installs and switches.
struct UIAutohealWindowContext
{
    Ref<TransportEngine> m_Engine;
};
