#pragma once

#include "game/common/SaveTable.h"
#include "game/common/ServerRecords.h"
#include "game/core/BaseManager.h"
#include "game/social/AppRequests.h"

#include <cstdint>
#include <string>
#include <vector>

struct FacebookUser;

/// Gifts between friends of the social network: one engineer a day from each friend, at most ten a day in all, and
/// one gift and one ask to each friend a day, counted by the server's day. The friends' gifts and asks come from the
/// network's requests, the grants of the player's own asks from the server; the notices window answers them and the
/// HUD counts them. The lists it hands out are its own, live.
class GiftManager final : public Manager<GiftManager>, public TableStorable
{
public:
    /// The engineer, the one gift there is.
    static constexpr int DEFAULT_GIFT_ITEM_ID = 1395;
    static constexpr int MAX_INCOME_GIFTS_PER_DAY = 10;
    static constexpr std::int64_t SECONDS_PER_DAY = 86400;
    static constexpr std::int64_t DEFAULT_REQUEST_LIFETIME = AppRequests::kRequestLifetime;

    /// Whenever a list that the player sees changes; not at the daily reset.
    Event<> Change;

    [[nodiscard]] const std::vector<IncomeGiftRequest>& IncomeGiftRequests() const { return m_IncomeGiftRequests; }
    [[nodiscard]] const std::vector<IncomeAskRequest>& IncomeAskRequests() const { return m_IncomeAskRequests; }
    [[nodiscard]] const std::vector<AcceptedOutcomeAskRequest>& AcceptedOutcomeAskRequests() const
    {
        return m_AcceptedOutcomeAskRequests;
    }
    /// Friends' social ids; an id may stand more than once.
    [[nodiscard]] const std::vector<std::string>& TodayIncomeGiftSenders() const { return m_TodayIncomeGiftSenders; }
    [[nodiscard]] const std::vector<std::string>& TodayOutcomeGiftReceivers() const
    {
        return m_TodayOutcomeGiftReceivers;
    }
    [[nodiscard]] const std::vector<std::string>& TodayOutcomeAskReceivers() const
    {
        return m_TodayOutcomeAskReceivers;
    }

    /// Whether a gift of this friend may be taken today; `verbose` tells the player why not. A gift or grant whose
    /// acceptance is on its way to the server counts as taken already.
    [[nodiscard]] bool CanAcceptGiftFrom(const std::string& facebookUserId, bool verbose) const;
    [[nodiscard]] bool CanSendGiftTo(const std::string& facebookUserId, bool verbose) const;
    /// Never below 0: a grant is collected without a second look at the limit.
    [[nodiscard]] int GetTodayRemainingAcceptableGiftsCount() const;
    /// Today's givers who have not been given back, each once, in the order in which they gave.
    [[nodiscard]] std::vector<std::string> GetAnswerGiftReceivers() const;
    /// Gifts, asks, grants and givers to thank: what the presents tab of the notices shows.
    [[nodiscard]] int PendingRequestCount() const;

    /// The friend picker for a gift or an ask, once the player is online with the permission for his friends.
    void SendGiftRequest();
    void SendAskRequest();
    /// The network's request dialog for these friends, but for those given or asked today.
    void SendGiftRequest(const std::vector<std::string>& receivers);
    void SendAskRequest(const std::vector<std::string>& receivers);

    /// By the record's FacebookRequestId.
    void AcceptIncomeGiftRequest(const std::string& requestId);
    void RejectIncomeGiftRequest(const std::string& requestId);
    void AcceptIncomeAskRequest(const std::string& requestId);
    void RejectIncomeAskRequest(const std::string& requestId);
    /// By the accepted record's Id. A dismissed grant comes back with the server's next list.
    void AcceptOutcomeAskRequest(const std::string& requestId);
    void RejectOutcomeAskRequest(const std::string& requestId);

    /// The server's list of the player's asks that friends granted.
    void RefreshAcceptedRequests(const std::vector<AcceptedOutcomeAskRequest>& requests);

    void OnInstanceStart() override;

private:
    /// What tells a gift from an ask when the player sends one.
    struct Sending;
    static const Sending kGiftSending, kAskSending;

    void Persist(SaveTable table) override;

    void StartSending(const Sending& kind);
    void OnFriendsChanged(const std::vector<FacebookUser>& friends);
    void OpenFriendPicker(const Sending& kind, const std::vector<FacebookUser>& friends);
    void SendRequest(const Sending& kind, std::vector<std::string> receivers);

    void RefreshIncomeRequests();
    void ResetDailyLimits();
    /// Sends the acceptance of the gift or grant of that id, which counts among today's until the server answers;
    /// `checkAgain` looks at the limits once more when the answer has come.
    template <class Command, class Record>
    void Accept(std::vector<Record>& records, const std::string& requestId, auto idOf, bool checkAgain);
    void FinishAcceptance(const std::string* sender, bool succeeded, bool checkAgain);
    /// Takes the friend off the acceptances under way.
    void EndAccepting(const std::string& facebookUserId);
    void DepositGift(const std::string& facebookUserId);
    [[nodiscard]] bool AlreadyGaveToday(const std::string& facebookUserId) const;
    [[nodiscard]] int TodayGiftCount() const;

    std::vector<IncomeGiftRequest> m_IncomeGiftRequests;
    std::vector<IncomeAskRequest> m_IncomeAskRequests;
    std::vector<AcceptedOutcomeAskRequest> m_AcceptedOutcomeAskRequests;
    std::vector<std::string> m_TodayIncomeGiftSenders;
    std::vector<std::string> m_TodayOutcomeGiftReceivers;
    std::vector<std::string> m_TodayOutcomeAskReceivers;
    /// The server's day of the last reset.
    std::int64_t m_LastResetDay = 0;
    /// Senders of the gifts and grants whose acceptance the server has not answered yet. Not saved: an answer that
    /// comes after a restart finds nobody.
    std::vector<std::string> m_AcceptingGiftSenders;
    /// A sending that waits for the friends of the sync after a log-in.
    const Sending* m_SendingAfterSync = nullptr;
    int m_FriendHalvesAwaited = 0;
};
