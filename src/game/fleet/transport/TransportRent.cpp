/*
 * Prices a rental, charges for it and turns the rented items into a transport profile. Hire() runs
 * Check(), spends the gold, reports the rent and then calls Deliver(), which can also be called
 * alone when no gold is due. Deliver() deposits the items first and then searches the fleet for
 * units to put into the profile.
 */
#include "game/fleet/transport/TransportRent.h"

#include "base/Ranges.h"
#include "game/economy/Spend.h"
#include "game/economy/Tools.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/FleetItems.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/services/statistics/StatisticsManager.h"

Pay TransportRent::Price() const
{
    Pay price{.m_RealMoney = engine->m_priceReal};
    // The wagon price counts once per place: engine 10, wagon 3 and a limit of 4 make 22, and a
    // contract factor of 1.5 raises that to 33. Without a contract, or with a factor of 0 or less,
    // the price stays unscaled.
    if (wagon)
        price.m_RealMoney += wagon->m_priceReal * engine->m_WagonCountLimit;
    const float factor = contract ? contract->ItemData()->m_rentContractFactor : 0;
    return factor > 0 ? Pay::Multiply(price, factor) : price;
}

bool TransportRent::Check(OptionalOut<GameError> error) const
{
    return Tools::CheckPayWithdraw(Price(), error);
}

std::optional<TransportProfile> TransportRent::Hire(OptionalOut<GameError> error) const
{
    if (!Check(error))
        return std::nullopt;
    const Pay price = Price();
    const int boughtGold = Tools::Spend(price, GameTransactionContextType::rent, engine->m_itemId);
    StatisticsManager::Instance()->ReportEngineRent(engine->m_itemId, price, boughtGold);
    return Deliver();
}

TransportProfile TransportRent::Deliver() const
{
    const TransportManager& fleet = *TransportManager::Instance();
    const auto deposit = [&](const BaseItem& item, int amount) {
        Tools::Deposit({.m_Items = {{item.m_itemId, amount}}}, GameTransactionContextType::rent, engine->m_itemId,
                       true);
    };

    deposit(*engine, 1);
    TransportProfile profile{FindFirst(fleet.Engines(), [&](const Ptr<TransportEngine>& unit) {
        return unit->Item() == engine && !unit->Occupied() && !unit->Broken();
    })};
    // Without an engine in the fleet no wagons are deposited either.
    if (!profile.m_engine || !wagon)
        return profile;

    deposit(*wagon, engine->m_WagonCountLimit);
    // The fleet may hold other free leasehold wagons of this item, hence the cap on the count.
    for (const Ptr<TransportWagon>& unit : fleet.Wagons())
        if (unit->Item() == wagon && !unit->Occupied() && unit->IsLeasehold() &&
            CountOf(profile.m_wagons) < engine->m_WagonCountLimit)
            profile.m_wagons.push_back(unit);
    return profile;
}
