#pragma once

#include "game/common/Pay.h"

/// What "UIPurchaseCompleteWindowEx" shows: a reward that has been deposited already.
struct UIPurchaseCompleteWindowExContext
{
    Pay m_Reward;
};
