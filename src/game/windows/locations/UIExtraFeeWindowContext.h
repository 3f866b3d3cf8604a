#pragma once

#include "game/common/Pay.h"

/// What "UIExtraFeeWindow" shows: a pay owed to this map while another was loaded, deposited already.
struct UIExtraFeeWindowContext
{
    Pay result;
};
