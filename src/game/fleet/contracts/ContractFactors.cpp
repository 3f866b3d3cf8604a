/*
 * Works out the multipliers on a contract's price, rewards and duration from its transport, the
 * bonus quarters of its cities and its route, and converts them to and from a save record.
 * Calculate starts from factors of 1 and lets each helper overwrite its own group, so a source
 * that is absent leaves its factors neutral. The transport helper takes owned units first and
 * falls back on items, which allows a preview with stock that the player does not have. Store and
 * Restore share one table of keys.
 */
#include "game/fleet/contracts/ContractFactors.h"

#include "base/Log.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/BonusQuarters.h"
#include "game/content/GlobalParameters.h"
#include "game/economy/ItemManager.h"
#include "game/fleet/contracts/ContractData.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"

namespace
{
using ContractFactorsCalculator::Profile;

// Both saving and restoring walk this table, so a new factor needs an entry here to survive a
// reload. Restore requires each key, so a record written without it no longer restores.
constexpr std::pair<const char*, float ContractFactors::*> kRecordKeys[]{
    {"TStartPay", &ContractFactors::TransportStartPayFactor},
    {"TFixedReward", &ContractFactors::TransportFixedRewardFactor},
    {"TRandomReward", &ContractFactors::TransportRandomRewardFactor},
    {"TransportDuration", &ContractFactors::TransportDurationFactor},
    {"QFixedReward", &ContractFactors::QuarterFixedRewardFactor},
    {"QDurationF", &ContractFactors::QuarterDurationFactor},
    {"QReputation", &ContractFactors::QuarterReputationFactor},
    {"RDuration", &ContractFactors::RouteDurationFactor},
    {"PRandomReward", &ContractFactors::PlatformRandomRewardFactor}};

/// The factors of a transport's units add up: an engine and two wagons of 1 each give 3.
struct UnitSums
{
    void Add(float unitStartPay, float unitCapacity)
    {
        startPay += unitStartPay;
        capacity += unitCapacity;
        ++count;
    }
    void Add(const TransportUnit& unit) { Add(unit.StartResourcesFactor(), unit.CapacityFactor()); }
    // A null item adds nothing and is not counted, which lets callers pass on the result of a
    // lookup unchecked.
    void Add(const DeviceItem* item)
    {
        if (item)
            Add(item->m_startResourcesCoef, item->m_capacityKoef);
    }

    float startPay = 0;
    float capacity = 0;
    int count = 0;
};

void CalculateTransportFactors(const Profile& profile, ContractFactors& factors)
{
    const auto fleet = TransportManager::Instance();
    UnitSums sums;
    if (const auto engine = profile.m_EngineId > 0 ? fleet->GetEngine(profile.m_EngineId) : nullptr)
    {
        sums.Add(*engine);
        // Only an owned engine sets these two; with an item in its place they stay at 1.
        factors.TransportDurationFactor = engine->ContractDurationFactor();
        factors.TransportRandomRewardFactor = engine->ContractRandomRewardFactor();
    }
    else
        sums.Add(FindItem<TransportItem>(profile.m_EngineItemId));

    // Remembered so that the test after the loop can tell whether any owned wagon was found.
    const int engineCount = sums.count;
    for (const int id : profile.m_WagonsIds)
        if (const auto wagon = id > 0 ? fleet->GetWagon(id) : nullptr)
            sums.Add(*wagon);
    // Wagon items count only when no owned wagon was found, so the two kinds are never added
    // together. With one engine and no wagon found, the count is still 1 and the items are used.
    if (sums.count == engineCount)
        for (const int itemId : profile.m_WagonsItemIds)
            sums.Add(FindItem<WagonItem>(itemId));

    // Without units the sums are 0, and storing them would wipe out the price and the fixed reward
    // instead of leaving them unscaled.
    if (sums.count == 0)
        return;
    factors.TransportStartPayFactor = sums.startPay;
    factors.TransportFixedRewardFactor = sums.capacity;
}

/// Those at the ends of the route; failing that, the contract's own.
std::vector<Ref<CityScreenLogic>> CitiesOf(const Profile& profile, Ref<RouteLogic> route)
{
    std::vector<Ref<CityScreenLogic>> cities;
    if (route)
        for (const auto& end : {route->HeadNode(), route->TailNode()})
            if (const auto city = end.As<CityLogic>())
                cities.push_back(city->GetCityScreenLogic());
    // This also covers a route with no city at either end, such as one between other kinds of
    // node.
    if (cities.empty())
        cities.push_back(CityScreenManager::Instance()->GetCity(profile.m_CityItemId));
    // Either source may yield null, and the caller dereferences each city without a test.
    std::erase(cities, nullptr);
    return cities;
}

void CalculateQuartersFactors(const Profile& profile, Ref<RouteLogic> route, ContractFactors& factors)
{
    float reward = 0, duration = 0, reputation = 0;
    for (const auto& city : CitiesOf(profile, route))
        for (const auto& quarter : city->GetBonusQuarters())
            if (quarter->IsWorking())
            {
                reward += quarter->GetRewardFactor(profile.m_ContractItemId);
                duration += quarter->GetDurationFactor(profile.m_ContractItemId);
                reputation += quarter->ReputationFactor();
            }
    // Bonuses add up across quarters and cities before the 1 is added: rewards of 0.1 and 0.05
    // give a factor of 1.15, not 1.1 times 1.05.
    factors.QuarterFixedRewardFactor = 1 + reward;
    factors.QuarterDurationFactor = 1 + duration;
    factors.QuarterReputationFactor = 1 + reputation;
}

/// The table of railways serves shipping lanes and air routes too.
float CalculateRouteFactor(const RouteLogic& route)
{
    return route.GetRouteProfile().m_DurationFactor *
           GlobalParameters::Current().GetTrainSegmentParameters(route.Level()).m_ContractTimeFactor;
}
} // namespace

Dictionary ContractFactors::Store() const
{
    Dictionary record;
    for (const auto& [key, factor] : kRecordKeys)
        record[key] = this->*factor;
    return record;
}

bool ContractFactors::Restore(const Dictionary& data)
{
    return Guarded("ContractFactors", [&] {
        for (const auto& [key, factor] : kRecordKeys)
            this->*factor = Convert::ToFloat(Required(data, key));
    });
}

ContractFactors ContractFactorsCalculator::Calculate(const Profile& profile)
{
    const auto route = profile.m_RouteId > 0 ? RouteManager::Instance()->GetRoute(profile.m_RouteId) : nullptr;
    ContractFactors factors;
    CalculateTransportFactors(profile, factors);
    CalculateQuartersFactors(profile, route, factors);
    // PlatformRandomRewardFactor is set by none of the steps here and leaves with its default of
    // 1.
    if (route)
        factors.RouteDurationFactor = CalculateRouteFactor(*route);
    return factors;
}

ContractFactors ContractFactorsCalculator::Calculate(const ContractData& data)
{
    // The 0 is the engine's item id, and the wagons' item ids are left empty, so a real contract
    // is scaled by owned units alone.
    return Calculate(
        Profile{data.m_RouteId, data.m_ContractItemId, data.m_CityItemId, data.m_EngineId, 0, data.m_WagonsIds});
}
