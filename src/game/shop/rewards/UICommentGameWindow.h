#pragma once

#include "game/common/ITestScriptEntity.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "toolkit/tweens/Tween.h"

class UIBaseButton;
class UIInput;

/// Takes the player's few words on a low rating and sends them with the stars, by either of its buttons. The context is
/// the number of stars, an int, which the rate-the-game window gives. Its content moves up over the system's keyboard.
class UICommentGameWindow final : public UIBaseWindow, public ITestScriptEntity
{
public:
    /// Seconds between two looks at the keyboard.
    static constexpr float RESET_TIME = 0.5f;

    static void Describe(Fields<UICommentGameWindow>& fields);

    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;
    Ref<SceneObject> LocateWidget(std::string_view tag) override;

private:
    void OnOpened(const Any& context) override;
    void EachFrame() override;
    void OnCloseButtonClicked();
    void CreateFeedbackCommand();
    void UpdateWindow();
    void MoveContainer(Vec3 position);

    Ref<UIInput> m_input;
    Ref<UIBaseButton> m_CloseButton, m_CommentButton;
    Ref<SceneObject> m_Container;
    float m_ResetTime = 0;
    bool m_UpState = false;
    Tween m_Tween;
    int m_Stars = 0;
};
