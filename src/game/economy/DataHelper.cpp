/*
 * Finds a place for the lowest of some contracts by walking the cities and, inside each, the
 * quarters, and stops at the first match. The linked city is looked up only after that, so a match
 * whose target is 0 is still returned.
 */
#include "game/economy/DataHelper.h"

#include "base/Ranges.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/economy/ItemHelper.h"
#include "game/world/routes/RouteLogic.h"

namespace
{
int CityLinkedTo(const CityScreenLogic& city, TransportType type)
{
    const Ref<CityLogic> here = city.GetCityLogic();
    if (!here)
        return 0;
    for (const auto& route : here->Routes())
    {
        // A route end that is not a city gives null here, so a route between a city and anything
        // else is passed over.
        const auto head = route->HeadNode().As<CityLogic>();
        const auto tail = route->TailNode().As<CityLogic>();
        if (head && tail && route->State() == RouteState::Working && route->GetTransportType() == type)
            return (head == here ? tail : head)->CityItemId();
    }
    return 0;
}
} // namespace

std::optional<ContractCityQuarterResult> DataHelper::FindDataForContract(std::span<const int> contractIds)
{
    // Only this one contract is searched for; when no quarter offers it, the higher ones are not
    // tried.
    const ContractItem* contract = ItemHelper::GetLowLevelContract(contractIds);
    if (!contract)
        return std::nullopt;
    const TransportType type = contract->m_transportType;
    for (const auto& city : CityScreenManager::Instance()->Cities())
    {
        // A water contract also needs a placed water transport quarter in the same city; the other
        // transport types skip this test.
        if (type == TransportType::Water &&
            !FindFirst(city->GetQuartersByType(QuarterType::TransportWater), &BaseQuarterLogic::IsPlaced))
            continue;
        for (const auto& quarter : city->Quarters())
            if (quarter->IsWorking() && Contains(quarter->Item()->m_contracts, contract->m_itemId))
                return ContractCityQuarterResult{contract->m_itemId, contract, city->CityItemId(),
                                                 CityLinkedTo(*city, type), quarter};
    }
    return std::nullopt;
}
