#pragma once

#include "base/Object.h"

class Contract;

/// What "UIWarehouseFullWindow" is about: a contract of whose reward nothing fits.
struct UIWarehouseFullWindowContext
{
    Ref<Contract> m_Contract;
};
