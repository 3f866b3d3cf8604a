/*
 * Ends a timer early in two windows, one detailed and one plain. UIRapidWindow shows an
 * IRapidObject's labels, refreshes its time and price on a cooldown, and asks the object to finish
 * when the button is tapped; after the time has run out the same button merely closes.
 * UISpeedUpBuilding writes a quarter's price once on opening and passes the request on to the
 * quarter.
 */
#include "game/windows/contracts/rapid/UIRapidWindow.h"

#include "base/Maths.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/PriceRow.h"
#include "game/gui/windows/WindowKit.h"
#include "game/quests/guide/GuideAnswers.h"
#include "game/windows/contracts/rapid/RapidParts.h"

void UIRapidWindow::Describe(Fields<UIRapidWindow>& fields)
{
    fields.Required("m_closeButton", &UIRapidWindow::m_closeButton);
    fields.Required("m_buildButton", &UIRapidWindow::m_buildButton);
    fields.Required("m_WindowCaption", &UIRapidWindow::m_WindowCaption);
    fields.Required("m_priceLabel", &UIRapidWindow::m_priceLabel);
    fields.Required("m_timeLabel", &UIRapidWindow::m_timeLabel);
    fields.Required("m_ButtonLabel", &UIRapidWindow::m_ButtonLabel);
    fields.Required("m_priceList", &UIRapidWindow::m_priceList);
    fields.Required("m_Time", &UIRapidWindow::m_Time);
    fields.Required("m_PriceObject", &UIRapidWindow::m_PriceObject);
    fields.Required("m_FreePriceObject", &UIRapidWindow::m_FreePriceObject);
    fields.Message("ShowRapidGuide", &UIRapidWindow::ShowRapidGuide);
    fields.Message("CloseWindow", &UIRapidWindow::Close);
    fields.Message("OnPress", &UIRapidWindow::Close);
}
REGISTER_CLASS(UIRapidWindow);

void UIRapidWindow::OnOpened(const Any& context)
{
    // Without an object the window closes before anything is hooked up, which is why OnClosed
    // tests the reference too.
    m_RapidObject = context.As<IRapidObject>();
    if (!m_RapidObject)
        return Close();
    CancelGuideAndCloseOnTap(this, m_closeButton);
    OnTap(this, m_buildButton, &UIRapidWindow::Finish);
    Listen(this, m_RapidObject->OnCloseRapidWindow, &UIRapidWindow::Close);

    ShowText(m_WindowCaption, m_RapidObject->TitleLabel());
    ShowText(m_priceLabel, m_RapidObject->PriceLabel());
    ShowText(m_timeLabel, m_RapidObject->TimerLabel());
    // The returned row is kept so that EachFrame can change its amount in place.
    m_BuildTime = ShowDuration(*m_Time, ToInt(m_RapidObject->Timer()));
    ShowPrice();
}

void UIRapidWindow::OnClosed()
{
    // The object may outlive the window, and finish long after it has closed.
    if (m_RapidObject)
        m_RapidObject->OnCloseRapidWindow.RemoveAll(this);
}

void UIRapidWindow::EachFrame()
{
    if (!IsOpen() || !RapidParts::IsRefreshDue(m_Cooldown))
        return;
    const float timer = m_RapidObject->Timer();
    // This can only go from true to false. Readings of 3, 0 and 5 give true, false, false, so the
    // button stays a close even if the object reports time again.
    m_CanRapid = m_CanRapid && timer > 0;
    // A timer below zero is shown as 0.
    m_BuildTime->UpdateAmount(ToInt(std::max(timer, 0.f)));
    ShowPrice();
}

void UIRapidWindow::ShowPrice()
{
    const Pay price = m_RapidObject->RapidPrice();
    // The filled row doubles as the test for a free finish. Zero amounts are skipped, so a price
    // made up of zeros yields no entries and the free marker replaces the price, while a single
    // non-zero amount keeps the price visible.
    const bool isFree = FillPriceRow(*m_priceList, price, {.skipZeroAmounts = true}).empty();
    m_PriceObject->SetActive(!isFree);
    m_FreePriceObject->SetActive(isFree);
    RapidParts::ShowOffer(*m_buildButton, m_ButtonLabel, m_CanRapid ? RapidParts::Offer::Pay : RapidParts::Offer::Close,
                          price);
}

void UIRapidWindow::Finish()
{
    // After the time has run out Rapid() is not called, so the tap only closes. Before that, a
    // false answer from Rapid() keeps the window open.
    if (!m_CanRapid || m_RapidObject->Rapid())
        Close();
}

void UIRapidWindow::ShowRapidGuide(const std::vector<int>& ids)
{
    if (!Guide::IsMeant(ids, m_RapidObject->ID()))
        return;
    // The price matters only while the button still takes it; a close is marked whatever the
    // player owns.
    if (m_CanRapid)
        Guide::ShowShieldIfAffordable(m_buildButton, m_RapidObject->RapidPrice());
    else
        Guide::ShowShield(m_buildButton);
}

bool UIRapidWindow::CallEvent(ComponentId id, UIEventId event, int)
{
    return TestHook::Send(id, event, {{ComponentId::ButtonSpeedUp, m_buildButton}});
}

void UISpeedUpBuilding::Describe(Fields<UISpeedUpBuilding>& fields)
{
    fields.Optional("m_speedUpPrice", &UISpeedUpBuilding::m_speedUpPrice);
    fields.Optional("m_closeButton", &UISpeedUpBuilding::m_closeButton);
    fields.Message("SpeedUp", &UISpeedUpBuilding::SpeedUp);
}
REGISTER_CLASS(UISpeedUpBuilding);

void UISpeedUpBuilding::OnOpened(const Any& context)
{
    m_quarterData = context.As<BaseQuarterLogic>();
    CloseOnTap(this, {m_closeButton});
    if (m_quarterData && m_quarterData->IsUnderConstruction())
        ShowPrice();
}

void UISpeedUpBuilding::ShowPrice()
{
    // A new building is priced by its own item, an upgrade by the item of the next level. This
    // holds only under construction, which OnOpened checks first.
    const bool isNew = m_quarterData->State() == QuarterState::Building;
    const QuarterItem* item = isNew ? m_quarterData->Item() : m_quarterData->ItemNextUpgrade();
    std::string text;
    // Each non-zero price gets its own line: 500 and 3 give "Money Game: 500" and "Money Real: 3".
    // If both are zero the text stays empty and the free wording is shown.
    if (item->m_fastDeliveryPriceGame != 0)
        text += Format("Money Game: {0}\n", item->m_fastDeliveryPriceGame);
    if (item->m_fastDeliveryPriceReal != 0)
        text += Format("Money Real: {0}\n", item->m_fastDeliveryPriceReal);
    ShowText(m_speedUpPrice, text.empty() ? "Free Speed Up" : text);
}

void UISpeedUpBuilding::SpeedUp()
{
    // A refusal leaves the window open.
    if (!m_quarterData->CheckSpeedUp())
        return;
    // The construction may have ended while the window was open; then nothing is sped up and the
    // window just closes.
    if (m_quarterData->IsUnderConstruction())
        m_quarterData->SpeedUpBuilding();
    Close();
}
