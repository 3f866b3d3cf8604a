#pragma once

#include "game/hud/UIWorldAnchor.h"
#include "game/presentation/map/objects/ShieldState.h"

/// The shield over a bridge that is not built yet. TODO(hud): its look, and the template "Prefabs/GUI/MapObjectShield".
class UIMapObjectShield final : public UIWorldAnchor
{
public:
    Event<Ref<UIMapObjectShield>> OnClick;

    [[nodiscard]] ShieldState State() const { return m_state; }
    void SetState(ShieldState state) { m_state = state; }

private:
    ShieldState m_state = ShieldState::Unknown;
};
