#pragma once

#include "game/presentation/map/containers/BaseContainer.h"

#include <optional>

class Bridge;
class CityLogic;
class CityMapSprite;
class MapBuildingLogic;
class MapBuildingProfileData;
class MapQuarterLogic;
class MapQuarterProfileData;
class RouteLogic;
class RouteView;
struct BridgeProfile;
struct CityProfile;
struct MapBuildingProfile;
struct MapQuarterProfile;
struct RouteProfile;

class CityMapContainer final : public BaseContainer
{
public:
    void CreateCities(int instanceItemId);
    /// Null for a profile whose item is no city.
    Ref<CityMapSprite> AddCity(const CityProfile& profile);

    /// Switched on or not.
    [[nodiscard]] std::vector<Ref<CityLogic>> GetCities() const;
    /// By object id.
    [[nodiscard]] Ref<CityLogic> GetCity(int cityId) const;
    [[nodiscard]] Ref<CityMapSprite> FindCity(int tileId) const;
    void DeleteCity(int tileId);
    void DeleteCity(const Ref<CityLogic>& city);
};

class RouteContainer final : public BaseContainer
{
public:
    static void Describe(Fields<RouteContainer>& fields);
    static constexpr const char* PathToRoutePrefabs = "Prefabs/Routes/";

    void CreateRoutes(int instanceItemId);
    /// From the route's own template; null without one.
    Ref<RouteLogic> CreateRoute(const RouteProfile& profile);
    /// Without a template, and so without track.
    Ref<RouteLogic> AddRoute(const RouteProfile& profile);

    /// The views of the direct children, kept until the children change.
    [[nodiscard]] const std::vector<Ref<RouteView>>& m_routes() const;
    template <class View = RouteView>
    [[nodiscard]] std::vector<Ref<View>> GetRoutes() const
    {
        std::vector<Ref<View>> found;
        for (const auto& route : m_routes())
            if (const Ref<View> view = route.template As<View>())
                found.push_back(view);
        return found;
    }
    [[nodiscard]] Ref<RouteView> GetRoute(int routeId) const;
    void RefreshRouteList() { _routes.reset(); }
    void DeleteAllRoutes();

private:
    struct Cache
    {
        std::vector<Ref<RouteView>> views;
        int childCount = 0;
    };
    /// Between the depths of two route views.
    static constexpr float kRouteDisplayLayerStep = 0.3f;

    void BindView(RouteLogic& route);

    mutable std::optional<Cache> _routes;
    int m_BoundViews = 0;
    /// Where the map's editor numbers its next route.
    int m_newRouteIndex = 0;
};

class BridgeContainer final : public BaseContainer
{
public:
    static constexpr const char* PathToPrefabs = "Prefabs/Bridges/";

    void CreateBridges(int instanceItemId);
    /// Logged and left out without a profile, a template or a Bridge on it.
    void CreateBridge(const BridgeProfile* profile);

    /// In the order in which they were made.
    [[nodiscard]] const std::vector<Ref<Bridge>>& Bridges() const { return m_Bridges; }
    void DestroyAllBridges();

private:
    std::vector<Ref<Bridge>> m_Bridges;
};

class MapBuildingContainer final : public BaseContainer
{
public:
    static constexpr const char* PathToPrefabs = "Prefabs/MapBuildings/";

    void CreateBuildings(int instanceItemId);
    void CreateBuilding(const MapBuildingProfile& profile);

    /// In the order in which they were made.
    [[nodiscard]] const std::vector<Ref<MapBuildingLogic>>& Buildings() const { return m_Buildings; }
    void DestroyAllBuildings();
    void RefreshAllBuildings();

private:
    Ptr<MapBuildingProfileData> m_Profiles;
    std::vector<Ref<MapBuildingLogic>> m_Buildings;
};

class MapQuarterContainer final : public BaseContainer
{
public:
    static constexpr const char* PathToPrefabs = "Prefabs/MapQuarters/";

    void CreateMapQuarters(int instanceItemId);
    void CreateMapQuarter(const MapQuarterProfile& profile);

    /// In the order in which they were made.
    [[nodiscard]] const std::vector<Ref<MapQuarterLogic>>& Buildings() const { return m_Buildings; }
    void DestroyAllBuildings();

private:
    Ptr<MapQuarterProfileData> m_Profiles;
    std::vector<Ref<MapQuarterLogic>> m_Buildings;
};
