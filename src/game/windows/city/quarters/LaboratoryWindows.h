#pragma once

#include "game/windows/city/quarters/UILabInfoWindowContext.h"
#include "game/windows/city/quarters/UILabQuarterWindowContext.h"

#include "game/gui/windows/UIBaseWindow.h"

class UIBaseButton;
class UIBaseImage;
class UILabel;
class UIPurchaseButton;
class UIResourceWidget;
class UITimer;
class UIWindowCaption;

/// Shows the mode and the running contract of a laboratory, and sells its premium mode.
class UILabQuarterWindow final : public UIBaseWindow
{
public:
    using ContextData = UILabQuarterWindowContext;

    static constexpr float REFRESH_CONTENT_INTERVAL = 1;

    static void Describe(Fields<UILabQuarterWindow>& fields);

private:
    void OnOpened(const Any& context) override;
    void PlaySoundOnOpen() override;
    void EachFrame() override;

    void ShowOffer();
    void RefreshContent();
    /// A contract outlasts the mode in which it was started.
    [[nodiscard]] LabQuarterLogicMode DisplayedMode() const;
    void Purchase();

    Ref<UIWindowCaption> m_WindowCaption;
    Ref<UILabel> m_DescriptionLabel, m_RegularMessageLabel, m_PremiumMessageLabel;
    Ref<UIBaseImage> m_QuarterImage;
    Ref<UIResourceWidget> m_ContractResource;
    Ref<UITimer> m_ContractTimer, m_PremiumTimer;
    Ref<SceneObject> m_RegularContent, m_PremiumContent;
    Ref<UIPurchaseButton> m_PurchaseButton;
    Ref<UIBaseButton> m_CloseButton;

    Ref<LabQuarterLogic> m_Quarter;
    float m_NextRefreshTime = 0;
};

/// The professor's case for a laboratory, with the way to a plot for one.
class UILabInfoWindow final : public UIBaseWindow
{
public:
    using Context = UILabInfoWindowContext;

    static void Describe(Fields<UILabInfoWindow>& fields);

private:
    void OnOpened(const Any& context) override;

    Ref<UIBaseButton> m_BuildButton, m_CloseButton;
    /// Big is the first run, small the regular contract.
    Ref<UILabel> m_AmountBig, m_TimeBig, m_AmountSmall, m_TimeSmall;
    Ref<SceneObject> m_CharacterAnchor, m_BottomButton;
};
