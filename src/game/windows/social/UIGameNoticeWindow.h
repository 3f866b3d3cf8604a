#pragma once

#include "game/gui/windows/UIBaseWindow.h"

class UIAllignedGridPlus;
class UIBaseButton;
class UICheckbox;
class UIDraggablePanel;
class UIGameNoticeItem;
class UIGiftReminderNotice;
class UIIncomeAskRequestNotice;
class UIIncomeGiftRequestNotice;
class UIIncomeMineRequestNotice;
class UILabel;
class UIOutcomeAskRequestNotice;
class UIOutcomeMineRequestNotice;

/// What friends have sent, to answer: gifts, asks, grants of the player's asks and givers to thank under the presents
/// tab, and requests for help at mines under the help tab. Opened without a context. The notices are built when a tab
/// is shown, and an answered one leaves alone: the others stay as they are until the tab is shown again.
class UIGameNoticeWindow final : public UIBaseWindow
{
public:
    enum class WindowState
    {
        presents = 0,
        help = 1
    };

    /// Per tab.
    static constexpr int DEFAULT_NOTIFICATIONS_COUNT_LIMIT = 20;

    static void Describe(Fields<UIGameNoticeWindow>& fields);

    [[nodiscard]] static int GetGiftsItemsCount();
    [[nodiscard]] static int GetMineItemsCount();

    void Refresh();
    void RefreshTabsCaptions();

private:
    void OnOpened(const Any& context) override;
    void ChooseTab(WindowState state);
    void BuildGiftNotices();
    void BuildMineNotices();
    /// False once the tab holds as many as it may.
    template <class Item, class Record>
    bool AddNotice(const Ref<Item>& original, const Record& record);
    void OnNoticeDismissed(const Ref<UIGameNoticeItem>& notice);
    /// A plain line in place of a bare list once the tab has nothing, or nothing more, to answer.
    void ShowEmptyLine();

    Ref<UIIncomeGiftRequestNotice> m_IncomeGiftTemplate;
    Ref<UIIncomeAskRequestNotice> m_IncomeAskTemplate;
    Ref<UIOutcomeAskRequestNotice> m_OutcomeAskTemplate;
    Ref<UIGiftReminderNotice> m_GiftReminderTemplate;
    Ref<UIIncomeMineRequestNotice> m_IncomeMineTemplate;
    Ref<UIOutcomeMineRequestNotice> m_OutcomeMineTemplate;
    Ref<UIBaseButton> m_CloseButton, m_ScrollUpButton, m_ScrollDownButton;
    Ref<UIAllignedGridPlus> m_Grid;
    Ref<UIDraggablePanel> m_GridDraggablePanel;
    Ref<UICheckbox> m_PresentsCheckbox, m_HelpCheckbox;
    Ref<UILabel> m_GiftTabLabel;
    Ref<UILabel> m_EmptyLabel;
    WindowState m_WindowState = WindowState::presents;
    int m_NoticeCount = 0;
};
