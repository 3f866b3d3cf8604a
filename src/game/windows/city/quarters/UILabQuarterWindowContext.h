/*
 * Carries a laboratory's quarter logic to the window that shows it, and counts as valid only with
 * a non-null quarter.
 */
#pragma once

#include "game/city/quarters/ScienceQuarters.h"
#include "game/gui/windows/WindowContext.h"

/// The laboratory to be shown.
class UILabQuarterWindowContext final : public WindowContext
{
public:
    explicit UILabQuarterWindowContext(Ref<LabQuarterLogic> quarter) : m_Quarter(quarter) {}

    bool IsValid() const override { return static_cast<bool>(m_Quarter); }

    Ref<LabQuarterLogic> m_Quarter;
};
