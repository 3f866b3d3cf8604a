#pragma once

#include "game/gui/dialogs/UIInfoWindowContext.h"
#include "game/gui/windows/UIBaseWindow.h"

class UIBaseButton;
class UIBaseImage;
class UIGridPlus;
class UILabel;
class UISprite;
class UIWindowCaption;

/// Base of the windows in which a character says something. A layout may leave out any of the parts.
class UISpeakerWindow : public UIBaseWindow
{
public:
    static void Describe(Fields<UISpeakerWindow>& fields);

protected:
    void ShowSpeaker(int characterItemId, std::string_view message);

private:
    Ref<UIBaseImage> m_CharacterImage;
    Ref<UILabel> m_CharacterLabel, m_MessageLabel;
};

/// A message with a picture and at most one button. Four layouts share it.
class UIInfoWindow final : public UISpeakerWindow
{
public:
    using ContextData = UIInfoWindowContext;

    static void Describe(Fields<UIInfoWindow>& fields);

private:
    void OnOpened(const Any& context) override;
    void OnClosed() override { Invoke(m_CloseAction); }
    void Act();

    Ref<UILabel> m_HeaderLabel, m_ActionButtonLabel;
    Ref<UIWindowCaption> m_WindowCaption;
    Ref<UIBaseButton> m_ActionButton, m_CloseButton;
    Ref<SceneObject> m_ActionButtonContainer;
    Action m_ActionButtonAction, m_CloseAction;
};

/// One button of UIInfoWindowEx.
class UIInfoWindowExButton final : public Component
{
public:
    using ButtonData = UIInfoWindowExButtonData;

    static void Describe(Fields<UIInfoWindowExButton>& fields);

    void Init(const ButtonData& data);

private:
    Ref<UIBaseButton> m_BaseButton;
    Ref<UISprite> m_Sprite;
    Ref<UILabel> mLabel;
};

/// A message with a row of coloured buttons, each of which leads somewhere else.
class UIInfoWindowEx final : public UISpeakerWindow
{
public:
    using ContextData = UIInfoWindowExContext;

    static void Describe(Fields<UIInfoWindowEx>& fields);

private:
    void OnOpened(const Any& context) override;

    Ref<UIGridPlus> m_ButtonsGrid;
    Ref<UIInfoWindowExButton> m_ButtonPrefab;
    Ref<UIBaseButton> m_CroseButton;
};
