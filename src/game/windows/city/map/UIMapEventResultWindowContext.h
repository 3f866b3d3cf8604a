#pragma once

#include "base/Object.h"

class MapEvent;

/// What "UIMapEventResultWindow" shows, and applies when it closes.
struct UIMapEventResultWindowContext
{
    Ref<MapEvent> m_MapEvent;
    bool m_IsSuccess = false;
};
