/*
 * Reduces a price to the one part that a button has room for, and takes picture, amount and style
 * from it.
 */
#include "game/gui/rewards/UIPurchaseButton.h"

#include "game/common/Pay.h"
#include "game/common/ids/TextureIds.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/WindowKit.h"

namespace
{
/// As a picture's id with an amount.
ItemPrice FirstPartOf(const Pay& pay)
{
    // Gold comes before all else: 5 gold with 200 silver shows as 5 gold. An empty price gives a
    // default ItemPrice.
    if (pay.m_RealMoney > 0)
        return {TextureIds::kGold, pay.m_RealMoney};
    if (pay.m_GameMoney > 0)
        return {TextureIds::kSilver, pay.m_GameMoney};
    return pay.m_Items.empty() ? ItemPrice() : pay.m_Items.front();
}
} // namespace

void UIPurchaseButton::Describe(Fields<UIPurchaseButton>& fields)
{
    fields.Optional("m_PriceLabel", &UIPurchaseButton::m_PriceLabel);
    fields.Optional("m_PriceImage", &UIPurchaseButton::m_PriceImage);
}
REGISTER_CLASS(UIPurchaseButton);

void UIPurchaseButton::Display(const Pay& pay)
{
    const auto [textureId, amount] = FirstPartOf(pay);
    if (m_PriceImage)
        m_PriceImage->SetTextureId(textureId);
    ShowText(m_PriceLabel, ToText(amount));
    // Tests for gold just as FirstPartOf does, so that colour and picture agree; change both
    // together.
    SetStyle(pay.m_RealMoney > 0 ? YELLOW_STYLE_NAME : BLUE_STYLE_NAME);
}
