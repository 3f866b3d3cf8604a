/*
 * Sets a slider and its text in one call; either may be absent without affecting the other, and
 * the progress is passed on as it is given.
 */
#include "game/gui/controls/display/ProgressBar.h"

#include "engine/scene/Fields.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/controls/UISlider.h"

void ProgressBar::Describe(Fields<ProgressBar>& fields)
{
    fields.Optional("m_slider", &ProgressBar::m_slider);
    fields.Optional("m_label", &ProgressBar::m_label);
}
REGISTER_CLASS(ProgressBar);

void ProgressBar::ChangeProgress(float progress, std::string_view text)
{
    if (m_slider)
        m_slider->SetSliderValue(progress);
    if (m_label)
        m_label->SetText(text);
}
