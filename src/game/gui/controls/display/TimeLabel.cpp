/*
 * Shows remaining time in two ways. TimeLabelDHMS writes a formatted text, or an infinity text in
 * a second label, and shows only one of the two. TimeLabel splits the time into two pairs of
 * digits and keeps the fraction of the second, from which EachFrame decides whether the colon
 * shows.
 */
#include "game/gui/controls/display/TimeLabel.h"

#include "base/Maths.h"
#include "engine/scene/Fields.h"
#include "game/common/ToolsFormat.h"
#include "game/content/LocMan.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettingsManager.h"
#include "game/gui/controls/UIBaseControl.h"
#include "toolkit/text/TextMesh.h"
#include "toolkit/widgets/UILabel.h"

namespace
{
// Anything below this, negative times included, counts as no time left.
constexpr float kLeastShownSeconds = 0.1f;

void ShowDigits(Ref<TextMesh> digits, int number)
{
    // Pads to two digits, so 7 becomes "07".
    if (digits)
        digits->SetText(Format("{0:D2}", number));
}
} // namespace

void TimeLabelDHMS::Describe(Fields<TimeLabelDHMS>& fields)
{
    fields.Optional("m_label", &TimeLabelDHMS::m_label);
    fields.Optional("m_InfinityLabel", &TimeLabelDHMS::m_InfinityLabel);
}
REGISTER_CLASS(TimeLabelDHMS);

void TimeLabelDHMS::SetTime(float seconds)
{
    if (!m_label)
        return;
    const Ref<GameSettingsManager> settings = GameSettingsManager::Instance();
    // With no settings manager the clock is shown.
    const bool isShown = seconds >= kLeastShownSeconds && (!settings || settings->ShowClock());
    ShowPart(m_InfinityLabel, false);
    // Undoes SetInfinityTime, which hides this label.
    m_label->SetActive(true);
    SetActive(isShown);
    if (isShown)
        m_label->SetText(Tools::GetTimeFormat2(seconds));
}

void TimeLabelDHMS::SetInfinityTime()
{
    // With no infinity label, the time shown before stays.
    if (!m_InfinityLabel)
        return;
    ShowPart(m_label, false);
    m_InfinityLabel->SetActive(true);
    m_InfinityLabel->SetText(LocMan::GetStr("label_infinity"));
}

void TimeLabel::Describe(Fields<TimeLabel>& fields)
{
    fields.Optional("m_LeftDigits", &TimeLabel::m_LeftDigits);
    fields.Optional("m_RightDigits", &TimeLabel::m_RightDigits);
    fields.Optional("m_Colon", &TimeLabel::m_Colon);
}
REGISTER_CLASS(TimeLabel);

void TimeLabel::SetTime(float seconds)
{
    SetActive(seconds >= kLeastShownSeconds);
    if (seconds < kLeastShownSeconds)
        return;
    m_Milliseconds = seconds - std::trunc(seconds);

    // A day counts as 24 hours.
    const int wholeSeconds = ToInt(seconds);
    // Below an hour the unit is the second, from there on the minute: 754 s gives 12 and 34, 7500
    // s is 125 minutes and gives 02 and 05.
    const int units = wholeSeconds < 60 * 60 ? wholeSeconds : wholeSeconds / 60;
    ShowDigits(m_LeftDigits, units / 60);
    ShowDigits(m_RightDigits, units % 60);
}

void TimeLabel::EachFrame()
{
    // The colon shows in the upper half of each second: at 12.7 s it is visible, at 12.3 s hidden.
    if (const Ref<GameManager> game = GameManager::Instance(); game && game->IsInitialized())
        ShowPart(m_Colon, m_Milliseconds > 0.5f);
}
