#include "server/Commands.h"

#include "base/Convert.h"

namespace
{
/// The stretch of a repeating schedule in which a moment lies.
struct Period
{
    Period(std::int64_t now, std::int64_t origin, std::int64_t length)
    {
        if (length <= 0)
            throw std::runtime_error("A period of the tables has no length");
        number = std::max<std::int64_t>(now - origin, 0) / length;
        start = origin + number * length;
        end = start + length;
    }

    std::int64_t number, start, end;
};
} // namespace

Dictionary Commands::Resume(const CommandCall& call)
{
    // The event maps take turns: each runs for its duration, then a gap, then the next; the round comes again.
    const Value& rota = call.tables["rota"];
    const List& maps = call.Table("rota_maps");
    const std::int64_t gap = rota["gap"].IsNull() ? 0 : rota["gap"].AsInteger();
    std::int64_t round = 0;
    for (const Value& map : maps)
        round += map["duration"].AsInteger() + gap;
    Dictionary events;
    std::int64_t offset = rota["first_start"].IsNull() ? 0 : rota["first_start"].AsInteger();
    for (const Value& map : maps)
    {
        // The run that is under way, or else the next one, which begins after the last one's finish.
        const std::int64_t duration = map["duration"].AsInteger();
        const Period period(call.now, offset, round);
        const std::int64_t start = call.now < period.start + duration ? period.start : period.end;
        events[Convert::ToString(map["item_id"])] =
            Dictionary{{"item_id", map["item_id"]}, {"start_sell_time", start}, {"end_sell_time", start + duration}};
        offset += duration + gap;
    }
    return {{"map_instance_list", std::move(events)},
            {"game_parameters", Dictionary{{"show_feedback_window_to_user", 0}}}};
}

Dictionary Commands::WantedResources(const CommandCall& call)
{
    const Value& seconds = call.tables["wanted_seconds"];
    const Period period(call.now, 0, seconds.IsNull() ? kSecondsPerDay : seconds.AsInteger());
    List cities;
    for (const Value& row : call.Table("wanted_resources"))
        if (const List& resources = row["resources"].AsList(); !resources.empty())
            cities.emplace_back(Dictionary{{"city_item_id", row["city"]},
                                           {"resource_item_id", resources[period.number % resources.size()]},
                                           {"coeff", row["coefficient"]}});
    return {{"data", std::move(cities)}, {"left_time", period.end - call.now}};
}
