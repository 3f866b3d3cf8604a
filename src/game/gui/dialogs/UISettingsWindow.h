#pragma once

#include "game/gui/windows/UIBaseWindow.h"

class UIBaseButton;
class UICheckbox;
class UIGridPlus;
class UILabel;
class UISlider;

/// The player's switches and volumes. It keeps nothing itself: each change goes at once to the value's owner.
class UISettingsWindow final : public UIBaseWindow
{
public:
    static void Describe(Fields<UISettingsWindow>& fields);

    [[nodiscard]] Ref<UIBaseButton> CopyUserIdButton() const { return m_CopyUserIdButton; }
    [[nodiscard]] Ref<SceneObject> UserInfoContainer() const { return m_UserInfoContainer; }

private:
    void OnOpened(const Any& context) override;
    void SetUpSwitches();
    void SetUpSwitch(UICheckbox& checkbox, bool isOn, std::function<void(bool)> store);
    void SetUpUserInfo();
    /// The button's caption says for a moment that the id is on the clipboard.
    void CopyUserId();
    void SetUpSocialRow();
    void AskForRestart(bool biggerInterface);
    void OnMusicSlider(float value);
    void OnSoundsSlider(float value);
    /// The social row: its buttons stay hidden, so nothing is bound to this.
    void OnFBButtonClick();

    Ref<UICheckbox> m_messageCheckbox, m_PurchaseConfirmCheckbox, m_timeCheckbox, m_quarterCheckbox;
    Ref<UICheckbox> m_InterfaceCheckbox;
    Ref<SceneObject> m_IterfaceCheckboxObject;
    Ref<UISlider> m_musicSlider, m_soundSlider;
    Ref<UIBaseButton> m_closeButton, m_screenPlane, m_SupportButton, m_CopyUserIdButton;
    Ref<SceneObject> m_UserInfoContainer;
    Ref<SceneObject> m_Social;
    Ref<UIGridPlus> m_SocialGrid;
    Ref<UIBaseButton> m_FBButton, m_TwitterButton, m_MicrosoftLiveButton;
    /// Shows the user id.
    Ref<UILabel> AppleID;
    Ref<UILabel> m_VersionLabel;
    /// The sliders also speak up while they are being set.
    bool m_SlidersAreSet = false;
};
