/*
 * Shows friends' gifts and requests as a scrolling list of notices under two tabs. Opening
 * attaches the handlers and picks a tab; choosing a tab stores it in m_WindowState and has Refresh
 * empty the grid and clone notices for the records held by the two social managers. m_NoticeCount,
 * set to zero by Refresh, both caps a tab and numbers its notices. An answered notice is taken out
 * through its Dismiss event without a rebuild of the others.
 */
#include "game/windows/social/UIGameNoticeWindow.h"

#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/windows/WindowKit.h"
#include "game/social/FacebookMineAdminManager.h"
#include "game/social/GiftManager.h"
#include "game/windows/social/UIGameNoticeItem.h"
#include "toolkit/widgets/controls/UICheckbox.h"
#include "toolkit/widgets/scrolling/UIDraggablePanel.h"

#include <algorithm>

REGISTER_CLASS(UIGameNoticeWindow);

namespace
{
/// The draggable panel's push per tap of a scroll button, in its wheel's steps.
constexpr float kScrollStep = 1.5f;
} // namespace

void UIGameNoticeWindow::Describe(Fields<UIGameNoticeWindow>& fields)
{
    fields.Required("m_IncomeGiftTemplate", &UIGameNoticeWindow::m_IncomeGiftTemplate);
    fields.Required("m_IncomeAskTemplate", &UIGameNoticeWindow::m_IncomeAskTemplate);
    fields.Required("m_OutcomeAskTemplate", &UIGameNoticeWindow::m_OutcomeAskTemplate);
    fields.Required("m_GiftReminderTemplate", &UIGameNoticeWindow::m_GiftReminderTemplate);
    fields.Required("m_IncomeMineTemplate", &UIGameNoticeWindow::m_IncomeMineTemplate);
    fields.Required("m_OutcomeMineTemplate", &UIGameNoticeWindow::m_OutcomeMineTemplate);
    fields.Required("m_CloseButton", &UIGameNoticeWindow::m_CloseButton);
    fields.Required("m_ScrollUpButton", &UIGameNoticeWindow::m_ScrollUpButton);
    fields.Required("m_ScrollDownButton", &UIGameNoticeWindow::m_ScrollDownButton);
    fields.Required("m_Grid", &UIGameNoticeWindow::m_Grid);
    fields.Required("m_GridDraggablePanel", &UIGameNoticeWindow::m_GridDraggablePanel);
    fields.Required("m_PresentsCheckbox", &UIGameNoticeWindow::m_PresentsCheckbox);
    fields.Required("m_HelpCheckbox", &UIGameNoticeWindow::m_HelpCheckbox);
    fields.Optional("m_GiftTabLabel", &UIGameNoticeWindow::m_GiftTabLabel);
    fields.Optional("m_EmptyLabel", &UIGameNoticeWindow::m_EmptyLabel);
}

int UIGameNoticeWindow::GetGiftsItemsCount()
{
    return GiftManager::Instance()->PendingRequestCount();
}

// Counts both kinds of help record without regard to the tab's limit: 15 requests and 10 grants
// give 25, though the tab builds 20 notices.
int UIGameNoticeWindow::GetMineItemsCount()
{
    const FacebookMineAdminManager& mines = *FacebookMineAdminManager::Instance();
    return static_cast<int>(mines.AcceptedOutcomeRequests().size() + mines.IncomeRequests().size());
}

void UIGameNoticeWindow::OnOpened(const Any&)
{
    CloseOnTap(this, {m_CloseButton});
    OnTap(this, m_ScrollUpButton, [this] { m_GridDraggablePanel->Scroll(kScrollStep); });
    OnTap(this, m_ScrollDownButton, [this] { m_GridDraggablePanel->Scroll(-kScrollStep); });
    m_PresentsCheckbox->OnCheckboxClick.Add(this, [this] { ChooseTab(WindowState::presents); });
    m_HelpCheckbox->OnCheckboxClick.Add(this, [this] { ChooseTab(WindowState::help); });
    // The notices stay as they are; only the count of today's gifts follows.
    Listen(this, GiftManager::Instance()->Change, &UIGameNoticeWindow::RefreshTabsCaptions);

    // The help tab opens first only when it alone has something: 0 gifts and 3 help records open
    // help, while 2 and 5, or 0 and 0, open presents. Refresh is called directly, as ChooseTab
    // would return at once when the choice equals the initial presents state and leave the grid
    // unbuilt.
    m_WindowState = GetGiftsItemsCount() == 0 && GetMineItemsCount() != 0 ? WindowState::help : WindowState::presents;
    Refresh();
}

void UIGameNoticeWindow::ChooseTab(WindowState state)
{
    if (state == m_WindowState)
        return;
    m_WindowState = state;
    Refresh();
}

void UIGameNoticeWindow::Refresh()
{
    m_Grid->GetSceneObject().DestroyChildren();
    // Must go back to zero with the children, or a second tab would inherit the first one's count
    // and stop short of its limit.
    m_NoticeCount = 0;
    RefreshTabsCaptions();
    const bool presents = m_WindowState == WindowState::presents;
    m_PresentsCheckbox->SetChecked(presents);
    m_HelpCheckbox->SetChecked(!presents);
    if (presents)
        BuildGiftNotices();
    else
        BuildMineNotices();
    // The layout waits until the last notice is in, and the panel goes back to its start because
    // the old scroll offset belonged to another list.
    m_Grid->Reposition();
    m_GridDraggablePanel->ResetPosition();
    ShowEmptyLine();
}

// Also run by GiftManager's Change event, so it touches nothing but the caption and leaves the
// list alone.
void UIGameNoticeWindow::RefreshTabsCaptions()
{
    if (m_GiftTabLabel)
        ShowTextKey(m_GiftTabLabel, "marker_count_gifts_short",
                    GiftManager::Instance()->GetTodayRemainingAcceptableGiftsCount());
}

template <class Item, class Record>
bool UIGameNoticeWindow::AddNotice(const Ref<Item>& original, const Record& record)
{
    if (m_NoticeCount >= DEFAULT_NOTIFICATIONS_COUNT_LIMIT)
        return false;
    const Ref<Item> notice = Instantiate(original, m_Grid->GetSceneObject());
    // The grid lays its notices out by name, in the order in which they were built.
    detail::ShowAsChild(notice->GetSceneObject(), m_NoticeCount++);
    notice->GetSceneObject().SetLocalScale({1, 1, 1});
    notice->Init(record);
    notice->Dismiss.Add(this, &UIGameNoticeWindow::OnNoticeDismissed);
    return true;
}

void UIGameNoticeWindow::BuildGiftNotices()
{
    // The records are copied into their notices, and a notice's answer changes these lists.
    const GiftManager& gifts = *GiftManager::Instance();
    // The order of the loops is the order of the notices, and also their priority under the limit:
    // with 12 gifts and 10 asks, 8 asks are built, the ninth is refused, and the return leaves out
    // the grants and reminders too.
    for (const IncomeGiftRequest& gift : gifts.IncomeGiftRequests())
        if (!AddNotice(m_IncomeGiftTemplate, gift))
            return;
    for (const IncomeAskRequest& ask : gifts.IncomeAskRequests())
        if (!AddNotice(m_IncomeAskTemplate, ask))
            return;
    for (const AcceptedOutcomeAskRequest& grant : gifts.AcceptedOutcomeAskRequests())
        if (!AddNotice(m_OutcomeAskTemplate, grant))
            return;
    for (const std::string& giver : gifts.GetAnswerGiftReceivers())
        if (!AddNotice(m_GiftReminderTemplate, giver))
            return;
}

void UIGameNoticeWindow::BuildMineNotices()
{
    const FacebookMineAdminManager& mines = *FacebookMineAdminManager::Instance();
    for (const IncomeMineHelpRequest& request : mines.IncomeRequests())
        if (!AddNotice(m_IncomeMineTemplate, request))
            return;
    for (const AcceptedOutcomeMineHelpRequest& request : mines.AcceptedOutcomeRequests())
        if (!AddNotice(m_OutcomeMineTemplate, request))
            return;
}

void UIGameNoticeWindow::OnNoticeDismissed(const Ref<UIGameNoticeItem>& notice)
{
    // The notice is still in its click: it goes at the end of the frame, and the grid passes over it meanwhile.
    notice->GetSceneObject().SetActive(false);
    notice->GetSceneObject().Destroy();
    m_Grid->Reposition();
    // Brings the panel back inside the shorter list rather than to its start, so the player keeps
    // his place.
    m_GridDraggablePanel->RestrictWithinBounds(true);
    RefreshTabsCaptions();
    ShowEmptyLine();
}

void UIGameNoticeWindow::ShowEmptyLine()
{
    if (!m_EmptyLabel)
        return;
    const std::vector<Ref<SceneObject>> notices = m_Grid->GetSceneObject().Children();
    // Tests for active children instead of an empty list, because a notice just dismissed is still
    // a child until the frame ends. With no children at all none_of is true, so the line shows
    // then as well.
    const bool empty = std::ranges::none_of(notices, [](const Ref<SceneObject>& notice) { return notice->IsActive(); });
    m_EmptyLabel->GetSceneObject().SetActive(empty);
    if (empty)
        ShowTextKey(m_EmptyLabel,
                    m_WindowState == WindowState::presents ? "notices_empty_presents" : "notices_empty_help");
}
