#pragma once

#include "engine/scene/Component.h"

/// Shows the guide's pointer over its object for a while. TODO(guide)
class BaseGuide final : public Component
{
public:
    void ShowGuide(float time = 5) {}
    void HideGuide() {}
};
