#pragma once

#include "game/gui/windows/UIBaseWindow.h"

class QuarterItem;
class UIBaseImage;
class UILabel;
class UIResourceWidget;
class UITimer;
class UIWindowCaption;

/// Base of the windows of a quarter that keeps a contract of its own running, the institute's and the laboratory's:
/// the quarter's name and description, the contract's reward and timer, and a refresh once a second.
class UISelfRunningQuarterWindow : public UIBaseWindow
{
public:
    static constexpr float REFRESH_CONTENT_INTERVAL = 1;

    static void Describe(Fields<UISelfRunningQuarterWindow>& fields);

protected:
    /// Shows the heading and a timer at zero under its caption.
    void ShowQuarter(const QuarterItem& item, std::string_view timerCaptionKey);
    /// Refreshes the content now and then once an interval.
    void StartRefreshing();
    virtual void RefreshContent() = 0;

    Ref<UIWindowCaption> m_WindowCaption;
    Ref<UILabel> m_DescriptionLabel;
    Ref<UIBaseImage> m_QuarterImage;
    Ref<UIResourceWidget> m_ContractResource;
    Ref<UITimer> m_ContractTimer;

private:
    void PlaySoundOnOpen() override;
    void EachFrame() override;

    float m_NextRefreshTime = 0;
};
