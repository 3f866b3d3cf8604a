/*
 * Two windows that change the level of one route, the first up and the second down. Each takes the
 * route from its context as it opens and closes at once if there is none; the buttons are wired
 * after that test, so the tap handlers use m_Route without checking it. The upgrade has to pass
 * the route's own check before it starts, while the downgrade goes straight through, and both end
 * by closing the window.
 */
#include "game/windows/city/map/RouteWindows.h"

#include "base/Maths.h"
#include "base/Ranges.h"
#include "game/common/ToolsFormat.h"
#include "game/content/GlobalParameters.h"
#include "game/gui/controls/display/UIResizer.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/PriceRow.h"
#include "game/gui/windows/WindowKit.h"
#include "game/windows/city/map/UIUpgradeRouteWindowContext.h"
#include "game/world/routes/RouteLogic.h"

REGISTER_CLASS(UIUpgradeRouteWindow);
REGISTER_CLASS(UIRouteDestroyWindow);

// Upgrading

void UIUpgradeRouteWindow::Describe(Fields<UIUpgradeRouteWindow>& fields)
{
    fields.Required("m_UpgradeButton", &UIUpgradeRouteWindow::m_UpgradeButton);
    fields.Required("m_CloseButton", &UIUpgradeRouteWindow::m_CloseButton);
    fields.Required("m_PriceGrid", &UIUpgradeRouteWindow::m_PriceGrid);
    fields.Required("m_MessageLabel", &UIUpgradeRouteWindow::m_MessageLabel);
    fields.Required("m_TimeLabel", &UIUpgradeRouteWindow::m_TimeLabel);
}

// The saving is measured from level 0, not from the level below. With factors 1.0, 0.9 and 0.8 for
// levels 0 to 2, level 2 gives (1.0 - 0.8) / 1.0 * 100 = 20, and level 0 gives 0. The factor of
// level 0 is the divisor, so the table must not hold zero there.
int UIUpgradeRouteWindow::ContractTimeGain(int level)
{
    // Against the rail table for any route, as the contracts reckon.
    const GlobalParameters& parameters = GlobalParameters::Current();
    const float first = parameters.GetTrainSegmentParameters(0).m_ContractTimeFactor;
    const float next = parameters.GetTrainSegmentParameters(level).m_ContractTimeFactor;
    return RoundToInt((first - next) / first * 100.0f);
}

void UIUpgradeRouteWindow::OnOpened(const Any& context)
{
    const auto* data = context.As<UIUpgradeRouteWindowContext>();
    m_Route = data ? data->m_Route : nullptr;
    if (!m_Route)
        return Close();
    m_ResourceItems = FillPriceRow(*m_PriceGrid, m_Route->GetStartUpgradingPrice(),
                                   {.skipZeroAmounts = true, .itemTemplate = "UpgradeTransportResourceItem"});
    // Names run "001", "002" and so on, because the sorted grid below orders cells by name. The
    // leading zeros keep "010" behind "002", and the names must be set before Reposition.
    for (int count = 0; const Ref<UIResourceItem>& icon : m_ResourceItems)
    {
        icon->SetEnableLackWithPrice(false);
        icon->GetSceneObject().SetName(Format("{0:D3}", ++count));
    }
    m_PriceGrid->sorted = true;
    m_PriceGrid->Reposition();
    // The level that the upgrade leads to, so the label shows the total gain over a new route.
    ShowTextKey(m_MessageLabel, "route_upgrade_window_message", Format("{0}%", ContractTimeGain(m_Route->Level() + 1)));
    ShowText(m_TimeLabel, Tools::GetHHMMSStime(static_cast<float>(ToInt(m_Route->GetUpgradingDuration()))));
    OnTap(this, m_UpgradeButton, &UIUpgradeRouteWindow::Upgrade);
    CloseOnTap(this, {m_CloseButton});
}

void UIUpgradeRouteWindow::Upgrade()
{
    // The route gets Upgrade as its callback, so a later retry runs the whole check again. On
    // refusal nothing starts and the window stays open.
    if (!m_Route->CheckStartUpgrading(WhileOpen(this, &UIUpgradeRouteWindow::Upgrade)))
        return;
    m_Route->StartUpgrading();
    Close();
}

bool UIUpgradeRouteWindow::CallEvent(ComponentId id, UIEventId event, int)
{
    return TestHook::Send(id, event, {{ComponentId::ButtonUpgrade, m_UpgradeButton}});
}

// Downgrading

void UIRouteDestroyWindow::Describe(Fields<UIRouteDestroyWindow>& fields)
{
    fields.Required("m_CloseButton", &UIRouteDestroyWindow::m_CloseButton);
    fields.Optional("m_BackgroundCloser", &UIRouteDestroyWindow::m_BackgroundCloser);
    fields.Required("m_DestroyButton", &UIRouteDestroyWindow::m_DestroyButton);
    fields.Required("m_TextLabel", &UIRouteDestroyWindow::m_TextLabel);
    fields.Required("m_ButtonLabel", &UIRouteDestroyWindow::m_ButtonLabel);
    fields.Optional("m_Caption", &UIRouteDestroyWindow::m_Caption);
    fields.Optional("m_Resizers", &UIRouteDestroyWindow::m_Resizers);
}

void UIRouteDestroyWindow::OnOpened(const Any& context)
{
    m_Route = context.As<RouteLogic>();
    if (!m_Route)
        return Close();
    CloseOnTap(this, {m_BackgroundCloser, m_CloseButton});
    OnTap(this, m_DestroyButton, [this] {
        m_Route->Downgrade();
        Close();
    });
    ShowTextKey(m_ButtonLabel, "route_destroy_window_button");
    ShowTextKey(m_TextLabel, "route_destroy_window_text");
    ShowTextKey(m_Caption, "route_destroy_window_caption");
    // Comes after the texts, so that the sizes are worked out with the new wording in place.
    std::ranges::for_each(m_Resizers, &UIResizer::UpdateSize);
}
