#pragma once

#include "base/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// What the server knows of one player.
struct Account
{
    bool operator==(const Account&) const = default;

    std::string userId;
    std::string authKey;
    /// The game service's id, by which the accounts of one player's devices find each other.
    std::string sharedUserId;

    /// Both as uploaded: gzip in Base64.
    std::string profile;
    std::string publicProfile;
    std::int64_t silver = 0;
    std::int64_t gold = 0;
    std::int64_t experience = 0;
    std::int64_t savedAt = 0;
    /// ServerState::revision at the last save and the last sync; two of those may fall in one second.
    std::int64_t savedRevision = 0;
    std::int64_t syncedRevision = 0;
    /// A profile that the device is told to take over.
    std::string transferProfile;

    /// In the form in which they are sent, until the game reports them accepted.
    List pendingRewards;
    /// Days since 1970, and the place in the calendar counted from 1.
    std::int64_t lastBonusDay = 0;
    std::int64_t bonusStreak = 0;
    List redeemedCodes;
    std::string lastFeedback;
    /// Today's purchases of offers: {id, day (since 1970), count}.
    List offerPurchases;
    /// The contest's points of this week and the last: {week, city, value}.
    List contestScores;
    /// The last week whose contest rewards have been granted.
    std::int64_t contestPaidWeek = 0;

    /// The player on the friends' network: his user there (empty until he first signs in), his access token (empty
    /// while he is signed out) and what it grants, and when he first signed in.
    std::string networkUserId;
    std::string networkToken;
    List networkPermissions;
    std::int64_t networkJoinedAt = 0;
    /// What friends do is on the lists up to this time.
    std::int64_t networkWorkedUntil = 0;
    /// The network's app requests to the player, in the network's form, oldest first.
    List appRequests;
    /// Friends' answers to the player's asks and help requests: {id, item_id or object_id, from_fb_id, at}, each
    /// listed from its time on.
    List grants;
    List helpers;
};

/// All that the server keeps between runs.
struct ServerState
{
    /// Whatever is missing keeps its default. None when anything is of the wrong kind, such as a number too large
    /// for 64 bits, since the rest cannot be trusted either.
    [[nodiscard]] static std::optional<ServerState> FromValue(const Value& value);
    [[nodiscard]] Value ToValue() const;

    [[nodiscard]] Account* FindAccount(std::string_view userId);
    /// Gives the reward an id that has never been used and queues it.
    void Grant(Account& account, Dictionary reward, std::int64_t now);
    /// An id of the friends' network that has never been used.
    [[nodiscard]] std::string NewRequestId(std::int64_t now);

    bool operator==(const ServerState&) const = default;

    std::vector<Account> accounts;
    std::int64_t revision = 0;
    std::int64_t lastRewardId = 0;
    /// Of the friends' network: its requests, grants and helpers.
    std::int64_t lastRequestId = 0;
};
