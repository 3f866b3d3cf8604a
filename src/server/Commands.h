#pragma once

#include "server/ServerState.h"

inline constexpr int kStatusSuccess = 100;
inline constexpr int kStatusRefused = 101;
inline constexpr std::int64_t kSecondsPerDay = std::int64_t{24} * 60 * 60;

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
Dictionary DailyBonus(const CommandCall& call);
Dictionary PendingRewards(const CommandCall& call);
Dictionary RedeemPromo(const CommandCall& call);

// CalendarCommands.cpp
Dictionary Resume(const CommandCall& call);
Dictionary WantedResources(const CommandCall& call);
Dictionary GetRating(const CommandCall& call);

// OfferCommands.cpp
Dictionary StoreEvents(const CommandCall& call);
Dictionary StoreEventComplete(const CommandCall& call);
} // namespace Commands
