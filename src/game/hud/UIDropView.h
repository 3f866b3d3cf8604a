#pragma once

#include "engine/scene/Component.h"

class Drop;

/// The icon of a drop that waits to be collected. TODO(hud)
class UIDropView final : public Component
{
public:
    /// Null in a level without a HUD; the drop then waits unseen.
    [[nodiscard]] static Ref<UIDropView> Create() { return nullptr; }
    void Bind(const Ptr<Drop>& drop) {}
    void Emit(Vec2 startPosition, Vec2 deltaPosition, float animationDelay) {}
};
