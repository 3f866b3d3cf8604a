/*
 * Reads balance values from a loaded asset: loose parameters kept as text under a numeric type,
 * and tables of route segment prices by level. The typed getters go through GetString() and
 * convert at each call, so a changed value counts at once. Segment lookups share RowOf(), which
 * uses the level as the row index.
 */
#include "game/content/GlobalParameters.h"

#include "base/Convert.h"
#include "base/Maths.h"
#include "engine/scene/Fields.h"
#include "game/core/GameManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/LocationItem.h"

#include <algorithm>

void RouteSegmentParameters::Describe(Fields<RouteSegmentParameters>& fields)
{
    // Fields missing from the data keep their defaults, such as a time factor of 1 and a building
    // duration of 60 seconds.
    fields.Optional("m_Level", &RouteSegmentParameters::m_Level);
    fields.Optional("m_ContractTimeFactor", &RouteSegmentParameters::m_ContractTimeFactor);
    fields.Optional("m_BuildingDuration", &RouteSegmentParameters::m_BuildingDuration);
    fields.Optional("m_GameMoneyPrice", &RouteSegmentParameters::m_GameMoneyPrice);
    fields.Optional("m_RealMoneyPrice", &RouteSegmentParameters::m_RealMoneyPrice);
    fields.Optional("m_ItemsPrice", &RouteSegmentParameters::m_ItemsPrice);
    fields.Optional("m_RapidGameMoneyPrice", &RouteSegmentParameters::m_RapidGameMoneyPrice);
    fields.Optional("m_RapidRealMoneyPrice", &RouteSegmentParameters::m_RapidRealMoneyPrice);
    fields.Optional("m_RapidItemsPrice", &RouteSegmentParameters::m_RapidItemsPrice);
}

void GlobalParameters::Parameter::Describe(Fields<Parameter>& fields)
{
    fields.Optional("id", &Parameter::id);
    fields.Optional("data", &Parameter::data);
}

void GlobalParameters::Describe(Fields<GlobalParameters>& fields)
{
    fields.Optional("m_parameters", &GlobalParameters::m_parameters);
    fields.Optional("m_TransportDurabilityhWeights", &GlobalParameters::m_TransportDurabilityhWeights);
    fields.Optional("m_TrainSegments", &GlobalParameters::m_TrainSegments);
    fields.Optional("m_WaterSegments", &GlobalParameters::m_WaterSegments);
}
REGISTER_CLASS(GlobalParameters);

namespace
{
int LastLevel(const std::vector<RouteSegmentParameters>& table)
{
    // Levels count from 0, so 11 rows end at level 10. An empty table gives -1.
    return static_cast<int>(table.size()) - 1;
}

const RouteSegmentParameters& RowOf(const std::vector<RouteSegmentParameters>& table, int level)
{
    // With 11 rows, level 14 takes row 10 and level -2 takes row 0. The row's own m_Level is not
    // consulted, so rows must be stored in level order. An empty table has no row to give, and
    // at() throws.
    return table.at(static_cast<std::size_t>(Clamp(level, 0, LastLevel(table))));
}
} // namespace

GlobalParameters& GlobalParameters::Current()
{
    // Needs a GameManager that already holds its table, as neither is checked here.
    return *GameManager::Instance()->m_globalParameters;
}

int GlobalParameters::GetInt(Type type, int fallback) const
{
    const auto text = GetString(type);
    // The fallback is for an absent parameter only. A text that is present is always converted,
    // even when that throws.
    return text ? Convert::ToInt(*text) : fallback;
}

float GlobalParameters::GetFloat(Type type, float fallback) const
{
    const auto text = GetString(type);
    return text ? Convert::ToFloat(*text) : fallback;
}

std::optional<std::string> GlobalParameters::GetString(Type type) const
{
    // The first entry of a type counts. SetValue() finds the same one, so duplicates in the data
    // stay hidden.
    const auto found = std::ranges::find(m_parameters, type, &Parameter::id);
    return found == m_parameters.end() ? std::nullopt : std::optional(found->data);
}

void GlobalParameters::SetValue(Type type, std::string value)
{
    if (const auto found = std::ranges::find(m_parameters, type, &Parameter::id); found != m_parameters.end())
        found->data = std::move(value);
}

void GlobalParameters::AddParameter(Type type, std::string value)
{
    // Replaces an existing value, so that adding a type twice leaves one entry.
    if (GetString(type))
        SetValue(type, std::move(value));
    else
        m_parameters.push_back({type, std::move(value)});
}

const RouteSegmentParameters& GlobalParameters::GetTrainSegmentParameters(int level) const
{
    return RowOf(m_TrainSegments, level);
}

const RouteSegmentParameters& GlobalParameters::GetWaterSegmentParameters(int level) const
{
    return RowOf(m_WaterSegments, level);
}

int GlobalParameters::GetMaxTrainRouteLevel() const
{
    // The stricter limit wins: a table ending at level 10 on a map limited to 6 gives 6.
    if (const auto* location = FindItem<LocationItem>(GameManager::LocationItemId()))
        return std::min(LastLevel(m_TrainSegments), location->m_MaxRouteLevel);
    // Without a location only the table limits the level.
    Log::Error("Location Item is null");
    return LastLevel(m_TrainSegments);
}

int GlobalParameters::GetMaxWaterRouteLevel() const
{
    // Water routes have no limit by location, unlike train routes.
    return LastLevel(m_WaterSegments);
}
