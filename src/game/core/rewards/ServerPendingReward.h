/*
 * Models what the server grants: a base class holds the id and pay that the kinds share, and a
 * final subclass for each kind adds metadata where there is some. Code that holds a base pointer
 * switches on Type() and then casts to the subclass. The objects have no setters, so a reward
 * keeps the values it was built with. The parser declared at the end builds them from JSON.
 */
#pragma once

#include "base/Object.h"
#include "game/common/Pay.h"

// The values are the numbers that the server sends as reward_type, so they must not be renumbered.
enum class ServerPendingRewardType
{
    Common = 1,
    DailyBonus = 2,
    SupportTeam = 4,
    /// From the attribution partner.
    Mat = 5,
    ReputationLeaderboard = 7
};

/// One day of the daily-bonus calendar.
struct DailyReward
{
    /// Throws when a key is missing or does not convert.
    [[nodiscard]] static DailyReward Parse(const Dictionary& jsonObject);

    /// Counted from 1.
    int m_DayNumber = 0;
    // True when the server's is_major_day is anything but 0.
    bool m_Special = false;
    // Balances and items together; Parse() reads the balances first and then appends the items.
    Pay m_Reward;
};

/// Something that the server holds for the player until the game reports it accepted.
class ServerPendingReward : public Object
{
public:
    ServerPendingReward(std::int64_t id, Pay pay) : m_Id(id), m_Pay(std::move(pay)) {}

    // Must agree with the concrete class, because the manager picks the subclass to cast to from
    // this value.
    [[nodiscard]] virtual ServerPendingRewardType Type() const = 0;
    [[nodiscard]] std::int64_t Id() const { return m_Id; }
    [[nodiscard]] const Pay& GetPay() const { return m_Pay; }
    [[nodiscard]] std::string ToString() const;

private:
    // ToString() puts this straight after the pay, so an override starts with its own separator.
    [[nodiscard]] virtual std::string MetaText() const { return {}; }

    // The key by which the manager recognises a repeated reward and reports an accepted one.
    std::int64_t m_Id;
    Pay m_Pay;
};

// Adds only its type, which selects the transaction context of the deposit.
class ServerPendingRewardCommon final : public ServerPendingReward
{
public:
    using ServerPendingReward::ServerPendingReward;
    [[nodiscard]] ServerPendingRewardType Type() const override { return ServerPendingRewardType::Common; }
};

class ServerPendingRewardSupportTeam final : public ServerPendingReward
{
public:
    using ServerPendingReward::ServerPendingReward;
    [[nodiscard]] ServerPendingRewardType Type() const override { return ServerPendingRewardType::SupportTeam; }
};

class ServerPendingRewardMat final : public ServerPendingReward
{
public:
    using ServerPendingReward::ServerPendingReward;
    [[nodiscard]] ServerPendingRewardType Type() const override { return ServerPendingRewardType::Mat; }
};

// Carries the calendar for the window that offers the bonus. The manager does not deposit its pay
// on arrival, as it does for the plain kinds.
class ServerPendingRewardDailyBonus final : public ServerPendingReward
{
public:
    struct Metadata
    {
        [[nodiscard]] static Metadata Parse(const Dictionary& jsonObject);

        // Comes from "dayNumber" in the meta object, while each calendar day is numbered by its
        // own "day_number".
        int CurrentDayNumber = 0;
        /// The whole calendar.
        std::vector<DailyReward> DailyRewards;
    };

    ServerPendingRewardDailyBonus(std::int64_t id, Pay pay, Metadata meta)
        : ServerPendingReward(id, std::move(pay)), m_Meta(std::move(meta))
    {}

    [[nodiscard]] ServerPendingRewardType Type() const override { return ServerPendingRewardType::DailyBonus; }
    [[nodiscard]] const Metadata& Meta() const { return m_Meta; }

private:
    [[nodiscard]] std::string MetaText() const override;

    Metadata m_Meta;
};

// Handed to ReputationEventManager, which gets the whole object, instead of being deposited by the
// manager.
class ServerPendingRewardReputationLeaderboard final : public ServerPendingReward
{
public:
    // Filled by the parser directly from "item_id" and "place", so it has no Parse() of its own.
    struct Metadata
    {
        int CityItemId = 0;
        int LeaderboardPlace = 0;
    };

    ServerPendingRewardReputationLeaderboard(std::int64_t id, Pay pay, Metadata meta)
        : ServerPendingReward(id, std::move(pay)), m_Meta(meta)
    {}

    [[nodiscard]] ServerPendingRewardType Type() const override
    {
        return ServerPendingRewardType::ReputationLeaderboard;
    }
    [[nodiscard]] const Metadata& Meta() const { return m_Meta; }

private:
    [[nodiscard]] std::string MetaText() const override;

    Metadata m_Meta;
};

namespace ServerPendingRewardParser
{
/// Null for a kind that the game does not know. Throws when a key is missing or does not convert.
[[nodiscard]] Ptr<ServerPendingReward> Parse(const Dictionary& jsonObject);
} // namespace ServerPendingRewardParser
