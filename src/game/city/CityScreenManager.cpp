/*
 * Builds the cities that have a screen on the current map, answers lookups over them and their
 * quarters, and saves and restores them. Init() has to come first, as it fills the list that the
 * lookups, Tick(), Store() and Restore() go through. OnInstanceStart() then passes the cities'
 * events on as the manager's own. Some queries cover all cities and others only the available
 * ones, from which the ring of neighbours is also made.
 */
#include "game/city/CityScreenManager.h"

#include "base/Log.h"
#include "base/Ranges.h"
#include "engine/scene/Fields.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/content/DynamicContentProvider.h"
#include "game/content/profiles/CityScreenProfiles.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/MapItems.h"
#include "game/world/zones/GlobalMapZone.h"

REGISTER_CLASS(CityScreenManager);

namespace
{
using QuarterList = CityScreenManager::QuarterList;

bool HasScreenOnThisMap(int cityItemId, const CityProfileData& mapCities)
{
    // The city needs a catalogue item that is not merely visual, and a profile that pairs it with
    // the current location; a profile for another location does not count.
    const auto* item = FindItem<CityItem>(cityItemId);
    return item && !item->m_VisualOnly && std::ranges::any_of(mapCities.m_CityProfiles, [&](const CityProfile& city) {
               return city.m_ItemId == cityItemId && city.m_InstanceItemId == GameManager::LocationItemId();
           });
}

/// 0 for a city in no zone.
int PlayerLevelOfZone(const CityScreenLogic& city)
{
    const auto zone = city.GetCityLogic() ? city.GetCityLogic()->MapZone() : nullptr;
    return zone && zone->Item() ? zone->Item()->PlayerLevel() : 0;
}

template <class Pick>
QuarterList Gather(const std::vector<Ptr<CityScreenLogic>>& cities, Pick pick)
{
    // Keeps the order of the cities, and within a city that of pick's answer. The stable sorts
    // that follow fall back on this order for ties.
    QuarterList quarters;
    for (const auto& city : cities)
        std::ranges::copy(pick(*city), std::back_inserter(quarters));
    return quarters;
}

QuarterList Sorted(QuarterList quarters)
{
    std::ranges::stable_sort(quarters, [](const auto& first, const auto& second) {
        return CityScreenManager::CompereQuarter(*first, *second) < 0;
    });
    return quarters;
}
} // namespace

void CityScreenManager::Init()
{
    // Held in a member because each city is made from a profile inside it. The map's profiles,
    // loaded next, are needed only for the filter.
    m_Profiles = DynamicContentProvider::Load<CityScreensProfileData>(CityScreensProfileData::kPath);
    if (!m_Profiles)
    {
        Log::Error("Cannot load CityScreensProfileData");
        return;
    }
    const auto mapCities = DynamicContentProvider::Load<CityProfileData>(CityProfileData::kPath);
    // When either load fails, m_Cities stays empty and the lookups find nothing.
    if (!mapCities)
    {
        Log::Error("Cannot load CityProfileData");
        return;
    }
    for (const CityScreenProfile& profile : m_Profiles->m_ProfileList)
        if (HasScreenOnThisMap(profile.m_CityItemId, *mapCities))
            m_Cities.push_back(Make<CityScreenLogic>(profile));
}

void CityScreenManager::OnInstanceStart()
{
    // The handlers are added before the city's own OnInstanceStart(), so events raised during that
    // call already reach the manager. Each lambda holds its own copy of the handle.
    for (const Ref<CityScreenLogic> city : m_Cities)
    {
        city->OnUpdateCityLevel.Add(this, [this, city] { OnUpdateCityLevel(city); });
        city->OnUpdateCityReputation.Add(this, [this, city] { OnUpdateCityReputation(city); });
        city->OnCityQuarterBuildingCompleted.Add(this, &CityScreenManager::OnQuarterBuilt);
        city->OnCityQuarterUpgradingCompleted.Add(this,
                                                  [this](Ref<CityScreenLogic> home, Ref<BaseQuarterLogic> quarter) {
                                                      OnQuarterUpgradingCompleted(home, quarter);
                                                  });
        city->OnInstanceStart();
    }
}

void CityScreenManager::OnQuarterBuilt(Ref<CityScreenLogic> city, Ref<BaseQuarterLogic> quarter)
{
    // Listeners hear of the quarter before the player's profile records the control center.
    OnQuarterBuildingCompleted(city, quarter);
    if (quarter->Type() == QuarterType::ControlCenter)
        PlayerProfileManager::Instance()->SetControlCenter();
}

Ref<CityScreenLogic> CityScreenManager::GetCity(int itemId) const
{
    return FindBy(m_Cities, &CityScreenLogic::CityItemId, itemId);
}

Ref<CityScreenLogic> CityScreenManager::GetCityByObjectId(int objectId) const
{
    return FindFirst(m_Cities,
                     [&](const auto& city) { return city->GetCityLogic() && city->GetCityLogic()->Id() == objectId; });
}

Ref<CityScreenLogic> CityScreenManager::GetCityByContract(int contractId) const
{
    // Goes by the profiles, where a quarter's id is also that of its contract, so no contract
    // needs to exist for the city to be found.
    return FindFirst(m_Cities, [&](const auto& city) {
        return FindBy(city->Profile().m_Quarters, &QuarterProfile::m_Id, contractId) != nullptr;
    });
}

Ref<BaseQuarterLogic> CityScreenManager::FindQuarter(int quarterId) const
{
    for (const auto& city : m_Cities)
        if (const auto quarter = city->GetQuarter(quarterId))
            return quarter;
    return nullptr;
}

Ref<BaseQuarterLogic> CityScreenManager::FindWorkingQuarter(QuarterType type) const
{
    return FindFirst(Gather(Filtered(m_Cities, &CityScreenLogic::IsAvailable),
                            [&](const CityScreenLogic& city) { return city.GetQuartersByType(type); }),
                     &BaseQuarterLogic::IsWorking);
}

QuarterList CityScreenManager::GetQuarterList(QuarterType type) const
{
    QuarterList quarters = Gather(Filtered(m_Cities, &CityScreenLogic::IsAvailable),
                                  [&](const CityScreenLogic& city) { return city.GetQuarters({type}); });
    // Level alone decides here; quarters of equal level stay in the order of the cities.
    std::ranges::stable_sort(quarters, {}, &BaseQuarterLogic::Level);
    return quarters;
}

QuarterList CityScreenManager::GetAllQuarterList(QuarterType type) const
{
    return Sorted(Gather(m_Cities, [&](const CityScreenLogic& city) { return city.GetQuarters({type}); }));
}

QuarterList CityScreenManager::GetAllBuildebleQuarterList(QuarterType type) const
{
    return Sorted(
        Gather(m_Cities, [&](const CityScreenLogic& city) { return city.GetAvalableForBuildingQuarters({type}); }));
}

int CityScreenManager::CompereQuarter(const BaseQuarterLogic& first, const BaseQuarterLogic& second)
{
    const auto rank = [](const BaseQuarterLogic& quarter) {
        // Pairs compare by the first part, then by the second: level 1 in a zone for player level
        // 30 comes before level 2 in a zone for player level 5, and at equal quarter levels the
        // lower zone comes first. The difference of the two tests below is then 1 - 0, 0 - 0 or 0
        // - 1.
        return std::pair(quarter.Level(), PlayerLevelOfZone(*quarter.GetCityScreenLogic()));
    };
    return (rank(first) > rank(second)) - (rank(first) < rank(second));
}

void CityScreenManager::SetSelectionMode(bool active)
{
    // std::exchange answers the former value, so setting the mode that is already on raises no
    // event.
    if (std::exchange(m_SelectionModeActive, active) != active)
        OnSelectionModeChanged(active);
}

void CityScreenManager::Tick(float deltaTime)
{
    for (const auto& city : m_Cities)
        city->Tick(deltaTime);
}

void CityScreenManager::Store(Dictionary& data)
{
    List records;
    for (const auto& city : m_Cities)
    {
        Dictionary record{{"id", city->CityItemId()}};
        city->Store(record);
        records.emplace_back(std::move(record));
    }
    data["citiesData"] = std::move(records);
}

bool CityScreenManager::Restore(const Dictionary& data)
{
    for (const Dictionary& record : GetRecords(data, "citiesData"))
    {
        const int cityItemId = GetInt(record, "id");
        // Matched by id and not by place, so the cities may change in number or order between
        // saves. A record without a city is skipped and the rest still load.
        if (const auto city = GetCity(cityItemId))
            city->Restore(record);
        else
            Log::Error("Cannot find city({0}) in the list. Skipped.", cityItemId);
    }
    return true;
}

std::vector<Ptr<CityScreenLogic>> CityScreenManager::Ring() const
{
    // Worked out afresh on each call, so a city that has just become available takes its place at
    // once.
    auto ring = Filtered(m_Cities, &CityScreenLogic::IsAvailable);
    std::ranges::stable_sort(ring, {}, [](const auto& city) { return city->Item()->m_sortIndex; });
    return ring;
}

int CityScreenManager::NeighbourInRing(const CityScreenLogic& city, int step) const
{
    const auto ring = Ring();
    const int place = IndexOf(ring, &city), count = CountOf(ring);
    // Adding count keeps the left side of % from going below zero: of three cities, a step of -1
    // from place 0 gives (0 - 1 + 3) % 3 = 2, the last one. With two cities both steps lead to the
    // same neighbour. A city outside the ring, or alone in it, gets 0.
    return place < 0 || count < 2 ? 0 : ring[(place + step + count) % count]->CityItemId();
}
