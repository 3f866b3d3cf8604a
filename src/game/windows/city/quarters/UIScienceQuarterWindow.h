#pragma once

#include "game/windows/city/quarters/UIScienceQuarterWindowContext.h"

#include "game/gui/windows/UIBaseWindow.h"

class UIBaseButton;
class UIBaseImage;
class UILabel;
class UIResourceWidget;
class UITimer;
class UIWindowCaption;

/// Shows what the institute is working on, and leads on to research or to its upgrade.
class UIScienceQuarterWindow final : public UIBaseWindow
{
public:
    using ContextData = UIScienceQuarterWindowContext;

    static constexpr float REFRESH_CONTENT_INTERVAL = 1;

    static void Describe(Fields<UIScienceQuarterWindow>& fields);

    [[nodiscard]] Ref<ScienceQuarterLogic> Quarter() const { return m_Quarter; }
    [[nodiscard]] Ref<SceneObject> LocateWidget(std::string_view tag) override;

private:
    void OnOpened(const Any& context) override;
    void OnFocused() override;
    void PlaySoundOnOpen() override;
    void EachFrame() override;

    void RefreshContent();
    void OfferUpgrade();
    void OpenResearch();

    Ref<UIWindowCaption> m_WindowCaption;
    Ref<UILabel> m_LevelLabel, m_DescriptionLabel, m_ResearchMessageLabel;
    Ref<UILabel> m_UpgradeMessage1Label, m_UpgradeMessage2Label, m_UpgradeMessage3Label;
    Ref<UIResourceWidget> m_ContractResource;
    Ref<UITimer> m_ContractTimer;
    Ref<UIBaseButton> m_ResearchButton, m_UpgradeButton, m_CloseButton;
    Ref<SceneObject> m_UpgradeAvailableContent, m_UpgradeNotAvailableContent;
    Ref<UIBaseImage> m_QuarterImage;

    Ref<ScienceQuarterLogic> m_Quarter;
    float m_NextRefreshTime = 0;
};
