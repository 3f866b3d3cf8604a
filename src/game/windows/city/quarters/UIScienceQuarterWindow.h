/*
 * Declares the institute's window on top of a base that owns the heading, picture, contract
 * reward, timer and periodic refresh. This class adds the level and upgrade texts and the buttons,
 * and implements the base's RefreshContent hook, so the timing itself stays in the base.
 */
#pragma once

#include "game/windows/city/quarters/UIScienceQuarterWindowContext.h"

#include "game/windows/city/quarters/UISelfRunningQuarterWindow.h"

class UIBaseButton;
class UILabel;

/// Shows what the institute is working on, and leads on to research or to its upgrade.
class UIScienceQuarterWindow final : public UISelfRunningQuarterWindow
{
public:
    using ContextData = UIScienceQuarterWindowContext;

    static void Describe(Fields<UIScienceQuarterWindow>& fields);

    [[nodiscard]] Ref<ScienceQuarterLogic> Quarter() const { return m_Quarter; }
    [[nodiscard]] Ref<SceneObject> LocateWidget(std::string_view tag) override;

private:
    void OnOpened(const Any& context) override;
    void OnFocused() override;

    void RefreshContent() override;
    void OfferUpgrade();
    void OpenResearch();

    Ref<UILabel> m_LevelLabel, m_ResearchMessageLabel;
    Ref<UILabel> m_UpgradeMessage1Label, m_UpgradeMessage2Label, m_UpgradeMessage3Label;
    Ref<UIBaseButton> m_ResearchButton, m_UpgradeButton, m_CloseButton;
    Ref<SceneObject> m_UpgradeAvailableContent, m_UpgradeNotAvailableContent;

    // Set by OnOpened; null before that and when the context brings no quarter.
    Ref<ScienceQuarterLogic> m_Quarter;
};
