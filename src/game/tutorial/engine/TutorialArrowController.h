#pragma once

#include "game/tutorial/engine/UITutorialArrow.h"

/// The overlay's arrows, made from a template as they are needed and kept for the next time.
class TutorialArrowController final : public Component
{
public:
    static void Describe(Fields<TutorialArrowController>& fields);

    void Show(Ref<SceneObject> trackingTarget, Ref<Camera> trackingCamera);
    /// Nothing for the style None.
    void Show(Ref<SceneObject> trackingTarget, Ref<Camera> trackingCamera, Any userdata, TutorialArrowStyle arrowStyle,
              Vec2 viewportOffset = {});
    /// All of them.
    void Hide();
    /// The first that carries this user data.
    void Hide(const Any& userdata);
    /// In the order in which they were shown.
    [[nodiscard]] const std::vector<Ref<UITutorialArrow>>& ActiveArrows() const { return m_ActiveArrows; }

private:
    void AfterLateFrame() override;
    void Park(const Ref<UITutorialArrow>& arrow);

    Ref<UITutorialArrow> m_ArrowTemplate;
    std::vector<Ref<UITutorialArrow>> m_InactiveArrows;
    std::vector<Ref<UITutorialArrow>> m_ActiveArrows;
};
