/*
 * Shows social requests as notices and passes the player's answers on to the gift and mine
 * managers. The base class wires the three buttons and fills in message, labels and picture; each
 * kind's Init() keeps its request, then sets the texts and the buttons for its first step. A click
 * handler tells the manager first and dismisses last, because the request goes with the notice.
 * The two kinds that bring a gift have a second step: accepting swaps their buttons for one that
 * sends a gift back, and only that or a refusal ends them.
 */
#include "game/windows/social/UIGameNoticeItem.h"

#include "game/core/util/DelayedActionController.h"
#include "game/gui/windows/WindowKit.h"
#include "game/presentation/pictures/UIAsyncImage.h"
#include "game/quests/guide/Guide.h"
#include "game/social/AppRequests.h"
#include "game/social/FacebookManager.h"
#include "game/social/FacebookMineAdminManager.h"
#include "game/social/GiftManager.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"

REGISTER_CLASS(UIGameNoticeItem);
REGISTER_CLASS(UIIncomeGiftRequestNotice);
REGISTER_CLASS(UIIncomeAskRequestNotice);
REGISTER_CLASS(UIOutcomeAskRequestNotice);
REGISTER_CLASS(UIGiftReminderNotice);
REGISTER_CLASS(UIIncomeMineRequestNotice);
REGISTER_CLASS(UIOutcomeMineRequestNotice);

namespace
{
GiftManager& Gifts()
{
    return *GiftManager::Instance();
}

/// The friend's gift is sent back through the network's dialog; the notice has done its part.
bool SendGiftBack(const std::string& facebookUserId)
{
    // False leaves the notice as it was, so the player can try again later. The id may refer to a
    // member of the notice, so callers dismiss only after this returns.
    if (!Gifts().CanSendGiftTo(facebookUserId, true))
        return false;
    Gifts().SendGiftRequest(std::vector{facebookUserId});
    return true;
}
} // namespace

// The notice

void UIGameNoticeItem::Describe(Fields<UIGameNoticeItem>& fields)
{
    fields.Required("m_MessageLabel", &UIGameNoticeItem::m_MessageLabel);
    fields.Required("m_AcceptButton", &UIGameNoticeItem::m_AcceptButton);
    fields.Required("m_RejectButton", &UIGameNoticeItem::m_RejectButton);
    fields.Required("m_AnswerButton", &UIGameNoticeItem::m_AnswerButton);
    fields.Required("m_AcceptLabel", &UIGameNoticeItem::m_AcceptLabel);
    fields.Required("m_RejectLabel", &UIGameNoticeItem::m_RejectLabel);
    fields.Required("m_AnswerLabel", &UIGameNoticeItem::m_AnswerLabel);
    fields.Optional("m_UserImage", &UIGameNoticeItem::m_UserImage);
}

void UIGameNoticeItem::WhenCreated()
{
    // Friends' names are their own text, never markup.
    m_MessageLabel->SetMarkup(false);
    // These methods are virtual, so the click reaches the override of the actual kind and no kind
    // has to wire its own buttons.
    OnTap(this, m_AcceptButton, &UIGameNoticeItem::OnAcceptButtonClicked);
    OnTap(this, m_RejectButton, &UIGameNoticeItem::OnRejectButtonClicked);
    OnTap(this, m_AnswerButton, &UIGameNoticeItem::OnAnswerButtonClicked);
}

void UIGameNoticeItem::InvokeDismiss()
{
    // The notice passes itself along, so that the listener knows which one to remove.
    Dismiss(Ref<UIGameNoticeItem>(this));
}

void UIGameNoticeItem::HideAndDismiss()
{
    // Hiding comes first because it touches the buttons, which may be gone once the notice is
    // dismissed.
    Hide();
    InvokeDismiss();
}

void UIGameNoticeItem::SetMessage(std::string_view key, std::string_view name, std::string_view mine)
{
    // A friend whom the network has not named, or a mine of another map, still makes a sentence.
    const auto orElse = [](std::string_view text, std::string_view standIn) {
        return text.empty() ? LocMan::GetStr(standIn) : std::string(text);
    };
    ShowTextKey(m_MessageLabel, key, orElse(name, "notice_unnamed_friend"), orElse(mine, "notice_unnamed_mine"));
}

// The key is kept as a view until the network answers, so its text must live that long; the
// callers here pass literals.
void UIGameNoticeItem::SetMessageWithName(std::string_view key, const std::string& facebookUserId)
{
    SetMessage(key, "");
    // The friends are known at once; anyone else may answer late, when this notice may be gone.
    FacebookManager::Instance()->GetUser(facebookUserId, Bind(this, [this, key](const FacebookUser* user) {
                                             if (user && !user->Name.empty())
                                                 SetMessage(key, user->Name);
                                         }));
}

void UIGameNoticeItem::SetLabels(std::string_view accept, std::string_view reject, std::string_view answer)
{
    // An empty key is not looked up at all. The kinds pass one for a button that they never show.
    for (const auto& [label, key] :
         {std::pair{m_AcceptLabel, accept}, {m_RejectLabel, reject}, {m_AnswerLabel, answer}})
        ShowText(label, key.empty() ? std::string() : LocMan::GetStr(key));
}

// Sets all three each time, so a button not named is hidden: {.answer = true} after accepting also
// takes away accept and reject.
void UIGameNoticeItem::ShowButtons(Buttons shown)
{
    m_AcceptButton->GetSceneObject().SetActive(shown.accept);
    m_RejectButton->GetSceneObject().SetActive(shown.reject);
    m_AnswerButton->GetSceneObject().SetActive(shown.answer);
}

void UIGameNoticeItem::ShowPicture(const std::string& facebookUserId)
{
    // A layout without a picture is allowed, and then nothing is shown.
    if (m_UserImage)
        PlayerPictureExtension::DisplayPlayerPicture(*m_UserImage, facebookUserId, "");
}

// A friend's gift

void UIIncomeGiftRequestNotice::Init(const IncomeGiftRequest& request)
{
    // The header only forward-declares the request. A shared_ptr allows that, since its deleter is
    // fixed here, where the type is complete.
    m_Request = std::make_shared<const IncomeGiftRequest>(request);
    SetMessage("request_recieve_gift_text", m_Request->FacebookUserName);
    SetLabels("accept_gift_request", "decline_button_label", "send_gift_in_return");
    ShowButtons({.accept = true, .reject = true});
}

void UIIncomeGiftRequestNotice::OnAcceptButtonClicked()
{
    // The check goes by the friend, the acceptance below by the request. When the check fails,
    // both buttons stay for another try.
    if (!Gifts().CanAcceptGiftFrom(m_Request->FacebookUserId, true))
        return;
    Gifts().AcceptIncomeGiftRequest(m_Request->FacebookRequestId);
    // The notice stays for its second step, and declining is no longer possible.
    ShowButtons({.answer = true});
}

void UIIncomeGiftRequestNotice::OnRejectButtonClicked()
{
    // Unlike accepting, declining needs no check and ends the notice at once.
    Gifts().RejectIncomeGiftRequest(m_Request->FacebookRequestId);
    HideAndDismiss();
}

void UIIncomeGiftRequestNotice::OnAnswerButtonClicked()
{
    if (SendGiftBack(m_Request->FacebookUserId))
        HideAndDismiss();
}

// A friend's ask

void UIIncomeAskRequestNotice::Init(const IncomeAskRequest& request)
{
    m_Request = std::make_shared<const IncomeAskRequest>(request);
    SetMessage("request_send_me_gift_text", m_Request->FacebookUserName);
    SetLabels("send_engineer_button_label", "decline_button_label", "");
    ShowButtons({.accept = true, .reject = true});
    ShowPicture(m_Request->FacebookUserId);
}

void UIIncomeAskRequestNotice::OnAcceptButtonClicked()
{
    // Granting an ask means giving, so the check is on sending, not on accepting. There is no
    // second step here.
    if (!Gifts().CanSendGiftTo(m_Request->FacebookUserId, true))
        return;
    Gifts().AcceptIncomeAskRequest(m_Request->FacebookRequestId);
    HideAndDismiss();
}

void UIIncomeAskRequestNotice::OnRejectButtonClicked()
{
    Gifts().RejectIncomeAskRequest(m_Request->FacebookRequestId);
    HideAndDismiss();
}

// A grant of the player's ask

void UIOutcomeAskRequestNotice::Init(const AcceptedOutcomeAskRequest& request)
{
    m_Request = request;
    SetMessageWithName("request_recieve_gift_text", m_Request.FacebookUserId);
    SetLabels("accept_gift_request", "decline_button_label", "send_gift_in_return");
    ShowButtons({.accept = true, .reject = true});
}

void UIOutcomeAskRequestNotice::OnAcceptButtonClicked()
{
    if (!Gifts().CanAcceptGiftFrom(m_Request.FacebookUserId, true))
        return;
    Gifts().AcceptOutcomeAskRequest(m_Request.Id);
    // As with a friend's gift, accepting leads on to the offer to send one back.
    ShowButtons({.answer = true});
}

void UIOutcomeAskRequestNotice::OnRejectButtonClicked()
{
    Gifts().RejectOutcomeAskRequest(m_Request.Id);
    HideAndDismiss();
}

void UIOutcomeAskRequestNotice::OnAnswerButtonClicked()
{
    if (SendGiftBack(m_Request.FacebookUserId))
        HideAndDismiss();
}

// A giver to thank

void UIGiftReminderNotice::Init(const std::string& facebookUserId)
{
    m_FacebookUserId = facebookUserId;
    SetMessageWithName("request_recieve_gift_text", m_FacebookUserId);
    SetLabels("", "", "send_gift_in_return");
    // Begins where the gift notices arrive after accepting: there is nothing to accept, only a
    // gift to return.
    ShowButtons({.answer = true});
}

void UIGiftReminderNotice::OnAnswerButtonClicked()
{
    // If no gift can be sent now, the reminder stays.
    if (SendGiftBack(m_FacebookUserId))
        HideAndDismiss();
}

// A friend's mine

void UIIncomeMineRequestNotice::Init(const IncomeMineHelpRequest& request)
{
    m_Request = std::make_shared<const IncomeMineHelpRequest>(request);
    const Ref<MineLogic> mine = MineManager::Instance()->GetMine(m_Request->MineId);
    SetMessage("request_mine_admin_text", m_Request->FacebookUserName,
               mine ? LocMan::GetStr(mine->NameLocalizationKey()) : std::string());
    SetLabels("help_button_label", "decline_button_label", "");
    ShowButtons({.accept = true, .reject = true});
    ShowPicture(m_Request->FacebookUserId);
}

void UIIncomeMineRequestNotice::OnAcceptButtonClicked()
{
    // The id is read from the request before the notice is dismissed, as the request is released
    // with it.
    FacebookMineAdminManager::Instance()->AcceptIncomeRequest(m_Request->FacebookRequestId);
    HideAndDismiss();
}

void UIIncomeMineRequestNotice::OnRejectButtonClicked()
{
    FacebookMineAdminManager::Instance()->RejectIncomeRequest(m_Request->FacebookRequestId);
    HideAndDismiss();
}

// A friend who will run the player's mine

void UIOutcomeMineRequestNotice::Init(const AcceptedOutcomeMineHelpRequest& request)
{
    m_Request = request;
    SetMessageWithName("accept_mine_admin_text", m_Request.FacebookUserId);
    SetLabels("", "decline_button_label", "find_reputation");
    // The friend has already agreed, so the one button leads to the mine; the clicks of the other
    // two do nothing in this kind.
    ShowButtons({.answer = true});
    ShowPicture(m_Request.FacebookUserId);
}

void UIOutcomeMineRequestNotice::OnAnswerButtonClicked()
{
    // Copied to a local because the delayed action may run when the notice and its request are
    // gone; the lambda holds the number, not the notice.
    const int mineId = m_Request.MineId;
    // Both end this notice: nothing of it is read after them.
    InvokeDismiss();
    WindowsManager::Instance()->CloseAllWindows();
    // The mine is looked up when the action runs, not now, so one that cannot be found by then is
    // simply not highlighted.
    DelayedActionController::Instance()->SetDelayedAction([mineId] {
        if (const Ref<MineLogic> mine = MineManager::Instance()->GetMine(mineId))
            Guide::HiglightMines({mine});
    });
}
