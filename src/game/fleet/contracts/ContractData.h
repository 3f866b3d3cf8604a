#pragma once

#include "base/Object.h"
#include "base/Value.h"

class BaseQuarterLogic;
class ContractItem;
class MapBuildingLogic;
class MapQuarterLogic;
class MineLogic;
class RouteLogic;
class SaveTable;
class TransportEngine;
class TransportWagon;

/// Binds a contract to its owner and to its transport. An id of 0 or less means none.
struct ContractData
{
    ContractData() = default;
    ContractData(const MapBuildingLogic& building, const ContractItem& item);
    ContractData(const BaseQuarterLogic& quarter, const ContractItem& item);
    ContractData(const MapQuarterLogic& quarter, const ContractItem& item);
    /// Passengers between two cities.
    ContractData(Ref<RouteLogic> route, const ContractItem& item, int cityItemId, const BaseQuarterLogic* quarter);
    ContractData(Ref<RouteLogic> route, const ContractItem& item, int cityItemId, Ref<MineLogic> mine);
    ContractData(int id, Ref<RouteLogic> route, const ContractItem& item, int cityItemId, Ref<TransportEngine> engine,
                 const std::vector<Ref<TransportWagon>>& wagons, Ref<MineLogic> mine);
    /// For an air contract, which draws its own id.
    ContractData(const ContractItem& item, int cityItemId);

    void SetTransport(Ref<TransportEngine> engine, const std::vector<Ref<TransportWagon>>& wagons);
    /// Whether it has an id and is bound to anything.
    [[nodiscard]] bool DataCheck() const;
    /// The name of the mine that it hauls from, else of the quarter or building of the map or of the town that it
    /// serves, which tells two contracts of one kind apart; empty when none of them is there.
    [[nodiscard]] std::string PlaceServed() const;

    [[nodiscard]] Dictionary Store();
    void Restore(const Dictionary& data);

    /// The contract's id, which is its owner's.
    int m_Id = -1;
    int m_ContractItemId = 0;
    /// The city whose reputation it feeds.
    int m_CityItemId = 0;
    int m_RouteId = 0;
    int m_MineId = 0;
    int m_MapQuarterId = 0;
    int m_MapBuildingId = 0;
    /// For passengers, the houses at the route's head; the second is those at its tail.
    int m_CityQuarterId = 0;
    int m_SecondCityQuarterId = 0;
    int m_EngineId = 0;
    std::vector<int> m_WagonsIds;
    /// The item whose picture stands for the transport on a card.
    int m_ImageId = 0;

private:
    void Persist(SaveTable table);
};
