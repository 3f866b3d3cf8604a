/*
 * Maps the data of routes and of their seasonal track skins to the structs that hold them, and
 * picks the skin for a season. The descriptions nest: the route asset holds routes, and a route
 * holds its control points and track segments, while the skin asset holds skins. Skins are loaded
 * through their own loader and then looked up by type.
 */
#include "game/content/profiles/RouteProfile.h"

#include "base/Ranges.h"
#include "engine/scene/Fields.h"
#include "game/content/DynamicContentProvider.h"
#include "toolkit/sprites/SpriteAnimation.h"

REGISTER_CLASS(RouteProfileData);
REGISTER_CLASS(RouteSkinProfile);

void RoutePathPoint::Describe(Fields<RoutePathPoint>& fields)
{
    // A point without a position means nothing, so it is the one key demanded here.
    fields.Required("m_Position", &RoutePathPoint::m_Position);
    fields.Optional("m_Bridge", &RoutePathPoint::m_Bridge);
    fields.Optional("m_Angle", &RoutePathPoint::m_Angle);
    fields.Optional("m_Advance", &RoutePathPoint::m_Advance);
    fields.Optional("m_Alpha", &RoutePathPoint::m_Alpha);
}

void RouteSegmentProfile::Describe(Fields<RouteSegmentProfile>& fields)
{
    fields.Optional("m_Id", &RouteSegmentProfile::m_Id);
    fields.Optional("m_TileId", &RouteSegmentProfile::m_TileId);
    fields.Optional("m_SortIndex", &RouteSegmentProfile::m_SortIndex);
    fields.Optional("m_Frame", &RouteSegmentProfile::m_Frame);
}

void RouteProfile::Describe(Fields<RouteProfile>& fields)
{
    // Brings in the keys of the base struct, so that a route row also carries what every map
    // object has.
    fields.Inherit<MapObjectProfile>();
    fields.Optional("m_Type", &RouteProfile::m_Type);
    fields.Optional("m_Name", &RouteProfile::m_Name);
    fields.Optional("m_HeadNodeId", &RouteProfile::m_HeadNodeId);
    fields.Optional("m_TailNodeId", &RouteProfile::m_TailNodeId);
    fields.Optional("m_IsPrebuilt", &RouteProfile::m_IsPrebuilt);
    fields.Optional("m_MaxUpgradeLevel", &RouteProfile::m_MaxUpgradeLevel);
    fields.Optional("m_ControlPoints", &RouteProfile::m_ControlPoints);
    // The single key of its own that a route must have: it ties the route to the location item of
    // its map.
    fields.Required("m_InstanceItemId", &RouteProfile::m_InstanceItemId);
    fields.Optional("m_HeadNodeShieldPos", &RouteProfile::m_HeadNodeShieldPos);
    fields.Optional("m_TailNodeShieldPos", &RouteProfile::m_TailNodeShieldPos);
    fields.Optional("m_DurationFactor", &RouteProfile::m_DurationFactor);
    fields.Optional("m_Priority", &RouteProfile::m_Priority);
    fields.Optional("m_Segments", &RouteProfile::m_Segments);
    fields.Optional("m_RouteSkinType", &RouteProfile::m_RouteSkinType);
    fields.Optional("m_BuildRealMoneyPrice", &RouteProfile::m_BuildRealMoneyPrice);
    fields.Optional("m_BuildGameMoneyPrice", &RouteProfile::m_BuildGameMoneyPrice);
    fields.Optional("m_RapidBuildRealMoneyPrice", &RouteProfile::m_RapidBuildRealMoneyPrice);
    fields.Optional("m_RapidBuildGameMoneyPrice", &RouteProfile::m_RapidBuildGameMoneyPrice);
    fields.Optional("m_BuildTime", &RouteProfile::m_BuildTime);
    fields.Optional("m_PriceItemAmount", &RouteProfile::m_PriceItemAmount);
    fields.Optional("m_ItemPrice", &RouteProfile::m_ItemPrice);
}

void RouteProfileData::Describe(Fields<RouteProfileData>& fields)
{
    fields.Optional("m_ProfileList", &RouteProfileData::m_ProfileList);
}

void RouteSkin::Describe(Fields<RouteSkin>& fields)
{
    fields.Optional("m_Type", &RouteSkin::m_Type);
    // The clip ids below are looked up in this library, so a skin cannot do without it.
    fields.Required("m_Animation", &RouteSkin::m_Animation);
    fields.Optional("m_NormalClipId", &RouteSkin::m_NormalClipId);
    fields.Optional("m_DecayClipId", &RouteSkin::m_DecayClipId);
    fields.Optional("m_HighLightClipId", &RouteSkin::m_HighLightClipId);
}

void RouteSkinProfile::Describe(Fields<RouteSkinProfile>& fields)
{
    fields.Optional("m_Skins", &RouteSkinProfile::m_Skins);
}

Ptr<RouteSkinProfile> RouteSkinProfile::LoadProfile()
{
    return DynamicContentProvider::Load<RouteSkinProfile>(kPath);
}

const RouteSkin* RouteSkinProfile::GetSkin(RouteSkinType type) const
{
    // The result points into m_Skins, so it holds only while this asset lives and the list is
    // unchanged.
    const RouteSkin* own = FindBy(m_Skins, &RouteSkin::m_Type, type);
    // The empty check comes first because front() may not be called on an empty list. With only a
    // Summer skin, asking for Winter finds nothing and gives the Summer one; with no skins the
    // null in own is returned.
    return own || m_Skins.empty() ? own : &m_Skins.front();
}
