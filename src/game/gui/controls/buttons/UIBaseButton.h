#pragma once

#include "game/gui/controls/UIBaseControl.h"

#include <optional>

class UILabel;

/// Beside a collider: turns the event camera's messages into events, unless it is locked, and throttles clicks.
/// It has no look of its own and plays no sound.
class UIBaseButton : public UIBaseControl
{
public:
    static void Describe(Fields<UIBaseButton>& fields);

    Event<Ref<UIBaseControl>> OnButtonClick;
    Event<Ref<UIBaseControl>, Vec2> OnButtonDrag;
    Event<Ref<UIBaseControl>, bool> OnButtonPress;
    Event<Ref<UIBaseControl>, bool> OnTooltipShow;

    [[nodiscard]] std::string Caption() const;
    /// Backgrounds that hug the caption follow it.
    void SetCaption(std::string_view caption);
    [[nodiscard]] Ref<UILabel> CaptionLabel() const { return m_CaptionLabel; }
    [[nodiscard]] Ref<SceneObject> LockedContent() const { return m_LockedContent; }
    [[nodiscard]] Ref<SceneObject> UnlockedContent() const { return m_UnlockedContent; }
    [[nodiscard]] bool Locked() const { return m_Locked; }
    void SetLocked(bool locked);
    /// Game seconds that must pass between two clicks.
    [[nodiscard]] float Cooldown() const { return m_Cooldown; }
    void SetCooldown(float seconds) { m_Cooldown = seconds; }

    virtual void OnClick();
    virtual void OnDrag(Vec2 delta);
    virtual void OnPress(bool isDown);
    virtual void OnTooltip(bool show);

    /// For the owner, such as the item that the button stands for.
    Any UserData;

protected:
    void WhenCreated() override { RefreshLockContent(); }
    /// The pointer's leave never reaches a hidden button, so a tooltip that it showed goes with it.
    void WhenHidden() override;

private:
    void RefreshLockContent();

    float m_Cooldown = 0;
    Ref<UILabel> m_CaptionLabel;
    Ref<SceneObject> m_LockedContent;
    Ref<SceneObject> m_UnlockedContent;
    std::optional<double> m_LastClickTime;
    bool m_Locked = false;
    bool m_ShowsTooltip = false;
};
