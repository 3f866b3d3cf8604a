#pragma once

#include "base/Any.h"
#include "base/Event.h"
#include "game/common/Pay.h"

/// The context of "UITinyShopWindow", which offers the items that are missing for a payment.
struct UITinyShopWindowContext
{
    int m_CharacterItemId = 0;
    /// The whole price, not only what is missing.
    Pay m_RequiredPay;
    /// One of the two runs when the window has closed: the first if nothing is missing any more.
    Action m_ContinueAction, m_FailAction;
    /// Handed to the guide when the player asks where an item comes from.
    Any m_SearchObject;
};
