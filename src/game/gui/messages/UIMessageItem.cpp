#include "game/gui/messages/UIMessageItem.h"

#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "game/content/device/RunOptions.h"
#include "game/core/GameManager.h"
#include "game/core/TweenerExtentions.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/messages/PushMessage.h"
#include "game/hud/HudFrame.h"
#include "game/hud/bottom/BottomEnginesPanel.h"
#include "game/hud/bottom/BottomHUDView.h"
#include "game/hud/bottom/BottomLeftPanel.h"
#include "game/hud/bottom/SettingsPanel.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UIPanel.h"
#include "toolkit/widgets/UIWidget.h"

void UIMessageItem::Describe(Fields<UIMessageItem>& fields)
{
    fields.Required("m_button", &UIMessageItem::m_button);
    fields.Required("m_label", &UIMessageItem::m_label);
}
REGISTER_CLASS(UIMessageItem);

void UIMessageItem::WhenCreated()
{
    GetSceneObject().SetLocalPosition(HIDDEN_POSITION);
    m_button->OnButtonClick.Add(this, &UIMessageItem::OnClick);
    m_label->SetText("");
    ShowStrip(false);
}

void UIMessageItem::ShowStrip(bool shown)
{
    const Ref<SceneObject> holder = GetSceneObject().Parent();
    if (const Ref<UIPanel> panel = holder ? holder->GetComponent<UIPanel>() : nullptr)
        panel->SetAlpha(shown ? 1.0f : 0.0f);
    if (const Ref<BoxCollider> collider = GetComponent<BoxCollider>())
        collider->SetEnabled(shown);
}

std::optional<float> UIMessageItem::CountersTop() const
{
    const Ref<SceneObject> holder = GetSceneObject().Parent();
    const Ref<GUIManager> gui = GUIManager::Instance();
    const Ref<BottomHUDView> bottom = gui ? gui->BottomHudPanel() : nullptr;
    const Ref<BottomEnginesPanel> counters = bottom ? bottom->EnginesPanel() : nullptr;
    const Ref<Camera> own = holder ? HudCameraFor(*holder) : nullptr;
    const Ref<Camera> theirs = counters ? HudCameraFor(counters->GetSceneObject()) : nullptr;
    if (!own || !theirs || !counters->GetSceneObject().IsActiveInHierarchy())
        return std::nullopt;
    const float top = theirs->WorldToScreen(AbsoluteWidgetBounds(counters->GetSceneObject()).max).y;
    return holder->WorldTransform().InversePoint(own->ScreenToWorld(Vec2(0, top))).y;
}

void UIMessageItem::EachLateFrame()
{
    const Ref<SceneObject> holder = GetSceneObject().Parent();
    const Ref<UIPanel> panel = holder ? holder->GetComponent<UIPanel>() : nullptr;
    if (!panel || m_State == MessageState::Hidden)
        return;
    MakeWayForTheDrawer();
    const std::optional<float> bottomEdge = CountersTop();
    if (!bottomEdge)
        return panel->SetClipping(UIPanel::Clipping::None);
    // Everything above the counters' top, in the panel's own units.
    constexpr float kReach = 100000;
    panel->SetClipping(UIPanel::Clipping::HardClip);
    panel->SetClipRange({0, *bottomEdge + kReach / 2, kReach, kReach});
}

Vec3 UIMessageItem::ClearOfTheCounters(Vec3 position) const
{
    // About as far above them as the bigger interface leaves on a wide screen, where the strip needs no lift.
    constexpr float kClearance = 24;
    const Ref<SceneObject> holder = GetSceneObject().Parent();
    const std::optional<float> countersTop = CountersTop();
    if (!holder || !countersTop)
        return position;
    const float lowEdge = holder->WorldTransform().InversePoint(AbsoluteWidgetBounds(GetSceneObject()).min).y -
                          GetSceneObject().LocalPosition().y + position.y;
    return position + Vec3(0, std::max(0.0f, *countersTop + kClearance - lowEdge), 0);
}

Vec3 UIMessageItem::RestingPosition() const
{
    return ClearOfTheCounters(GameManager::IsOnMainMap()
                                  ? VISIBLE_POSITION
                                  : VISIBLE_POSITION_LOCATIONS * RunOptions::Container().WindowScale.GetValue());
}

void UIMessageItem::MakeWayForTheDrawer()
{
    // The drawer opens over the left of the bottom HUD, where the strip stands on a narrow screen; it makes way on
    // every screen alike.
    const Ref<GUIManager> gui = GUIManager::Instance();
    const Ref<BottomHUDView> bottom = gui ? gui->BottomHudPanel() : nullptr;
    const Ref<BottomLeftPanel> left = bottom ? bottom->LeftPanel() : nullptr;
    const bool drawerOpen = left && left->m_SettingsPanel && left->m_SettingsPanel->IsOpened();
    if (drawerOpen == m_HeldBack || !IsUp())
        return;
    m_HeldBack = drawerOpen;
    if (m_HeldBack)
    {
        m_AnimationTweener.Kill();
        ShowStrip(false);
        GetSceneObject().SetLocalPosition(HIDDEN_POSITION);
        m_State = MessageState::Visible;
        return;
    }
    ShowStrip(true);
    m_State = MessageState::ShowAnimationPlaying;
    SlideTo(RestingPosition()).OnComplete(this, [this] { m_State = MessageState::Visible; });
}

bool UIMessageItem::IsUp() const
{
    return m_State == MessageState::ShowAnimationPlaying || m_State == MessageState::Visible;
}

bool UIMessageItem::Show(const Ptr<PushMessage>& message)
{
    if (!message || m_State != MessageState::Hidden)
        return false;
    DisplayingPushMessage = message;
    m_label->SetText(message->m_message);
    m_State = MessageState::ShowAnimationPlaying;
    m_HeldBack = false;
    ShowStrip(true);
    SlideTo(RestingPosition()).OnComplete(this, [this] { m_State = MessageState::Visible; });
    MakeWayForTheDrawer();
    return true;
}

void UIMessageItem::Hide()
{
    if (!IsUp())
        return;
    m_State = MessageState::HideAnimationPlaying;
    m_HeldBack = false;
    SlideTo(HIDDEN_POSITION).OnComplete(this, [this] {
        m_State = MessageState::Hidden;
        ShowStrip(false);
        HideAnimationComplete(this);
    });
}

Tween UIMessageItem::SlideTo(Vec3 position)
{
    m_AnimationTweener.Kill();
    return m_AnimationTweener = TweenerExtentions::SavedDOLocalMove(this, position, ANIMATION_DURATION);
}

void UIMessageItem::OnClick()
{
    if (!IsUp())
        return;
    DisplayingPushMessage->OnMessageClick();
    Hide();
}
