#pragma once

#include "base/Vectors.h"
#include "game/common/Pay.h"
#include "game/content/profiles/MapObjectProfiles.h"

class SpriteAnimation;

enum class RouteType
{
    TrainRoute = 1,
    WaterRoute = 2,
    AirRoute = 3
};

enum class RouteSkinType
{
    Summer = 0,
    Winter = 1
};

/// A control point of a route, or a sample of its smoothed path. A profile gives only the first two fields.
struct RoutePathPoint
{
    static void Describe(Fields<RoutePathPoint>& fields);

    Vec3 m_Position{};
    /// Transports are hidden from the point before to the point after: a tunnel, or a bridge over a ship.
    bool m_Bridge = false;
    /// Degrees, clockwise from "right".
    float m_Angle = 0;
    /// 0 at the head, 1 at the tail.
    float m_Advance = 0;
    float m_Alpha = 0;
};

struct RouteSegmentProfile
{
    static void Describe(Fields<RouteSegmentProfile>& fields);

    int m_Id = 0;
    int m_TileId = 0;
    int m_SortIndex = 0;
    int m_Frame = 0;
};

struct RouteProfile : MapObjectProfile
{
    static void Describe(Fields<RouteProfile>& fields);

    RouteType m_Type = RouteType::TrainRoute;
    std::string m_Name;
    /// A city or a receiving map quarter. A mine is always the tail.
    int m_HeadNodeId = 0;
    int m_TailNodeId = 0;
    bool m_IsPrebuilt = false;
    int m_MaxUpgradeLevel = 0;
    std::vector<RoutePathPoint> m_ControlPoints;
    int m_InstanceItemId = 0;
    /// Zero stands for a point of the path.
    Vec3 m_HeadNodeShieldPos{};
    Vec3 m_TailNodeShieldPos{};
    /// Multiplies the duration of the contracts that run on it.
    float m_DurationFactor = 1;
    /// Orders the routes in the mine window.
    int m_Priority = 0;

    /// A railway's track, a segment on each tile, which the route's template draws.
    std::vector<RouteSegmentProfile> m_Segments;
    // Carried for content tools. The prices come from GlobalParameters.
    RouteSkinType m_RouteSkinType = RouteSkinType::Summer;
    int m_BuildRealMoneyPrice = 0;
    int m_BuildGameMoneyPrice = 0;
    int m_RapidBuildRealMoneyPrice = 0;
    int m_RapidBuildGameMoneyPrice = 0;
    float m_BuildTime = 0;
    int m_PriceItemAmount = 0;
    std::vector<ItemPrice> m_ItemPrice;
};

class RouteProfileData final : public Asset
{
public:
    static constexpr const char* kPath = "GameData/MapObjectProfiles/RouteProfiles";
    static void Describe(Fields<RouteProfileData>& fields);

    std::vector<RouteProfile> m_ProfileList;
};

/// The track of one season: three clips of a library, in each of which a frame is one shape of track.
struct RouteSkin
{
    static void Describe(Fields<RouteSkin>& fields);

    RouteSkinType m_Type = RouteSkinType::Summer;
    Ptr<SpriteAnimation> m_Animation;
    int m_NormalClipId = 0;
    int m_DecayClipId = 0;
    int m_HighLightClipId = 0;
};

class RouteSkinProfile final : public Asset
{
public:
    static constexpr const char* kPath = "GameData/MapObjectProfiles/RouteSkinProfile";
    static void Describe(Fields<RouteSkinProfile>& fields);
    [[nodiscard]] static Ptr<RouteSkinProfile> LoadProfile();

    /// The first skin stands in for a missing one. Null when there are none.
    [[nodiscard]] const RouteSkin* GetSkin(RouteSkinType type) const;

    std::vector<RouteSkin> m_Skins;
};
