#include "server/Commands.h"

#include "base/Convert.h"

#include <algorithm>

// The player's side of the requests between friends: the network keeps the requests themselves, and the server what
// friends answered. Each command works on the caller's own lists alone.
namespace
{
/// The answers whose time has come, in the wire's form: the time stays with the server.
List Due(const CommandCall& call, const List& answers)
{
    List due;
    for (const Value& answer : answers)
        if (Convert::ToLong(answer["at"]) <= call.now)
        {
            Dictionary listed = answer.AsDictionary();
            listed.Remove("at");
            due.emplace_back(std::move(listed));
        }
    return due;
}

/// Whether the id is of an answer that the caller can already see.
bool IsDue(const CommandCall& call, const List& answers, const Value& id)
{
    return std::ranges::any_of(answers, [&](const Value& answer) {
        return answer["id"].AsText() == Convert::ToString(id) && Convert::ToLong(answer["at"]) <= call.now;
    });
}

void TakeOff(const CommandCall& call, List& answers, const List& ids)
{
    for (const Value& id : ids)
        std::erase_if(answers, [&](const Value& answer) {
            return answer["id"].AsText() == Convert::ToString(id) && Convert::ToLong(answer["at"]) <= call.now;
        });
}

const List& Ids(const CommandCall& call)
{
    return GetList(call.request.AsDictionary(), "request_id_list");
}

Dictionary Refused()
{
    return {{"status", kStatusRefused}};
}
} // namespace

Dictionary Commands::GetAcceptedRequests(const CommandCall& call)
{
    return {{"data_list", Due(call, call.Caller().grants)}, {"manager_list", Due(call, call.Caller().helpers)}};
}

Dictionary Commands::AcceptRequest(const CommandCall& call)
{
    const std::string id = Convert::ToString(call.request["request_id"]);
    const bool found = std::erase_if(call.Caller().appRequests,
                                     [&](const Value& request) { return request["id"].AsText() == id; }) > 0;
    return found ? Dictionary() : Refused();
}

Dictionary Commands::ApplyWish(const CommandCall& call)
{
    const Value& id = call.request["request_id"];
    if (!IsDue(call, call.Caller().grants, id))
        return Refused();
    TakeOff(call, call.Caller().grants, {id});
    return {};
}

Dictionary Commands::ApplyManager(const CommandCall& call)
{
    // All or none, so that a refusal leaves the player's helpers as they were for his next try.
    if (!std::ranges::all_of(Ids(call), [&](const Value& id) { return IsDue(call, call.Caller().helpers, id); }))
        return Refused();
    TakeOff(call, call.Caller().helpers, Ids(call));
    return {};
}

Dictionary Commands::RemoveManagerRequests(const CommandCall& call)
{
    TakeOff(call, call.Caller().helpers, Ids(call));
    return {};
}
