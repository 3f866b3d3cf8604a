/*
 * Describes how bridges, cities, buildings, quarters and mines on the map are read from data, and
 * offers a few helpers on the loaded assets. The descriptions build on each other: ObjectProfile
 * gives the id, MapObjectProfile adds zone and tile, and the concrete profiles add their own
 * fields. Mines are the exception in layout, since they are nested in groups instead of standing
 * in one flat list. The helpers load two of the assets, flatten the mine groups and find an unused
 * group id.
 */
#include "game/content/profiles/MapObjectProfiles.h"

#include "engine/scene/Fields.h"
#include "game/content/DynamicContentProvider.h"

REGISTER_CLASS(BridgeProfileData);
REGISTER_CLASS(CityProfileData);
REGISTER_CLASS(MapBuildingProfileData);
REGISTER_CLASS(MapQuarterProfileData);
REGISTER_CLASS(MineProfileData);

void ObjectProfile::Describe(Fields<ObjectProfile>& fields)
{
    // Every profile that inherits from this one, directly or through MapObjectProfile, must
    // therefore have an id in the data.
    fields.Required("m_Id", &ObjectProfile::m_Id);
}

void MapObjectProfile::Describe(Fields<MapObjectProfile>& fields)
{
    // Passes the base's fields on, so a profile that inherits from this one needs no second line
    // for ObjectProfile.
    fields.Inherit<ObjectProfile>();
    fields.Optional("m_globalMapZoneId", &MapObjectProfile::m_globalMapZoneId);
    fields.Optional("m_TileId", &MapObjectProfile::m_TileId);
}

void BridgeProfile::Describe(Fields<BridgeProfile>& fields)
{
    fields.Inherit<MapObjectProfile>();
    fields.Required("m_ItemId", &BridgeProfile::m_ItemId);
    fields.Required("m_InstanceItemId", &BridgeProfile::m_InstanceItemId);
    fields.Optional("m_Prebuilded", &BridgeProfile::m_Prebuilded);
}

void CityProfile::Describe(Fields<CityProfile>& fields)
{
    fields.Inherit<MapObjectProfile>();
    fields.Required("m_ItemId", &CityProfile::m_ItemId);
    fields.Required("m_InstanceItemId", &CityProfile::m_InstanceItemId);
}

void MapBuildingProfile::Describe(Fields<MapBuildingProfile>& fields)
{
    fields.Inherit<MapObjectProfile>();
    // Buildings, quarters and mines name their item m_BaseItemId, while bridges and cities use
    // m_ItemId; the keys are not interchangeable.
    fields.Required("m_BaseItemId", &MapBuildingProfile::m_BaseItemId);
    fields.Required("m_InstanceItemId", &MapBuildingProfile::m_InstanceItemId);
    fields.Optional("m_Prebuilded", &MapBuildingProfile::m_Prebuilded);
}

void MapQuarterProfile::Describe(Fields<MapQuarterProfile>& fields)
{
    fields.Inherit<MapObjectProfile>();
    fields.Required("m_BaseItemId", &MapQuarterProfile::m_BaseItemId);
    fields.Required("m_InstanceItemId", &MapQuarterProfile::m_InstanceItemId);
    fields.Optional("m_Prebuilded", &MapQuarterProfile::m_Prebuilded);
    fields.Optional("m_StartUpgradeLevel", &MapQuarterProfile::m_StartUpgradeLevel);
}

void MineProfile::Describe(Fields<MineProfile>& fields)
{
    fields.Inherit<MapObjectProfile>();
    // Names the group although the mine is already nested in one. Nothing here compares the two,
    // so they have to be kept equal in the data.
    fields.Required("m_GroupId", &MineProfile::m_GroupId);
    fields.Required("m_BaseItemId", &MineProfile::m_BaseItemId);
    fields.Optional("m_PresetName", &MineProfile::m_PresetName);
}

void MineGroupProfile::Describe(Fields<MineGroupProfile>& fields)
{
    // A group describes its m_Id itself and inherits nothing, so it has no tile; places on the map
    // belong to its mines.
    fields.Required("m_Id", &MineGroupProfile::m_Id);
    fields.Optional("m_IsPrebuilded", &MineGroupProfile::m_IsPrebuilded);
    // Start level, prebuilt flag and instance id are given once for the group, not for each mine.
    fields.Optional("m_StartUpgradeLevel", &MineGroupProfile::m_StartUpgradeLevel);
    fields.Optional("m_GlobalMapZoneId", &MineGroupProfile::m_GlobalMapZoneId);
    fields.Required("m_InstanceItemId", &MineGroupProfile::m_InstanceItemId);
    fields.Optional("m_MineProfiles", &MineGroupProfile::m_MineProfiles);
}

void BridgeProfileData::Describe(Fields<BridgeProfileData>& fields)
{
    fields.Optional("m_BridgeProfiles", &BridgeProfileData::m_BridgeProfiles);
}

void CityProfileData::Describe(Fields<CityProfileData>& fields)
{
    fields.Optional("m_CityProfiles", &CityProfileData::m_CityProfiles);
}

void MapBuildingProfileData::Describe(Fields<MapBuildingProfileData>& fields)
{
    fields.Optional("m_ProfileList", &MapBuildingProfileData::m_ProfileList);
}

void MapQuarterProfileData::Describe(Fields<MapQuarterProfileData>& fields)
{
    fields.Optional("m_ProfileList", &MapQuarterProfileData::m_ProfileList);
}

void MineProfileData::Describe(Fields<MineProfileData>& fields)
{
    fields.Optional("m_MineGroups", &MineProfileData::m_MineGroups);
}

Ptr<MapBuildingProfileData> MapBuildingProfileData::LoadProfiles()
{
    // Goes through DynamicContentProvider with the class's own path, so callers need not know
    // where the profiles are kept.
    return DynamicContentProvider::Load<MapBuildingProfileData>(kPath);
}

Ptr<MapQuarterProfileData> MapQuarterProfileData::LoadProfiles()
{
    return DynamicContentProvider::Load<MapQuarterProfileData>(kPath);
}

// Flattens the groups in order: groups of 2 and 3 mines give 5 pointers, the first group's in
// front. They point into m_MineGroups, so adding or removing groups or mines can leave them
// dangling.
std::vector<const MineProfile*> MineProfileData::GetMineProfiles() const
{
    std::vector<const MineProfile*> mines;
    // The loops take references because the addresses must be those of the stored mines, not of
    // copies.
    for (const MineGroupProfile& group : m_MineGroups)
        for (const MineProfile& mine : group.m_MineProfiles)
            mines.push_back(&mine);
    return mines;
}

// Gives an id below all existing ones and always negative, so it can't clash with a group in the
// list. It reserves nothing: two calls without adding a group in between return the same id.
int MineProfileData::GetNewGroupId() const
{
    // Starting from 0 instead of the first group's id covers the empty list and positive ids
    // alike: no groups, or ids 1 and 2, give -1, while ids 3 and -2 give -3.
    int lowest = 0;
    for (const MineGroupProfile& group : m_MineGroups)
        lowest = std::min(lowest, group.m_Id);
    return lowest - 1;
}
