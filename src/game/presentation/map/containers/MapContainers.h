#pragma once

#include "game/presentation/map/containers/BaseContainer.h"

class Bridge;
class CityLogic;
class CityMapSprite;
class MapBuildingLogic;
class MapQuarterLogic;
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
    void CreateObjects(int instanceItemId) override;
    void AddCity(const CityProfile& profile);

    [[nodiscard]] std::vector<Ref<CityLogic>> GetCities() const;
    /// By object id.
    [[nodiscard]] Ref<CityLogic> GetCity(int cityId) const;
    [[nodiscard]] Ref<CityMapSprite> FindCity(int tileId) const;
    void DeleteCity(int tileId);
};

class RouteContainer final : public BaseContainer
{
public:
    void CreateObjects(int instanceItemId) override;
    /// From the route's own template; null without one.
    Ref<RouteLogic> CreateRoute(const RouteProfile& profile);
    /// Without a template, and so without track.
    Ref<RouteLogic> AddRoute(const RouteProfile& profile);

    template <class View = RouteView>
    [[nodiscard]] std::vector<Ref<View>> GetRoutes() const
    {
        return GetAllChildObjects<View>();
    }
    [[nodiscard]] Ref<RouteView> GetRoute(int routeId) const;
};

class BridgeContainer final : public BaseContainer
{
public:
    void CreateObjects(int instanceItemId) override;
    void CreateBridge(const BridgeProfile& profile);

    [[nodiscard]] std::vector<Ref<Bridge>> Bridges() const;
};

class MapBuildingContainer final : public BaseContainer
{
public:
    void CreateObjects(int instanceItemId) override;
    void CreateBuilding(const MapBuildingProfile& profile);

    [[nodiscard]] std::vector<Ref<MapBuildingLogic>> Buildings() const;
    void RefreshAllBuildings();
};

class MapQuarterContainer final : public BaseContainer
{
public:
    void CreateObjects(int instanceItemId) override;
    void CreateMapQuarter(const MapQuarterProfile& profile);

    [[nodiscard]] std::vector<Ref<MapQuarterLogic>> Buildings() const;
};
