#pragma once

#include "engine/scene/Component.h"
#include "game/common/ITestScriptEntity.h"

class SettingsPanel;
class UIBaseButton;

/// The buttons in the lower left corner: settings, shop, workshop, research and the support platform.
class BottomLeftPanel final : public Component, public ITestScriptEntity
{
public:
    static void Describe(Fields<BottomLeftPanel>& fields);

    bool CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId) override;

    /// The right panel's operations, for a layout that puts their buttons here.
    void OnBuildRoadButtonClick();
    void OnInventoryButtonClick();

    Ref<UIBaseButton> m_SettingsButton, m_ShopButton, m_QuillFarrowButton, m_CraftButton, m_ResearchButton;
    Ref<SettingsPanel> m_SettingsPanel;

private:
    void WhenCreated() override;
    void OnGameStarted();
    /// The support platform's window; where there is no platform, as on a computer, the button's hint says so.
    void ShowHelpAndNews();
    void RefreshSettingsButton();
    void RefreshShopMark();

    Ref<SceneObject> m_SettingsButtonOpenSprite, m_SettingsButtonCloseSprite, m_ShopExclamationPoint;
};
