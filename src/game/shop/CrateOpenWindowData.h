#pragma once

#include "game/common/Pay.h"

class CrateItem;

/// The context of "UICrateOpenWindow". The rewards have been deposited already.
struct CrateOpenWindowData
{
    const CrateItem* crate = nullptr;
    /// One list for each crate that held anything.
    std::vector<std::vector<ItemPrice>> allRewards;
    /// Some crate rolled nothing, so there is nothing to reveal.
    bool isInstantMode = false;
};
