#pragma once

#include "base/Object.h"

class UIBaseButton;

/// A window or card with a button that a tutorial can ask the player to press.
class IDefaultButtonContainer
{
public:
    virtual ~IDefaultButtonContainer() = default;

    [[nodiscard]] virtual Ref<UIBaseButton> DefaultButton() const = 0;
};
