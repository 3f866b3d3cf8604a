#pragma once

#include "engine/scene/Component.h"
#include "toolkit/tweens/Tween.h"

class Camera;
class UILabel;
class UIPanel;
class UIResizer;
class UIWidget;

/// The one tooltip of the interface. It hangs by its top left corner beside the pointer, and stays on the screen.
class UITooltipView final : public Component
{
public:
    enum class TooltipState
    {
        Hiden = 0,
        Showing = 1
    };

    static void Describe(Fields<UITooltipView>& fields);

    [[nodiscard]] TooltipState State() const { return m_State; }
    void Show(std::string_view text);
    void Hide();
    /// Stops following the pointer until it shows again.
    void HoldInPlace() { m_HeldInPlace = true; }

private:
    void WhenCreated() override;
    void EachFrame() override
    {
        if (!m_HeldInPlace)
            FollowPointer();
    }
    void FollowPointer();
    Tween FadeTo(float alpha, float seconds);

    Ref<Camera> m_Camera;
    Ref<UIPanel> m_Panel;
    Ref<UIWidget> m_Frame;
    Ref<UILabel> m_TooltipTextLabel;
    Vec2 m_Offset{20, -20};
    float m_ShowTooltipTime = 0.3f;
    float m_HideTooltipTime = 0.3f;

    std::vector<Ref<UIResizer>> m_Resizers;
    TooltipState m_State = TooltipState::Hiden;
    bool m_HeldInPlace = false;
};

/// The way to the tooltip: GUIManager::TooltipCamera().
class UITooltipCamera final : public Component
{
public:
    static void Describe(Fields<UITooltipCamera>& fields);

    /// A tooltip that is showing keeps its text.
    void ShowTooltipWithText(std::string_view text);
    void HideTooltipWithText();
    void HoldTooltipInPlace();

private:
    Ref<UITooltipView> m_TooltipView;
};

/// Keeps the tooltip where it stands, until it shows again.
void HoldTooltipInPlace();
/// The usual answer to a button's OnTooltipShow. Does nothing in a level without an interface.
void SwitchTooltip(bool show, std::string_view text);
/// Shows the text at once as the hint of a button that was tapped, until the pointer leaves the button or the button
/// goes: the event camera hides only the hints that it showed itself. It stands where the tap was, and a pointer that
/// leaves the button before it has stood as long as a tap's bubble on the top HUD, to be read, leaves it there until
/// that time is up, the pointer comes onto another control or presses. The owner runs the wait.
void ShowHintUntilLeft(Component& owner, Ref<SceneObject> button, std::string_view text);
