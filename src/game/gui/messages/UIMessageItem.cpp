/*
 * Slides the strip of the message bar up and down, and keeps it clear of the fleet's counters and
 * of the settings drawer. Show() and Hide() start a slide and set the playing state; the end of
 * the slide sets Visible or Hidden. In between, EachLateFrame() puts the strip by or brings it
 * back as the drawer moves, and clips it at the counters' top. A strip held back still counts as
 * up, so it can return or be hidden as usual. Positions are in the units of the holder, the
 * strip's parent, which also carries the panel that is faded and clipped.
 */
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
#include "game/hud/HudAnchor.h"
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
    // A layout may lack these two, so Show() tests them before use.
    fields.Optional("m_ErrorFace", &UIMessageItem::m_ErrorFace);
    fields.Optional("m_Arrow", &UIMessageItem::m_Arrow);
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
    // Alpha and collider change together: a strip that is only transparent would still catch taps.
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
    // Where they stand once the settings drawer has closed: the strip keeps to that place while they rise over the
    // open drawer and ease back down.
    Vec3 top = AbsoluteWidgetBounds(counters->GetSceneObject()).max;
    // Raised() is in the units of the group's parent, so it is turned into a world vector first.
    // With an unscaled, unrotated parent, a top at 500 in a group raised by 80 counts as 420.
    if (const Ref<HudAnchor> group = counters->GetComponentInParents<HudAnchor>();
        group && group->GetSceneObject().Parent())
        top -= group->GetSceneObject().Parent()->WorldTransform().Vector(Vec3(0, group->Raised(), 0));
    // The two may be drawn by different cameras, so the height goes through screen space: their
    // world to the screen, the screen to this strip's world, then into the holder's units. The x
    // is a mere filler, as only y is kept.
    return holder->WorldTransform().InversePoint(own->ScreenToWorld(Vec2(0, theirs->WorldToScreen(top).y))).y;
}

void UIMessageItem::EachLateFrame()
{
    const Ref<SceneObject> holder = GetSceneObject().Parent();
    const Ref<UIPanel> panel = holder ? holder->GetComponent<UIPanel>() : nullptr;
    if (!panel || m_State == MessageState::Hidden)
        return;
    MakeWayForTheDrawer();
    const std::optional<float> bottomEdge = CountersTop();
    // Clipping is switched off here, or the range of an earlier frame would go on cutting the
    // strip after the counters have gone.
    if (!bottomEdge)
        return panel->SetClipping(UIPanel::Clipping::None);
    // Everything above the counters' top, in the panel's own units.
    constexpr float kReach = 100000;
    panel->SetClipping(UIPanel::Clipping::HardClip);
    // The range is given by its centre and size. With the edge at 180 the centre lies at 50180,
    // and the range spans 180 to 100180.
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
    // The strip's present offset is replaced by the target's, so the result is the same at any
    // moment of a slide. With the strip at y 0, its low edge at -40 and a target of 255, the edge
    // will stand at 215. Counters up to 230 then ask for 230 + 24 - 215 = 39 more, and the strip
    // rests at 294. Lower counters give a negative number, which is cut to 0, so the strip is
    // never pulled down.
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

bool UIMessageItem::IsUnderTheOpenDrawer() const
{
    const Ref<GUIManager> gui = GUIManager::Instance();
    const Ref<BottomHUDView> bottom = gui ? gui->BottomHudPanel() : nullptr;
    const Ref<BottomLeftPanel> left = bottom ? bottom->LeftPanel() : nullptr;
    const Ref<SettingsPanel> drawer = left ? left->m_SettingsPanel : nullptr;
    if (!drawer || !drawer->IsOpened())
        return false;
    const SceneObject& drawn = drawer->GetSceneObject();
    const Ref<SceneObject> holder = GetSceneObject().Parent();
    const Ref<Camera> own = holder ? HudCameraFor(*holder) : nullptr;
    const Ref<Camera> theirs = HudCameraFor(drawn);
    // Where the two cannot be laid side by side on the screen, it makes way all the same.
    if (!own || !theirs || !drawn.Parent())
        return true;
    // Both as they stand once they have slid: the drawer out, the strip up.
    const auto moved = [](Bounds bounds, Vec3 by) { return Bounds{bounds.min + by, bounds.max + by}; };
    // Comparing end positions keeps the answer steady while either of them slides; with the
    // current bounds it could change halfway and start the strip over.
    const Bounds drawerOut =
        moved(AbsoluteWidgetBounds(drawn),
              drawn.Parent()->WorldTransform().Vector(drawer->OpenPosition() - drawn.LocalPosition()));
    const Bounds stripUp = moved(AbsoluteWidgetBounds(GetSceneObject()),
                                 holder->WorldTransform().Vector(RestingPosition() - GetSceneObject().LocalPosition()));
    return theirs->WorldToScreen(drawerOut).Overlaps(own->WorldToScreen(stripUp));
}

void UIMessageItem::MakeWayForTheDrawer()
{
    // The drawer opens over the left of the bottom HUD, where the strip stands on a narrow screen; on a wide one it
    // stops short of the strip, which stays.
    const bool covered = IsUnderTheOpenDrawer();
    // Acts only when the answer changes, as this runs every late frame. A strip on its way down is
    // left to finish.
    if (covered == m_HeldBack || !IsUp())
        return;
    m_HeldBack = covered;
    if (m_HeldBack)
    {
        // The slide has to stop first, or it would go on moving the strip away from the hidden
        // position set below.
        m_AnimationTweener.Kill();
        ShowStrip(false);
        GetSceneObject().SetLocalPosition(HIDDEN_POSITION);
        // The strip is out of sight, but this state keeps IsUp() true, which both its return and
        // Hide() depend on.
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
    // On false nothing has been changed, and the message is still the caller's to show later.
    if (!message || m_State != MessageState::Hidden)
        return false;
    DisplayingPushMessage = message;
    m_label->SetText(message->m_message);
    if (m_ErrorFace)
        m_ErrorFace->SetActive(message->m_IsError);
    if (m_Arrow)
        m_Arrow->SetActive(!message->m_IsError);
    m_State = MessageState::ShowAnimationPlaying;
    m_HeldBack = false;
    ShowStrip(true);
    SlideTo(RestingPosition()).OnComplete(this, [this] { m_State = MessageState::Visible; });
    // Needs the state set above, since it does nothing unless IsUp(). Asking at once stops a strip
    // under an open drawer before the next late frame.
    MakeWayForTheDrawer();
    return true;
}

void UIMessageItem::Hide()
{
    // A second call during the slide down neither restarts it nor makes the event fire twice.
    if (!IsUp())
        return;
    m_State = MessageState::HideAnimationPlaying;
    m_HeldBack = false;
    SlideTo(HIDDEN_POSITION).OnComplete(this, [this] {
        // The event comes last: a listener may call Show() from it, which needs the Hidden state,
        // and a later ShowStrip(false) would blank the new message.
        m_State = MessageState::Hidden;
        ShowStrip(false);
        HideAnimationComplete(this);
    });
}

Tween UIMessageItem::SlideTo(Vec3 position)
{
    // One slide at a time, so that a show and a hide do not both move the strip.
    m_AnimationTweener.Kill();
    return m_AnimationTweener = TweenerExtentions::SavedDOLocalMove(this, position, ANIMATION_DURATION);
}

void UIMessageItem::OnClick()
{
    if (!IsUp())
        return;
    // Runs before Hide() takes the strip out of the up states; after that, further taps are
    // ignored and a message acts once.
    DisplayingPushMessage->OnMessageClick();
    Hide();
}
