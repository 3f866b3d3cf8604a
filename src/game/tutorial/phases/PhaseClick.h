#pragma once

#include "base/Vectors.h"
#include "engine/scene/Routine.h"
#include "game/tutorial/engine/TutorialArrowController.h"
#include "game/tutorial/engine/TutorialPhase.h"

#include <string>

class Camera;
class SceneObject;

/// The step that asks the player to tap one thing: it darkens the screen round the target, lays a click catcher over
/// it and points at it with an arrow. A tap on the catcher is passed on to the target as if the player had tapped it,
/// and completes the step. A kind says only where its target is, which camera shows it, the sizes and what a tap does.
///
/// Sizes are those of the overlay: the focus is the hole's radius and the button half the catcher's side, both as
/// fractions of the screen, so 0.05 is a spot and 10 the whole screen. Offsets are fractions of the screen's width and
/// height, added to the target's place.
class PhaseClick : public TutorialPhase
{
public:
    static constexpr float DEFAULT_FOCUS_SIZE = 0.05f;
    static constexpr float DEFAULT_BUTTON_SIZE = 0.05f;
    /// Darkens nothing.
    static constexpr float LARGE_FOCUS_SIZE = 10;
    /// A tap anywhere counts.
    static constexpr float LARGE_BUTTON_SIZE = 10;

protected:
    /// First of the start.
    virtual void InitAction() {}
    /// Last of a start that found its target; map kinds move the camera here.
    virtual void StartAction() {}
    /// Passes the tap on to what the lookups find now; with nothing there the step fails.
    virtual void ClickAction();
    /// First of the end, whatever the outcome.
    virtual void CompleteAction() {}

    [[nodiscard]] virtual TutorialArrowStyle GetArrowStyle() const { return TutorialArrowStyle::Down; }
    [[nodiscard]] virtual Vec2 GetArrowViewportOffset() const { return {}; }
    [[nodiscard]] virtual Vec2 GetFocusViewportOffset() const { return {}; }
    [[nodiscard]] virtual float GetFocusSize() const { return DEFAULT_FOCUS_SIZE; }
    [[nodiscard]] virtual float GetButtonSize() const { return DEFAULT_BUTTON_SIZE; }
    /// What receives the tap when it is not the tracked object itself, such as a mine under its shield's anchor.
    [[nodiscard]] virtual Ref<SceneObject> FindMessageTarget() { return nullptr; }
    /// What the hole, the catcher and the arrow follow.
    [[nodiscard]] virtual Ref<SceneObject> FindTarget() = 0;
    /// The camera that shows the target.
    [[nodiscard]] virtual Ref<Camera> FindCamera() = 0;

private:
    void OnStarted() final;
    void OnCompleted() final;
    void OnTutorialButtonClicked();
    /// Darkens round the target, lays the catcher over it and points the arrow at it, in place of what they showed.
    void PointAt(const Ref<SceneObject>& target, const Ref<Camera>& camera);
    /// While the step waits, finds its target again where what showed it has built it anew.
    static Routine KeepPointing(Ref<PhaseClick> phase, Ref<SceneObject> target);
};

/// Taps a widget that the open window hands out for a tag.
class PhaseClickWindowWidget : public PhaseClick
{
public:
    PhaseClickWindowWidget(std::string widgetTag, float buttonSize = DEFAULT_BUTTON_SIZE,
                           float focusSize = DEFAULT_FOCUS_SIZE,
                           TutorialArrowStyle arrowStyle = TutorialArrowStyle::Down, Vec2 arrowOffset = {},
                           Vec2 focusOffset = {});

    std::string WidgetTag;
    float FocusSize;
    float ButtonSize;
    /// None shows no arrow.
    TutorialArrowStyle ArrowStyle;
    Vec2 ArrowOffset;
    Vec2 FocusOffset;

protected:
    [[nodiscard]] TutorialArrowStyle GetArrowStyle() const override { return ArrowStyle; }
    [[nodiscard]] Vec2 GetArrowViewportOffset() const override { return ArrowOffset; }
    [[nodiscard]] Vec2 GetFocusViewportOffset() const override { return FocusOffset; }
    [[nodiscard]] float GetFocusSize() const override { return FocusSize; }
    [[nodiscard]] float GetButtonSize() const override { return ButtonSize; }
    [[nodiscard]] Ref<SceneObject> FindTarget() override;
    [[nodiscard]] Ref<Camera> FindCamera() override;
};

/// Taps the open window's main action button.
class PhaseClickWindowDefaultButton final : public PhaseClick
{
public:
    PhaseClickWindowDefaultButton() = default;
    PhaseClickWindowDefaultButton(float buttonSize, float focusSize) : m_ButtonSize(buttonSize), m_FocusSize(focusSize)
    {}

private:
    [[nodiscard]] TutorialArrowStyle GetArrowStyle() const override { return TutorialArrowStyle::Left; }
    [[nodiscard]] float GetFocusSize() const override { return m_FocusSize; }
    [[nodiscard]] float GetButtonSize() const override { return m_ButtonSize; }
    [[nodiscard]] Ref<SceneObject> FindTarget() override;
    [[nodiscard]] Ref<Camera> FindCamera() override;

    float m_ButtonSize = DEFAULT_BUTTON_SIZE;
    float m_FocusSize = DEFAULT_FOCUS_SIZE;
};
