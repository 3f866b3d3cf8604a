#pragma once

#include "base/Event.h"
#include "game/tutorial/engine/UITutorialButton.h"
#include "toolkit/tweens/Tween.h"

#include <optional>

class SkipTutorialButton;

/// The overlay's click catchers, made as they are needed and kept for the next time, and its skip button.
class TutorialButtonController final : public Component
{
public:
    static inline const Vec3 SKIP_BUTTON_SHOWN{0, -180, 0};
    static constexpr float SKIP_BUTTON_SHOW_SECONDS = 0.75f;
    static constexpr float SKIP_BUTTON_HIDE_SECONDS = 0.5f;

    static void Describe(Fields<TutorialButtonController>& fields);

    /// With the user data of the catcher that was clicked.
    Event<Any> ButtonClicked;
    Event<> SkipButtonClicked;

    /// `size` is half the side, in fractions of the screen's height: 0.05 is a spot, 10 the whole screen.
    void Show(Ref<SceneObject> trackingTarget, Ref<Camera> trackingCamera, float size, Any userdata = {});
    void Hide();
    void Hide(const Any& userdata);
    [[nodiscard]] int ActiveButtonsCount() const;
    /// In the order in which they were shown.
    [[nodiscard]] const std::vector<Ref<UITutorialButton>>& ActiveButtons() const { return m_ActiveButtons; }

    /// Takes the skip button under the overlay and listens to it. The interface manager hands it over.
    void SetSkipButton(Ref<SkipTutorialButton> skipButton);
    [[nodiscard]] Ref<SkipTutorialButton> SkipButton() const { return m_SkipButton; }
    [[nodiscard]] bool SkipButtonVisibile() const { return m_SkipButtonVisible; }
    /// Slides the button into sight or out of it.
    void SetSkipButtonVisibile(bool visible);

private:
    void AfterLateFrame() override;
    /// Moves the skip button along the top edge, from the middle as little as keeps it off the captions, words and
    /// buttons of the open windows.
    void PlaceSkipButton();
    void Park(const Ref<UITutorialButton>& button);
    void OnCatcherClicked(Ref<UIBaseControl> sender);
    void OnSkipClicked();

    std::vector<Ref<UITutorialButton>> m_InactiveButtons;
    std::vector<Ref<UITutorialButton>> m_ActiveButtons;
    /// Where the skip button waits: the middle of the top edge, in front of the catchers.
    Ref<SceneObject> m_SkipButtonPlace;
    /// The middle of the top edge, in the place's parent.
    std::optional<Vec3> m_SkipButtonHome;
    Ref<SkipTutorialButton> m_SkipButton;
    bool m_SkipButtonVisible = false;
    Tween m_SkipButtonSlide;
};
