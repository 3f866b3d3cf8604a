/*
 * Turns the server's state into a Value and back, and hands out the ids of rewards and requests.
 * Both directions go through ForEachField, so the stored names cannot drift apart between writing
 * and reading. Reading is all or nothing: one value of the wrong kind rejects the whole state.
 */
#include "server/ServerState.h"

#include <algorithm>

namespace
{
// Takes a const account for writing and a mutable one for reading. A field of Account that has no
// line here is lost when the state is stored and read back.
void ForEachField(auto& account, auto visit)
{
    visit("user_id", account.userId);
    visit("auth_key", account.authKey);
    visit("shared_user_id", account.sharedUserId);
    visit("profile", account.profile);
    visit("public_profile", account.publicProfile);
    visit("silver", account.silver);
    visit("gold", account.gold);
    visit("experience", account.experience);
    visit("saved_at", account.savedAt);
    visit("saved_revision", account.savedRevision);
    visit("synced_revision", account.syncedRevision);
    visit("transfer_profile", account.transferProfile);
    visit("pending_rewards", account.pendingRewards);
    visit("last_bonus_day", account.lastBonusDay);
    visit("bonus_streak", account.bonusStreak);
    visit("redeemed_codes", account.redeemedCodes);
    visit("last_feedback", account.lastFeedback);
    visit("offer_purchases", account.offerPurchases);
    visit("contest_scores", account.contestScores);
    visit("contest_paid_week", account.contestPaidWeek);
    visit("network_user_id", account.networkUserId);
    visit("network_token", account.networkToken);
    visit("network_permissions", account.networkPermissions);
    visit("network_joined_at", account.networkJoinedAt);
    visit("network_worked_until", account.networkWorkedUntil);
    visit("app_requests", account.appRequests);
    visit("grants", account.grants);
    visit("helpers", account.helpers);
}

/// Whether the value is missing or of the field's kind. Only the latter changes the field.
template <class T>
bool Read(T& field, const Value& value)
{
    // The field's type picks the pointer, so a field can be a 64-bit integer, a text or a list;
    // another type does not compile.
    const T* found = std::get<const T*>(std::tuple(value.IfInteger(), value.IfText(), value.IfList()));
    if (found)
        field = *found;
    return found || value.IsNull();
}
} // namespace

std::optional<ServerState> ServerState::FromValue(const Value& value)
{
    ServerState state;
    List accounts;
    // Stops at the first bad value; the list of accounts is then still empty and the loop below
    // has nothing to do.
    bool isWhole = value.IfDictionary() && Read(state.revision, value["revision"]) &&
                   Read(state.lastRewardId, value["last_reward_id"]) &&
                   Read(state.lastRequestId, value["last_request_id"]) && Read(accounts, value["accounts"]);
    for (const Value& stored : accounts)
    {
        isWhole = isWhole && stored.IfDictionary();
        // Read comes before isWhole in the condition, so each field is still read after a failure,
        // but a failure is never forgotten.
        ForEachField(state.accounts.emplace_back(),
                     [&](const char* key, auto& field) { isWhole = Read(field, stored[key]) && isWhole; });
    }
    if (!isWhole)
        return std::nullopt;
    // Without an id or a key an account is of no use, and FindAccount would return it for an empty
    // id.
    std::erase_if(state.accounts,
                  [](const Account& account) { return account.userId.empty() || account.authKey.empty(); });
    return state;
}

Value ServerState::ToValue() const
{
    List stored;
    for (const Account& account : accounts)
    {
        Dictionary& fields = stored.emplace_back(Dictionary()).AsDictionary();
        ForEachField(account, [&](const char* key, const auto& field) { fields[key] = field; });
    }
    return Dictionary{{"revision", revision},
                      {"last_reward_id", lastRewardId},
                      {"last_request_id", lastRequestId},
                      {"accounts", std::move(stored)}};
}

// The pointer holds only until an account is added or removed.
Account* ServerState::FindAccount(std::string_view userId)
{
    const auto found = std::ranges::find(accounts, userId, &Account::userId);
    return found == accounts.end() ? nullptr : &*found;
}

void ServerState::Grant(Account& account, Dictionary reward, std::int64_t now)
{
    // Starting from the time keeps ids new even if this state was lost.
    lastRewardId = std::max(lastRewardId + 1, now);
    reward["id"] = lastRewardId;
    account.pendingRewards.emplace_back(std::move(reward));
}

std::string ServerState::NewRequestId(std::int64_t now)
{
    // Counts as Grant does, but on its own counter, so a request and a reward may bear the same
    // number.
    lastRequestId = std::max(lastRequestId + 1, now);
    return std::to_string(lastRequestId);
}
