#pragma once

#include "base/Event.h"
#include "game/common/Pay.h"

#include <string>

/// Whatever has a timer that the player can pay to end. "UIRapidWindow" shows it.
class IRapidObject
{
public:
    virtual ~IRapidObject() = default;

    /// With the seconds left.
    Event<float> OnUpdateTime;
    Event<> OnCloseRapidWindow;

    /// The seconds left.
    [[nodiscard]] virtual float Timer() const = 0;
    [[nodiscard]] virtual Pay RapidPrice() const = 0;
    /// Checks the price, pays and ends the timer. False when nothing was done; the player has been told why.
    virtual bool Rapid() = 0;
    // In the player's language.
    [[nodiscard]] virtual std::string TitleLabel() const = 0;
    [[nodiscard]] virtual std::string TimerLabel() const = 0;
    [[nodiscard]] virtual std::string PriceLabel() const = 0;
    [[nodiscard]] virtual int ID() const = 0;
};
