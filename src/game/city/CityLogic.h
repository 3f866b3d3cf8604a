#pragma once

#include "game/common/ITestScriptEntity.h"
#include "game/world/MapObjectLogic.h"
#include "game/world/routes/IRouteNode.h"

class CityItem;
class CityScreenLogic;
class GlobalMapZone;
class MineLogic;
struct CityProfile;

/// A city as an object of the map and an end of routes. It hands a route on to its station or harbour.
class CityLogic : public MapObjectLogic, public IRouteNode, public ITestScriptEntity
{
public:
    /// Its zone has opened.
    Event<> OnBecomeAvailable;

    /// Whether both of its ends are cities, so that it carries passengers.
    [[nodiscard]] static bool JoinsCities(const RouteLogic& route);

    void Initialize(const CityProfile& profile);

    [[nodiscard]] const CityProfile& GetCityProfile() const;
    [[nodiscard]] int CityItemId() const;
    [[nodiscard]] const CityItem* ItemData() const { return m_ItemData; }
    /// Null for a city that is only drawn on the map.
    [[nodiscard]] Ref<CityScreenLogic> GetCityScreenLogic() const { return m_CityScreenLogic; }
    /// Null for a city in no zone, which is always available.
    [[nodiscard]] Ref<GlobalMapZone> MapZone() const { return m_MapZone; }
    /// One entry for each route to a mine.
    [[nodiscard]] std::vector<Ref<MineLogic>> GetConnectedMines() const;

    int Id() const override { return MapObjectLogic::Id(); }
    std::string Name() const override;
    int TileId() const override;
    bool IsAvailable() const override;
    bool IsBuilt() const override { return true; }
    CheckResult CanLinkRoute(RouteLogic& route) override;
    Ref<Object> LinkRoute(RouteLogic& route) override;

    bool CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId) override;

private:
    const CityItem* m_ItemData = nullptr;
    Ref<GlobalMapZone> m_MapZone;
    Ref<CityScreenLogic> m_CityScreenLogic;
};

/// A city that is only drawn on the map. It takes any route.
class FakeCityLogic final : public CityLogic
{
public:
    bool IsAvailable() const override { return true; }
    CheckResult CanLinkRoute(RouteLogic& route) override { return CheckResult::DefaultSuccess(); }
    Ref<Object> LinkRoute(RouteLogic& route) override { return this; }
};
