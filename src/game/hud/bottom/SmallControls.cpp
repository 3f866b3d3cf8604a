// Parts of the bottom HUD that only its layout names.

#include "engine/scene/Fields.h"
#include "game/city/CityScreenManager.h"
#include "game/core/GameManager.h"
#include "game/core/TweenerExtentions.h"
#include "game/gui/windows/WindowKit.h"
#include "toolkit/widgets/controls/UICamera.h"

/// Slides the way back to the main map into view in a city and on an event map. BottomRightPanel does the travelling.
class CityBackToMapButton final : public Component
{
public:
    static void Describe(Fields<CityBackToMapButton>& fields)
    {
        fields.Required("m_Button", &CityBackToMapButton::m_Button);
    }

private:
    static constexpr Vec3 kShown{-298, 100, 40};
    static constexpr Vec3 kHidden{-70, 100, 40};

    void WhenCreated() override
    {
        if (!GameManager::IsOnMainMap())
            return Move(kShown);
        OnTap(this, m_Button, [this] { Move(kHidden); });
        CityScreenManager::Instance()->OnEnableCityScreen.Add(
            this, [this](Ref<CityScreenLogic>, bool enabled) { Move(enabled ? kShown : kHidden); });
    }
    void Move(Vec3 position) { TweenerExtentions::SavedDOLocalMove(this, position, 1); }

    Ref<UIBaseButton> m_Button;
};
REGISTER_CLASS(CityBackToMapButton);

/// Shows the contest's leader in place of a stand-in.
class LeaderPanel final : public Component
{
public:
    static void Describe(Fields<LeaderPanel>& fields)
    {
        fields.Optional("m_ReplacementPanel", &LeaderPanel::m_ReplacementPanel);
        fields.Required("m_ReputationPanel", &LeaderPanel::m_ReputationPanel);
    }

private:
    void WhenShown() override
    {
        ShowPart(m_ReplacementPanel, false);
        m_ReputationPanel->SetActive(true);
    }

    Ref<SceneObject> m_ReplacementPanel, m_ReputationPanel;
};
REGISTER_CLASS(LeaderPanel);

/// A handle that sends a message on every step of a swipe in its direction and, if wanted, on a tap.
class SlideButton final : public Component
{
public:
    enum class SlideDirection
    {
        Up = 0,
        Down = 1,
        Left = 2,
        Right = 3
    };

    static void Describe(Fields<SlideButton>& fields)
    {
        fields.Optional("m_Direction", &SlideButton::m_Direction);
        fields.Optional("m_Threshold", &SlideButton::m_Threshold);
        fields.Optional("m_TargetHandler", &SlideButton::m_TargetHandler);
        fields.Optional("m_EnableClick", &SlideButton::m_EnableClick);
        fields.Required("m_Target", &SlideButton::m_Target);
        fields.Message("OnPress", &SlideButton::OnPress);
        fields.Message("OnDrag", &SlideButton::OnDrag);
        fields.Message("OnClick", &SlideButton::OnClick);
    }

private:
    void OnPress(bool isDown)
    {
        m_IsPressed = isDown;
        m_StartTouchPos = UICamera::CurrentTouch().position;
    }
    void OnDrag(Vec2)
    {
        static constexpr Vec2 kAxes[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
        const Vec2 travel = UICamera::CurrentTouch().position - m_StartTouchPos;
        if (m_IsPressed && std::max(std::abs(travel.x), std::abs(travel.y)) > m_Threshold &&
            glm::dot(travel, kAxes[static_cast<int>(m_Direction)]) > 0)
            m_Target->SendMessage(m_TargetHandler);
    }
    void OnClick()
    {
        if (m_EnableClick)
            m_Target->SendMessage(m_TargetHandler);
    }

    SlideDirection m_Direction = SlideDirection::Up;
    /// In pixels.
    float m_Threshold = 10;
    Ref<SceneObject> m_Target;
    std::string m_TargetHandler;
    bool m_EnableClick = false;
    bool m_IsPressed = false;
    Vec2 m_StartTouchPos{};
};
REGISTER_CLASS(SlideButton);
