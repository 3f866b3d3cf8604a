#pragma once

#include "engine/assets/Asset.h"

#include <vector>

template <class T>
class Fields;

// Where the objects of all maps stand. The tables live as long as the content does, so their rows are held by plain
// pointers. In every row `m_InstanceItemId` is the location item of its map.

struct ObjectProfile
{
    static void Describe(Fields<ObjectProfile>& fields);

    int m_Id = 0;
};

struct MapObjectProfile : ObjectProfile
{
    static void Describe(Fields<MapObjectProfile>& fields);

    /// For content tools. The rules ask the area items which zone holds what.
    int m_globalMapZoneId = 0;
    int m_TileId = 0;
};

struct BridgeProfile : MapObjectProfile
{
    static void Describe(Fields<BridgeProfile>& fields);

    int m_ItemId = 0;
    int m_InstanceItemId = 0;
    bool m_Prebuilded = false;
};

struct CityProfile : MapObjectProfile
{
    static void Describe(Fields<CityProfile>& fields);

    int m_ItemId = 0;
    int m_InstanceItemId = 0;
};

struct MapBuildingProfile : MapObjectProfile
{
    static void Describe(Fields<MapBuildingProfile>& fields);

    int m_BaseItemId = 0;
    int m_InstanceItemId = 0;
    bool m_Prebuilded = false;
};

struct MapQuarterProfile : MapObjectProfile
{
    static void Describe(Fields<MapQuarterProfile>& fields);

    int m_BaseItemId = 0;
    int m_InstanceItemId = 0;
    bool m_Prebuilded = false;
    int m_StartUpgradeLevel = 0;
};

struct MineProfile : MapObjectProfile
{
    static void Describe(Fields<MineProfile>& fields);

    int m_GroupId = 0;
    int m_BaseItemId = 0;
    /// Names a MineBuildPreset.
    std::string m_PresetName;
};

/// Mine sites of which one at a time can be worked.
struct MineGroupProfile
{
    static void Describe(Fields<MineGroupProfile>& fields);

    int m_Id = 0;
    bool m_IsPrebuilded = false;
    int m_StartUpgradeLevel = 0;
    int m_GlobalMapZoneId = 0;
    int m_InstanceItemId = 0;
    std::vector<MineProfile> m_MineProfiles;
};

class BridgeProfileData final : public Asset
{
public:
    static constexpr const char* kPath = "GameData/MapObjectProfiles/BridgeProfiles";
    static void Describe(Fields<BridgeProfileData>& fields);

    std::vector<BridgeProfile> m_BridgeProfiles;
};

class CityProfileData final : public Asset
{
public:
    static constexpr const char* kPath = "GameData/MapObjectProfiles/CityProfiles";
    static void Describe(Fields<CityProfileData>& fields);

    std::vector<CityProfile> m_CityProfiles;
};

class MapBuildingProfileData final : public Asset
{
public:
    static constexpr const char* kPath = "GameData/MapObjectProfiles/MapBuildingProfiles";
    static void Describe(Fields<MapBuildingProfileData>& fields);
    [[nodiscard]] static Ptr<MapBuildingProfileData> LoadProfiles();

    std::vector<MapBuildingProfile> m_ProfileList;
};

class MapQuarterProfileData final : public Asset
{
public:
    static constexpr const char* kPath = "GameData/MapObjectProfiles/MapQuarterProfiles";
    static void Describe(Fields<MapQuarterProfileData>& fields);
    [[nodiscard]] static Ptr<MapQuarterProfileData> LoadProfiles();

    std::vector<MapQuarterProfile> m_ProfileList;
};

class MineProfileData final : public Asset
{
public:
    static constexpr const char* kPath = "GameData/MapObjectProfiles/MineProfiles";
    static void Describe(Fields<MineProfileData>& fields);

    /// Of all maps, group by group.
    [[nodiscard]] std::vector<const MineProfile*> GetMineProfiles() const;
    /// For content tools, whose new groups count down from -1.
    [[nodiscard]] int GetNewGroupId() const;

    std::vector<MineGroupProfile> m_MineGroups;
};
