/*
 * Supplies the heading, the opening sound and the timed refresh for the windows that derive from
 * it. A derived window calls ShowQuarter and then StartRefreshing when it opens; from then on
 * EachFrame compares game time with m_NextRefreshTime and reaches the derived RefreshContent
 * through StartRefreshing.
 */
#include "game/windows/city/quarters/UISelfRunningQuarterWindow.h"

#include "engine/Frame.h"
#include "game/economy/items/CityItems.h"
#include "game/gui/controls/display/UITimer.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/items/UIResourceWidget.h"
#include "game/gui/windows/WindowKit.h"
#include "game/presentation/sound/SoundManager.h"

void UISelfRunningQuarterWindow::Describe(Fields<UISelfRunningQuarterWindow>& fields)
{
    fields.Required("m_WindowCaption", &UISelfRunningQuarterWindow::m_WindowCaption);
    fields.Required("m_DescriptionLabel", &UISelfRunningQuarterWindow::m_DescriptionLabel);
    fields.Required("m_QuarterImage", &UISelfRunningQuarterWindow::m_QuarterImage);
    fields.Required("m_ContractResource", &UISelfRunningQuarterWindow::m_ContractResource);
    fields.Required("m_ContractTimer", &UISelfRunningQuarterWindow::m_ContractTimer);
}
REGISTER_CLASS(UISelfRunningQuarterWindow);

void UISelfRunningQuarterWindow::ShowQuarter(const QuarterItem& item, std::string_view timerCaptionKey)
{
    ShowText(m_WindowCaption, item.Name());
    ShowText(m_DescriptionLabel, item.Description());
    ShowTextKey(m_ContractTimer->CaptionLabel(), timerCaptionKey);
    m_ContractTimer->UpdateTime(0);
}

void UISelfRunningQuarterWindow::StartRefreshing()
{
    RefreshContent();
    // Counts from now, not from the deadline just passed: a refresh due at 11.0 but run at 11.3
    // sets the next for 12.3, so a long frame causes one refresh, not a burst.
    m_NextRefreshTime = Time::GameTime() + REFRESH_CONTENT_INTERVAL;
}

void UISelfRunningQuarterWindow::EachFrame()
{
    if (Time::GameTime() >= m_NextRefreshTime)
        StartRefreshing();
}

void UISelfRunningQuarterWindow::PlaySoundOnOpen()
{
    SoundManager::Instance()->PlaySound("sfx_016");
}
