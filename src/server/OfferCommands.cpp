#include "server/Commands.h"

#include "base/Convert.h"

#include <algorithm>

namespace
{
/// A day's offers are sold from a minute before it begins until a minute before it ends, and a timed one runs to the
/// day's end, so that none is sent with less than a minute left.
constexpr std::int64_t kEarlyStart = 60;
/// The game takes no offer with fewer left than this, so the server stops selling it there.
constexpr std::int64_t kFewestLeft = 10;

struct OfferDay
{
    explicit OfferDay(std::int64_t now)
        : number((now + kEarlyStart) / kSecondsPerDay), end((number + 1) * kSecondsPerDay)
    {}

    std::int64_t number, end;
};

/// A value of the row, or the day's entry of a list of them.
Value OfDay(const Value& value, std::int64_t turn)
{
    const List* byDay = value.IfList();
    return byDay ? (byDay->empty() ? Value() : (*byDay)[turn % std::ssize(*byDay)]) : value;
}

/// How often the player has bought the offer today.
Value* Bought(Account& account, const Value& id, std::int64_t day)
{
    const auto found = std::ranges::find_if(account.offerPurchases, [&](const Value& purchase) {
        return purchase["id"] == id && purchase["day"] == Value(day);
    });
    return found == account.offerPurchases.end() ? nullptr : &*found;
}

/// The wire form of a row of the table as the player finds it today; null when it is not on sale to him.
Value Offer(const CommandCall& call, const Value& row, const OfferDay& day)
{
    const std::int64_t days = std::max<std::int64_t>(Convert::ToLong(call.tables["offer_days"]), 1);
    const std::int64_t turn = day.number % days;
    const List& on = GetList(row.AsDictionary(), "days");
    if (!on.empty() && std::ranges::find(on, Value(turn)) == on.end())
        return {};
    // The level that the game reports with every signed command; a player who reports none is sold nothing that asks
    // for one.
    if (Convert::ToLong(call.request["state"]["level"]) < Convert::ToLong(row["level"]))
        return {};

    const Value* purchase = Bought(call.Caller(), row["id"], day.number);
    const std::int64_t bought = purchase ? Convert::ToLong((*purchase)["count"]) : 0;
    const std::int64_t count = Convert::ToLong(row["count"]);
    const bool oneOff = Convert::ToBool(row["close_on_execute"]);
    if ((oneOff && bought > 0) || (count > 0 && count - bought < kFewestLeft))
        return {};

    Dictionary offer;
    for (const auto& [key, value] : row.AsDictionary())
        if (key != "days" && key != "level")
            offer[key] = OfDay(value, turn);
    offer["money_game"] = Convert::ToLong(offer["money_game"]);
    offer["money_real"] = Convert::ToLong(offer["money_real"]);
    offer["count"] = count;
    offer["left_count"] = count > 0 ? count - bought : 0;
    offer["left_time"] = count > 0 ? 0 : day.end - call.now;
    offer["end_time"] = count > 0 ? 0 : day.end;
    return offer;
}
} // namespace

Dictionary Commands::StoreEvents(const CommandCall& call)
{
    const OfferDay day(call.now);
    List offers;
    for (const Value& row : call.Table("offers"))
        if (Value offer = Offer(call, row, day); !offer.IsNull())
            offers.push_back(std::move(offer));
    return {{"store_event", std::move(offers)}};
}

Dictionary Commands::StoreEventComplete(const CommandCall& call)
{
    const OfferDay day(call.now);
    const Value& id = call.request["id"];
    const List& table = call.Table("offers");
    const auto row = std::ranges::find_if(table, [&](const Value& offer) { return offer["id"] == id; });
    if (row == table.end() || Offer(call, *row, day).IsNull())
        return {{"status", kStatusRefused}};

    Account& account = call.Caller();
    // Only today's purchases count.
    std::erase_if(account.offerPurchases, [&](const Value& purchase) { return purchase["day"] != Value(day.number); });
    if (Value* purchase = Bought(account, id, day.number))
        purchase->AsDictionary()["count"] = Convert::ToLong((*purchase)["count"]) + 1;
    else
        account.offerPurchases.emplace_back(Dictionary{{"id", id}, {"day", day.number}, {"count", 1}});
    return {};
}
