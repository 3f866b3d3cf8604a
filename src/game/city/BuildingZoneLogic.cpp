/*
 * Moves a building plot from unavailable to announced to open as its city's level rises. The
 * constructor subscribes to the city's level updates and sets the first state, and each later
 * update runs UpdateState again. Once a plot is open or built on, level updates leave it alone.
 */
#include "game/city/BuildingZoneLogic.h"

#include "game/city/CityScreenLogic.h"
#include "game/content/profiles/CityScreenProfiles.h"
#include "game/economy/ItemManager.h"

namespace
{
/// A plot is shown this many levels of the administration before it opens.
constexpr int kPreviewLevels = 2;
} // namespace

BuildingZoneLogic::BuildingZoneLogic(CityScreenLogic& city, const BuildingZoneProfile& profile)
    : m_Profile(profile), m_CityScreenLogic(city)
{
    // Updates from the city pass true and so can raise OnZoneOpened; the call below passes false,
    // so a plot that is already due at construction opens without that event.
    city.OnUpdateCityLevel.Add(this, [this] { UpdateState(true); });
    UpdateState(false);
}

int BuildingZoneLogic::ItemId() const
{
    return m_Profile.m_BuildingZoneItemId;
}

const BuildingZoneItem* BuildingZoneLogic::Item() const
{
    return FindItem<BuildingZoneItem>(ItemId());
}

int BuildingZoneLogic::Level() const
{
    const BuildingZoneItem* item = Item();
    // The largest int stands in for a missing item, so the level comparisons in UpdateState fail.
    return item ? item->m_itemLevel : std::numeric_limits<int>::max();
}

void BuildingZoneLogic::SetState(BuildingZoneState state)
{
    // Stored before the event, so that handlers calling State() see the new value. The event is
    // raised even if the state is the same as before.
    m_State = state;
    OnStateChanged(this, state);
}

void BuildingZoneLogic::UpdateState(bool fromCity)
{
    using enum BuildingZoneState;
    if (m_State != Unavailable && m_State != LevelRequiered)
        return;
    // The city's level counts one lower than the administration's. For a plot of level 5, a city
    // level of 1 gives 2, and 2 + 2 is short of 5; city level 2 gives 3 and shows the plot as
    // LevelRequiered; city level 4 gives 5 and opens it.
    const int administrationLevel = m_CityScreenLogic->Level() + 1;
    if (administrationLevel >= Level())
    {
        SetState(WaitForBuild);
        if (fromCity)
            OnZoneOpened(this, WaitForBuild);
    }
    else if (m_State == Unavailable && administrationLevel + kPreviewLevels >= Level())
        SetState(LevelRequiered);
}
