#pragma once

#include "engine/scene/Component.h"
#include "toolkit/tweens/Tween.h"

#include <optional>

class PushMessage;
class UIBaseButton;
class UILabel;

/// The strip of the message bar, which slides up from below the screen. MessageManager makes the one there is.
class UIMessageItem final : public Component
{
public:
    enum class MessageState
    {
        ShowAnimationPlaying = 0,
        Visible = 1,
        HideAnimationPlaying = 2,
        Hidden = 3
    };

    static constexpr Vec3 VISIBLE_POSITION{0, 255, 0};
    /// On an event map, above its progress panel.
    static constexpr Vec3 VISIBLE_POSITION_LOCATIONS{0, 400, 0};
    static constexpr Vec3 HIDDEN_POSITION{0, 0, 0};
    static constexpr float ANIMATION_DURATION = 0.5f;

    static void Describe(Fields<UIMessageItem>& fields);

    Event<Ref<UIMessageItem>> HideAnimationComplete;

    [[nodiscard]] MessageState State() const { return m_State; }
    /// Up, but put by below the screen while the open settings drawer covers the place where it stands.
    [[nodiscard]] bool IsHeldBack() const { return m_HeldBack; }
    /// Takes the message only while it is fully hidden.
    bool Show(const Ptr<PushMessage>& message);
    void Hide();

    /// The last one shown, also after it has gone.
    Ptr<PushMessage> DisplayingPushMessage;

private:
    void WhenCreated() override;
    /// Keeps what slides below the top of the fleet's counters from being drawn, so that the strip rises from behind
    /// them rather than over them.
    void EachLateFrame() override;
    /// In the holder's units; none while they are not there.
    [[nodiscard]] std::optional<float> CountersTop() const;
    /// Higher than the place where the counters stand higher, as they do over the corners where the bottom HUD's row
    /// stands in two lines.
    [[nodiscard]] Vec3 ClearOfTheCounters(Vec3 position) const;
    /// Where it stops, clear of the counters.
    [[nodiscard]] Vec3 RestingPosition() const;
    /// Puts the strip by while the open settings drawer covers its place and brings it back once it no longer does.
    void MakeWayForTheDrawer();
    /// Whether the settings drawer is open, or opening, over the place where the strip stops.
    [[nodiscard]] bool IsUnderTheOpenDrawer() const;
    [[nodiscard]] bool IsUp() const;
    /// Hidden, it is neither drawn nor tapped.
    void ShowStrip(bool shown);
    Tween SlideTo(Vec3 position);
    void OnClick();

    Ref<UIBaseButton> m_button;
    Ref<UILabel> m_label;
    /// Over the strip's own face while it tells of an error.
    Ref<SceneObject> m_ErrorFace;
    /// Says that a tap leads to what the message is about; an error leads nowhere.
    Ref<SceneObject> m_Arrow;
    Tween m_AnimationTweener;
    MessageState m_State = MessageState::Hidden;
    bool m_HeldBack = false;
};
