/*
 * Maps a value to the height of a bar by setting the vertical scale of its sprite's object.
 */
#include "game/gui/controls/display/UISpriteSlider.h"

#include "base/Maths.h"
#include "engine/scene/Fields.h"
#include "toolkit/widgets/UISprite.h"

void UISpriteSlider::Describe(Fields<UISpriteSlider>& fields)
{
    fields.Optional("m_ForegroundSprite", &UISpriteSlider::m_ForegroundSprite);
    fields.Optional("m_MinSize", &UISpriteSlider::m_MinSize);
    fields.Optional("m_MaxSize", &UISpriteSlider::m_MaxSize);
}
REGISTER_CLASS(UISpriteSlider);

void UISpriteSlider::SetValue(float value)
{
    // NaN counts as 0. The value is stored even when there is no sprite to show it.
    m_Value = std::isnan(value) ? 0 : Clamp01(value);
    if (!m_ForegroundSprite)
        return;
    SceneObject& bar = m_ForegroundSprite->GetSceneObject();
    // With the default sizes, 0.5 gives 30 + 0.5 * 242 = 151. The width is kept.
    bar.SetLocalScaleXY({bar.LocalScale().x, Lerp(m_MinSize, m_MaxSize, m_Value)});
}

void UISpriteSlider::SetColor(const Color& color)
{
    m_Color = color;
    if (m_ForegroundSprite)
        m_ForegroundSprite->SetColor(color);
}
