#pragma once

#include "base/Vectors.h"
#include "game/common/QuarterType.h"
#include "game/content/profiles/MapObjectProfiles.h"

/// A quarter that stands, or can be built, in a city.
struct QuarterProfile : ObjectProfile
{
    static void Describe(Fields<QuarterProfile>& fields);

    int m_CityItemId = 0;
    int m_QuarterItemId = 0;
    /// 0 for a quarter that stands on no plot and works from the start.
    int m_BuildingZoneItemId = 0;
    Vec3 m_Position{};
    bool m_AvailablForBuild = false;
};

/// A decoration of a city screen.
struct CityStaticObjectProfile : ObjectProfile
{
    static void Describe(Fields<CityStaticObjectProfile>& fields);

    int m_CityItemId = 0;
    std::string m_SpriteName;
    Vec3 m_Position{};
};

struct BuildingZoneProfile
{
    static void Describe(Fields<BuildingZoneProfile>& fields);

    int m_CityItemId = 0;
    int m_BuildingZoneItemId = 0;
    Vec3 m_Position{};
};

/// The most quarters of one type that a city may have.
struct QuarterRestrictionProfile
{
    static void Describe(Fields<QuarterRestrictionProfile>& fields);

    int m_CityItemId = 0;
    QuarterType m_QuarterType{};
    int m_Amount = 0;
};

/// The layout of one city.
struct CityScreenProfile
{
    static void Describe(Fields<CityScreenProfile>& fields);

    int m_CityItemId = 0;
    std::vector<QuarterProfile> m_Quarters;
    std::vector<CityStaticObjectProfile> m_StaticObjects;
    std::vector<BuildingZoneProfile> m_BuildingZones;
    std::vector<QuarterRestrictionProfile> m_QuarterRestrictions;
};

class CityScreensProfileData final : public Asset
{
public:
    static constexpr const char* kPath = "GameData/MapObjectProfiles/CityScreensProfiles";
    static void Describe(Fields<CityScreensProfileData>& fields);

    // Of all cities, city by city.
    [[nodiscard]] std::vector<const QuarterProfile*> GetAllQuarterProfiles() const;
    [[nodiscard]] std::vector<const CityStaticObjectProfile*> GetAllStaticObjects() const;
    [[nodiscard]] std::vector<const BuildingZoneProfile*> GetAllBuildingZoneProfiles() const;

    std::vector<CityScreenProfile> m_ProfileList;
};
