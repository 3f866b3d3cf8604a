#pragma once

#include "game/hud/UIWorldAnchor.h"
#include "game/presentation/map/objects/ShieldState.h"
#include "toolkit/tweens/Tween.h"

#include <limits>

class UIBaseButton;
class UIBaseImage;

/// The shield over a bridge or tunnel, which makes it and tells it its state.
class UIMapObjectShield final : public UIWorldAnchor
{
public:
    static void Describe(Fields<UIMapObjectShield>& fields);

    Event<Ref<UIMapObjectShield>> OnClick;

    [[nodiscard]] ShieldState State() const { return m_state; }
    void SetState(ShieldState state);
    void UpdateState();
    void Show();
    void Hide();
    void Disable() { SetActive(false); }
    void SetIconTexture(int textureId);

    int ResourceTextureId = 0;
    /// It switches itself off at this many real seconds since the start.
    float DeactivationTimestamp = std::numeric_limits<float>::max();

private:
    void WhenCreated() override;
    void EachFrame() override;
    Tween Rescale(float from, float to);

    Ref<UIBaseButton> m_button;
    Ref<UIBaseImage> m_shieldSprite;
    Ref<SceneObject> m_crossLine, m_idleIcon, m_adminIcon, m_blokShield;
    ShieldState m_state = ShieldState::Hiden;
    Tween m_tweener;
};
