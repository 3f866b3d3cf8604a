/*
 * Describes the map profiles for loading and finds the one for a location, with a shared profile
 * as the fallback.
 */
#include "game/content/profiles/LocationProfileData.h"

#include "base/Ranges.h"
#include "engine/scene/Fields.h"

REGISTER_CLASS(LocationProfileData);

void LocationProfile::Describe(Fields<LocationProfile>& fields)
{
    // Required because 0 is a meaning of its own: the row that serves every map without a profile.
    fields.Required("m_LocationId", &LocationProfile::m_LocationId);
    fields.Optional("m_AdditionalLoadableObjects", &LocationProfile::m_AdditionalLoadableObjects);
    fields.Optional("m_CameraBounds", &LocationProfile::m_CameraBounds);
    fields.Optional("m_CameraStartPosition", &LocationProfile::m_CameraStartPosition);
    fields.Optional("m_CameraStartView", &LocationProfile::m_CameraStartView);
}

void LocationProfileData::Describe(Fields<LocationProfileData>& fields)
{
    fields.Required("m_LocationProfiles", &LocationProfileData::m_LocationProfiles);
}

const LocationProfile* LocationProfileData::FindOrDefault(int locationItemId) const
{
    const LocationProfile* own = FindBy(m_LocationProfiles, &LocationProfile::m_LocationId, locationItemId);
    // With rows 0 and 5, location 5 gets its own and location 7 gets row 0. Without a row 0,
    // location 7 gets null, so callers must check.
    return own ? own : FindBy(m_LocationProfiles, &LocationProfile::m_LocationId, 0);
}
