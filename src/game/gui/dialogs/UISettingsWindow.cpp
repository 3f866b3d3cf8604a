/*
 * Loads the current settings into switches, sliders and labels when the window opens, and passes
 * each change on to the manager that owns the value. Most switches store their state directly, but
 * the interface switch first goes through AskForRestart(), which stores it when the player
 * confirms and flips the box back on cancel. The sliders report through the two messages
 * registered in Describe(), and m_SlidersAreSet holds those reports back until OnOpened() has
 * finished.
 */
#include "game/gui/dialogs/UISettingsWindow.h"

#include "game/content/AndroidBridges.h"
#include "game/content/device/RunOptions.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettingsManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/dialogs/UIActionWindowContext.h"
#include "game/gui/windows/WindowKit.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/services/HelpshiftService.h"
#include "game/social/FacebookManager.h"
#include "toolkit/widgets/controls/UICheckbox.h"
#include "toolkit/widgets/controls/UISlider.h"

namespace
{
// The volume at the slider's right end. Opening divides by it and OnMusicSlider() multiplies by
// it, so both must use the same number: a slider at 0.5 stores 0.075, and 0.075 / 0.15 puts it
// back at 0.5.
constexpr float kLoudestMusic = 0.15f;
constexpr float kLoudestSounds = 0.6f;
constexpr float kUserInfoRise = 25;
/// How long the copy button says that it has copied.
constexpr float kCopiedSeconds = 2;
} // namespace

void UISettingsWindow::Describe(Fields<UISettingsWindow>& fields)
{
    fields.Required("m_messageCheckbox", &UISettingsWindow::m_messageCheckbox);
    fields.Required("m_PurchaseConfirmCheckbox", &UISettingsWindow::m_PurchaseConfirmCheckbox);
    fields.Required("m_timeCheckbox", &UISettingsWindow::m_timeCheckbox);
    fields.Required("m_quarterCheckbox", &UISettingsWindow::m_quarterCheckbox);
    fields.Required("m_InterfaceCheckbox", &UISettingsWindow::m_InterfaceCheckbox);
    fields.Required("m_IterfaceCheckboxObject", &UISettingsWindow::m_IterfaceCheckboxObject);
    fields.Required("m_musicSlider", &UISettingsWindow::m_musicSlider);
    fields.Required("m_soundSlider", &UISettingsWindow::m_soundSlider);
    fields.Required("m_closeButton", &UISettingsWindow::m_closeButton);
    // Optional fields may be missing from the layout, so code that uses them has to allow for
    // null, as the checks on m_SocialGrid do.
    fields.Optional("m_screenPlane", &UISettingsWindow::m_screenPlane);
    fields.Required("m_SupportButton", &UISettingsWindow::m_SupportButton);
    fields.Required("m_CopyUserIdButton", &UISettingsWindow::m_CopyUserIdButton);
    fields.Required("m_UserInfoContainer", &UISettingsWindow::m_UserInfoContainer);
    fields.Required("AppleID", &UISettingsWindow::AppleID);
    fields.Required("m_VersionLabel", &UISettingsWindow::m_VersionLabel);
    fields.Optional("m_Social", &UISettingsWindow::m_Social);
    fields.Optional("m_SocialGrid", &UISettingsWindow::m_SocialGrid);
    fields.Optional("m_FBButton", &UISettingsWindow::m_FBButton);
    fields.Optional("m_TwitterButton", &UISettingsWindow::m_TwitterButton);
    fields.Optional("m_MicrosoftLiveButton", &UISettingsWindow::m_MicrosoftLiveButton);
    // The sliders find these handlers by the registered name, so no binding appears in OnOpened().
    fields.Message("OnMusicSlider", &UISettingsWindow::OnMusicSlider);
    fields.Message("OnSoundsSlider", &UISettingsWindow::OnSoundsSlider);
}
REGISTER_CLASS(UISettingsWindow);

void UISettingsWindow::OnOpened(const Any&)
{
    CloseOnTap(this, {m_closeButton, m_screenPlane});
    OnTap(this, m_SupportButton, [] { HelpshiftService::GetInstance().OpenHelpshift(); });
    SetUpSwitches();
    SetUpUserInfo();
    SetUpSocialRow();
    m_musicSlider->SetSliderValue(SoundManager::Instance()->MusicVolume() / kLoudestMusic);
    m_soundSlider->SetSliderValue(SoundManager::Instance()->SoundsVolume() / kLoudestSounds);
    // Set last, so that the two calls above do not write the sliders' starting values back to
    // SoundManager.
    m_SlidersAreSet = true;
}

void UISettingsWindow::SetUpSwitches()
{
    const Ref<GameSettingsManager> settings = GameSettingsManager::Instance();
    // The lambdas copy the settings reference, since they run after this method has returned.
    SetUpSwitch(*m_messageCheckbox, settings->ShowMessages(), [=](bool on) { settings->SetShowMessages(on); });
    SetUpSwitch(*m_timeCheckbox, settings->ShowClockPreference(),
                [=](bool on) { settings->SetShowClockPreference(on); });
    SetUpSwitch(*m_quarterCheckbox, settings->ShowQuarter(), [=](bool on) { settings->SetShowQuarter(on); });
    SetUpSwitch(*m_PurchaseConfirmCheckbox, GUIManager::PurchaseConfirmEnabled(),
                GUIManager::SetPurchaseConfirmEnabled);
    // Unlike the others, this switch does not store its value on a click: the change needs a
    // restart, so it is asked about first.
    SetUpSwitch(*m_InterfaceCheckbox, PlatformManager::IsBiggerInterfaceTurnedOn(),
                Bind(this, &UISettingsWindow::AskForRestart));
    m_IterfaceCheckboxObject->SetActive(PlatformManager::AreInterfaceChangesAvailable());
}

void UISettingsWindow::SetUpSwitch(UICheckbox& checkbox, bool isOn, std::function<void(bool)> store)
{
    // The state is set before the handler is added, so filling in the window cannot reach store.
    // For the interface switch that would mean a restart question on opening.
    checkbox.SetChecked(isOn);
    checkbox.OnCheckboxClick.Add(this, [store](Ref<UICheckbox>, bool checked) { store(checked); });
}

void UISettingsWindow::SetUpUserInfo()
{
    // The server gives the id with its first answer; until then there is nothing to copy.
    const std::string id = PlayerProfileManager::UserId();
    if (id.empty())
        ShowTextKey(AppleID, "settings_user_id_pending");
    else
        ShowText(AppleID, id);
    ShowText(m_VersionLabel, "v" + GameManager::Instance()->ClientBundleVersion());
    ShowTextKey(m_CopyUserIdButton->CaptionLabel(), "copy_clipboard_label");
    OnTap(this, m_CopyUserIdButton, &UISettingsWindow::CopyUserId);
    // Both conditions count for the button, while the container below rises wherever there is a
    // clipboard. With the id still pending, the container is therefore raised but the button is
    // off.
    m_CopyUserIdButton->SetActive(ClipboardUtility::ClipboardAvailable && !id.empty());
    if (m_SocialGrid)
        m_SocialGrid->Reposition();
    m_UserInfoContainer->SetLocalXY({0, ClipboardUtility::ClipboardAvailable ? kUserInfoRise : 0});
}

void UISettingsWindow::CopyUserId()
{
    // The id is read afresh at the tap rather than taken from the label, which may hold the
    // pending text.
    ClipboardUtility::SetClipboardText(PlayerProfileManager::UserId());
    const Ref<UILabel> caption = m_CopyUserIdButton->CaptionLabel();
    ShowTextKey(caption, "copy_clipboard_done");
    // Drops the timer of an earlier tap. With taps at 0 and 1.5 seconds, the old timer would
    // restore the caption at 2; now it stays until 3.5.
    StopRoutine("CopiedCaption");
    After(Seconds(kCopiedSeconds), [caption] { ShowTextKey(caption, "copy_clipboard_label"); }, "CopiedCaption");
}

void UISettingsWindow::SetUpSocialRow()
{
    for (const Ref<UIBaseButton>& button : {m_FBButton, m_TwitterButton, m_MicrosoftLiveButton})
        ShowPart(button, false);
    if (m_SocialGrid && FacebookManager::AVAILABLE_ON_CURRENT_PLATFORM && !FacebookManager::Instance()->Online())
        m_SocialGrid->Reposition();
}

void UISettingsWindow::OnFBButtonClick()
{
    FacebookManager::Instance()->LogIn();
}

// Runs after the click, when the box already shows the new state but nothing is stored yet.
void UISettingsWindow::AskForRestart(bool biggerInterface)
{
    const auto restart = [this, biggerInterface] {
        Close();
        // Stored before the run options are reset and the map is loaded, so that both steps meet
        // the new value.
        PlatformManager::SetIsBiggerInterfaceTurnedOn(biggerInterface);
        RunOptions::ResetRunOptions();
        GameManager::Instance()->LoadLocation(LocationIds::kMainMap);
    };
    // Puts the box back to where it was: if the player had just turned it on, biggerInterface is
    // true and the box becomes unchecked.
    const auto takeBack = [this, biggerInterface] { m_InterfaceCheckbox->SetChecked(!biggerInterface); };
    WindowsManager::Instance()->OpenWindow(
        "UIActionWindow",
        UIActionWindowContext{.m_WindowTitle = LocMan::GetStr("settings_restart_window_title"),
                              .m_ButtonTitle = LocMan::GetStr("settings_restart_window_button"),
                              .m_Message = LocMan::GetStr("settings_restart_window_message"),
                              .m_Action = WhileOpen(this, restart),
                              .m_CancelAction = WhileOpen(this, takeBack)},
        true);
}

void UISettingsWindow::OnMusicSlider(float value)
{
    // Reports that arrive before OnOpened() has set both sliders are dropped, which keeps the
    // stored volume as it was.
    if (m_SlidersAreSet)
        SoundManager::Instance()->SetMusicVolume(value * kLoudestMusic);
}

void UISettingsWindow::OnSoundsSlider(float value)
{
    if (m_SlidersAreSet)
        SoundManager::Instance()->SetSoundsVolume(value * kLoudestSounds);
}
