#pragma once

#include "engine/scene/Component.h"

/// The clouds over the closed zones. TODO(clouds)
class CloudGrid final : public Component
{
public:
    // A rectangle hangs right and down from its x and y.
    void ClearClouds(const Rect& rect, bool forced) {}
    void SetTransparentClouds(const Rect& rect) {}
};
