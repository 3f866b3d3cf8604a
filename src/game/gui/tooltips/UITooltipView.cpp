/*
 * Runs the one tooltip that the whole interface shares. SwitchTooltip finds the UITooltipCamera
 * through the GUIManager, and the camera passes the request to its UITooltipView only if the
 * view's state allows it: a show needs a hidden view, a hide needs a showing one. The view fades
 * its panel and places itself by the pointer. ShowHintUntilLeft builds on this for hints brought
 * by a tap, and leaves a routine behind that takes the hint away.
 */
#include "game/gui/tooltips/UITooltipView.h"

#include "engine/Frame.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/UIBaseControl.h"
#include "game/gui/controls/display/UIResizer.h"
#include "game/gui/items/UIResourceInfo.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UIPanel.h"
#include "toolkit/widgets/controls/UICamera.h"

namespace
{
// The name under which an owner's earlier hint routine is found and stopped.
constexpr const char* kHintRoutine = "HideHintOnLeave";
/// A hint that a tap brings is there to be read, as long as a tap's bubble on the top HUD stands.
constexpr float kReadSeconds = UIResourceInfo::kStaySeconds;

/// The pointer is on another control of the interface, which may have a hint of its own.
bool IsOnAnotherControl(const SceneObject& button)
{
    const Ref<SceneObject> under = UICamera::Raycast(Input::MousePosition()).object;
    // Empty space, the button itself, its children and objects without a UIBaseControl do not
    // count.
    return under && under != &button && !under->IsChildOf(button) && under->GetComponent<UIBaseControl>();
}

Routine HideOnLeave(Ref<SceneObject> button)
{
    const float readBy = Time::RealTime() + kReadSeconds;
    for (;;)
    {
        // Waiting first keeps the frame that starts the routine out of the test, so the tap that
        // brought the hint does not also end it.
        co_await NextFrame();
        if (!button || !button->IsActiveInHierarchy() || Input::PointerWentDown())
            break;
        // While the pointer rests on the button, the hint stays even past its reading time.
        if (UICamera::IsHovered(*button))
            continue;
        // Off the button, the hint lasts until its time is up, unless the pointer reaches another
        // control sooner.
        if (Time::RealTime() >= readBy || IsOnAnotherControl(*button))
            break;
    }
    SwitchTooltip(false, {});
}
} // namespace

void UITooltipView::Describe(Fields<UITooltipView>& fields)
{
    fields.Required("m_Camera", &UITooltipView::m_Camera);
    fields.Required("m_Panel", &UITooltipView::m_Panel);
    fields.Optional("m_Frame", &UITooltipView::m_Frame);
    fields.Required("m_TooltipTextLabel", &UITooltipView::m_TooltipTextLabel);
    fields.Optional("m_Offset", &UITooltipView::m_Offset);
    fields.Optional("m_ShowTooltipTime", &UITooltipView::m_ShowTooltipTime);
    fields.Optional("m_HideTooltipTime", &UITooltipView::m_HideTooltipTime);
}
REGISTER_CLASS(UITooltipView);

void UITooltipView::WhenCreated()
{
    m_Resizers = GetComponentsInChildren<UIResizer>();
    m_Panel->SetAlpha(0);
    SetActive(false);
}

void UITooltipView::Show(std::string_view text)
{
    SetActive(true);
    // Each show starts out unheld, so a hold has to be asked for after it.
    m_HeldInPlace = false;
    m_TooltipTextLabel->SetText(text);
    m_State = TooltipState::Showing;
    FadeTo(1, m_ShowTooltipTime);
    FollowPointer();
}

void UITooltipView::Hide()
{
    m_State = TooltipState::Hiden;
    // The state changes at once and the object goes only after the fade, so a new show is accepted
    // while the old text is still fading.
    FadeTo(0, m_HideTooltipTime).OnComplete(this, [this] { SetActive(false); });
}

Tween UITooltipView::FadeTo(float alpha, float seconds)
{
    // A fade that is still running would pull the same alpha another way.
    Tweens::Kill(m_Panel);
    return Tweens::Property(m_Panel, &UIPanel::Alpha, &UIPanel::SetAlpha, alpha, seconds);
}

void UITooltipView::FollowPointer()
{
    // The frame must fit the new text before its size is read below.
    for (const Ref<UIResizer>& resizer : m_Resizers)
        resizer->UpdateSize();
    const Vec2 pointer = m_Camera->ScreenToWorld(Input::MousePosition());
    if (!m_Frame)
        return GetSceneObject().SetXY(pointer);

    const Vec2 size = m_Frame->GetSceneObject().LocalScale();
    const Vec3 farCorner = m_Camera->WorldToScreen({pointer.x + size.x, pointer.y - size.y, 0});
    // The tooltip normally extends right and down from the pointer. Past the right edge it moves
    // left by its width: with a width of 200 and an offset of 10, x shifts by -210 in place of 10.
    // Below the bottom edge it moves up by its height in the same way.
    GetSceneObject().SetXY(pointer + Vec2(farCorner.x > Screen::Size().x ? -size.x - m_Offset.x : m_Offset.x,
                                          farCorner.y < 0 ? size.y - m_Offset.y : m_Offset.y));
}

void UITooltipCamera::Describe(Fields<UITooltipCamera>& fields)
{
    fields.Optional("m_TooltipView", &UITooltipCamera::m_TooltipView);
}
REGISTER_CLASS(UITooltipCamera);

void UITooltipCamera::ShowTooltipWithText(std::string_view text)
{
    if (m_TooltipView && m_TooltipView->State() == UITooltipView::TooltipState::Hiden)
        m_TooltipView->Show(text);
}

void UITooltipCamera::HideTooltipWithText()
{
    if (m_TooltipView && m_TooltipView->State() == UITooltipView::TooltipState::Showing)
        m_TooltipView->Hide();
}

void HoldTooltipInPlace()
{
    const Ref<GUIManager> gui = GUIManager::Instance();
    if (gui && gui->TooltipCamera())
        gui->TooltipCamera()->HoldTooltipInPlace();
}

void UITooltipCamera::HoldTooltipInPlace()
{
    if (m_TooltipView)
        m_TooltipView->HoldInPlace();
}

void SwitchTooltip(bool show, std::string_view text)
{
    const Ref<GUIManager> gui = GUIManager::Instance();
    if (!gui || !gui->TooltipCamera())
        return;
    if (show)
        gui->TooltipCamera()->ShowTooltipWithText(text);
    else
        gui->TooltipCamera()->HideTooltipWithText();
}

void ShowHintUntilLeft(Component& owner, Ref<SceneObject> button, std::string_view text)
{
    // ShowTooltipWithText ignores a view that is already showing, so the old text is put away
    // first for the new one to be accepted.
    SwitchTooltip(false, {});
    SwitchTooltip(true, text);
    // It stands where the tap was, also once the pointer has left before it was read, rather than following it.
    HoldTooltipInPlace();
    // An earlier hint's routine would otherwise run on and hide this hint by its own button and
    // deadline.
    owner.StopRoutine(kHintRoutine);
    owner.StartRoutine(HideOnLeave(std::move(button)), kHintRoutine);
}
