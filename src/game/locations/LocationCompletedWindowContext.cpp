/*
 * Turns the result of a finished run into JSON text and back. Both directions use the same four
 * keys, so a key renamed on one side only would make older or newer texts unreadable. Parsing is
 * strict and throws on a bad text; the tolerant variant wraps it and turns any exception into an
 * empty optional.
 */
#include "game/locations/LocationCompletedWindowContext.h"

#include "base/Convert.h"
#include "base/Json.h"
#include "base/Log.h"

#include <stdexcept>

std::string LocationCompletedWindowContext::ToContextString() const
{
    return Json::Write(Dictionary{{"location_item_id", m_LocationItemId},
                                  {"reward", m_Reward.Store()},
                                  {"victory_condition_info", m_VictoryConditionInfo.ToJsonObject()},
                                  {"level_index", m_LevelIndex}});
}

LocationCompletedWindowContext LocationCompletedWindowContext::ParseContextString(const std::string& contextString)
{
    const Value parsed = Json::Parse(contextString);
    // The pointers taken from here on refer into the parsed value, which therefore has to outlive
    // them.
    const Dictionary* data = parsed.IfDictionary();
    if (!data)
        throw std::invalid_argument("A location result is no JSON object");
    const Dictionary* reward = Required(*data, "reward").IfDictionary();
    const Dictionary* info = Required(*data, "victory_condition_info").IfDictionary();
    LocationCompletedWindowContext context{.m_LocationItemId = RequiredInt(*data, "location_item_id")};
    // A defeat passes too, as its empty reward is still written under the key.
    if (!reward || !context.m_Reward.Restore(*reward))
        throw std::invalid_argument("A location result has no reward");
    if (!info)
        throw std::invalid_argument("A location result has no victory condition info");
    context.m_VictoryConditionInfo = LocationVictoryConditionInfo::ParseJsonObject(*info);
    context.m_LevelIndex = GetInt(*data, "level_index");
    return context;
}

std::optional<LocationCompletedWindowContext> LocationCompletedWindowContext::TryParseContextString(
    const std::string& contextString)
{
    try
    {
        return ParseContextString(contextString);
    }
    catch (...)
    {
        // Has to stay inside the handler, where the exception is still current.
        Log::CurrentException("LocationCompletedWindowContext");
        return std::nullopt;
    }
}
