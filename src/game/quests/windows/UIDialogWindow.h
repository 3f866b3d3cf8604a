#pragma once

#include "game/common/ITestScriptEntity.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/quests/windows/DialogData.h"

class DialogMessage;
class Quest;
class UIBaseButton;
class UIWidget;

/// Plays the conversation of a dialog quest between two black bars. However it closes, the quest is closed with it.
/// The context is the Quest.
class UIDialogWindow final : public UIBaseWindow, public ITestScriptEntity
{
public:
    static constexpr Vec3 LEFT_OFFSET_OUT{-500, -300, 0};
    static constexpr Vec3 LEFT_OFFSET_IN{300, -300, 0};
    static constexpr Vec3 RIGHT_OFFSET_OUT{500, -300, 0};
    static constexpr Vec3 RIGHT_OFFSET_IN{-300, -300, 0};

    static void Describe(Fields<UIDialogWindow>& fields);

    bool CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId) override;
    /// The story is skipped only by its Skip button: a player who presses Escape in the middle of it is asked whether
    /// to quit, and stays in the scene if he does not.
    [[nodiscard]] bool ClosesOnEscape() const override { return false; }

private:
    /// One side of the screen, with its person and a bubble.
    struct Side
    {
        static void Describe(Fields<Side>& fields);

        Ref<SceneObject> m_CharacterAnchor;
        Ref<DialogMessage> m_Message;
        /// 0 for nobody.
        int personId = 0;
    };

    void OnOpened(const Any& context) override;
    void OnClosed() override;
    void Init(int dialogId);
    void OnClick();
    void OnSkip();
    /// Cuts short whatever is playing. Every step below goes on from what is on the screen.
    void Play(Routine scene);

    Routine StartDialog();
    Routine PlayPhrase(DialogPhrase phrase);
    Routine FinishDialog();
    Routine MoveBars(float offset, float backgroundAlpha);
    Routine Cast(Side* side, int personId);
    Routine Slide(Side* side, Vec3 to);
    Routine ShowBubble(Side* side, std::string textKey);
    Routine HideBubble(Side* side);
    Routine Fade(Side* side, float alpha);
    void SetBarOffset(float offset);

    Ref<SceneObject> m_TopBar, m_BottomBar;
    Ref<UIWidget> m_Shade;
    Side m_Left, m_Right;
    Ref<UIBaseButton> m_NextButton, m_SkipButton;
    /// Lets a tap anywhere do what Next does.
    Ref<UIBaseButton> m_TapArea;
    // In seconds.
    float m_characterShowSpeed = 0.5f;
    float m_messageShowSpeed = 0.5f;
    float m_backgroundMaxAlpha = 0.3f;
    float m_blackLineDistance = 462;

    Ref<Quest> m_Quest;
    std::vector<DialogPhrase> m_Phrases;
    std::size_t m_PhraseIndex = 0;
    Ref<RunningRoutine> m_Scene;
    /// The buttons work from the first phrase until the finish.
    bool m_Loaded = false;
};
