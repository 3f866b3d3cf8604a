#pragma once

#include "engine/scene/Component.h"

/// Marks whether the sprites under an interface camera may be touched. The input locks switch it together with the
/// event camera, which is what delivers the touches to sprites and widgets alike.
class SpriteTouchCamera final : public Component
{};
