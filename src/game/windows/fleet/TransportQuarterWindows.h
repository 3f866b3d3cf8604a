#pragma once

#include "game/common/IDefaultButtonContainer.h"
#include "game/common/ITestScriptEntity.h"
#include "game/gui/windows/UIBaseWindow.h"

class BaseQuarterLogic;
class UIBaseImage;
class UILabel;
class UIUpgradePanelBigResourceItem;
class UIWindowCaption;

/// What the windows of the station, the harbour and the airfield share: the quarter's level, the service slots that
/// the next one adds, and the way to the upgrade. The context is the quarter.
class TransportQuarterWindowBase : public UIBaseWindow, public ITestScriptEntity
{
public:
    static void Describe(Fields<TransportQuarterWindowBase>& fields);

    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

protected:
    void OnOpened(const Any& context) override;
    void OnClosed() override { HideGuidePointer(); }
    /// A refusal has told the player why.
    virtual bool CheckUpgrade();
    void ShowBonus(std::string_view nameKey, int textureId, std::string_view textAtTopLevel);

    Ref<BaseQuarterLogic> m_Quarter;

private:
    void Upgrade();
    void ShowUpgradeGuidePointerIDs(const std::vector<int>& quarterIds);
    void ShowUpgradeGuidePointer();
    void HideGuidePointer();

    Ref<UIWindowCaption> m_WindowTitleLabel;
    Ref<UIBaseButton> m_CloseButton, m_UpgradeButton;
    Ref<UILabel> m_QuarterLevelCaption, m_OnNextLevelLabel;
    Ref<UIBaseImage> m_Picture;
    Ref<UIUpgradePanelBigResourceItem> m_BonusView;
};

/// The window of a station or a harbour.
class UITransportQuarterWindow final : public TransportQuarterWindowBase
{
public:
    static void Describe(Fields<UITransportQuarterWindow>& fields);

private:
    void OnOpened(const Any& context) override;
    void PlaySoundOnOpen() override;
    [[nodiscard]] bool IsSeaport() const;
    [[nodiscard]] bool IsUsable() const;

    Ref<SceneObject> m_TrainstationGroup, m_SeaportGroup;
    /// Says what such a quarter is for.
    Ref<UILabel> m_WindowCaption;
};

/// The window of an airfield, which also leads to its contracts.
class UIAirTransportQuarterWindow final : public TransportQuarterWindowBase, public IDefaultButtonContainer
{
public:
    static void Describe(Fields<UIAirTransportQuarterWindow>& fields);

    [[nodiscard]] Ref<UIBaseButton> DefaultButton() const override { return m_StartButton; }
    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

private:
    void OnOpened(const Any& context) override;
    void PlaySoundOnOpen() override;
    bool CheckUpgrade() override;
    /// Whichever contracts the guide is after, they lie behind the start button.
    void ShowContractGuide(const Any& contracts);

    Ref<UIBaseButton> m_StartButton;
};
