/*
 * Answers the game's calls to the social network out of one account's state and the tables of
 * made-up friends. A call enters at Answer, which serves signing in, refreshing and signing out
 * first and turns away the rest while the account has no token. It then brings the account up to
 * date with the clock: deeds that fell due become app requests, and old entries go. Only after
 * that does it run the operation, which reads or changes the same lists. Nothing runs on a timer,
 * so what friends do depends on the stored times and on the time of the call.
 */
#include "server/FriendsNetwork.h"

#include "base/Base64.h"
#include "base/Convert.h"
#include "base/Dates.h"
#include "base/Format.h"
#include "base/Guid.h"
#include "base/Gzip.h"
#include "base/Json.h"
#include "base/Text.h"

#include <algorithm>
#include <chrono>
#include <fmt/format.h>

namespace
{
/// The network's own codes, as its clients know them.
constexpr int kErrorNotSignedIn = 190;
// Also the answer for a request that ForgetOld has already taken off the list.
constexpr int kErrorUnknownObject = 803;
constexpr int kErrorUnknownPath = 2500;
constexpr int kDialogSent = 0;
constexpr int kDialogCancelled = 1;
/// The request platforms of the game's requests.
constexpr int kPlatformIpad = 2;
constexpr int kPlatformAndroid = 4;
constexpr int kSocialNetworkFacebook = 1;
/// Players' users come after the friends' ids.
constexpr std::int64_t kFirstPlayerUserId = 1000000000000001;
constexpr int kTokenDigits = 40;
/// A friend with the game answers an ask or a help request within this span: a minute or two.
constexpr std::int64_t kFirstAnswerSeconds = 60;
constexpr std::int64_t kAnswerSpreadSeconds = 61;
constexpr std::int64_t kSecondsPerHour = 60 * 60;

Dictionary Error(int code, std::string_view message)
{
    return {{"error", Dictionary{{"code", code}, {"message", message}}}};
}

/// What the device packed: JSON in Base64. Null when it is neither.
Value Unpack(const Value& packed)
{
    try
    {
        return Json::Parse(Base64::Decode(Convert::ToString(packed)));
    }
    catch (const std::exception&)
    {
        return {};
    }
}

/// As the network writes its times, such as "2030-05-15T12:00:00+0000".
std::string NetworkTime(std::int64_t unixSeconds)
{
    using namespace std::chrono;
    const sys_seconds time{seconds(unixSeconds)};
    // The floor goes to the earlier midnight even for times before 1970, so the clock part is
    // never negative. For 86461 the day is 1970-01-02 and the clock 00:01:01.
    const sys_days day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss clock(time - day);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}+0000", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

// The token alone marks a player as signed in: his network id outlives a sign-out and tells
// nothing.
bool IsSignedIn(const Account& player)
{
    return !player.networkToken.empty();
}

// GameServer::Picture takes this path apart again, so the two must keep the same form. The host is
// the one that came with the request.
std::string PictureUrl(const CommandCall& call, std::string_view networkUserId)
{
    return fmt::format("http://{}/graph/{}/picture", call.host, Text::PercentEncode(networkUserId));
}

Dictionary UserRecord(const CommandCall& call, std::string_view id, const Value& name, bool hasPortrait,
                      const Value& os, bool hasGame)
{
    const Dictionary picture{{"url", PictureUrl(call, id)}, {"is_silhouette", !hasPortrait}};
    return {{"id", id},
            {"name", name},
            {"picture", Dictionary{{"data", picture}}},
            {"devices", List{Dictionary{{"os", os}}}},
            {"installed", hasGame}};
}

Dictionary FriendRecord(const CommandCall& call, const Value& row)
{
    return UserRecord(call, row["id"].AsText(), row["name"], !row["portrait"].IsNull(), row["os"],
                      row["game"].AsBool());
}

// The player has no portrait in the tables, so his picture is marked as a silhouette.
Dictionary PlayerRecord(const CommandCall& call)
{
    return UserRecord(call, call.Caller().networkUserId, call.tables["network_player_name"], false, "Android", true);
}

/// The short form of a user within an app request.
Dictionary Named(const Dictionary& user)
{
    return {{"id", user.Get("id")}, {"name", user.Get("name")}};
}

// Copies the permissions as they stand at the call, so it has to run after any change to them.
Dictionary TokenRecord(const CommandCall& call)
{
    const Account& player = call.Caller();
    return {{"token", player.networkToken},
            {"app_id", call.tables["network_app_id"]},
            {"user_id", player.networkUserId},
            {"permissions", player.networkPermissions},
            {"declined_permissions", List()}};
}

/// The request that a friend's deed of the tables sends on the day, counted from the player's joining.
Dictionary DeedRequest(const CommandCall& call, const Value& deed, const Value& friendRow, std::int64_t day,
                       std::int64_t at)
{
    const std::string& kind = deed["kind"].AsText();
    const int platform = friendRow["os"] == Value("iOS") ? kPlatformIpad : kPlatformAndroid;
    // The game writes its requests with their keys in these orders, and so do the friends.
    Dictionary data;
    if (kind == "mine")
    {
        const List& mines = deed["mines"].AsList();
        // The mines take turns, one step for each day on which the deed comes. With "every" 3 and
        // four mines, day 15 is turn 5, and 5 % 4 picks the mine at index 1. A missing or zero
        // "every" counts as 1, which also keeps the division from failing.
        const std::int64_t turn = day / std::max<std::int64_t>(Convert::ToLong(deed["every"]), 1);
        data = {{"from_uid", friendRow["user_id"]},
                {"from_fb_uid", friendRow["id"]},
                {"from_platform_id", platform},
                {"mine_id", mines.at(turn % std::ssize(mines))},
                {"type", kind}};
    }
    else
        data = {{"type", kind},
                {"from_uid", friendRow["user_id"]},
                {"from_fb_uid", friendRow["id"]},
                {"from_platform_id", platform},
                {"item_id", call.tables["network_gift_item"]}};

    // The request is dated by the moment the deed fell due and not by the call that worked it out,
    // since ForgetOld reckons its age from "created_time".
    return {{"id", call.state.NewRequestId(call.now)},
            {"from", Named(FriendRecord(call, friendRow))},
            {"to", Named(PlayerRecord(call))},
            {"message", Format(Convert::ToString(call.tables["network_messages"][kind]), friendRow["name"].AsText())},
            {"data", Base64::Encode(Json::Write(data))},
            {"created_time", NetworkTime(at)}};
}

/// Puts on the player's list the requests that his friends have sent since he last asked: each deed of the tables
/// comes on the days after his joining that it names, at its hour, the first ones at the moment he joins.
void WorkOutDeeds(const CommandCall& call)
{
    Account& player = call.Caller();
    const std::int64_t joined = player.networkJoinedAt;
    // Those older than this the game would drop unread.
    const std::int64_t after = std::max(player.networkWorkedUntil, call.now - FriendsNetwork::kKeptSeconds);
    // Holds for a second call within the same second, and also when the clock has gone back. The
    // mark then stays where it is, so no deed is sent twice.
    if (after >= call.now)
        return;

    // The row points into the tables, which outlive the call.
    struct Deed
    {
        std::int64_t at, day;
        const Value* row;
    };
    std::vector<Deed> due;
    // Days are spans of 24 hours from the moment of joining, not calendar days. The walk starts
    // with the day that holds "after", since deeds of earlier days are behind it as long as their
    // hours lie between 0 and 23. On the first call "after" is one second before joining, and the
    // lower bound keeps that at day 0.
    for (std::int64_t day = std::max<std::int64_t>(after - joined, 0) / kSecondsPerDay;
         day <= (call.now - joined) / kSecondsPerDay; ++day)
        for (const Value& deed : call.Table("network_deeds"))
        {
            // A deed of hour 5 on day 4 comes at 4 * 86400 + 5 * 3600 = 363600 seconds after
            // joining.
            const std::int64_t at = joined + day * kSecondsPerDay + Convert::ToLong(deed["hour"]) * kSecondsPerHour;
            // Day 0 divides by any span, so every deed comes on the day of joining, at its hour,
            // whatever its "every" says.
            const bool isItsDay = day % std::max<std::int64_t>(Convert::ToLong(deed["every"]), 1) == 0;
            // The start is left out and the end is taken in, so that consecutive calls meet
            // without a gap or an overlap: a deed due exactly now is sent now and is not found
            // again next time.
            if (isItsDay && at > after && at <= call.now)
                due.push_back({at, day, &deed});
        }
    // The walk goes day by day in the order of the table, which need not be the order of the
    // hours. Sorting files the requests and draws their ids from the oldest on, and deeds of the
    // same second keep the table's order.
    std::ranges::stable_sort(due, {}, &Deed::at);

    // A deed whose friend is not in the tables is passed over for good, since the mark below moves
    // past its time as well.
    for (const Deed& deed : due)
        if (const Value* friendRow = FriendsNetwork::FindFriend(call.tables, Convert::ToString((*deed.row)["friend"])))
            player.appRequests.emplace_back(DeedRequest(call, *deed.row, *friendRow, deed.day, deed.at));
    player.networkWorkedUntil = call.now;
}

// An entry exactly kKeptSeconds old stays. WorkOutDeeds takes only deeds younger than that, so
// nothing it has just added is dropped here.
void ForgetOld(const CommandCall& call)
{
    Account& player = call.Caller();
    const std::int64_t oldest = call.now - FriendsNetwork::kKeptSeconds;
    // Answers still to come have an "at" in the future and so pass this test untouched.
    const auto isOld = [&](const Value& entry) { return Convert::ToLong(entry["at"]) < oldest; };
    std::erase_if(player.grants, isOld);
    std::erase_if(player.helpers, isOld);
    // App requests carry no "at", as they are shown to the game as they are stored. Their age is
    // read back from the text of "created_time", and one whose date cannot be read goes too.
    std::erase_if(player.appRequests, [&](const Value& request) {
        const std::optional<DateTime> created = Dates::ParseIso(request["created_time"].AsText());
        return !created || Dates::ToUnixSeconds(*created) < oldest;
    });
}

Dictionary SignIn(const CommandCall& call)
{
    Account& player = call.Caller();
    // Done once for an account: later sign-ins find the id and keep it, with the day of joining
    // that the deeds are counted from.
    if (player.networkUserId.empty())
    {
        // This account has no id yet, so it is not in the count. The third account to join finds
        // two before it and gets 1000000000000003. Ids stay distinct as long as accounts that have
        // one are kept.
        const auto joined = std::ranges::count_if(
            call.state.accounts, [](const Account& account) { return !account.networkUserId.empty(); });
        player.networkUserId = std::to_string(kFirstPlayerUserId + joined);
        player.networkJoinedAt = call.now;
        // The first deeds come at the very moment of joining.
        player.networkWorkedUntil = call.now - 1;
    }
    // Signing in again while signed in keeps the token; only after a sign-out is a new one made.
    if (player.networkToken.empty())
        player.networkToken = Guid::RandomHex(kTokenDigits);
    // All that is asked for is granted, on top of what was granted before. Entries that are not
    // text and repeats are skipped, and a value that is not a list adds nothing, yet the sign-in
    // still succeeds.
    const Value asked = Unpack(call.request["permissions"]);
    for (const Value& permission : asked.IfList() ? asked.AsList() : List())
        if (permission.IfText() &&
            std::ranges::find(player.networkPermissions, permission) == player.networkPermissions.end())
            player.networkPermissions.push_back(permission);

    // Built last, so that it holds both the new token and the permissions just added.
    const Dictionary token = TokenRecord(call);
    const Dictionary result{
        {"granted_permissions", player.networkPermissions}, {"declined_permissions", List()}, {"token", token}};
    return {{"data", Dictionary{{"is_cancelled", false}, {"result", result}}}, {"token", token}};
}

// Hands back the token in force and makes no new one. The null beside the error tells the device's
// side to hold none.
Dictionary Refresh(const CommandCall& call)
{
    if (!IsSignedIn(call.Caller()))
        return {{"data", Error(kErrorNotSignedIn, "The player is not signed in")}, {"token", nullptr}};
    return {{"data", Dictionary()}, {"token", TokenRecord(call)}};
}

// The user id, the time of joining and the lists stay. Deeds that fall due while the player is
// signed out are made up for at his first call after signing in again, no further back than
// kKeptSeconds.
Dictionary SignOut(const CommandCall& call)
{
    Account& player = call.Caller();
    player.networkToken.clear();
    player.networkPermissions.clear();
    return {{"data", nullptr}, {"token", nullptr}};
}

/// The friends with the game, or the others, as many as the limit lets.
Dictionary Friends(const CommandCall& call, bool withTheGame, std::size_t limit)
{
    // The friends come in the order of the table, and a limit of 0 gives an empty list.
    List users;
    for (const Value& row : call.Table("network_friends"))
        if (row["game"].AsBool() == withTheGame && users.size() < limit)
            users.emplace_back(FriendRecord(call, row));
    return {{"data", std::move(users)}};
}

// Looks only in the caller's own list, so the id of another player's request is answered as
// unknown.
Dictionary Delete(const CommandCall& call, std::string_view objectId)
{
    List& requests = call.Caller().appRequests;
    if (std::erase_if(requests, [&](const Value& request) { return request["id"].AsText() == objectId; }) == 0)
        return Error(kErrorUnknownObject, "No such request of the player");
    return {{"result", Dictionary{{"success", true}}}};
}

Dictionary Graph(const CommandCall& call)
{
    const std::string path = Convert::ToString(call.request["path"]);
    const std::string method = Text::ToUpper(Convert::ToString(call.request["method"]));
    const Value parameters = Unpack(call.request["parameters"]);
    // A negative limit becomes 0 before the cast, which would otherwise turn -1 into the largest
    // size and show everything.
    const auto limit = static_cast<std::size_t>(std::max(Convert::ToLong(parameters["limit"]), std::int64_t{0}));
    // Without a limit all entries are shown.
    const std::size_t shown = parameters["limit"].IsNull() ? SIZE_MAX : limit;

    // For a deletion the whole path is the id of the request, so this comes before any path is
    // compared.
    if (method == "DELETE")
        return Delete(call, path);
    if (method != "GET")
        return Error(kErrorUnknownPath, "Unknown method");
    if (path == "me" || path == call.Caller().networkUserId)
        return {{"result", PlayerRecord(call)}};
    if (path == "me/friends" || path == "me/invitable_friends")
        return {{"result", Friends(call, path == "me/friends", shown)}};
    if (path == "me/apprequests")
    {
        const List& requests = call.Caller().appRequests;
        // The end is held to the size of the list: a limit of 25 shows the first 25 of 40
        // requests, and all of 10.
        const List listed(requests.begin(), requests.begin() + std::min(requests.size(), shown));
        return {{"result", Dictionary{{"data", listed}}}};
    }
    if (const Value* friendRow = FriendsNetwork::FindFriend(call.tables, path))
        return {{"result", FriendRecord(call, *friendRow)}};
    // A path with a slash, such as "me/photos", asks for something of an object and gets the code
    // for paths; a bare "12345" is taken for a user's id.
    return Text::Contains(path, "/") ? Error(kErrorUnknownPath, "Unknown path")
                                     : Error(kErrorUnknownObject, "No such user");
}

/// Files one request for each friend among the recipients; a friend with the game grants an ask or agrees to help a
/// minute or two later, one without it never answers.
Dictionary RequestDialog(const CommandCall& call)
{
    Account& player = call.Caller();
    const Value data = Unpack(call.request["data"]);
    const std::string kind = Convert::ToString(data["type"]);
    const Value recipients = Unpack(call.request["to"]);

    const std::string requestId = call.state.NewRequestId(call.now);
    List filed;
    for (const Value& recipient : recipients.IfList() ? recipients.AsList() : List())
    {
        const Value* friendRow = FriendsNetwork::FindFriend(call.tables, Convert::ToString(recipient));
        // Recipients who are no friends and those named twice are skipped without an error. The
        // list of filed ids serves both for finding repeats and for the answer's "to".
        if (!friendRow || std::ranges::find(filed, (*friendRow)["id"]) != filed.end())
            continue;
        // Filed before the test for the game, so that a friend without it still counts as a
        // recipient.
        filed.push_back((*friendRow)["id"]);
        if (!(*friendRow)["game"].AsBool() || (kind != "ask" && kind != "mine"))
            continue;
        // The delay comes from the state and not from chance, so the same state gives the same
        // delays. The remainder lies between 0 and 60, and the delay between 60 and 120 seconds.
        // With a last id of 100 and the first recipient, (100 + 17) % 61 is 56, which makes 116
        // seconds.
        const std::int64_t delay =
            kFirstAnswerSeconds + (call.state.lastRequestId + std::ssize(filed) * 17) % kAnswerSpreadSeconds;
        // The answer has an id of its own, apart from the dialog's request id. The player's
        // commands name this one when they use the answer up.
        Dictionary answer{{"id", call.state.NewRequestId(call.now)}};
        // The key depends on the list: grants carry "item_id", while helpers carry the mine under
        // "object_id", though the request calls it "mine_id".
        if (kind == "ask")
            answer["item_id"] = data["item_id"];
        else
            answer["object_id"] = data["mine_id"];
        answer["from_fb_id"] = (*friendRow)["id"];
        // The answer is stored at once with a time to come, and the player's commands treat it as
        // absent until then.
        answer["at"] = call.now + delay;
        (kind == "ask" ? player.grants : player.helpers).emplace_back(std::move(answer));
    }
    // Also the result when the recipients could not be unpacked, since they then count as none.
    if (filed.empty())
        return {{"result_code", kDialogCancelled}};
    return {{"result_code", kDialogSent}, {"result", Dictionary{{"request", requestId}, {"to", std::move(filed)}}}};
}

// The post itself is not kept; the game only gets an id for it.
Dictionary Post(const CommandCall& call)
{
    const std::string postId = call.Caller().networkUserId + "_" + call.state.NewRequestId(call.now);
    return {{"result_code", kDialogSent}, {"result", Dictionary{{"postId", postId}}}};
}

/// The row of one of the tables' lists whose column holds the value; null for none.
const Value* FindRow(const Value& tables, std::string_view list, std::string_view column, std::string_view value)
{
    const List& rows = GetList(tables.AsDictionary(), list);
    // The first matching row wins, and the pointer returned is good for as long as the tables are.
    const auto found = std::ranges::find_if(rows, [&](const Value& row) { return row[column] == Value(value); });
    return found == rows.end() ? nullptr : &*found;
}
} // namespace

Dictionary FriendsNetwork::Answer(const CommandCall& call)
{
    const std::string operation = Convert::ToString(call.request["operation"]);
    // These operations come ahead of the check for a token, since they are what gives, renews or
    // clears it.
    if (operation == "LogInWithReadPermissions" || operation == "LogInWithPublishPermissions")
        return SignIn(call);
    if (operation == "RefreshAccessToken")
        return Refresh(call);
    if (operation == "LogOut")
        return SignOut(call);
    if (!IsSignedIn(call.Caller()))
        return {{"data", Error(kErrorNotSignedIn, "The player is not signed in")}};

    // Has to run before the operation, so that a list asked for now shows what friends have sent
    // up to this second.
    WorkOutDeeds(call);
    ForgetOld(call);
    if (operation == "StartGraphRequest")
        return {{"data", Graph(call)}};
    if (operation == "OpenGameRequestDialog")
        return {{"data", RequestDialog(call)}};
    if (operation == "ShareGraphStory" || operation == "SharePhoto")
        return {{"data", Post(call)}};
    // GameServer turns this into a refused answer and drops what the call has changed, the deeds
    // just worked out included. They are worked out again next time.
    throw std::runtime_error("Unknown operation of the social network");
}

const Value* FriendsNetwork::FindFriend(const Value& tables, std::string_view networkUserId)
{
    return FindRow(tables, "network_friends", "id", networkUserId);
}

std::optional<std::string> FriendsNetwork::PortraitOf(const Value& tables, std::string_view networkUserId)
{
    const Value* row = FindFriend(tables, networkUserId);
    // Friends are looked up first, so a friend who is also a rival shows his portrait as a friend,
    // even if that is none.
    if (!row)
        row = FindRow(tables, "contest_rivals", "network_id", networkUserId);
    if (!row || (*row)["portrait"].IsNull())
        return std::nullopt;
    return Convert::ToString((*row)["portrait"]);
}

std::optional<std::string> FriendsNetwork::PublicProfile(const Value& tables, std::string_view userId)
{
    // A friend is known by his name and network id, a rival of the contest by his nickname and his network id there.
    const Value* row = FindRow(tables, "network_friends", "user_id", userId);
    // Noted before the search goes on to the rivals, since the row alone no longer tells which
    // table it came from.
    const bool isFriend = row != nullptr;
    if (!row)
        row = FindRow(tables, "contest_rivals", "user_id", userId);
    if (!row)
        return std::nullopt;

    // The tables hold these entries as bare lists, and the keys name their places in order: a
    // resource of [3, 120, 1, 500] becomes "resource_id" 3, "productivity" 120, "trend" 1 and
    // "production_amount" 500. Further places are ignored, while an entry with too few makes at()
    // throw and ends the whole call.
    const auto rows = [&](std::string_view column, std::initializer_list<std::string_view> keys) {
        List entries;
        for (const Value& entry : (*row)[column].AsList())
        {
            // The reference is used only until the next entry is added, which may move the
            // records.
            Dictionary& record = entries.emplace_back(Dictionary()).AsDictionary();
            for (std::size_t i = 0; i < keys.size(); ++i)
                record[std::string(keys.begin()[i])] = entry.AsList().at(i);
        }
        return entries;
    };
    List cities;
    // A city of [12, 3, 5] has id 12, level 3 and 5 quarters and counts as built; with level 0 it
    // is listed too, but as not built.
    for (const Value& city : (*row)["cities"].AsList())
        cities.emplace_back(Dictionary{{"city_item_id", city.AsList().at(0)},
                                       {"city_level", city.AsList().at(1)},
                                       {"is_builded", city.AsList().at(1).AsInteger() > 0 ? 1 : 0},
                                       {"quarter_amount", city.AsList().at(2)}});
    const Dictionary record{
        {"player_name", (*row)[isFriend ? "name" : "nickname"]},
        {"facebook_id", (*row)[isFriend ? "id" : "network_id"]},
        {"player_level", (*row)["level"]},
        {"social_network_type", kSocialNetworkFacebook},
        {"resource_productivity", rows("resources", {"resource_id", "productivity", "trend", "production_amount"})},
        {"transport", rows("transport", {"transport_id", "amount", "level"})},
        {"cities", std::move(cities)}};
    return Base64::Encode(Gzip::Compress(Json::Write(record)));
}
