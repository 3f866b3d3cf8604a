#pragma once

#include "game/common/ITestScriptEntity.h"
#include "game/core/rewards/ServerPendingReward.h"
#include "game/gui/windows/UIBaseWindow.h"

class UIBaseButton;
class UIBaseImage;
class UIGridPlus;
class UILabel;
class UIListView;
class UIDailyRewardWindowContext;

/// The cell of one day of the daily-bonus calendar. Each part may be missing from a template.
class UIDailyRewardItem final : public Component
{
public:
    static void Describe(Fields<UIDailyRewardItem>& fields);

    void Display(const Pay& reward, int dayNumber, bool highlight, bool completed);

private:
    Ref<UILabel> m_DayLabel, m_ItemLabel, m_AmountLabel;
    Ref<UIBaseImage> m_ItemImage;
    Ref<SceneObject> m_HighlightContainer, m_CompleteContainer, m_AmountContainer;
    bool m_AlwaysShowAmount = false;
};

/// The calendar of the daily bonus: every day in a row, today lit and the days before done, and the next major days in
/// a strip. Its close button gives today's bonus as drops in the middle of the view; any other way out gives nothing,
/// and the bonus comes again, a while later where the player put it away himself. While the rewards of the server are
/// held, as during a lesson, it cannot pay: it goes, to come again once they are not. The context is a
/// UIDailyRewardWindowContext.
class UIDailyRewardWindow final : public UIBaseWindow, public ITestScriptEntity
{
public:
    static constexpr int SPECIAL_REWARDS_LIMIT = 5;
    static constexpr int EMIT_DROP_PART_DIVISOR = 7;
    static constexpr int SPECIAL_REWARD_PERIOD = 30;

    static void Describe(Fields<UIDailyRewardWindow>& fields);

    /// Answers false even for the close button, which it presses.
    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;
    Ref<SceneObject> LocateWidget(std::string_view tag) override;

private:
    void OnOpened(const Any& context) override;
    void OnClosed() override;
    void EachFrame() override;
    Routine Open();
    void BuildCalendar();
    void FillStrip(const std::vector<DailyReward>& days, int currentDay);
    void ScrollToToday();
    void GrantReward();
    void OnCloseButtonClicked();
    void OnScrollLeftButtonClicked();
    void OnScrollRightButtonClicked();

    Ref<UIDailyRewardItem> m_DayTemplate, m_SpecialDayTemplate, m_StripTemplate, m_LastStripTemplate;
    Ref<UIBaseButton> m_CloseButton, m_ScrollLeftButton, m_ScrollRightButton;
    Ref<UIListView> m_RewardListView;
    Ref<UIGridPlus> m_SpecialRewardGrid;
    Ref<UIDailyRewardWindowContext> m_ContextData;
    /// In day order, as the row shows them.
    std::vector<DailyReward> m_Days;
};
