#pragma once

#include "game/gui/windows/WindowContext.h"

class EngineModificationItem;
class TransportItem;

/// What "UINewModificationWindow" congratulates on: the engine and the top modification that it has reached.
class UINewModificationWindowContext final : public WindowContext
{
public:
    UINewModificationWindowContext(const TransportItem* engineItem, const EngineModificationItem* modificationItem)
        : m_EngineItem(engineItem), m_ModificationItem(modificationItem)
    {}

    bool IsValid() const override { return m_EngineItem != nullptr; }

    const TransportItem* m_EngineItem = nullptr;
    const EngineModificationItem* m_ModificationItem = nullptr;
};
