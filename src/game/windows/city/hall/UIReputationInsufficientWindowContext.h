#pragma once

#include "base/Object.h"

class CityLogic;

/// The reputation that a city has, and what its next level needs.
struct UIReputationInsufficientWindowContext
{
    Ref<CityLogic> m_City;
    int m_currentAmount = 0;
    int m_desiredAmount = 0;
};
