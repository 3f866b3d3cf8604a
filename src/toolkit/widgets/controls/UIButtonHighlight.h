#pragma once

#include "engine/scene/Component.h"

#include <optional>

/// Brightens a button's face under the mouse and darkens it while it is pressed.
class UIButtonHighlight final : public Component
{
public:
    static void Describe(Fields<UIButtonHighlight>& fields);

    /// The value that the face rests at.
    [[nodiscard]] float DefaultHighlight();
    void SetDefaultHighlight(float highlight);

private:
    void WhenShown() override;
    void WhenHidden() override;
    void OnPress(bool isDown);
    void OnHover(bool isOver);

    SceneObject& Target() const { return m_TweenTarget ? *m_TweenTarget : GetSceneObject(); }
    void TweenTo(float highlight);

    Ref<SceneObject> m_TweenTarget;
    float m_Duration = 0.2f;
    std::optional<float> m_Resting;
    bool m_Highlighted = false;
};
