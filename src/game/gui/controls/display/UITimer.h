#pragma once

#include "engine/scene/Component.h"

class UILabel;

enum class UITimerFormat
{
    /// "02h 05m".
    DHMS_Symbols,
    HHMM_Colon,
    HHMMSS_Colon,
};

/// Writes a remaining time into a label. Its owner gives it the time whenever that changes.
class UITimer : public Component
{
public:
    static void Describe(Fields<UITimer>& fields);

    virtual void UpdateTime(float seconds);
    virtual void UpdateHighlight(bool highlight);
    void DisplayInfinity();
    [[nodiscard]] Ref<UILabel> CaptionLabel() const { return m_CaptionLabel; }
    /// Where the time is written.
    [[nodiscard]] Ref<UILabel> Label() const;

private:
    Ref<UILabel> m_CaptionLabel;
    /// The one on its own object unless set.
    Ref<UILabel> m_TimeLabel;
    UITimerFormat m_Format = UITimerFormat::DHMS_Symbols;
    Color m_NormalColor;
    Color m_HighlightColor = Color::FromBytes(140, 178, 0);
};
