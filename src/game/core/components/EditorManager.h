#pragma once

#include "engine/scene/Component.h"

/// Ids for what is placed while a level is being edited. Play does not use it.
class EditorManager final : public Component
{
public:
    /// -2, -3, -4 and so on, clear of every authored id.
    [[nodiscard]] int GenerateQuarterId() { return ~m_QuarterCounter++; }

private:
    int m_QuarterCounter = 1;
};
