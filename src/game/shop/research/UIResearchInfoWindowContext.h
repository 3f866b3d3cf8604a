#pragma once

#include "base/Object.h"

class Research;

/// What "UIResearchInfoWindow" describes.
struct UIResearchInfoWindowContext
{
    Ref<Research> m_Research;
};
