#pragma once

#include "game/gui/controls/buttons/UISpriteButton.h"

class UIBaseImage;
struct Pay;

/// A button that shows the first part of a price: gold on yellow, else silver or an item on blue.
class UIPurchaseButton final : public UISpriteButton
{
public:
    static void Describe(Fields<UIPurchaseButton>& fields);

    void Display(const Pay& pay);
    [[nodiscard]] Ref<UILabel> PriceLabel() const { return m_PriceLabel; }
    [[nodiscard]] Ref<UIBaseImage> PriceImage() const { return m_PriceImage; }

private:
    Ref<UILabel> m_PriceLabel;
    Ref<UIBaseImage> m_PriceImage;
};
