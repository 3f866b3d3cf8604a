/*
 * Hands a research to the window that announces it; a context built from an empty reference
 * reports itself invalid.
 */
#pragma once

#include "game/gui/windows/WindowContext.h"

class Research;

/// What "UINewResearchWindow" announces.
class UINewResearchWindowContext final : public WindowContext
{
public:
    explicit UINewResearchWindowContext(Ref<Research> research) : m_Research(research) {}

    bool IsValid() const override { return static_cast<bool>(m_Research); }

    Ref<Research> m_Research;
};
