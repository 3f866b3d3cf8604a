#pragma once

#include "engine/scene/Component.h"
#include "game/common/IHoverable.h"
#include "toolkit/tweens/Tween.h"

class Animation;
class Sprite;
class UILabel;

/// Floats over a closed zone beside the open land, with a sign that invites the player to open it. Its zone owns it.
class ZoneBaloon final : public Component, public IHoverable
{
public:
    static void Describe(Fields<ZoneBaloon>& fields);

    Event<> OnClicked;

    /// Fades in or out, or with `forced` does so at once.
    void ShowBaloon(bool isShow, bool forced);
    void ShowBaloon(bool isShow, bool forced, std::string labelText, bool showLock);
    void ShowBaloon(bool isShow, bool forced, int zoneLevel);
    /// Already while it fades out.
    [[nodiscard]] bool IsHidden() const { return m_hidden; }
    [[nodiscard]] float SpriteAlpha() const { return m_alpha; }
    void SetSpriteAlpha(float alpha);
    void Disable() { SetActive(false); }

    void OnClick();
    void OnHover(bool hover) override;

private:
    void WhenCreated() override;
    void WhenShown() override;
    void WhenHidden() override;

    Ref<Animation> m_BaloonAnimation, m_PlateAnimation;
    Ref<UILabel> m_label;
    Ref<SceneObject> m_Lock;
    std::vector<Ref<Sprite>> m_sprites;

    Tween m_Fade;
    float m_alpha = 1;
    bool m_hidden = false;
};
