/*
 * Carries a swap to its window: the engine given up, the catalogue item gained and the price.
 */
#pragma once

#include "base/Object.h"
#include "game/common/Pay.h"

class TransportEngine;
class TransportItem;

/// The swap that "UIExchangeEngineWindow" offers.
struct UIExchangeEngineWindowContext
{
    Ref<TransportEngine> m_FromEngine;
    const TransportItem* m_ToItem = nullptr;
    Pay m_ExchangePrice;
};
