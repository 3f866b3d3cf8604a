#pragma once

#include "base/Object.h"

class CityScreenLogic;

/// The city in which a plot has opened.
struct UINewQuarterWindowContext
{
    Ref<CityScreenLogic> m_City;
};
