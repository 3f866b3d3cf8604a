#pragma once

#include "engine/scene/Component.h"

class TutorialMessagePanel;
class UIAnchor;

enum class TutorialMessageAnchor
{
    None = 0,
    BottomLeft = 1,
    BottomRight = 2,
    Left = 3,
    Right = 4
};

/// A character's words in the overlay, at one of four places of the screen, where the panel springs to.
class TutorialMessage final : public Component
{
public:
    static void Describe(Fields<TutorialMessage>& fields);

    /// `message` is the finished text; a character id that is no character shows no name.
    void Show(int characterId, const std::string& message, TutorialMessageAnchor anchor);
    /// Keeps the place, so that the next message there bounces instead of moving.
    void Hide();

    [[nodiscard]] Ref<TutorialMessagePanel> Panel() const { return m_Panel; }
    [[nodiscard]] TutorialMessageAnchor CurrentAnchor() const { return m_CurrentAnchor; }

private:
    void MoveTargetPoint(TutorialMessageAnchor anchor);

    Ref<SceneObject> m_TargetPoint;
    Ref<TutorialMessagePanel> m_Panel;
    Ref<UIAnchor> m_ScreenAnchor;
    TutorialMessageAnchor m_CurrentAnchor = TutorialMessageAnchor::None;
};
