#pragma once

#include "game/common/Pay.h"

/// The pay owed to this map that "UIExtraFeeWindow" shows once it has been deposited.
struct UIExtraFeeWindowContext
{
    Pay m_Result;
};
