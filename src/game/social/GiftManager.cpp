/*
 * Runs the daily exchange of gifts and asks. Sending goes from StartSending through
 * OpenFriendPicker to SendRequest, and a Sending record carried along tells a gift from an ask.
 * Accepting a gift or grant goes from Accept through a server command to FinishAcceptance and
 * DepositGift, while m_AcceptingGiftSenders holds the sender's place until the answer comes. The
 * lists of today limit both directions, are saved, and are emptied when the server's day number
 * changes. Incoming gifts and the server's grants are checked against each other, so that one gift
 * is not offered in both lists.
 */
#include "game/social/GiftManager.h"

#include "base/Log.h"
#include "game/common/GameTransactionContextType.h"
#include "game/common/ToolsPlatform.h"
#include "game/content/GameConfig.h"
#include "game/content/LocMan.h"
#include "game/core/commands/ServerCommandTransport.h"
#include "game/core/commands/SocialCommands.h"
#include "game/core/time/LogicTimeManager.h"
#include "game/economy/Tools.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/items/BaseItem.h"
#include "game/gui/UiUtility.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/social/FacebookManager.h"
#include "game/social/UISelectFriendsWindowContext.h"

#include <algorithm>
#include <utility>

namespace
{
bool Contains(const std::vector<std::string>& ids, const std::string& id)
{
    return std::ranges::find(ids, id) != ids.end();
}

/// Drops a friend's gift or ask, and its request on the network.
template <class Record>
void DeclineOnTheNetwork(std::vector<Record>& records, const std::string& requestId)
{
    const auto record = std::ranges::find(records, requestId, &Record::FacebookRequestId);
    if (record == records.end())
        return;
    // Copied before the erase, since the iterator is invalid afterwards and requestId itself may
    // refer into the erased record: the lists are handed out by reference.
    const std::string appRequestId = record->FacebookRequestId;
    records.erase(record);
    FacebookManager::Instance()->DeleteGraphObject(appRequestId);
}

void ShowMessageFormatted(std::string_view key, const auto&... arguments)
{
    UiUtility::ShowMessage(LocMan::GetStrFormat(key, arguments...));
}
} // namespace

// Lets one path of code serve both gifts and asks: StartSending, OpenFriendPicker and SendRequest
// read what differs from here instead of branching on the kind.
struct GiftManager::Sending
{
    /// Today's receivers of this kind, whom the picker offers no more.
    std::vector<std::string> GiftManager::* receivers;
    // Shown instead of the picker when no friend is left to choose today.
    std::string_view tomorrowKey;
    std::string_view headerKey;
    std::string_view bodyKey;
    std::string_view messageKey;
    // Builds the payload that travels with the request, from the item's id.
    std::string (*data)(int itemId);
    // A sent gift can shorten GetAnswerGiftReceivers and with it PendingRequestCount; a sent ask
    // touches neither.
    bool raisesChange;
};

// Callbacks and m_SendingAfterSync refer to these two records long after the call that chose them,
// which holds only because they are static; a Sending made on the stack would dangle.
const GiftManager::Sending GiftManager::kGiftSending{.receivers = &GiftManager::m_TodayOutcomeGiftReceivers,
                                                     .tomorrowKey = "send_gifts_back_tomorrow",
                                                     .headerKey = "send_gifts_header",
                                                     .bodyKey = "send_gifts_body",
                                                     .messageKey = "request_recieve_gift_text",
                                                     .data = &AppRequestData::Gift,
                                                     .raisesChange = true};
const GiftManager::Sending GiftManager::kAskSending{.receivers = &GiftManager::m_TodayOutcomeAskReceivers,
                                                    .tomorrowKey = "ask_for_gift_back_tomorrow",
                                                    .headerKey = "ask_for_gift_header",
                                                    .bodyKey = "ask_for_gift_desc",
                                                    .messageKey = "request_send_me_gift_text",
                                                    .data = &AppRequestData::Ask,
                                                    .raisesChange = false};

void GiftManager::Persist(SaveTable table)
{
    table.Texts("income_gift_senders", m_TodayIncomeGiftSenders);
    table.Texts("outcome_gift_receivers", m_TodayOutcomeGiftReceivers);
    table.Texts("outcome_ask_receivers", m_TodayOutcomeAskReceivers);
    // Saved together with the lists, for without it the day would be 0 after a restart, and the
    // first ResetDailyLimits would empty limits that still apply.
    table.Field("last_reset_day", m_LastResetDay);
}

void GiftManager::OnInstanceStart()
{
    BaseManager::OnInstanceStart();
    // Takes in the requests that are already there; the subscription below brings only later
    // changes.
    RefreshIncomeRequests();
    FacebookManager::Instance()->AppRequestsChangeEvent.Add(this, &GiftManager::RefreshIncomeRequests);
    FacebookManager::Instance()->FriendsChangeEvent.Add(this, &GiftManager::OnFriendsChanged);
    LogicTimeManager::Instance()->ServerTimeChange.Add(this, &GiftManager::ResetDailyLimits);
}

void GiftManager::ResetDailyLimits()
{
    const std::int64_t serverTime = LogicTimeManager::Instance()->ServerTime();
    // Without a known server time the day would come out as 0, differ from the saved one and wipe
    // today's limits.
    if (serverTime <= 0)
        return;
    // Integer division numbers the days: 86399 seconds give day 0, 86400 give day 1, so the limits
    // turn over at a multiple of 86400 and not 24 hours after a gift.
    const std::int64_t day = serverTime / SECONDS_PER_DAY;
    // Compares for a different day, not a later one, so a server time that goes back across a
    // day's border resets the lists too.
    if (day == m_LastResetDay)
        return;
    m_LastResetDay = day;
    // The acceptances under way are not cleared: they go on counting in the new day until their
    // answers come.
    m_TodayIncomeGiftSenders.clear();
    m_TodayOutcomeGiftReceivers.clear();
    m_TodayOutcomeAskReceivers.clear();
}

void GiftManager::RefreshIncomeRequests()
{
    // Both lists are rebuilt from nothing at each refresh, so references to their elements do not
    // outlive it.
    m_IncomeAskRequests.clear();
    m_IncomeGiftRequests.clear();
    AppRequests::RefreshIncomeRequests(
        FacebookManager::Instance()->AppRequests(), DEFAULT_REQUEST_LIFETIME,
        [this](const FacebookAppRequest& request) {
            // An ask is tried first and then a gift; a request that reads as neither is reported
            // as not ours.
            if (auto ask = IncomeAskRequest::TryParse(request))
                return AppRequests::Collect(m_IncomeAskRequests, std::move(*ask));
            auto gift = IncomeGiftRequest::TryParse(request);
            if (!gift)
                return AppRequests::Verdict::NotOurs;
            // The server may already have listed this gift as a grant of the player's ask. Showing
            // it here as well would offer the same gift twice.
            if (std::ranges::any_of(m_AcceptedOutcomeAskRequests,
                                    [&](const AcceptedOutcomeAskRequest& grant) { return gift->SimilarTo(grant); }))
                return AppRequests::Verdict::Duplicate;
            return AppRequests::Collect(m_IncomeGiftRequests, std::move(*gift));
        });
    Change();
}

void GiftManager::RefreshAcceptedRequests(const std::vector<AcceptedOutcomeAskRequest>& requests)
{
    // The server's list replaces the old one whole. The argument must not be this manager's own
    // list, which would be emptied here before it is read.
    m_AcceptedOutcomeAskRequests.clear();
    for (const AcceptedOutcomeAskRequest& request : requests)
    {
        // The mirror of the check in RefreshIncomeRequests: whichever list holds the gift first
        // keeps it, so the two refreshes may come in either order.
        const bool givenAsGift = std::ranges::any_of(
            m_IncomeGiftRequests, [&](const IncomeGiftRequest& gift) { return gift.SimilarTo(request); });
        if (!givenAsGift)
            (void)AppRequests::Collect(m_AcceptedOutcomeAskRequests, request);
    }
    Change();
}

bool GiftManager::AlreadyGaveToday(const std::string& facebookUserId) const
{
    // Counting the acceptances under way keeps a second gift of the same friend from being taken
    // before the first one is answered.
    return Contains(m_TodayIncomeGiftSenders, facebookUserId) || Contains(m_AcceptingGiftSenders, facebookUserId);
}

int GiftManager::TodayGiftCount() const
{
    // With 7 gifts taken and 3 under way the count is 10, and CanAcceptGiftFrom refuses an
    // eleventh although three answers are still to come.
    return static_cast<int>(m_TodayIncomeGiftSenders.size() + m_AcceptingGiftSenders.size());
}

bool GiftManager::CanAcceptGiftFrom(const std::string& facebookUserId, bool verbose) const
{
    // The order of the three checks decides which reason the player reads: this friend's limit,
    // then the day's, then the room in the store.
    if (AlreadyGaveToday(facebookUserId))
    {
        if (verbose)
            UiUtility::ShowMessageLocalized("recieve_user_gift_back_tomorrow");
        return false;
    }
    if (TodayGiftCount() >= MAX_INCOME_GIFTS_PER_DAY)
    {
        if (verbose)
            UiUtility::ShowMessageLocalized("recieve_gift_back_tomorrow");
        return false;
    }
    if (InventoryManager::AmountUntilInventoryOverload(DEFAULT_GIFT_ITEM_ID) <= 0)
    {
        if (verbose)
        {
            const Ref<InventorySlot> slot = InventoryManager::Instance()->GetSlot(DEFAULT_GIFT_ITEM_ID);
            // The slot may have no item; the message then gets 0 and an empty name instead of
            // reading through a null.
            const BaseItem* item = slot->Item();
            ShowMessageFormatted("limit_of_items_reached", item ? slot->AmountLimit() : 0,
                                 item ? item->Name() : std::string());
        }
        return false;
    }
    return true;
}

bool GiftManager::CanSendGiftTo(const std::string& facebookUserId, bool verbose) const
{
    if (!Contains(m_TodayOutcomeGiftReceivers, facebookUserId))
        return true;
    if (verbose)
        UiUtility::ShowMessageLocalized("send_gift_back_tomorrow");
    return false;
}

int GiftManager::GetTodayRemainingAcceptableGiftsCount() const
{
    // The size is cast to int before the subtraction, as an unsigned one would wrap: with 11
    // entries 10 - 11 gives -1, which becomes 0.
    return std::max(0, MAX_INCOME_GIFTS_PER_DAY - static_cast<int>(m_TodayIncomeGiftSenders.size()));
}

std::vector<std::string> GiftManager::GetAnswerGiftReceivers() const
{
    std::vector<std::string> receivers;
    // The second test drops repeated senders. With senders A, B, A and a gift already sent to B,
    // the answer is A alone.
    for (const std::string& sender : m_TodayIncomeGiftSenders)
        if (!Contains(m_TodayOutcomeGiftReceivers, sender) && !Contains(receivers, sender))
            receivers.push_back(sender);
    return receivers;
}

int GiftManager::PendingRequestCount() const
{
    return static_cast<int>(m_IncomeGiftRequests.size() + m_IncomeAskRequests.size() +
                            m_AcceptedOutcomeAskRequests.size() + GetAnswerGiftReceivers().size());
}

void GiftManager::SendGiftRequest()
{
    StartSending(kGiftSending);
}

void GiftManager::SendAskRequest()
{
    StartSending(kAskSending);
}

void GiftManager::SendGiftRequest(const std::vector<std::string>& receivers)
{
    SendRequest(kGiftSending, receivers);
}

void GiftManager::SendAskRequest(const std::vector<std::string>& receivers)
{
    SendRequest(kAskSending, receivers);
}

void GiftManager::StartSending(const Sending& kind)
{
    // The desktop's friends meet on the game's server: without one there is nobody to log in to, so the player is
    // told why no friend comes.
    if (GameConfig::GetActiveConfig().ServerPath.empty())
        return UiUtility::ShowMessageLocalized("friends_need_the_server");
    if (!Tools::CheckInternetConnection())
        return;
    // Read before the permission is asked for, because that step may log the player in, and
    // afterwards the two cases could not be told apart.
    const bool wasOnline = FacebookManager::Instance()->Online();
    FacebookManager::Instance()->EnsureFriendsPermissionGranted(Bind(this, [this, &kind, wasOnline](bool granted) {
        if (!granted)
            return;
        if (const std::vector<FacebookUser>& friends = FacebookManager::Instance()->Friends(); !friends.empty())
            return OpenFriendPicker(kind, friends);
        // A player who has just logged in meets his friends with the sync that the log-in brings, in two halves.
        if (!wasOnline)
        {
            // Remembers the kind until OnFriendsChanged has been called twice. A new start before
            // that replaces the kind and begins the count again.
            m_SendingAfterSync = &kind;
            m_FriendHalvesAwaited = 2;
        }
    }));
}

void GiftManager::OnFriendsChanged(const std::vector<FacebookUser>& friends)
{
    // With nothing waiting the counter is left alone. Otherwise the first call takes it from 2 to
    // 1 and returns, and the second takes it to 0 and goes on.
    if (!m_SendingAfterSync || --m_FriendHalvesAwaited > 0)
        return;
    // Cleared before the picker opens, so that later changes of the friends do not open it again.
    const Sending& kind = *std::exchange(m_SendingAfterSync, nullptr);
    if (!friends.empty())
        OpenFriendPicker(kind, friends);
}

void GiftManager::OpenFriendPicker(const Sending& kind, const std::vector<FacebookUser>& friends)
{
    const std::vector<std::string>& given = this->*kind.receivers;
    std::vector<FacebookUser> available, unavailable;
    for (const FacebookUser& user : friends)
        (Contains(given, user.Id) ? unavailable : available).push_back(user);
    // Both callers pass at least one friend, so an empty list here means that all of them are in
    // today's list of receivers.
    if (available.empty())
        return UiUtility::ShowMessageLocalized(kind.tomorrowKey);
    const auto byName = [](const FacebookUser& a, const FacebookUser& b) { return a.CompareTo(&b) < 0; };
    // The sort is stable, so friends whose names compare equal keep the order in which they came.
    std::ranges::stable_sort(available, byName);
    std::ranges::stable_sort(unavailable, byName);
    // Friends who can still be chosen come first, the others after them. From Carl, Anna and Bea,
    // with Anna served today, the window gets Bea, Carl, Anna.
    available.insert(available.end(), unavailable.begin(), unavailable.end());
    WindowsManager::Instance()->OpenWindow(
        "UISelectFriendsWindow",
        UISelectFriendsWindowContext{
            .m_WindowCaptionText = LocMan::GetStr(kind.headerKey),
            .m_WindowMessageText = LocMan::GetStr(kind.bodyKey),
            .m_ActionButtonText = LocMan::GetStr("call_friends_button_call"),
            .m_FacebookUsers = std::move(available),
            .m_UnavailableFacebookUserIds = given,
            .m_Action =
                Bind(this, [this, &kind](const std::vector<std::string>& chosen) { SendRequest(kind, chosen); })},
        true);
}

void GiftManager::SendRequest(const Sending& kind, std::vector<std::string> receivers)
{
    // Filtered again although the picker already marks them, since the public overloads pass lists
    // that no picker has seen and today's list may have grown while the window was open. The
    // parameter is a copy, so the caller's list stays whole.
    std::erase_if(receivers, [&](const std::string& id) { return Contains(this->*kind.receivers, id); });
    if (receivers.empty())
        return;
    Guarded(*this, [&] {
        FacebookManager::Instance()->OpenGameRequestDialog(
            LocMan::GetStrFormat(kind.messageKey, ""), LocMan::GetStr("fb_request_ask_title"),
            kind.data(DEFAULT_GIFT_ITEM_ID), receivers,
            Bind(this, [this, &kind](const FacebookRequestDialogResponseResult* result) {
                // Without a result or a request id nothing is recorded, and the friends can be
                // chosen again today. What counts is the recipients that the answer names, not
                // those passed to the dialog.
                if (result && !result->RequestId.empty())
                    std::ranges::copy(result->Recipients, std::back_inserter(this->*kind.receivers));
                // Comes after the copy, so that listeners read the updated list. For a gift it is
                // raised even when nothing was sent.
                if (kind.raisesChange)
                    Change();
            }));
    });
}

template <class Command, class Record>
void GiftManager::Accept(std::vector<Record>& records, const std::string& requestId, auto idOf, bool checkAgain)
{
    // The caller passes the member to search by, because gifts are found by FacebookRequestId and
    // grants by Id.
    const auto record = std::ranges::find(records, requestId, idOf);
    if (record != records.end() && CanAcceptGiftFrom(record->FacebookUserId, true))
    {
        const auto command = Make<Command>(requestId);
        // The record travels inside the command, because it leaves the list below and the callback
        // learns the sender from the answer's data.
        command->Data = *record;
        // Done before the erase, which invalidates the iterator, and before the command goes out,
        // so that FinishAcceptance finds the entry to remove.
        m_AcceptingGiftSenders.push_back(record->FacebookUserId);
        records.erase(record);
        ServerCommandTransport::Instance()->EnqueueCommand(command, this, [this, checkAgain](const Command& answer) {
            // Null when the answer holds no record of this type; FinishAcceptance then has no
            // sender and deposits nothing.
            const auto* accepted = answer.Data.template As<Record>();
            FinishAcceptance(accepted ? &accepted->FacebookUserId : nullptr, answer.Succeeded(), checkAgain);
        });
    }
    Change();
}

void GiftManager::FinishAcceptance(const std::string* sender, bool succeeded, bool checkAgain)
{
    // Must come before the check below: the sender's own entry would make AlreadyGaveToday true
    // and refuse the very gift being finished. For the tenth gift the count falls from 10 to 9
    // here, passes the check, and DepositGift makes it 10 again.
    if (sender)
        EndAccepting(*sender);
    // Only the message is shown on failure; the record left its list when the command was sent and
    // is not put back here.
    if (!succeeded)
        UiUtility::ShowMessageLocalized("accept_gift_error_default");
    else if (sender && (!checkAgain || CanAcceptGiftFrom(*sender, true)))
        DepositGift(*sender);
    Change();
}

void GiftManager::AcceptIncomeGiftRequest(const std::string& requestId)
{
    // The check holds unless the day or the store has changed meanwhile; the player then hears why it failed.
    Accept<AcceptIncomeRequestCommand>(m_IncomeGiftRequests, requestId, &IncomeGiftRequest::FacebookRequestId, true);
}

void GiftManager::RejectIncomeGiftRequest(const std::string& requestId)
{
    DeclineOnTheNetwork(m_IncomeGiftRequests, requestId);
    Change();
}

void GiftManager::AcceptIncomeAskRequest(const std::string& requestId)
{
    const auto ask = std::ranges::find(m_IncomeAskRequests, requestId, &IncomeAskRequest::FacebookRequestId);
    // Granting an ask is sending a gift, so it shares the limit of one gift a day to each friend
    // with SendGiftRequest.
    if (ask != m_IncomeAskRequests.end() && CanSendGiftTo(ask->FacebookUserId, true))
    {
        // Counted at once, without waiting for an answer. This and the command below read the ask,
        // so both stand before its erase.
        m_TodayOutcomeGiftReceivers.push_back(ask->FacebookUserId);
        const auto command = Make<AcceptIncomeRequestCommand>(ask->FacebookRequestId);
        m_IncomeAskRequests.erase(ask);
        ServerCommandTransport::Instance()->EnqueueCommand(command);
    }
    Change();
}

void GiftManager::RejectIncomeAskRequest(const std::string& requestId)
{
    DeclineOnTheNetwork(m_IncomeAskRequests, requestId);
    Change();
}

void GiftManager::AcceptOutcomeAskRequest(const std::string& requestId)
{
    // A grant was checked when it was tapped, and pays without a second look.
    Accept<ApplyWishCommand>(m_AcceptedOutcomeAskRequests, requestId, &AcceptedOutcomeAskRequest::Id, false);
}

void GiftManager::RejectOutcomeAskRequest(const std::string& requestId)
{
    // Changes the local list alone; unlike the other two rejections it deletes nothing on the
    // network.
    std::erase_if(m_AcceptedOutcomeAskRequests,
                  [&](const AcceptedOutcomeAskRequest& grant) { return grant.Id == requestId; });
    Change();
}

void GiftManager::EndAccepting(const std::string& facebookUserId)
{
    // Removes one entry, which is enough since CanAcceptGiftFrom lets no friend have two under
    // way. An id that is not there is passed over.
    if (const auto entry = std::ranges::find(m_AcceptingGiftSenders, facebookUserId);
        entry != m_AcceptingGiftSenders.end())
        m_AcceptingGiftSenders.erase(entry);
}

void GiftManager::DepositGift(const std::string& facebookUserId)
{
    // Gifts and grants both end here and so share the daily limits. From now on the friend also
    // counts as one to thank, until a gift goes back.
    m_TodayIncomeGiftSenders.push_back(facebookUserId);
    // Whatever item the friend's request names, the gift is an engineer.
    Tools::Deposit({.m_Items = {{DEFAULT_GIFT_ITEM_ID, 1}}}, GameTransactionContextType::gift, 0, true);
}
