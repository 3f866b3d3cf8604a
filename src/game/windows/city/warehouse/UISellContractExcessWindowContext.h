#pragma once

#include "base/Object.h"

#include <vector>

class Contract;

/// What "UISellContractExcessWindow" goes through: contracts whose rewards have not fitted.
struct UISellContractExcessWindowContext
{
    std::vector<Ptr<Contract>> m_Contracts;
};
