/*
 * Fills the level with cities, routes, bridges, buildings and quarters. Each Create method for a
 * whole map loads a profile table and hands the records of one map to a method that copies a
 * template, initialises the logic and then lets the view follow it. That order matters, since
 * views are bound to logic that already knows its profile. A table that does not load is logged
 * and leaves that kind out, and a record that fails is skipped without stopping the rest.
 */
#include "game/presentation/map/containers/MapContainers.h"

#include "base/Format.h"
#include "engine/scene/Fields.h"
#include "game/city/CityLogic.h"
#include "game/content/DynamicContentProvider.h"
#include "game/economy/items/CityItems.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/presentation/map/MapLook.h"
#include "game/presentation/map/objects/BridgeView.h"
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
// Makes a route without a template: an empty object with just a view and a logic. The view is not
// bound here; AddRoute does that through BindView afterwards.
template <class Logic, class View>
Ref<RouteLogic> AddBareRoute(std::string name, const RouteProfile& profile, SceneObject& parent)
{
    const auto object = SceneObject::Create(std::move(name), parent);
    object->AddComponent<View>();
    const Ref<RouteLogic> route = object->AddComponent<Logic>();
    route->Initialize(profile);
    // It stands where it starts.
    if (const auto* head = dynamic_cast<const Component*>(route->HeadNode().Get()))
        object->SetPosition(head->GetSceneObject().Position());
    return route;
}
} // namespace

void CityMapContainer::CreateCities(int instanceItemId)
{
    if (const auto table = DynamicContentProvider::Load<CityProfileData>(CityProfileData::kPath))
        ForEachOfMap(table->m_CityProfiles, instanceItemId, [this](const auto& profile) { AddCity(profile); });
    else
        Log::Error("Cannot load CityProfileData");
}

// Null does not always mean that no city was made: a template without a CityMapSprite gives a
// working city but no view to answer.
Ref<CityMapSprite> CityMapContainer::AddCity(const CityProfile& profile)
{
    const auto* item = FindItem<CityItem>(profile.m_ItemId);
    // Tested before anything is copied, so a wrong item leaves no half-made object behind.
    if (!item)
    {
        Log::Error("Item {} is no CityItem", profile.m_ItemId);
        return nullptr;
    }
    const auto object = MapLook::Create("Prefabs/BaseCity", GetSceneObject());
    object->SetPosition({Vec2(GameGrid::GetTileBottomCoord(profile.m_TileId)), GameGrid::BuildingsLayer});
    // Both kinds are held as CityLogic, so the rest of the method, and GetCities, treat a city
    // that is only for show like any other.
    const Ref<CityLogic> city =
        item->m_VisualOnly ? Ref<CityLogic>(object->AddComponent<FakeCityLogic>()) : object->AddComponent<CityLogic>();
    // When this throws, the object is gone and nothing below runs; ForEachOfMap's guard then moves
    // on to the next profile.
    InitializeOrDestroy(*city, profile);
    // A template without the parts of a view goes without one.
    const auto view = object->GetComponent<CityMapSprite>();
    if (view)
    {
        // FindCity searches by this id.
        view->m_tileId = profile.m_TileId;
        view->Initialize(profile);
    }
    object->SetName(fmt::format("CityMap ({0})", profile.m_Id));
    return view;
}

// Knows only cities with a view that are direct children; GetCities goes by the logic instead.
Ref<CityMapSprite> CityMapContainer::FindCity(int tileId) const
{
    return FindBy(GetAllChildObjects<CityMapSprite>(), &CityMapSprite::m_tileId, tileId);
}

std::vector<Ref<CityLogic>> CityMapContainer::GetCities() const
{
    // Inactive ones count too, so a city that is switched off can still be found by id or deleted.
    return GetComponentsInChildren<CityLogic>(Inactive::Include);
}

Ref<CityLogic> CityMapContainer::GetCity(int cityId) const
{
    return FindBy(GetCities(), &CityLogic::Id, cityId);
}

void CityMapContainer::DeleteCity(int tileId)
{
    // Matched by the logic's tile, so a city without a view can be deleted as well. No match gives
    // null, which the other overload ignores.
    DeleteCity(FindBy(GetCities(), &CityLogic::TileId, tileId));
}

void CityMapContainer::DeleteCity(const Ref<CityLogic>& city)
{
    if (city)
        city->DestroyObject();
}

void RouteContainer::Describe(Fields<RouteContainer>& fields)
{
    fields.Optional("m_newRouteIndex", &RouteContainer::m_newRouteIndex);
}

void RouteContainer::CreateRoutes(int instanceItemId)
{
    if (const auto table = DynamicContentProvider::Load<RouteProfileData>(RouteProfileData::kPath))
        ForEachOfMap(table->m_ProfileList, instanceItemId, [this](const auto& profile) { CreateRoute(profile); });
    else
        Log::Error("Cannot load RouteProfileData");
    // Once after the whole batch rather than after each route.
    RefreshRouteList();
}

Ref<RouteLogic> RouteContainer::CreateRoute(const RouteProfile& profile)
{
    // A route without a template of its own is not on this map yet.
    const auto object = MapLook::Create(Format("{0}{1:D6}", PathToRoutePrefabs, profile.m_Id), GetSceneObject());
    if (!object)
        return nullptr;
    object->SetLocalPosition(Vec3(0));
    const auto route = object->GetComponent<RouteLogic>();
    if (!route)
    {
        Log::Error("Cannot get component RouteLogic");
        return nullptr;
    }
    route->Initialize(profile);
    // After Initialize, so that the view is bound to a route that has its profile.
    BindView(*route);
    return route;
}

// Builds the route from its type alone, where CreateRoute needs a template for its id. The object
// gets its logic and view from the matching pair of classes.
Ref<RouteLogic> RouteContainer::AddRoute(const RouteProfile& profile)
{
    const auto add = [&]() -> Ref<RouteLogic> {
        switch (profile.m_Type)
        {
        case RouteType::TrainRoute:
            return AddBareRoute<TrainRouteLogic, RouteTrain>(fmt::format("Train ({0})", profile.m_Id), profile,
                                                             GetSceneObject());
        case RouteType::WaterRoute:
            return AddBareRoute<WaterRouteLogic, RouteWater>(fmt::format("Water ({0})", profile.m_Id), profile,
                                                             GetSceneObject());
        case RouteType::AirRoute:
            return AddBareRoute<AirRouteLogic, RouteAir>(fmt::format("Air ({0})", profile.m_Id), profile,
                                                         GetSceneObject());
        }
        // Reached by a type with no case above; AddRoute then binds nothing and answers null.
        return nullptr;
    };
    const Ref<RouteLogic> route = add();
    if (route)
        BindView(*route);
    RefreshRouteList();
    return route;
}

void RouteContainer::BindView(RouteLogic& route)
{
    const auto view = route.GetComponent<RouteView>();
    if (!view)
        return;
    // Every bound view gets a layer of its own, one step beyond the one before, so that routes do
    // not share a depth. A route without a view uses up no step. Set before BindLogic, so the view
    // has its layer when it is bound.
    view->m_RouteDisplayLayer = kRouteDisplayLayerStep * static_cast<float>(m_BoundViews++);
    view->BindLogic(route);
}

// Keeps the list of views between calls and rebuilds it when the number of children differs from
// the one noted. The reference leads into that cache, so its contents change with the next
// rebuild.
const std::vector<Ref<RouteView>>& RouteContainer::m_routes() const
{
    const int children = GetSceneObject().ChildCount();
    // Compares all children, not just views: with five children of which four have a RouteView,
    // the noted count is 5 and the list is not rebuilt at every call.
    if (!_routes || _routes->childCount != children)
        _routes = Cache{GetAllChildObjects<RouteView>(), children};
    return _routes->views;
}

Ref<RouteView> RouteContainer::GetRoute(int routeId) const
{
    // The id belongs to the logic on the view's object, so entries without a view or logic are
    // passed over.
    return FindFirst(m_routes(), [&](const auto& view) {
        const auto route = view ? view->template GetComponent<RouteLogic>() : nullptr;
        return route && route->Id() == routeId;
    });
}

void RouteContainer::DeleteAllRoutes()
{
    RefreshRouteList();
    GetSceneObject().DestroyChildren();
}

void BridgeContainer::CreateBridges(int instanceItemId)
{
    if (const auto table = DynamicContentProvider::Load<BridgeProfileData>(BridgeProfileData::kPath))
        ForEachOfMap(table->m_BridgeProfiles, instanceItemId, [this](const auto& profile) { CreateBridge(&profile); });
    else
        Log::Error("Cannot load BridgeProfileData");
}

// Every failure here is logged and costs only this one bridge. The bridge enters m_Bridges last,
// so the list holds none that failed to initialise.
void BridgeContainer::CreateBridge(const BridgeProfile* profile)
{
    if (!profile)
        return Log::Error("Cannot create Bridge. BridgeProfile is null");
    // By the look of the bridge, which many of them share.
    const std::string path = Format("{0}Bridge-{1:D6}", PathToPrefabs, profile->m_ItemId);
    const auto original = DynamicContentProvider::Load<SceneObject>(path);
    if (!original)
        return Log::Error("Cannot create Bridge. Cannot load prefab - " + path);
    const auto object = TryInstantiate(original);
    if (!object)
        return Log::Error("Cannot create Bridge. Cannot instantiate prefab - " + original->Name());
    const auto bridge = object->GetComponent<Bridge>();
    if (!bridge)
    {
        Log::Error("Cannot create Bridge. Cannot get component Bridge on object - " + object->Name());
        // The copy is a child of the container already, so it has to be removed or it would stand
        // on the map without logic.
        return object->Destroy();
    }
    InitializeOrDestroy(*bridge, *profile);
    // The view is optional: a bridge without one still works and is listed.
    if (const auto view = object->GetComponent<BridgeView>())
        view->BindLogic(*bridge);
    m_Bridges.push_back(bridge);
}

void BridgeContainer::DestroyAllBridges()
{
    m_Bridges.clear();
    GetSceneObject().DestroyChildren();
}

void MapBuildingContainer::CreateBuildings(int instanceItemId)
{
    // The table stays in m_Profiles after this call, unlike those of cities, routes and bridges,
    // which are let go at the end.
    m_Profiles = MapBuildingProfileData::LoadProfiles();
    if (m_Profiles)
        ForEachOfMap(m_Profiles->m_ProfileList, instanceItemId,
                     [this](const auto& profile) { CreateBuilding(profile); });
    else
        Log::Warning("Cannot find Profiles prefab");
}

void MapBuildingContainer::CreateBuilding(const MapBuildingProfile& profile)
{
    const std::string item = std::to_string(profile.m_BaseItemId);
    // The item id is not padded here: item 12 gives Building_12, where a quarter would have
    // 000012.
    const std::string path = Format("{0}Building_{1}", PathToPrefabs, item);
    const auto original = DynamicContentProvider::Load<SceneObject>(path);
    if (!original)
        return Log::Error("Cannot find prefab for item " + path);
    const auto object = TryInstantiate(original);
    if (!object)
        return Log::Error("Cannot instantiate prefab (item " + item + ")");
    const auto building = object->GetComponent<MapBuildingLogic>();
    if (!building)
    {
        object->Destroy();
        return Log::Error("Cannot get component MapBuildingLogic (item " + item + ")");
    }
    object->SetName("Building_" + item);
    // It places itself on its tile.
    InitializeOrDestroy(*building, profile);
    if (const auto view = object->GetComponent<MapBuildingView>())
        view->BindLogic(*building);
    m_Buildings.push_back(building);
}

void MapBuildingContainer::DestroyAllBuildings()
{
    GetSceneObject().DestroyChildren();
    m_Buildings.clear();
}

void MapBuildingContainer::RefreshAllBuildings()
{
    // Passes over entries that are null and buildings that have no view.
    for (const auto& building : m_Buildings)
        if (const auto view = building ? MapBuildingView::Of(*building) : nullptr)
            view->Refresh();
}

void MapQuarterContainer::CreateMapQuarters(int instanceItemId)
{
    m_Profiles = MapQuarterProfileData::LoadProfiles();
    if (m_Profiles)
        ForEachOfMap(m_Profiles->m_ProfileList, instanceItemId,
                     [this](const auto& profile) { CreateMapQuarter(profile); });
    else
        Log::Warning("Cannot find Profiles prefab");
}

void MapQuarterContainer::CreateMapQuarter(const MapQuarterProfile& profile)
{
    const std::string item = std::to_string(profile.m_BaseItemId);
    auto original =
        DynamicContentProvider::Load<SceneObject>(Format("{0}MapQuarter_{1:D6}", PathToPrefabs, profile.m_BaseItemId));
    // A quarter without a template of its own takes the common one; only when that is missing too
    // is it given up.
    if (!original)
        original = DynamicContentProvider::Load<SceneObject>(Format("{0}BaseMapQuarter", PathToPrefabs));
    if (!original)
        return Log::Error("Cannot find prefab for item " + item);
    const auto object = TryInstantiate(original);
    if (!object)
        return Log::Error("Cannot instantiate prefab (item " + item + ")");

    const auto quarter = object->GetComponent<MapQuarterLogic>();
    const auto view = object->GetComponent<MapQuarterView>();
    // Unlike a building, a quarter must have its view as well. When both parts are missing, the
    // message names the logic.
    if (!quarter || !view)
    {
        const std::string missing =
            quarter ? "Cannot get component MapQuarterView (item " : "Cannot get component MapQuarterLogic (item ";
        Log::Error(missing + item + ")");
        return object->Destroy();
    }
    object->SetName(Format("MapQuarter_{0:D6}", profile.m_BaseItemId));
    // A quarter that throws here is destroyed and never reaches the view or m_Buildings.
    InitializeOrDestroy(*quarter, profile);
    view->BindLogic(*quarter);
    m_Buildings.push_back(quarter);
}

void MapQuarterContainer::DestroyAllBuildings()
{
    GetSceneObject().DestroyChildren();
    m_Buildings.clear();
}
