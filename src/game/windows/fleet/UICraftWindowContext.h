#pragma once

#include "game/common/ShopSections.h"

/// What "UICraftWindow" shows first.
struct UICraftWindowContext
{
    CraftWindowSection m_FocusWindowSection = CraftWindowSection::Train;
    int m_FocusItemId = 0;
};
