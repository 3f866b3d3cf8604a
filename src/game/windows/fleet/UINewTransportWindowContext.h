/*
 * Hands a catalogue item to the window that announces it; the pointer is borrowed, and a null one
 * makes the context invalid.
 */
#pragma once

#include "game/gui/windows/WindowContext.h"

class TransportItem;

/// What "UINewTransportWindow" announces.
class UINewTransportWindowContext final : public WindowContext
{
public:
    explicit UINewTransportWindowContext(const TransportItem* transportItem) : m_TransportItem(transportItem) {}

    bool IsValid() const override { return m_TransportItem != nullptr; }

    const TransportItem* m_TransportItem = nullptr;
};
