#include "game/locations/Location.h"

#include "game/locations/LocationOpponent.h"
#include "game/locations/LocationVictoryCondition.h"

LocationType Location::Type() const
{
    const LocationItem* item = Item();
    return item ? item->m_LocationType : LocationType::Undefined;
}

Ref<LocationOpponent> Location::Opponent() const
{
    return m_Opponent;
}

Ref<LocationVictoryCondition> Location::VictoryCondition() const
{
    return m_VictoryCondition;
}

// TODO(locations): the text form of every field.
std::string Location::ToString() const
{
    return {};
}
