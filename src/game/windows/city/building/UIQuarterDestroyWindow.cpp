/*
 * Asks for confirmation, then pulls a quarter down and scatters part of its cost as a drop.
 * OnOpened keeps the quarter from the context and sets up the texts and buttons; DestroyQuarter
 * does the rest on the button's tap. The refund is worked out before the quarter is destroyed,
 * from the summed prices of its levels. Real money is turned into game money on the way, so the
 * drop has none of it.
 */
#include "game/windows/city/building/UIQuarterDestroyWindow.h"

#include "base/Maths.h"
#include "base/Ranges.h"
#include "engine/render/Camera.h"
#include "game/city/CityScreenLogic.h"
#include "game/content/GlobalParameters.h"
#include "game/core/GameManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Tools.h"
#include "game/economy/drops/DropManager.h"
#include "game/gui/controls/display/UIResizer.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/WindowKit.h"

namespace
{
/// What every level up to the quarter's present one cost, items merged in the order in which they first appear.
Pay CostOfAllLevels(const QuarterItem& current)
{
    // The sequence holds the levels before the present one, so the present level is added to have
    // its own price counted too.
    auto chain = ItemManager::Instance()->GetUpgradeSequencePrevious(&current);
    chain.push_back(&current);
    Pay total;
    for (const BaseItem* level : chain)
    {
        const Pay price = level->GetPrice();
        total.m_GameMoney += price.m_GameMoney;
        total.m_RealMoney += price.m_RealMoney;
        // An item already in the total has its amount raised, and a new one is appended. Two
        // levels costing 100 and 200 game money, with 5 and 10 of the same item, add up to 300 and
        // a single entry of 15.
        for (const ItemPrice& item : price.m_Items)
            if (auto* same = FindBy(total.m_Items, &ItemPrice::m_ItemId, item.m_ItemId))
                same->m_Amount += item.m_Amount;
            else
                total.m_Items.push_back(item);
    }
    return total;
}
} // namespace

void UIQuarterDestroyWindow::Describe(Fields<UIQuarterDestroyWindow>& fields)
{
    fields.Required("m_CloseButton", &UIQuarterDestroyWindow::m_CloseButton);
    fields.Optional("m_CloseBackground", &UIQuarterDestroyWindow::m_CloseBackground);
    fields.Required("m_DestroyButton", &UIQuarterDestroyWindow::m_DestroyButton);
    fields.Optional("m_WindowCaption", &UIQuarterDestroyWindow::m_WindowCaption);
    fields.Required("m_WindowTextLabel", &UIQuarterDestroyWindow::m_WindowTextLabel);
    fields.Required("m_ButtonLabel", &UIQuarterDestroyWindow::m_ButtonLabel);
    fields.Optional("m_QuarterImage", &UIQuarterDestroyWindow::m_QuarterImage);
    fields.Optional("m_Resizers", &UIQuarterDestroyWindow::m_Resizers);
}
REGISTER_CLASS(UIQuarterDestroyWindow);

void UIQuarterDestroyWindow::OnOpened(const Any& context)
{
    // A context that isn't a quarter gives null, and the window closes before a button is bound.
    m_quarter = context.As<BaseQuarterLogic>();
    if (!m_quarter)
        return Close();
    CloseOnTap(this, {m_CloseButton, m_CloseBackground});
    OnTap(this, m_DestroyButton, &UIQuarterDestroyWindow::DestroyQuarter);
    ShowTextKey(m_ButtonLabel, "quarter_destroy_window_button");
    ShowTextKey(m_WindowTextLabel, "quarter_destroy_window_text", m_quarter->Item()->Name());
    ShowTextKey(m_WindowCaption, "quarter_destroy_window_caption");
    if (m_QuarterImage)
        m_QuarterImage->SetTextureId(m_quarter->ItemId());
    // The sizes are updated last, when the texts and the picture are already set.
    std::ranges::for_each(m_Resizers, &UIResizer::UpdateSize);
}

void UIQuarterDestroyWindow::DestroyQuarter()
{
    // A second tap before the window has gone finds the quarter pulled down already.
    if (!m_quarter || !m_quarter->Destroyable())
        return Close();
    const GlobalParameters& parameters = GlobalParameters::Current();
    // The share of the cost that is given back, a tenth unless the parameters say otherwise.
    const float share = parameters.GetFloat(GlobalParameters::Type::DestroyPriceMultiplier, 0.1f);
    const Pay scaled = Pay::Multiply(CostOfAllLevels(*m_quarter->Item()), share, 1);
    const float rate = parameters.GetFloat(GlobalParameters::Type::RealToGameMoneyRate);
    // The conversion works on the share already taken, not on the full cost, and rounds up in the
    // player's favour. A scaled pay of 100 game money and 5 real money at a rate of 2.5 gives
    // 12.5, rounded to 13, so 113 game money is refunded.
    const int goldAsSilver = CeilToInt(rate * static_cast<float>(scaled.m_RealMoney));

    m_quarter->GetCityScreenLogic()->DestroyQuarter(*m_quarter);
    Pay refund = scaled;
    refund.m_GameMoney += goldAsSilver;
    // The real money has just been added as game money, and leaving it in would pay it twice.
    refund.m_RealMoney = 0;
    const auto drops =
        Tools::CreateDropFromPay(refund, false, GameTransactionContextType::quarter, m_quarter->ItemId());
    // The drop starts from the main camera's position, so it doesn't depend on this window, which
    // closes next.
    DropManager::Instance()->EmitDrop(GameManager::Instance()->MainCamera()->GetSceneObject().Position(), drops);
    Close();
}
