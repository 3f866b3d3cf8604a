#pragma once

#include "base/Object.h"

class AdministrationQuarterLogic;

/// The level that a plot waits for, and the town hall that has to reach it.
struct UIBuildingZoneLevelWindowContext
{
    int m_requiredAdministrationLevel = 0;
    Ref<AdministrationQuarterLogic> m_Administration;
};
