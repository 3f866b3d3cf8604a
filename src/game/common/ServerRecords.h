#pragma once

#include "base/Value.h"

#include <cstdint>
#include <string>

// Small records that commands read from the server's answers and hand to the managers. Times are Unix seconds.

/// What the server says of a profile that another device has saved.
struct PlayerProfileMetadata
{
    [[nodiscard]] std::string ToString() const;

    std::string UserId;
    int Experience = 0;
    int Silver = 0;
    int Gold = 0;
    std::int64_t LastChangeTimestamp = 0;
};

/// When an event location is open; 0 where the server sets no limit.
struct LocationServerProfile
{
    int m_ItemId = 0;
    std::int64_t m_StartTimestamp = 0;
    std::int64_t m_FinishTimestamp = 0;
};

/// The limits of one offer of the offer wall.
struct FyberOfferParameters
{
    int m_Id = 0;
    bool m_Enabled = false;
    std::int64_t m_IntervalDuration = 0;
    std::int64_t m_MaxOffersCount = 0;
};

/// A friend has granted the player's wish for an item.
struct AcceptedOutcomeAskRequest
{
    /// The same item from the same friend.
    [[nodiscard]] bool SimilarTo(const AcceptedOutcomeAskRequest& other) const
    {
        return ItemId == other.ItemId && FacebookUserId == other.FacebookUserId;
    }
    /// "id", "item_id", "fb_user_id" and "created_time".
    [[nodiscard]] Dictionary Store() const;
    /// False, logged, when a key is missing or does not convert.
    [[nodiscard]] bool Restore(const Value& record);

    /// The server's.
    std::string Id;
    int ItemId = 0;
    std::string FacebookUserId;
    std::int64_t CreatedTime = 0;
};

/// A friend has agreed to run one of the player's mines.
struct AcceptedOutcomeMineHelpRequest
{
    /// The same mine and the same friend.
    [[nodiscard]] bool SimilarTo(const AcceptedOutcomeMineHelpRequest& other) const
    {
        return MineId == other.MineId && FacebookUserId == other.FacebookUserId;
    }
    /// "id", "mine_id", "fb_user_id" and "created_time".
    [[nodiscard]] Dictionary Store() const;
    /// False, logged, when a key is missing or does not convert.
    [[nodiscard]] bool Restore(const Value& record);

    /// The server's.
    std::string Id;
    int MineId = 0;
    std::string FacebookUserId;
    std::int64_t CreatedTime = 0;
};
