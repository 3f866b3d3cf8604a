#pragma once

#include "server/ServerState.h"

inline constexpr int kStatusSuccess = 100;
inline constexpr int kStatusRefused = 101;
inline constexpr std::int64_t kSecondsPerDay = std::int64_t{24} * 60 * 60;
inline constexpr std::int64_t kSecondsPerWeek = 7 * kSecondsPerDay;
/// 5 January 1970, where the contest's weeks begin.
inline constexpr std::int64_t kFirstMonday = 4 * kSecondsPerDay;

/// One command while it is being carried out.
struct CommandCall
{
    /// The signed-in account. Only a signed command may ask.
    [[nodiscard]] Account& Caller() const { return *account; }
    /// A list of the tables; empty when they have none.
    [[nodiscard]] const List& Table(std::string_view name) const;

    const Value& request;
    /// Unix seconds.
    std::int64_t now;
    const Value& tables;
    ServerState& state;
    Account* account;
    /// Where the caller reached the server, as in "127.0.0.1:4321".
    std::string_view host = {};
};

/// Each gives its command's payload, which counts as a success unless it sets "status". Throwing refuses the whole
/// request and undoes its changes.
namespace Commands
{
// ProfileCommands.cpp
Dictionary GetId(const CommandCall& call);
Dictionary Save(const CommandCall& call);
Dictionary ConfirmSync(const CommandCall& call);
Dictionary GetSharedMeta(const CommandCall& call);
Dictionary LoadShared(const CommandCall& call);
Dictionary Transfer(const CommandCall& call);
Dictionary LoadPublicProfile(const CommandCall& call);
Dictionary SaveFeedback(const CommandCall& call);

// RewardCommands.cpp
/// A row of the tables ({silver, gold, experience, items: [{item_id, count}]}) as a pending reward of the type.
Dictionary PendingRewardOf(const Value& row, int type);
Dictionary DailyBonus(const CommandCall& call);
Dictionary PendingRewards(const CommandCall& call);
Dictionary RedeemPromo(const CommandCall& call);

// CalendarCommands.cpp
Dictionary Resume(const CommandCall& call);
Dictionary WantedResources(const CommandCall& call);

// ContestCommands.cpp
Dictionary GetRating(const CommandCall& call);
Dictionary SaveReputation(const CommandCall& call);
/// Grants the caller the rewards of his places in the week that ended last, once.
void GrantContestRewards(const CommandCall& call);

// FriendCommands.cpp: what friends have answered to the player's requests
Dictionary GetAcceptedRequests(const CommandCall& call);
Dictionary AcceptRequest(const CommandCall& call);
Dictionary ApplyWish(const CommandCall& call);
Dictionary ApplyManager(const CommandCall& call);
Dictionary RemoveManagerRequests(const CommandCall& call);

// OfferCommands.cpp
Dictionary StoreEvents(const CommandCall& call);
Dictionary StoreEventComplete(const CommandCall& call);
} // namespace Commands
