/*
 * Keeps the players' profiles and moves them between the devices of one player. Save stamps each
 * full upload with the next state-wide revision, GetSharedMeta uses those stamps to list what the
 * other accounts under the same shared id have saved, LoadShared hands out one of them, and
 * ConfirmSync moves the caller's mark up to the present revision. A sync confirmed before the list
 * was asked for would hide saves that the device has not yet seen.
 */
#include "server/Commands.h"

#include "base/Base64.h"
#include "base/Convert.h"
#include "base/Guid.h"
#include "server/FriendsNetwork.h"

#include <algorithm>

namespace
{
constexpr int kUserIdDigits = 12;
constexpr int kAuthKeyDigits = 32;

// A signed command carries the id inside its "state", an unsigned one at the top level.
std::string SharedUserIdOf(const CommandCall& call)
{
    return Convert::ToString((call.account ? call.request["state"] : call.request)["shared_user_id"]);
}

// Without the test for an empty id, all accounts that have none would count as one player's.
bool IsShared(const Account& account)
{
    return !account.sharedUserId.empty() && !account.profile.empty();
}
} // namespace

Dictionary Commands::GetId(const CommandCall& call)
{
    // Adding to the vector can move the accounts, so pointers and references to them taken before
    // this line no longer hold.
    const Account& account =
        call.state.accounts.emplace_back(Account{Guid::RandomHex(kUserIdDigits), Guid::RandomHex(kAuthKeyDigits)});
    return {{"user_id", account.userId}, {"auth_key", account.authKey}};
}

Dictionary Commands::Save(const CommandCall& call)
{
    Account& account = call.Caller();
    account.sharedUserId = SharedUserIdOf(call);
    // An upload without a public profile leaves the stored one as it is.
    if (const std::string* publicProfile = call.request["public_profile"].IfText())
        account.publicProfile = *publicProfile;
    // Such a call has still updated the shared id and the public profile, but takes no new
    // revision, so other devices get no news of it.
    if (Convert::ToBool(call.request["save_device_info_only"]))
        return {};

    const Value& state = call.request["state"];
    account.profile = call.request["data"].AsText();
    account.silver = Convert::ToLong(state["money_game"]);
    account.gold = Convert::ToLong(state["money_real"]);
    account.experience = Convert::ToLong(state["exp"]);
    account.savedAt = call.now;
    // Raised before it is stored, so no two full saves share a number. With the revision at 7,
    // this save gets 8, and a device last synced at 7 hears of it.
    account.savedRevision = ++call.state.revision;
    return {};
}

Dictionary Commands::ConfirmSync(const CommandCall& call)
{
    call.Caller().syncedRevision = call.state.revision;
    return {};
}

Dictionary Commands::GetSharedMeta(const CommandCall& call)
{
    // A signed caller hears only of what another device has saved since its last sync, or every start would ask.
    const auto isNews = [&](const Account& other) {
        return !call.account || (&other != call.account && other.savedRevision > call.account->syncedRevision);
    };
    std::vector<const Account*> found;
    for (const Account& other : call.state.accounts)
        if (IsShared(other) && other.sharedUserId == SharedUserIdOf(call) && isNews(other))
            found.push_back(&other);
    // The latest save comes first.
    std::ranges::sort(found, std::greater(), &Account::savedRevision);

    List entries;
    for (const Account* other : found)
        entries.emplace_back(Dictionary{{"user_id", other->userId},
                                        {"exp", other->experience},
                                        {"money_game", other->silver},
                                        {"money_real", other->gold},
                                        {"last_activity", other->savedAt}});
    return {{"meta_list", std::move(entries)}};
}

Dictionary Commands::LoadShared(const CommandCall& call)
{
    const Account* owner = call.state.FindAccount(call.request["profile_user_id"].AsText());
    if (!owner || !IsShared(*owner) || (call.account && owner->sharedUserId != SharedUserIdOf(call)))
        return {{"status", kStatusRefused}};
    return {{"data", owner->profile}};
}

Dictionary Commands::Transfer(const CommandCall& call)
{
    // Emptied as it is read, so a profile is handed over once; later calls get null.
    const std::string profile = std::exchange(call.Caller().transferProfile, {});
    return {{"data", profile.empty() ? Value() : profile}};
}

Dictionary Commands::LoadPublicProfile(const CommandCall& call)
{
    List entries;
    // The server's own accounts go before the network's people, and an id known to neither is left
    // out of the answer.
    for (const Value& userId : call.request["user_list"].AsList())
        if (const Account* account = call.state.FindAccount(userId.AsText()))
            entries.emplace_back(Dictionary{{"user_id", userId}, {"public_profile", account->publicProfile}});
        else if (std::optional<std::string> profile = FriendsNetwork::PublicProfile(call.tables, userId.AsText()))
            entries.emplace_back(Dictionary{{"user_id", userId}, {"public_profile", *std::move(profile)}});
    return {{"user_list", std::move(entries)}};
}

Dictionary Commands::SaveFeedback(const CommandCall& call)
{
    call.Caller().lastFeedback =
        Convert::ToString(call.request["stars"]) + " stars: " + Base64::Decode(call.request["message"].AsText());
    return {};
}
