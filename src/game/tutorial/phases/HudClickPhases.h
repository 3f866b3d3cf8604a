#pragma once

#include "game/tutorial/phases/PhaseClick.h"

class UIQuestItem;

// Taps on buttons of the HUD, which the interface camera shows.

/// Taps one of the main buttons of the bottom HUD.
class PhaseClickHudButton final : public PhaseClick
{
public:
    enum class ButtonType
    {
        Researches = 0,
        Map = 1,
        Craft = 2,
        Depot = 3,
        Shop = 4
    };

    PhaseClickHudButton(ButtonType button, float buttonSize = DEFAULT_BUTTON_SIZE, float focusSize = DEFAULT_FOCUS_SIZE,
                        bool supressClickAction = false)
        : Button(button), SupressClickAction(supressClickAction), ButtonSize(buttonSize), FocusSize(focusSize)
    {}

    ButtonType Button;
    bool SupressClickAction;
    float ButtonSize;
    float FocusSize;

private:
    void ClickAction() override;
    [[nodiscard]] float GetFocusSize() const override { return FocusSize; }
    [[nodiscard]] float GetButtonSize() const override { return ButtonSize; }
    [[nodiscard]] Ref<SceneObject> FindTarget() override;
    [[nodiscard]] Ref<Camera> FindCamera() override;
};

/// Taps the info button of the first plot quest, which pulses meanwhile.
class PhaseClickHudPlotQuestInfoButton final : public PhaseClick
{
public:
    PhaseClickHudPlotQuestInfoButton(float focusSize, float buttonSize) : FocusSize(focusSize), ButtonSize(buttonSize)
    {}

    float FocusSize;
    float ButtonSize;

private:
    void InitAction() override;
    void StartAction() override;
    void CompleteAction() override;
    [[nodiscard]] TutorialArrowStyle GetArrowStyle() const override { return TutorialArrowStyle::Left; }
    [[nodiscard]] float GetFocusSize() const override { return FocusSize; }
    [[nodiscard]] float GetButtonSize() const override { return ButtonSize; }
    [[nodiscard]] Ref<SceneObject> FindTarget() override;
    [[nodiscard]] Ref<Camera> FindCamera() override;

    Ref<UIQuestItem> m_QusetItem;
};

/// Taps the first plot quest's card, its picture and the plate beside it, pointing at it from the side of its words.
class PhaseClickHudPlotQuestMainButton final : public PhaseClick
{
public:
    explicit PhaseClickHudPlotQuestMainButton(bool supressClick) : m_SupressClick(supressClick) {}

private:
    void ClickAction() override;
    [[nodiscard]] TutorialArrowStyle GetArrowStyle() const override { return TutorialArrowStyle::Left; }
    [[nodiscard]] Ref<SceneObject> FindMessageTarget() override;
    [[nodiscard]] Ref<SceneObject> FindTarget() override;
    [[nodiscard]] Ref<Camera> FindCamera() override;

    bool m_SupressClick;
};

/// Taps the reputation button of the city panel.
class PhaseClickHudReputation final : public PhaseClick
{
private:
    [[nodiscard]] Ref<SceneObject> FindTarget() override;
    [[nodiscard]] Ref<Camera> FindCamera() override;
};

/// Taps the button that builds routes.
class PhaseClickHudRoute final : public PhaseClick
{
private:
    [[nodiscard]] Ref<SceneObject> FindTarget() override;
    [[nodiscard]] Ref<Camera> FindCamera() override;
};
