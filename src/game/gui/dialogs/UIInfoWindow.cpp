/*
 * Shows messages spoken by a character, in one window with a single optional button and in another
 * with a row of them. Both pass the speaker and the text to their shared base, then set up their
 * own buttons from the context. The single button closes its own window and runs its action, while
 * a button of the row closes all windows first.
 */
#include "game/gui/dialogs/UIInfoWindow.h"

#include "game/economy/ItemManager.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/WindowKit.h"
#include "toolkit/widgets/UISprite.h"

void UISpeakerWindow::Describe(Fields<UISpeakerWindow>& fields)
{
    fields.Optional("m_CharacterImage", &UISpeakerWindow::m_CharacterImage);
    fields.Optional("m_CharacterLabel", &UISpeakerWindow::m_CharacterLabel);
    fields.Optional("m_MessageLabel", &UISpeakerWindow::m_MessageLabel);
}
REGISTER_CLASS(UISpeakerWindow);

void UISpeakerWindow::ShowSpeaker(int characterItemId, std::string_view message)
{
    const BaseItem* character = FindItem(characterItemId);
    if (m_CharacterImage)
        m_CharacterImage->SetTextureId(characterItemId);
    // An unknown item id leaves the name empty, though the picture is still given the id.
    ShowText(m_CharacterLabel, character ? character->Name() : "");
    ShowText(m_MessageLabel, message);
}

void UIInfoWindow::Describe(Fields<UIInfoWindow>& fields)
{
    fields.Optional("m_HeaderLabel", &UIInfoWindow::m_HeaderLabel);
    fields.Optional("m_WindowCaption", &UIInfoWindow::m_WindowCaption);
    fields.Optional("m_ActionButtonLabel", &UIInfoWindow::m_ActionButtonLabel);
    fields.Optional("m_ActionButton", &UIInfoWindow::m_ActionButton);
    fields.Optional("m_CloseButton", &UIInfoWindow::m_CloseButton);
    fields.Optional("m_ActionButtonContainer", &UIInfoWindow::m_ActionButtonContainer);
}
REGISTER_CLASS(UIInfoWindow);

void UIInfoWindow::OnOpened(const Any& context)
{
    OnTap(this, m_ActionButton, &UIInfoWindow::Act);
    CancelGuideAndCloseOnTap(this, m_CloseButton);
    // The taps are connected before this test, so a window opened without a context still has its
    // buttons wired and keeps the texts of its layout.
    const ContextData* data = context.As<ContextData>();
    if (!data)
        return;
    ShowSpeaker(data->m_CharacterItemId, data->m_Message);
    ShowText(m_HeaderLabel, data->m_Header);
    ShowText(m_WindowCaption, data->m_Header);
    ShowText(m_ActionButtonLabel, data->m_ButtonText);
    m_ActionButtonAction = data->m_ButtonAction;
    m_CloseAction = data->m_CloseAction;
    ShowPart(m_ActionButtonContainer, m_ActionButtonAction != nullptr);
}

void UIInfoWindow::Act()
{
    // Closing leads to OnClosed, so a context that sets both actions gets m_CloseAction as well as
    // the button's own.
    Close();
    Invoke(m_ActionButtonAction);
}

void UIInfoWindowExButton::Describe(Fields<UIInfoWindowExButton>& fields)
{
    fields.Required("m_BaseButton", &UIInfoWindowExButton::m_BaseButton);
    fields.Required("m_Sprite", &UIInfoWindowExButton::m_Sprite);
    fields.Required("mLabel", &UIInfoWindowExButton::mLabel);
}
REGISTER_CLASS(UIInfoWindowExButton);

void UIInfoWindowExButton::Init(const ButtonData& data)
{
    // The enumerator's name is part of the sprite's name: red gives "red_button". Renaming an
    // enumerator therefore changes which sprite is asked for. A value outside the enum keeps the
    // prefab's sprite.
    if (IsDefined(data.m_ButtonType))
        m_Sprite->SetSpriteName(std::string(EnumName(data.m_ButtonType)) + "_button");
    ShowText(mLabel, data.m_ButtonText);
    // The action is copied into the handler because the tap comes long after Init returns. It runs
    // after the closing, so a window that it opens stays open. A button without an action gets no
    // handler.
    if (data.m_ButtonAction)
        OnTap(this, m_BaseButton, [action = data.m_ButtonAction] {
            WindowsManager::Instance()->CloseAllWindows();
            action();
        });
}

void UIInfoWindowEx::Describe(Fields<UIInfoWindowEx>& fields)
{
    fields.Required("m_ButtonsGrid", &UIInfoWindowEx::m_ButtonsGrid);
    fields.Required("m_ButtonPrefab", &UIInfoWindowEx::m_ButtonPrefab);
    fields.Optional("m_CroseButton", &UIInfoWindowEx::m_CroseButton);
}
REGISTER_CLASS(UIInfoWindowEx);

void UIInfoWindowEx::OnOpened(const Any& context)
{
    CancelGuideAndCloseOnTap(this, m_CroseButton);
    const ContextData& data = context.Get<ContextData>();
    ShowSpeaker(data.m_CharacterItemId, data.m_Message);
    RebuildChildren(m_ButtonsGrid->GetSceneObject(), m_ButtonPrefab, data.m_Buttons, &UIInfoWindowExButton::Init);
}
