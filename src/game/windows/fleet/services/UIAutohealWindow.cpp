/*
 * Sells the automatic repair of one engine and, once it is installed, switches it on and off.
 * Refresh derives the visible button and the texts from the engine's state and from the healer's
 * free mode. Both install buttons lead through an optional confirmation to Install, which hands
 * the price, check and action to PaidAction. The free mode is asked for anew at each step and not
 * stored in the window.
 */
#include "game/windows/fleet/services/UIAutohealWindow.h"

#include "game/common/GameError.h"
#include "game/common/IWidgetLocator.h"
#include "game/economy/GameErrorHandler.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/workshop/TransportHealController.h"
#include "game/gui/GUIManager.h"
#include "game/gui/UiUtility.h"
#include "game/gui/controls/display/UIResizer.h"
#include "game/gui/controls/display/UITexturePlus.h"
#include "game/gui/rewards/UIPurchaseButton.h"
#include "game/gui/windows/PaidAction.h"
#include "game/gui/windows/WindowKit.h"
#include "game/windows/fleet/UIAutohealWindowContext.h"

namespace
{
TransportHealController& Healer()
{
    return TransportManager::Instance()->HealController();
}
} // namespace

void UIAutohealWindow::Describe(Fields<UIAutohealWindow>& fields)
{
    fields.Required("m_WindowCaption", &UIAutohealWindow::m_WindowCaption);
    fields.Required("m_MessageLabel", &UIAutohealWindow::m_MessageLabel);
    fields.Required("m_CloseButton", &UIAutohealWindow::m_CloseButton);
    fields.Required("m_SwitchButton", &UIAutohealWindow::m_SwitchButton);
    fields.Required("m_InstallFreeButton", &UIAutohealWindow::m_InstallFreeButton);
    fields.Required("m_InstallButton", &UIAutohealWindow::m_InstallButton);
    fields.Required("m_MainTexture", &UIAutohealWindow::m_MainTexture);
}
REGISTER_CLASS(UIAutohealWindow);

void UIAutohealWindow::OnOpened(const Any& context)
{
    CloseOnTap(this, {m_CloseButton});
    const auto* shown = context.As<UIAutohealWindowContext>();
    // The close button is wired by now, but a missing context or engine closes the window before
    // any other button gets a handler.
    if (!shown || !shown->m_Engine)
        return Close();
    m_Engine = shown->m_Engine;
    ShowTextKey(m_WindowCaption, "repairer_win_header");
    ShowTextKey(m_MessageLabel, "repairer_win_text");
    m_MainTexture->SetTextureName("Textures/Dynamic/healer_color_256");
    Refresh();
    OnTap(this, m_InstallButton, &UIAutohealWindow::OnInstallClicked);
    OnTap(this, m_InstallFreeButton, &UIAutohealWindow::OnInstallClicked);
    OnTap(this, m_SwitchButton, &UIAutohealWindow::Switch);
}

// Leaves one of three buttons visible: the switch when autoheal is installed, otherwise the free
// or the paid install button by the free mode. A missing engine counts as not installed.
void UIAutohealWindow::Refresh()
{
    const bool installed = m_Engine && m_Engine->AutohealInstalled();
    const bool free = Healer().InstallHealerFreeModeEnabled();
    ShowPart(m_InstallButton, !installed && !free);
    ShowPart(m_InstallFreeButton, !installed && free);
    ShowPart(m_SwitchButton, installed);
    if (installed)
    {
        // Text and caption name the action that a tap would do, so an enabled autoheal shows the
        // texts for deactivating.
        const bool enabled = m_Engine->AutohealEnabled();
        ShowTextKey(m_MessageLabel, enabled ? "repairer_win_text_disactivate" : "repairer_win_text_activate");
        m_SwitchButton->SetCaption(
            LocMan::GetStr(enabled ? "repairer_win_disactivate_btn" : "repairer_win_activate_btn"));
        // The resizers run after the caption is set because its two texts can differ in length;
        // those on inactive children are updated too.
        for (const Ref<UIResizer>& resizer : m_SwitchButton->GetComponentsInChildren<UIResizer>(Inactive::Include))
            resizer->UpdateSize();
        return;
    }
    ShowTextKey(m_MessageLabel, "repairer_win_text");
    if (m_Engine)
        m_InstallButton->Display(m_Engine->GetEnableAutohealPrice());
    m_InstallButton->SetCaption(LocMan::GetStr("repairer_win_hire_for_btn"));
    m_InstallFreeButton->SetCaption(LocMan::GetStr("free_btn"));
}

// The confirmation appears only while it is enabled and not locked, and it applies to the free
// button as well. The wrapper ties the confirmed install to this window still being open.
void UIAutohealWindow::OnInstallClicked()
{
    if (GUIManager::PurchaseConfirmEnabled() && !GUIManager::Instance()->PurchaseConfirmLocked)
        UiUtility::ShowPurchaseConfirmWindow(WhileOpen(this, [this] { Install(); }));
    else
        Install();
}

void UIAutohealWindow::Install()
{
    // Nothing is taken in the free mode.
    const bool free = Healer().InstallHealerFreeModeEnabled();
    // A retry enters Install again, so the free mode and the price are read afresh and a change in
    // between is respected.
    PaidAction{
        .price = free || !m_Engine ? Pay() : m_Engine->GetEnableAutohealPrice(),
        .retry = [this] { Install(); },
        .check = [this](OptionalOut<GameError> error) { return Healer().CheckInstallEngineAutoheal(m_Engine, error); },
        .refuse =
            [this](const Ptr<GameError>& error) {
                // A broken engine gets a message of its own and no retry. Other refusals go to the
                // common handling, which is given Install as the way to try again.
                if (error && error->Code() == GameErrorCode::EngineIsBroken)
                    UiUtility::ShowMessageLocalized("transinfo_win_repairer_broken_transport");
                else
                    HandleRefusal(*this, error, [this] { Install(); });
            },
        .act = [this] { Healer().InstallEngineAutoheal(m_Engine); }}
        .Run(*this);
}

void UIAutohealWindow::Switch()
{
    Ptr<GameError> error;
    // Asks for the opposite of the current state: an enabled autoheal is switched off, a disabled
    // one on. The window is redrawn only on success; a failure that brings no error changes
    // nothing on screen.
    if (Healer().SetAutohealEnabled(m_Engine, !(m_Engine && m_Engine->AutohealEnabled()), &error))
        Refresh();
    else if (error)
        GameErrorHandler::Handle(error);
}

Ref<SceneObject> UIAutohealWindow::LocateWidget(std::string_view tag)
{
    // Follows the same free mode as Refresh, so the install tag leads to the button that is shown
    // while autoheal is not installed. The explicit conversion gives both branches one type.
    const Ref<UIBaseButton> install =
        Healer().InstallHealerFreeModeEnabled() ? m_InstallFreeButton : Ref<UIBaseButton>(m_InstallButton);
    if (const Ref<SceneObject> widget =
            WidgetByTag(tag, {{WIDGET_INSTALL_BUTTON, install}, {WIDGET_SWITCH_BUTTON, m_SwitchButton}}))
        return widget;
    // Tags that match neither button are left to the base window.
    return UIBaseWindow::LocateWidget(tag);
}
