/*
 * Exchanges the cities' wishes and the reputation contest's scores, leaderboards and rewards with
 * the server. For a rating request the social circle supplies the ids to ask about, and the same
 * circle, read again when the answer comes, supplies the friends' names. The answer's sections are
 * keyed by city; ReadRows turns each city's list into records, and City gathers the sections into
 * one record per city. Bad rows are dropped one by one, while a failed status ends the handler
 * before any field is set.
 */
#include "game/core/commands/ReputationCommands.h"

#include "base/Convert.h"
#include "base/Text.h"
#include "engine/platform/WallClock.h"
#include "game/content/LocMan.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/locations/ReputationEventManager.h"
#include "game/social/FacebookManager.h"

#include <algorithm>

namespace
{
// Counts the player too: with 150 friends who have the game installed, the player and the first 99
// of them are sent.
constexpr std::size_t kMaxSocialIds = 100;

List ReputationList(const OrderedMap<int, std::int64_t>& cityReputations)
{
    List list;
    for (const auto& [cityItemId, value] : cityReputations)
        list.emplace_back(Dictionary{{"city_item_id", cityItemId}, {"value", value}});
    return list;
}

/// The player and then the friends; empty unless the social network is on line and knows the player.
std::vector<FacebookUser> SocialCircle()
{
    const FacebookManager& social = *FacebookManager::Instance();
    if (!social.Online() || !social.Profile())
        return {};
    std::vector<FacebookUser> circle = social.Friends();
    // SocialIdsOfPlayers relies on the player standing first.
    circle.insert(circle.begin(), *social.Profile());
    return circle;
}

List SocialIdsOfPlayers()
{
    List ids;
    // While ids is empty the user at hand is the player, who is taken whatever Installed says.
    // Friends need the game installed and a free place.
    for (const FacebookUser& user : SocialCircle())
        if (ids.empty() || (user.Installed && ids.size() < kMaxSocialIds))
            ids.emplace_back(user.Id);
    return ids;
}

/// The objects in one city's list, each turned into a record or dropped.
template <class Read>
auto ReadRows(const Value& list, Read read)
{
    // The row type is taken from the optional that read returns, so a reader must return
    // std::optional. A value that is no list gives no rows.
    std::vector<typename std::invoke_result_t<Read, Dictionary>::value_type> rows;
    if (const List* elements = list.IfList())
        for (const Value& element : *elements)
            if (auto row = element.IfDictionary() ? read(element.AsDictionary()) : std::nullopt)
                rows.push_back(std::move(*row));
    return rows;
}

std::optional<ReputationEventPlayerData> ReadPlayer(const Dictionary& entry)
{
    ReputationEventPlayerData row{.m_UserID = GetString(entry, "user_id"),
                                  .m_SharedUserID = GetString(entry, "shared_user_id"),
                                  .m_FacebookUserID = GetString(entry, "facebook_user_id"),
                                  .m_Nickname = GetString(entry, "nickname"),
                                  .m_Score = GetLong(entry, "value"),
                                  .m_Diff = GetInt(entry, "diff"),
                                  .m_FromPlatformID = GetInt(entry, "from_platform_id")};
    // Rows are matched to the player by user id, so one without it is of no use.
    if (row.m_UserID.empty())
        return std::nullopt;
    // The player's own row bears his name, or, before any network names him, the name of his own profile.
    const bool own = row.m_UserID == PlayerProfileManager::UserId();
    // The local name replaces the one the server sent, so a recent change of name shows at once.
    // The placeholder below is used just when the name is still empty.
    if (own)
        row.m_Nickname = PlayerProfileManager::UserName();
    if (row.m_Nickname.empty())
        row.m_Nickname = LocMan::GetStr(own ? "player_profile_own_name" : "reputation_event_window_label_unknown");
    return row;
}

std::optional<ReputationEventPlayerData> ReadFriend(const Dictionary& entry, const std::vector<FacebookUser>& circle)
{
    const std::string socialId = GetString(entry, "facebook_user_id");
    const auto user = std::ranges::find(circle, socialId, &FacebookUser::Id);
    // The shown name comes from the social network, not from the answer, so a user outside the
    // circle or without a name is dropped. An empty user_id is accepted.
    if (socialId.empty() || user == circle.end() || user->Name.empty())
        return std::nullopt;
    return ReputationEventPlayerData{.m_UserID = GetString(entry, "user_id"),
                                     .m_FacebookUserID = socialId,
                                     .m_Nickname = user->Name,
                                     .m_Score = GetLong(entry, "value")};
}

std::optional<ReputationEventRevardData> ReadReward(const Dictionary& entry)
{
    ReputationEventRevardData reward{.m_MinLevel = GetInt(entry, "min_place"),
                                     .m_MaxLevel = GetInt(entry, "max_place"),
                                     .m_MoneyGame = GetInt(entry, "reward_money_game"),
                                     .m_MoneyReal = GetInt(entry, "reward_money_real"),
                                     .m_Exp = GetInt(entry, "reward_exp")};
    reward.AddItems(GetData(entry, "items"));
    // Tested after AddItems, so that the check sees the finished reward.
    return reward.GivesSomething() ? std::optional(reward) : std::nullopt;
}
} // namespace

void CityReputationCommand::OnRequestSucceeded(const Dictionary& payload)
{
    RequireSuccess(payload, "Invalid status={0}");
    std::vector<CityReputation> cities;
    for (const Value& element : Required(payload, "data").AsList())
    {
        const Dictionary& entry = element.AsDictionary();
        cities.push_back(
            {RequiredInt(entry, "city_item_id"), RequiredInt(entry, "resource_item_id"), RequiredInt(entry, "coeff")});
    }
    // Read before the list is moved in, so an answer that lacks left_time leaves the stored cities
    // unchanged.
    m_LeftTime = RequiredInt(payload, "left_time");
    m_CityReputations = std::move(cities);
    m_Succeeded = true;
}

SaveReputationEventCommand::SaveReputationEventCommand(int playerLevel,
                                                       const OrderedMap<int, std::int64_t>& cityReputations)
    : AcknowledgedCommand("city.save_reputation", Status::Demanded,
                          {{"city_reputations", ReputationList(cityReputations)}, {"player_level", playerLevel}})
{}

GetRatingReputationEventCommand::GetRatingReputationEventCommand(std::vector<int> cityIds)
    : ServerCommand("city.get_rating"), m_SendedCityIDs(std::move(cityIds))
{
    // Must pass the member, because cityIds has been moved from by now.
    FillRatingCommand(m_SendedCityIDs);
}

void GetRatingReputationEventCommand::FillRatingCommand(const std::vector<int>& cityIds)
{
    // Assigning both keys replaces the earlier lists, so the command can be filled repeatedly.
    // m_SendedCityIDs is not updated, and the friends are looked up afresh.
    m_Parameters["city_list"] = ToList(cityIds);
    m_Parameters["user_list"] = SocialIdsOfPlayers();
}

void GetRatingReputationEventCommand::OnRequestSucceeded(const Dictionary& payload)
{
    RequireSuccess(payload, "Invalid status={0}");
    m_LeftTime = GetLong(payload, "left_time");
    m_EndTime = GetLong(payload, "end_time");
    m_StartTime = GetLong(payload, "start_time");
    m_CurrentWeek = GetLong(payload, "current_week");
    m_PreviousWeek = GetLong(payload, "previous_week");

    ReadCurrentWeek(GetData(payload, "data"));
    // City adds a record for a city that appears in this section alone. Unlike the current week,
    // the past board gets no row for an absent player.
    for (const auto& [cityId, list] : GetData(payload, "previous"))
        City(Convert::ToInt(cityId)).m_TopDataListPastWeek = ReadRows(list, ReadPlayer);
    ReadFriends(GetData(payload, "friend_reputations"));
    ReadRewards(GetData(payload, "reward"), &ReputationEventCityData::m_Reward);
    ReadRewards(GetData(payload, "reward_previous"), &ReputationEventCityData::m_OldReward);
    // The sections are written straight into the members, so this flag alone tells a complete
    // result from one cut short by an exception.
    m_Succeeded = true;
}

void GetRatingReputationEventCommand::ReadCurrentWeek(const Dictionary& cities)
{
    // Stands in for the player's row on a board that lacks it; no score is set.
    const ReputationEventPlayerData player{.m_UserID = PlayerProfileManager::UserId(),
                                           .m_SharedUserID = PlayerProfileManager::SharedUserId(),
                                           .m_FacebookUserID = PlayerProfileManager::UserFacebookId(),
                                           .m_Nickname = PlayerProfileManager::UserName()};
    for (const auto& [cityId, list] : cities)
    {
        ReputationEventCityData& city = City(Convert::ToInt(cityId));
        // Only cities in this section get their expiry renewed here, counted from the moment the
        // answer is read.
        city.m_ExpirationTime = WallClock::UnixSeconds() + ReputationEventManager::m_DataLifeTime;
        city.m_TopDataList = ReadRows(list, ReadPlayer);
        // A city whose board is no list has no rows at all, not even the player's.
        const bool listed = !list.IfList() || std::ranges::count(city.m_TopDataList, player.m_UserID,
                                                                 &ReputationEventPlayerData::m_UserID) > 0;
        // The row goes to the end without sorting: a board of three other players becomes four
        // rows with the player last.
        if (!listed && ReputationEventManager::Instance()->m_PlayerInvolvedInEvent())
            city.m_TopDataList.push_back(player);
    }
}

void GetRatingReputationEventCommand::ReadFriends(const Dictionary& cities)
{
    // Fetched once for all the cities. The circle includes the player, who can therefore appear in
    // the friends' list as well.
    const std::vector<FacebookUser> circle = SocialCircle();
    // With no circle ReadFriend could match nobody, so the friends' lists are left alone and no
    // city records are added.
    if (circle.empty())
        return;
    for (const auto& [cityId, list] : cities)
        City(Convert::ToInt(cityId)).m_TopFriendsList =
            ReadRows(list, [&](const Dictionary& entry) { return ReadFriend(entry, circle); });
}

// The member pointer selects the list to fill, so one reader serves both the current and the
// previous rewards.
void GetRatingReputationEventCommand::ReadRewards(const Dictionary& cities, RewardTable table)
{
    for (const auto& [key, list] : cities)
    {
        const int cityId = Convert::ToInt(key);
        // City is called only once there are rewards to store, so an empty list neither creates a
        // record nor clears one.
        if (auto rewards = ReadRows(list, ReadReward); !rewards.empty())
            City(cityId).*table = std::move(rewards);
    }
}

// The sections may name the same city in turn, and this lookup makes them share one record. The
// record lives behind a Ptr, so the returned reference stays valid when m_CityData grows.
ReputationEventCityData& GetRatingReputationEventCommand::City(int cityId)
{
    const auto found =
        std::ranges::find_if(m_CityData, [cityId](const auto& city) { return city->m_CityID == cityId; });
    return found != m_CityData.end() ? **found
                                     : *m_CityData.emplace_back(Make<ReputationEventCityData>(
                                           cityId, ReputationEventManager::m_DataLifeTime));
}
