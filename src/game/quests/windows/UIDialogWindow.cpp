/*
 * Stages a quest's conversation as a chain of coroutines: the bars move in, persons and bubbles
 * come and go phrase by phrase, and the bars move back before the window closes. OnOpened
 * activates the quest and Init picks the phrases; from then on a tap replaces the running scene
 * through Play. Slides and fades start from the present position or alpha and are skipped when
 * already at their goal, so the next scene can take over wherever the last one was cut. OnClosed
 * settles the quest even if some phrases were never shown.
 */
#include "game/quests/windows/UIDialogWindow.h"

#include "base/Ranges.h"
#include "game/content/DynamicContentProvider.h"
#include "game/core/GameManager.h"
#include "game/gui/items/CharacterUtility.h"
#include "game/gui/messages/DialogMessage.h"
#include "game/gui/windows/WindowKit.h"
#include "game/quests/Quest.h"
#include "toolkit/tweens/Tween.h"

void UIDialogWindow::Describe(Fields<UIDialogWindow>& fields)
{
    fields.Required("m_TopBar", &UIDialogWindow::m_TopBar);
    fields.Required("m_BottomBar", &UIDialogWindow::m_BottomBar);
    fields.Required("m_Shade", &UIDialogWindow::m_Shade);
    fields.Required("m_NextButton", &UIDialogWindow::m_NextButton);
    fields.Required("m_SkipButton", &UIDialogWindow::m_SkipButton);
    fields.Optional("m_Left", &UIDialogWindow::m_Left);
    fields.Optional("m_Right", &UIDialogWindow::m_Right);
    fields.Optional("m_TapArea", &UIDialogWindow::m_TapArea);
    fields.Optional("m_characterShowSpeed", &UIDialogWindow::m_characterShowSpeed);
    fields.Optional("m_messageShowSpeed", &UIDialogWindow::m_messageShowSpeed);
    fields.Optional("m_backgroundMaxAlpha", &UIDialogWindow::m_backgroundMaxAlpha);
    fields.Optional("m_blackLineDistance", &UIDialogWindow::m_blackLineDistance);
}
REGISTER_CLASS(UIDialogWindow);

void UIDialogWindow::Side::Describe(Fields<Side>& fields)
{
    fields.Required("m_CharacterAnchor", &Side::m_CharacterAnchor);
    fields.Required("m_Message", &Side::m_Message);
}

void UIDialogWindow::OnOpened(const Any& context)
{
    m_Quest = context.As<Quest>();
    if (m_Quest)
        m_Quest->Activate();
    OnTap(this, m_NextButton, &UIDialogWindow::OnClick);
    OnTap(this, m_TapArea, &UIDialogWindow::OnClick);
    OnTap(this, m_SkipButton, &UIDialogWindow::OnSkip);
    // Without a quest the id is 0, for which Init takes the first dialog in the data.
    Init(m_Quest ? m_Quest->ItemId() : 0);
}

void UIDialogWindow::OnClosed()
{
    Tweens::Kill(this);
    if (!m_Quest)
        return;
    m_Quest->Complete();
    m_Quest->Close();
    // A dialog pays nothing, so nothing else would ask for a store: the player's having read it is kept at once.
    if (m_Quest->IsClosed())
        GameManager::Instance()->StoreImmediate();
}

void UIDialogWindow::Init(int dialogId)
{
    const auto data = DynamicContentProvider::Load<DialogData>(DialogData::kPath);
    const auto isWanted = [dialogId](const Dialog& dialog) { return dialogId == 0 || dialog.m_QuestId == dialogId; };
    if (const Dialog* dialog = FindFirst(data->m_Dialogs, isWanted))
        m_Phrases = dialog->m_Phrases;

    // The later steps measure from what is on the screen, so this pose has to be set before the
    // first scene: bars at 0, both persons outside, bubbles transparent and inactive.
    SetBarOffset(0);
    m_Left.m_CharacterAnchor->SetLocalPosition(LEFT_OFFSET_OUT);
    m_Right.m_CharacterAnchor->SetLocalPosition(RIGHT_OFFSET_OUT);
    for (const auto& bubble : {m_Left.m_Message, m_Right.m_Message})
    {
        bubble->SetAlpha(0);
        bubble->SetActive(false);
    }
    Play(StartDialog());
}

void UIDialogWindow::OnClick()
{
    if (!m_Loaded)
        return;
    // The index names the phrase being played, and a tap in the middle of it moves on at once.
    // With three phrases, the first two taps play phrases 1 and 2; the third makes the index 3 and
    // ends the dialog.
    if (++m_PhraseIndex < m_Phrases.size())
        Play(PlayPhrase(m_Phrases[m_PhraseIndex]));
    else
        OnSkip();
}

void UIDialogWindow::OnSkip()
{
    // Clearing the flag in the same step lets the finish start once: later taps find it false and
    // cannot restart the closing scene.
    if (std::exchange(m_Loaded, false))
        Play(FinishDialog());
}

void UIDialogWindow::Play(Routine scene)
{
    // The routine is stopped before its tweens are killed, so it cannot go on to its next step
    // while the new scene begins.
    StopRoutine(m_Scene);
    Tweens::Kill(this);
    m_Scene = StartRoutine(std::move(scene));
}

Routine UIDialogWindow::StartDialog()
{
    co_await MoveBars(m_blackLineDistance, m_backgroundMaxAlpha);
    if (m_Phrases.empty())
        co_return Close();
    co_await PlayPhrase(m_Phrases.front());
    // Set only after the whole first phrase, so taps during the opening are ignored and cannot cut
    // it short.
    m_Loaded = true;
    m_NextButton->SetActive(true);
    m_SkipButton->SetActive(true);
}

// The phrase is taken by value because the coroutine still reads it after its awaits, when a
// reference might no longer hold.
Routine UIDialogWindow::PlayPhrase(DialogPhrase phrase)
{
    co_await Cast(&m_Left, phrase.m_LeftPersonId);
    co_await Cast(&m_Right, phrase.m_RightPersonId);
    co_await HideBubble(phrase.m_IsTextLeftPerson ? &m_Right : &m_Left);
    co_await ShowBubble(phrase.m_IsTextLeftPerson ? &m_Left : &m_Right, phrase.m_LoaclizationKey);
}

Routine UIDialogWindow::FinishDialog()
{
    m_NextButton->SetActive(false);
    m_SkipButton->SetActive(false);
    co_await HideBubble(&m_Right);
    co_await HideBubble(&m_Left);
    co_await Cast(&m_Right, 0);
    co_await Cast(&m_Left, 0);
    co_await MoveBars(0, 0);
    Close();
}

Routine UIDialogWindow::MoveBars(float offset, float backgroundAlpha)
{
    constexpr float kSeconds = 1;
    // Both tweens last equally long, so waiting for the second covers the first. The bottom bar's
    // y is the offset itself, and the top bar mirrors it.
    Tweens::Between(this, m_BottomBar->LocalPosition().y, offset, kSeconds, [this](float y) { SetBarOffset(y); });
    co_await Tweens::Between(this, m_Shade->Alpha(), backgroundAlpha, kSeconds, [this](float alpha) {
        m_Shade->SetAlpha(alpha);
    }).WaitForCompletion();
}

void UIDialogWindow::SetBarOffset(float offset)
{
    m_TopBar->SetLocalPosition({0, -offset, 0});
    m_BottomBar->SetLocalPosition({0, offset, 0});
}

Routine UIDialogWindow::Cast(Side* side, int personId)
{
    const bool isLeft = side == &m_Left;
    // The new id is stored only once the old person is outside and removed. A scene cut before
    // that still finds the old id and repeats the change; one cut later finds the new id and
    // merely finishes the slide in.
    if (side->personId != personId || personId == 0)
    {
        co_await HideBubble(side);
        co_await Slide(side, isLeft ? LEFT_OFFSET_OUT : RIGHT_OFFSET_OUT);
        side->m_CharacterAnchor->DestroyChildren();
        side->personId = personId;
        if (personId == 0)
            co_return;
        CharacterUtility::CreateCharacterDialog(side->m_CharacterAnchor, personId,
                                                isLeft ? CharacterImageOrientation::LookRight
                                                       : CharacterImageOrientation::LookLeft);
    }
    co_await Slide(side, isLeft ? LEFT_OFFSET_IN : RIGHT_OFFSET_IN);
}

Routine UIDialogWindow::Slide(Side* side, Vec3 to)
{
    const Ref<SceneObject> anchor = side->m_CharacterAnchor;
    if (anchor->LocalPosition() != to)
        co_await Tweens::Between(this, anchor->LocalPosition(), to, m_characterShowSpeed, [anchor](Vec3 position) {
            anchor->SetLocalPosition(position);
        }).WaitForCompletion();
}

Routine UIDialogWindow::ShowBubble(Side* side, std::string textKey)
{
    // An earlier text fades out first, so the words never change in a visible bubble.
    co_await Fade(side, 0);
    side->m_Message->SetActive(true);
    side->m_Message->SetTextKey(textKey);
    co_await Fade(side, 1);
}

Routine UIDialogWindow::HideBubble(Side* side)
{
    co_await Fade(side, 0);
    side->m_Message->SetActive(false);
}

Routine UIDialogWindow::Fade(Side* side, float alpha)
{
    const Ref<DialogMessage> bubble = side->m_Message;
    if (bubble->Alpha() != alpha)
        co_await Tweens::Between(this, bubble->Alpha(), alpha, m_messageShowSpeed, [bubble](float value) {
            bubble->SetAlpha(value);
        }).WaitForCompletion();
}

bool UIDialogWindow::CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int)
{
    return TestHook::Send(componentIdentifier, eventIdentifier,
                          {{ComponentId::Own, m_NextButton}, {ComponentId::ButtonSkip, m_SkipButton}});
}
