#pragma once

#include "engine/scene/Component.h"

class UIBaseButton;

/// The button that ends a tutorial which lingers too long. The top HUD's layout carries it; the overlay takes it under
/// its own camera, which draws it over the darkened screen and lets it take taps while the HUD's input is locked. It
/// waits above the top edge of the screen and slides down into sight.
class SkipTutorialButton final : public Component
{
public:
    static void Describe(Fields<SkipTutorialButton>& fields);

    [[nodiscard]] Ref<UIBaseButton> Button() const { return m_Button; }

private:
    Ref<UIBaseButton> m_Button;
};
