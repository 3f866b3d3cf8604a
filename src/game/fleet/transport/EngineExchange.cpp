/*
 * Checks, charges and carries out an engine swap, leaving to TransportManager which engines
 * qualify.
 */
#include "game/fleet/transport/EngineExchange.h"

#include "game/common/GameError.h"
#include "game/economy/Spend.h"
#include "game/economy/Tools.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"

bool EngineExchange::Check(OptionalOut<GameError> error) const
{
    // Exchange passes the same three arguments on. If they differed, the player could pay for an
    // exchange that this check never covered.
    if (!TransportManager::Instance()->CheckExchangeEngine(from, to, false))
        return Fail(error, GameErrorCode::InvalidObject);
    return Tools::CheckPayWithdraw(price, error);
}

Ref<TransportEngine> EngineExchange::Exchange(OptionalOut<GameError> error) const
{
    if (!Check(error))
        return nullptr;
    Tools::Spend(price, GameTransactionContextType::transport, from->ID());
    return TransportManager::Instance()->ExchangeEngine(from, to, false);
}
