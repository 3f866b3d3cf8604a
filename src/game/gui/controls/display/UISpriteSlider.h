/*
 * Keeps a bar's value and colour beside the sprite that shows them, so both can be read back
 * without the sprite.
 */
#pragma once

#include "game/gui/controls/UIBaseControl.h"

class UISprite;

/// An upright bar whose sprite grows with a value from 0 to 1.
class UISpriteSlider final : public UIBaseControl
{
public:
    static void Describe(Fields<UISpriteSlider>& fields);

    [[nodiscard]] float GetValue() const { return m_Value; }
    void SetValue(float value);
    [[nodiscard]] const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color);

    [[nodiscard]] Ref<UISprite> ForegroundSprite() const { return m_ForegroundSprite; }
    [[nodiscard]] float MinSize() const { return m_MinSize; }
    [[nodiscard]] float MaxSize() const { return m_MaxSize; }

private:
    Ref<UISprite> m_ForegroundSprite;
    // The sprite's vertical scale at value 0; m_MaxSize is that at value 1.
    float m_MinSize = 30;
    float m_MaxSize = 272;
    // Not applied at the start: the bar keeps its own height until SetValue is called.
    float m_Value = 0;
    Color m_Color;
};
