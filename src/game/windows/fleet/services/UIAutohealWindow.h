#pragma once

#include "game/gui/windows/UIBaseWindow.h"

class TransportEngine;
class UIBaseButton;
class UILabel;
class UIPurchaseButton;
class UITexturePlus;
class UIWindowCaption;

/// Hires an engine's automatic repairer, for gold or free while the tutorial gives it away, and switches it on and off
/// afterwards. The context is a UIAutohealWindowContext.
class UIAutohealWindow final : public UIBaseWindow
{
public:
    static constexpr std::string_view WIDGET_INSTALL_BUTTON = "INSTALL_BUTTON";
    static constexpr std::string_view WIDGET_SWITCH_BUTTON = "SWITCH_BUTTON";

    static void Describe(Fields<UIAutohealWindow>& fields);

    Ref<SceneObject> LocateWidget(std::string_view tag) override;

private:
    void OnOpened(const Any& context) override;
    /// The installation's state or the switch's; it does not follow the engine's events.
    void Refresh();
    /// Asks first, unless purchases are confirmed no more; in the free mode too.
    void OnInstallClicked();
    void Install();
    void Switch();

    Ref<UIWindowCaption> m_WindowCaption;
    Ref<UILabel> m_MessageLabel;
    Ref<UIBaseButton> m_CloseButton, m_SwitchButton, m_InstallFreeButton;
    Ref<UIPurchaseButton> m_InstallButton;
    Ref<UITexturePlus> m_MainTexture;
    Ref<TransportEngine> m_Engine;
};
