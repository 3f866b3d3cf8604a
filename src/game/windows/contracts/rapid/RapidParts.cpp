/*
 * Paces the refresh of the finish-early windows by a countdown that the caller keeps, and dresses
 * their main button for the current offer.
 */
#include "game/windows/contracts/rapid/RapidParts.h"

#include "engine/Frame.h"
#include "game/gui/items/PriceRow.h"
#include "game/gui/windows/WindowKit.h"
#include "toolkit/widgets/UISprite.h"

bool RapidParts::IsRefreshDue(float& cooldown)
{
    cooldown -= Time::DeltaTime();
    if (cooldown >= 0)
        return false;
    // The overshoot is dropped: after a frame that ends at -0.3, the next refresh is still a full
    // second away.
    cooldown = 1;
    return true;
}

void RapidParts::ShowOffer(UIBaseButton& button, Ref<UILabel> label, Offer offer, const Pay& price)
{
    const auto show = [&](std::string_view face, std::string_view textKey) {
        button.GetComponentInChildren<UISprite>()->SetSpriteName(face);
        ShowTextKey(label, textKey);
    };
    switch (offer)
    {
    case Offer::Pay: return show(PriceButtonSprite(price), "speedup_button_simple");
    case Offer::Video: return show("green_button", "button_watch_ad");
    case Offer::Close: return show("blue_button", "button_close");
    }
}
