#include "game/presentation/map/containers/MapContainers.h"

#include "base/Format.h"
#include "engine/scene/Fields.h"
#include "game/city/CityLogic.h"
#include "game/content/DynamicContentProvider.h"
#include "game/economy/items/CityItems.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/presentation/map/MapLook.h"
#include "game/presentation/map/objects/MapBuildingView.h"
#include "game/presentation/map/objects/MapQuarterView.h"
#include "game/presentation/map/routes/RouteView.h"
#include "game/world/bridges/Bridge.h"
#include "game/world/buildings/MapBuildingLogic.h"
#include "game/world/buildings/MapQuarterLogic.h"
#include "game/world/grid/GameGrid.h"
#include "game/world/routes/RouteKinds.h"

REGISTER_CLASS(CityMapContainer);
REGISTER_CLASS(RouteContainer);
REGISTER_CLASS(BridgeContainer);
REGISTER_CLASS(MapBuildingContainer);
REGISTER_CLASS(MapQuarterContainer);

namespace
{
/// Null, logged and destroyed when the new object lacks it.
template <class T>
Ref<T> RequireComponent(SceneObject& object, int itemId)
{
    const Ref<T> component = object.GetComponent<T>();
    if (!component)
    {
        Log::Error("Cannot get component {} (item {})", ClassNameOf<T>(), itemId);
        object.Destroy();
    }
    return component;
}

template <class Logic, class View>
Ref<RouteLogic> AddBareRoute(std::string_view kind, const RouteProfile& profile, SceneObject& parent)
{
    const auto object = SceneObject::Create(fmt::format("{} ({})", kind, profile.m_Id), parent);
    object->AddComponent<View>();
    const Ref<RouteLogic> route = object->AddComponent<Logic>();
    route->Initialize(profile);
    // It stands where it starts.
    if (const auto* head = dynamic_cast<const Component*>(route->HeadNode().Get()))
        object->SetPosition(head->GetSceneObject().Position());
    return route;
}
} // namespace

void CityMapContainer::CreateObjects(int instanceItemId)
{
    if (const auto table = DynamicContentProvider::Load<CityProfileData>(CityProfileData::kPath))
        ForEachOfMap(table->m_CityProfiles, instanceItemId, [this](const auto& profile) { AddCity(profile); });
    else
        Log::Error("Cannot load CityProfileData");
}

void CityMapContainer::AddCity(const CityProfile& profile)
{
    const auto* item = FindItem<CityItem>(profile.m_ItemId);
    if (!item)
        return Log::Error("Item {} is no CityItem", profile.m_ItemId);
    const auto object = MapLook::Create("Prefabs/BaseCity", GetSceneObject());
    object->SetName(fmt::format("CityMap ({0})", profile.m_Id));
    object->SetPosition({Vec2(GameGrid::GetTileBottomCoord(profile.m_TileId)), GameGrid::BuildingsLayer});
    const Ref<CityLogic> city =
        item->m_VisualOnly ? Ref<CityLogic>(object->AddComponent<FakeCityLogic>()) : object->AddComponent<CityLogic>();
    InitializeOrDestroy(*city, profile);
    if (const auto view = object->GetComponent<CityMapSprite>())
    {
        view->m_tileId = profile.m_TileId;
        view->Initialize(profile);
    }
}

Ref<CityMapSprite> CityMapContainer::FindCity(int tileId) const
{
    return FindBy(GetAllChildObjects<CityMapSprite>(), &CityMapSprite::m_tileId, tileId);
}

std::vector<Ref<CityLogic>> CityMapContainer::GetCities() const
{
    return GetAllChildObjects<CityLogic>();
}

Ref<CityLogic> CityMapContainer::GetCity(int cityId) const
{
    return FindBy(GetCities(), &CityLogic::Id, cityId);
}

void CityMapContainer::DeleteCity(int tileId)
{
    if (const auto city = FindBy(GetCities(), &CityLogic::TileId, tileId))
        city->DestroyObject();
}

void RouteContainer::CreateObjects(int instanceItemId)
{
    if (const auto table = DynamicContentProvider::Load<RouteProfileData>(RouteProfileData::kPath))
        ForEachOfMap(table->m_ProfileList, instanceItemId, [this](const auto& profile) { CreateRoute(profile); });
    else
        Log::Error("Cannot load RouteProfileData");
}

Ref<RouteLogic> RouteContainer::CreateRoute(const RouteProfile& profile)
{
    const auto object = MapLook::Create(Format("Prefabs/Routes/{0:D6}", profile.m_Id), GetSceneObject());
    if (!object)
        return nullptr;
    object->SetLocalPosition(Vec3(0));
    const auto route = object->GetComponent<RouteLogic>();
    if (route)
        route->Initialize(profile);
    else
        Log::Error("Cannot get component RouteLogic");
    return route;
}

Ref<RouteLogic> RouteContainer::AddRoute(const RouteProfile& profile)
{
    switch (profile.m_Type)
    {
    case RouteType::TrainRoute: return AddBareRoute<TrainRouteLogic, RouteTrain>("Train", profile, GetSceneObject());
    case RouteType::WaterRoute: return AddBareRoute<WaterRouteLogic, RouteWater>("Water", profile, GetSceneObject());
    case RouteType::AirRoute: return AddBareRoute<AirRouteLogic, RouteAir>("Air", profile, GetSceneObject());
    }
    return nullptr;
}

Ref<RouteView> RouteContainer::GetRoute(int routeId) const
{
    return FindFirst(GetRoutes(),
                     [&](const auto& view) { return view->GetRouteLogic() && view->GetRouteLogic()->Id() == routeId; });
}

void BridgeContainer::CreateObjects(int instanceItemId)
{
    if (const auto table = DynamicContentProvider::Load<BridgeProfileData>(BridgeProfileData::kPath))
        ForEachOfMap(table->m_BridgeProfiles, instanceItemId, [this](const auto& profile) { CreateBridge(profile); });
    else
        Log::Error("Cannot load BridgeProfileData");
}

void BridgeContainer::CreateBridge(const BridgeProfile& profile)
{
    const std::string path = Format("Prefabs/Bridges/Bridge-{0:D6}", profile.m_ItemId);
    const auto object = MapLook::Create(path, GetSceneObject());
    if (!object)
        return Log::Error("Cannot create Bridge. Cannot load prefab - " + path);
    if (const auto bridge = object->GetComponent<Bridge>())
        return InitializeOrDestroy(*bridge, profile);
    Log::Error("Cannot create Bridge. Cannot get component Bridge on object - " + object->Name());
    object->Destroy();
}

std::vector<Ref<Bridge>> BridgeContainer::Bridges() const
{
    return GetAllChildObjects<Bridge>();
}

void MapBuildingContainer::CreateObjects(int instanceItemId)
{
    if (const auto table = MapBuildingProfileData::LoadProfiles())
        ForEachOfMap(table->m_ProfileList, instanceItemId, [this](const auto& profile) { CreateBuilding(profile); });
    else
        Log::Warning("Cannot find Profiles prefab");
}

void MapBuildingContainer::CreateBuilding(const MapBuildingProfile& profile)
{
    const std::string name = "Building_" + std::to_string(profile.m_BaseItemId), path = "Prefabs/MapBuildings/" + name;
    const auto object = MapLook::Create(path, GetSceneObject());
    if (!object)
        return Log::Error("Cannot find prefab for item " + path);
    object->SetName(name);
    if (const auto building = RequireComponent<MapBuildingLogic>(*object, profile.m_BaseItemId))
        InitializeOrDestroy(*building, profile);
}

std::vector<Ref<MapBuildingLogic>> MapBuildingContainer::Buildings() const
{
    return GetAllChildObjects<MapBuildingLogic>();
}

void MapBuildingContainer::RefreshAllBuildings()
{
    for (const auto& view : GetAllChildObjects<MapBuildingView>())
        view->Refresh();
}

void MapQuarterContainer::CreateObjects(int instanceItemId)
{
    if (const auto table = MapQuarterProfileData::LoadProfiles())
        ForEachOfMap(table->m_ProfileList, instanceItemId, [this](const auto& profile) { CreateMapQuarter(profile); });
    else
        Log::Warning("Cannot find Profiles prefab");
}

void MapQuarterContainer::CreateMapQuarter(const MapQuarterProfile& profile)
{
    const std::string name = Format("MapQuarter_{0:D6}", profile.m_BaseItemId);
    auto object = MapLook::Create("Prefabs/MapQuarters/" + name, GetSceneObject());
    if (!object)
        object = MapLook::Create("Prefabs/MapQuarters/BaseMapQuarter", GetSceneObject());
    if (!object)
        return Log::Error("Cannot find prefab for item {}", profile.m_BaseItemId);
    object->SetName(name);

    const auto quarter = RequireComponent<MapQuarterLogic>(*object, profile.m_BaseItemId);
    const auto view = RequireComponent<MapQuarterView>(*object, profile.m_BaseItemId);
    if (!quarter || !view)
        return;
    InitializeOrDestroy(*quarter, profile);
    view->BindLogic(*quarter);
}

std::vector<Ref<MapQuarterLogic>> MapQuarterContainer::Buildings() const
{
    return GetAllChildObjects<MapQuarterLogic>();
}
