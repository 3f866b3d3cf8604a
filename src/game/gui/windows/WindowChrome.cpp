/*
 * Lays four buttons without a picture around a window's area, so that a click beside it reaches
 * UIBaseWindow::CloseForATapOutside(), which may decline it. Apart from that, it clears a window
 * camera's target before rendering, as UIBaseWindow::SetRenderTarget() switches it. The rest binds
 * the fields and click messages of small components by name.
 */
#include "game/gui/windows/WindowChrome.h"

#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/items/UIBaseImagePlus.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "toolkit/widgets/UILabel.h"

void UIWindowCamera::WhenCreated()
{
    m_CameraComponent = GetComponent<Camera>();
    m_CameraComponent->OnPreRender.Add(this, &UIWindowCamera::Clear);
}

void UIWindowCamera::Clear()
{
    // A window drawn into its own texture needs it emptied first; one drawn straight to the screen
    // must leave what the cameras before it drew.
    if (!m_disableClear)
        m_CameraComponent->ClearTarget(Colors::kClear);
}

void UIBaseWindowFrameCloseButton::Describe(Fields<UIBaseWindowFrameCloseButton>& fields)
{
    fields.Optional("m_WindowSize", &UIBaseWindowFrameCloseButton::m_WindowSize);
}
REGISTER_CLASS(UIBaseWindowFrameCloseButton);

void UIBaseWindowFrameCloseButton::WhenFirstRun()
{
    AddButtons();
}

void UIBaseWindowFrameCloseButton::SetWindowArea(Vec2 size, Vec2 center)
{
    m_WindowSize = size;
    m_WindowCenter = center;
    // Before the first run there are no buttons yet: the stored area is enough, and WhenFirstRun()
    // builds them from it.
    if (!Buttons.front())
        return;
    // The strips are replaced rather than moved, so a reference to an old button does not outlive
    // a change of area.
    for (const Ref<UIBaseButton>& button : Buttons)
        button->GetSceneObject().Destroy();
    AddButtons();
}

void UIBaseWindowFrameCloseButton::AddButtons()
{
    // The strips fill the space between the window and a square of side BUTTON_SIZE about the same
    // centre. Were that side 4000 and the window 1000 high, margin.y would be 1500 and middle.y
    // 1250, so the upper strip would reach from 500, the window's edge, to 2000. The window must
    // be smaller than the square, or the margin turns negative.
    const Vec2 margin = (Vec2(BUTTON_SIZE) - m_WindowSize) / 2.f;
    const Vec2 middle = (m_WindowSize + margin) / 2.f;
    // The wide strips take the corners, and the upright ones are only as high as the window, so no
    // two overlap.
    const Vec2 wide{BUTTON_SIZE, margin.y}, upright{margin.x, m_WindowSize.y};
    const Vec2 at = m_WindowCenter;
    Buttons = {AddButton(at + Vec2(0, middle.y), wide), AddButton(at - Vec2(0, middle.y), wide),
               AddButton(at + Vec2(middle.x, 0), upright), AddButton(at - Vec2(middle.x, 0), upright)};
}

Ref<UIBaseButton> UIBaseWindowFrameCloseButton::AddButton(Vec2 center, Vec2 size)
{
    const Ref<SceneObject> object = SceneObject::Create("Background Close Button", GetSceneObject());
    const Ref<BoxCollider> collider = object->AddComponent<BoxCollider>();
    collider->SetCenter({center, BUTTON_Z_OFFSET});
    collider->SetSize({size, 0});
    const Ref<UIBaseButton> button = object->AddComponent<UIBaseButton>();
    button->OnButtonClick.Add(this, &UIBaseWindowFrameCloseButton::CloseWindow);
    return button;
}

void UIBaseWindowFrameCloseButton::CloseWindow()
{
    // A click that was meant for what stood there before, such as a story scene that has just ended, is no wish to
    // put away a window that the player has not seen yet.
    if (const Ref<UIBaseWindow> window = GetComponentInParents<UIBaseWindow>())
        window->CloseForATapOutside();
}

void UICloseWindow::Describe(Fields<UICloseWindow>& fields)
{
    fields.Optional("m_window", &UICloseWindow::m_window);
    fields.Message("OnClick", &UICloseWindow::OnClick);
}
REGISTER_CLASS(UICloseWindow);

void UICloseWindow::OnClick()
{
    // Destroys the object directly, without the settling time that CloseForATapOutside() grants;
    // with no object set, the click does nothing.
    if (m_window)
        m_window->Destroy();
}

void OnClickCloseWindow::Describe(Fields<OnClickCloseWindow>& fields)
{
    fields.Message("OnClick", &OnClickCloseWindow::OnClick);
}
REGISTER_CLASS(OnClickCloseWindow);

void OnClickToggleWindow::Describe(Fields<OnClickToggleWindow>& fields)
{
    fields.Optional("m_Window", &OnClickToggleWindow::m_Window);
    fields.Message("OnClick", &OnClickToggleWindow::OnClick);
}
REGISTER_CLASS(OnClickToggleWindow);

void UIButtonCloseContractWindow::Describe(Fields<UIButtonCloseContractWindow>& fields)
{
    fields.Message("OnClick", &UIButtonCloseContractWindow::OnClick);
}
REGISTER_CLASS(UIButtonCloseContractWindow);

void UIEventType::Describe(Fields<UIEventType>& fields)
{
    fields.Optional("Labels", &UIEventType::Labels);
    fields.Optional("Images", &UIEventType::Images);
}
REGISTER_CLASS(UIEventType);
