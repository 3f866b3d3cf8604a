#pragma once

#include "game/gui/windows/WindowContext.h"

class LocationItem;
struct LocationLevelParameters;

/// What "UICoffeeLocationInfoWindow" shows of the running coffee event: its item, the current level and the amount
/// gathered so far.
class UICoffeeLocationInfoWindowContext final : public WindowContext
{
public:
    UICoffeeLocationInfoWindowContext(const LocationItem* item, const LocationLevelParameters* parameters,
                                      int playerValue)
        : m_Item(item), m_Parameters(parameters), m_PlayerValue(playerValue)
    {}

    [[nodiscard]] bool IsValid() const override { return m_Item && m_Parameters && m_PlayerValue >= 0; }

    const LocationItem* m_Item;
    const LocationLevelParameters* m_Parameters;
    int m_PlayerValue;
};
