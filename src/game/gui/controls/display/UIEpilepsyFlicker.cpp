#include "base/Maths.h"
#include "engine/scene/Fields.h"
#include "toolkit/widgets/UISprite.h"

/// Flashes a sprite through a list of colours while it is shown. The colour follows from the clock alone, so several
/// flash together. Only layouts name it.
class UIEpilepsyFlicker final : public Component
{
public:
    static void Describe(Fields<UIEpilepsyFlicker>& fields)
    {
        fields.Optional("m_Sprite", &UIEpilepsyFlicker::m_Sprite);
        fields.Optional("m_Colors", &UIEpilepsyFlicker::m_Colors);
        fields.Optional("m_Interval", &UIEpilepsyFlicker::m_Interval);
    }

private:
    void WhenShown() override
    {
        if (m_Sprite)
            m_InitialColor = m_Sprite->GetColor();
    }

    void WhenHidden() override
    {
        if (m_Sprite)
            m_Sprite->SetColor(m_InitialColor);
    }

    void EachFrame() override
    {
        const float now = Time::RealTime();
        if (now < m_ChangeColorTimestamp)
            return;
        if (m_Sprite && !m_Colors.empty())
            m_Sprite->SetColor(m_Colors[Saturate<size_t>(now / m_Interval) % m_Colors.size()]);
        m_ChangeColorTimestamp = now + m_Interval;
    }

    Ref<UISprite> m_Sprite;
    std::vector<Color> m_Colors;
    float m_Interval = 0.2f;
    float m_ChangeColorTimestamp = 0;
    Color m_InitialColor;
};
REGISTER_CLASS(UIEpilepsyFlicker);
