#pragma once

#include "engine/scene/Component.h"
#include "game/common/IHoverable.h"

class BaseGuide;
class MapShield;
class UITexturePlus;

/// What the views of a quarter and of a free plot share: a picture on a lot, with a shield that passes its taps on.
/// They are pooled, so each lets go of its logic in Disable().
class LotView : public Component, public IHoverable
{
public:
    static void Describe(Fields<LotView>& fields);

    /// Null when the template for shields is missing.
    [[nodiscard]] Ref<MapShield> Shield() const { return m_Shield; }
    [[nodiscard]] Ref<SceneObject> ShieldPosition() const { return m_shieldPosition; }
    [[nodiscard]] const UITexturePlus& Picture() const { return *m_Picture; }
    /// How far, in the lot's units, the shield stands from where the template hangs it, as a town moves it out from
    /// under the cards at the HUD's right edge; its guide's place goes along.
    [[nodiscard]] Vec2 ShieldShift() const;
    void SetShieldShift(Vec2 shift);
    /// Null for a template without a guide.
    Ref<BaseGuide> ShowGuide(float time);

    virtual void OnClick() = 0;
    void OnHover(bool hover) override;

protected:
    /// An empty name shows nothing and gives the texture back.
    static void ShowPicture(UITexturePlus& texture, std::string_view pictureName);

    void WhenCreated() override;
    /// Leaves nothing for the next user of the view.
    void ClearLook();

    Ref<UITexturePlus> m_Picture;

private:
    Ref<SceneObject> m_shieldPosition;
    /// Where the template hangs the shield.
    Vec3 m_shieldHome{};
    Ref<MapShield> m_Shield;
};
