/*
 * Ties the fields of the city layouts to their names in the stored data, and flattens the layouts
 * into lists that span all cities. The data nests rows in cities: CityScreensProfileData holds the
 * cities, and each city holds its own quarters, decorations, zones and restrictions. The getters
 * share one helper and return pointers into that nested data, so the lists are usable only while
 * the asset lives and its vectors stay unchanged.
 */
#include "game/content/profiles/CityScreenProfiles.h"

#include "engine/scene/Fields.h"

REGISTER_CLASS(CityScreensProfileData);

void QuarterProfile::Describe(Fields<QuarterProfile>& fields)
{
    // Brings in the fields of the base, among them the required m_Id.
    fields.Inherit<ObjectProfile>();
    fields.Optional("m_CityItemId", &QuarterProfile::m_CityItemId);
    fields.Required("m_QuarterItemId", &QuarterProfile::m_QuarterItemId);
    fields.Optional("m_BuildingZoneItemId", &QuarterProfile::m_BuildingZoneItemId);
    fields.Optional("m_Position", &QuarterProfile::m_Position);
    // The key is text that has to match the data, so its spelling can't be changed here alone.
    fields.Optional("m_AvailablForBuild", &QuarterProfile::m_AvailablForBuild);
}

void CityStaticObjectProfile::Describe(Fields<CityStaticObjectProfile>& fields)
{
    fields.Inherit<ObjectProfile>();
    fields.Optional("m_CityItemId", &CityStaticObjectProfile::m_CityItemId);
    fields.Optional("m_SpriteName", &CityStaticObjectProfile::m_SpriteName);
    fields.Optional("m_Position", &CityStaticObjectProfile::m_Position);
}

// Unlike quarters and static objects, a zone has no ObjectProfile base and therefore no m_Id;
// m_BuildingZoneItemId tells zones apart.
void BuildingZoneProfile::Describe(Fields<BuildingZoneProfile>& fields)
{
    fields.Optional("m_CityItemId", &BuildingZoneProfile::m_CityItemId);
    fields.Optional("m_BuildingZoneItemId", &BuildingZoneProfile::m_BuildingZoneItemId);
    fields.Optional("m_Position", &BuildingZoneProfile::m_Position);
}

void QuarterRestrictionProfile::Describe(Fields<QuarterRestrictionProfile>& fields)
{
    fields.Optional("m_CityItemId", &QuarterRestrictionProfile::m_CityItemId);
    fields.Optional("m_QuarterType", &QuarterRestrictionProfile::m_QuarterType);
    fields.Optional("m_Amount", &QuarterRestrictionProfile::m_Amount);
}

void CityScreenProfile::Describe(Fields<CityScreenProfile>& fields)
{
    // The city's id is the only required field; a city with empty lists simply adds nothing to the
    // getters' results.
    fields.Required("m_CityItemId", &CityScreenProfile::m_CityItemId);
    fields.Optional("m_Quarters", &CityScreenProfile::m_Quarters);
    fields.Optional("m_StaticObjects", &CityScreenProfile::m_StaticObjects);
    fields.Optional("m_BuildingZones", &CityScreenProfile::m_BuildingZones);
    fields.Optional("m_QuarterRestrictions", &CityScreenProfile::m_QuarterRestrictions);
}

void CityScreensProfileData::Describe(Fields<CityScreensProfileData>& fields)
{
    fields.Optional("m_ProfileList", &CityScreensProfileData::m_ProfileList);
}

namespace
{
// The member pointer chooses which vector of a city to walk, and the row type follows from it, so
// one function serves all three getters.
template <class Row>
std::vector<const Row*> RowsOfAll(const std::vector<CityScreenProfile>& cities,
                                  std::vector<Row> CityScreenProfile::* rows)
{
    std::vector<const Row*> all;
    // Both loops must go by reference: with copies, the stored addresses would dangle after each
    // round.
    for (const CityScreenProfile& city : cities)
        for (const Row& row : city.*rows)
            all.push_back(&row);
    // Cities of 3 and 2 rows give 5 pointers, the first city's at 0 to 2. A row's own m_CityItemId
    // isn't compared with that of the city holding it.
    return all;
}
} // namespace

std::vector<const QuarterProfile*> CityScreensProfileData::GetAllQuarterProfiles() const
{
    return RowsOfAll(m_ProfileList, &CityScreenProfile::m_Quarters);
}

std::vector<const CityStaticObjectProfile*> CityScreensProfileData::GetAllStaticObjects() const
{
    return RowsOfAll(m_ProfileList, &CityScreenProfile::m_StaticObjects);
}

std::vector<const BuildingZoneProfile*> CityScreensProfileData::GetAllBuildingZoneProfiles() const
{
    return RowsOfAll(m_ProfileList, &CityScreenProfile::m_BuildingZones);
}
