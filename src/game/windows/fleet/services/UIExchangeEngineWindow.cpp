/*
 * Offers one exchange of an engine and carries it out on request. OnOpened turns the context into
 * m_Exchange, draws both sides and the price from it, and connects the upgrade button to Exchange.
 * Exchange then takes the price, the check and the action from that same record, so what is shown
 * and what is charged cannot differ.
 */
#include "game/windows/fleet/services/UIExchangeEngineWindow.h"

#include "game/economy/items/FleetItems.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/gui/controls/display/UIRating.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/PriceRow.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/PaidAction.h"
#include "game/gui/windows/WindowKit.h"
#include "game/windows/fleet/UIExchangeEngineWindowContext.h"

void UIExchangeEngineWindow::Describe(Fields<UIExchangeEngineWindow>& fields)
{
    fields.Required("m_ItemImage1", &UIExchangeEngineWindow::m_ItemImage1);
    fields.Required("m_ItemImage2", &UIExchangeEngineWindow::m_ItemImage2);
    fields.Required("m_ItemNameLabel1", &UIExchangeEngineWindow::m_ItemNameLabel1);
    fields.Required("m_ItemNameLabel2", &UIExchangeEngineWindow::m_ItemNameLabel2);
    fields.Required("m_ItemRating1", &UIExchangeEngineWindow::m_ItemRating1);
    fields.Required("m_ItemRating2", &UIExchangeEngineWindow::m_ItemRating2);
    fields.Required("m_UpgradeButton", &UIExchangeEngineWindow::m_UpgradeButton);
    fields.Required("m_CloseButton", &UIExchangeEngineWindow::m_CloseButton);
    fields.Required("m_ResourceItemGrid", &UIExchangeEngineWindow::m_ResourceItemGrid);
}
REGISTER_CLASS(UIExchangeEngineWindow);

void UIExchangeEngineWindow::OnOpened(const Any& context)
{
    CloseOnTap(this, {m_CloseButton});
    const auto* offer = context.As<UIExchangeEngineWindowContext>();
    // Both sides are dereferenced below, so an offer that lacks either one closes the window
    // before anything is drawn or the upgrade button is connected.
    if (!offer || !offer->m_FromEngine || !offer->m_ToItem)
        return Close();
    m_Exchange = {offer->m_FromEngine, offer->m_ToItem, offer->m_ExchangePrice};
    // One routine draws both sides, so the old and the new engine show the same three things:
    // picture, name and the item's level as a rating.
    const auto show = [](const TransportItem& item, UIBaseImage& image, const Ref<UILabel>& name, UIRating& rating) {
        image.SetTextureId(item.m_itemId);
        ShowText(name, item.Name());
        rating.SetRating(item.m_itemLevel);
    };
    show(*m_Exchange.from->ItemData(), *m_ItemImage1, m_ItemNameLabel1, *m_ItemRating1);
    show(*m_Exchange.to, *m_ItemImage2, m_ItemNameLabel2, *m_ItemRating2);
    // Gold, silver, then the items, each cell named by its place so that the grid keeps that order.
    m_ResourceItems = FillPriceRow(*m_ResourceItemGrid, m_Exchange.price,
                                   {.skipZeroAmounts = true, .itemTemplate = "UpgradeTransportResourceItem"});
    // The number is padded to three digits, from "001", because names compare as text: "009" comes
    // before "010", whereas "10" would come before "9".
    for (int place = 0; const Ref<UIResourceItem>& cell : m_ResourceItems)
        cell->GetSceneObject().SetName(Format("{0:D3}", ++place));
    // The grid is laid out only after the cells have their names, since its order rests on them.
    m_ResourceItemGrid->Reposition();
    OnTap(this, m_UpgradeButton, &UIExchangeEngineWindow::Exchange);
}

// The retry runs this whole method again instead of the bare action, so the engine is checked anew
// after a detour. The refusal handler is empty on purpose: a failed check shows no message from
// here and leaves the window as it was.
void UIExchangeEngineWindow::Exchange()
{
    // The exchange plays no sound of its own.
    PaidAction{.price = m_Exchange.price,
               .retry = [this] { Exchange(); },
               .check = [this](OptionalOut<GameError> error) { return m_Exchange.Check(error); },
               .refuse = [](const Ptr<GameError>&) {},
               .act = [this] { m_Exchange.Exchange(); }}
        .Run(*this);
}
