/*
 * Hands an institute's quarter logic to its window, which takes it out at opening; a null quarter
 * makes the context invalid.
 */
#pragma once

#include "game/city/quarters/ScienceQuarters.h"
#include "game/gui/windows/WindowContext.h"

/// The institute to be shown.
class UIScienceQuarterWindowContext final : public WindowContext
{
public:
    explicit UIScienceQuarterWindowContext(Ref<ScienceQuarterLogic> quarter) : m_Quarter(quarter) {}

    bool IsValid() const override { return static_cast<bool>(m_Quarter); }

    Ref<ScienceQuarterLogic> m_Quarter;
};
