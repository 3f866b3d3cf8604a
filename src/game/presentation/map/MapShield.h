#pragma once

#include "engine/scene/Component.h"

/// The sign over a map object. TODO(map-shield)
class MapShield final : public Component
{
public:
    void ForceHide(bool hide) {}
};
