#pragma once

class TransportItem;

/// What "UINewTransportWindow" announces.
struct UINewTransportWindowContext
{
    const TransportItem* m_TransportItem = nullptr;
};
