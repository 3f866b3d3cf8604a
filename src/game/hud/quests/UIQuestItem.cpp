/*
 * Binds a quest to the widgets of its row: SetQuest listens to the quest's events, and they lead
 * back to Refresh, which redraws the row from the quest's current state. Three further pieces of
 * state run beside that: the slide of the container (m_State), the text part (m_ShowMainInfo) and
 * the bubble (m_IsBubbleShowing). The text part makes way for the bubble and comes back after it,
 * so ShowBubble and HideBubble both go through ShowMainInfo. Optional parts may be absent, and the
 * methods that use them then do less or nothing.
 */
#include "game/hud/quests/UIQuestItem.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "game/common/ToolsScene.h"
#include "game/common/ids/TextureIds.h"
#include "game/core/GameManager.h"
#include "game/core/TweenerExtentions.h"
#include "game/economy/drops/DropManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/messages/DialogMessage.h"
#include "game/gui/windows/WindowKit.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestTask.h"
#include "game/quests/guide/BaseGuide.h"
#include "toolkit/tweens/UITweener.h"
#include "toolkit/widgets/UISprite.h"

REGISTER_CLASS(UIQuestItem);

namespace
{
// Shared by the bubble's fade and the slide of the text part, so that one leaves while the other
// comes.
constexpr float kFadeSeconds = 0.5f;
constexpr float kPeekSeconds = 5;

int GetImageId(const Quest& quest)
{
    // The missing task is tested here, so the other branch can use PrimaryTask() without a check
    // of its own.
    const bool showsCharacter =
        quest.ItemData()->m_Plot || quest.Category() == QuestCategory::Dialog || !quest.PrimaryTask();
    return showsCharacter ? quest.ItemData()->m_CharacterItemId : quest.PrimaryTask()->ItemId();
}

std::string GetQuestDescriptionText(const Quest& quest)
{
    // Any state but Active gets the completion text, as Refresh also treats all of them as done.
    if (quest.State() != QuestState::Active)
        return LocMan::GetStr(quest.ItemData()->m_CompleteMessageKey);
    const Ref<QuestTask> task = quest.PrimaryTask();
    if (!task)
        return quest.ItemData()->Description();
    // A target of 1 shows no count, since "(0/1)" would tell nothing; a target of 20 with 5
    // gathered adds " (5/20)".
    const QuestTask::Progress progress = task->ShownProgress();
    // A blank before the count, lest it read as part of the last word: "Bring in 20 stone (0/20)".
    return task->ItemData()->Description() +
           (progress.target > 1 ? Format(" ({0}/{1})", progress.value, progress.target) : "");
}
} // namespace

// The source lies in the interface camera's space while drops fly in the main camera's, so its
// position is converted first. The drop is made from the quest before Close() is called on it.
void CollectQuestReward(Quest& quest, const SceneObject& source)
{
    const Camera& world = *GameManager::Instance()->MainCamera();
    const Vec3 start =
        Tools::ConvertFromOneCameraToAnother(*GUIManager::Instance()->m_InterfaceCamera, world, source.Position());
    DropManager::Instance()->EmitDrop(start, world.GetSceneObject().Position(), quest.CreateDrop(), 0);
    quest.Close();
}

// The required parts are used without a null check throughout the class. One that becomes optional
// needs a check at each use.
void UIQuestItem::Describe(Fields<UIQuestItem>& fields)
{
    fields.Required("m_Container", &UIQuestItem::m_Container);
    fields.Required("m_Image", &UIQuestItem::m_Image);
    fields.Required("m_MessageLabel", &UIQuestItem::m_MessageLabel);
    fields.Required("m_MainButton", &UIQuestItem::m_MainButton);
    fields.Required("m_CompletedSprite", &UIQuestItem::m_CompletedSprite);
    fields.Required("m_BackgroundSprite", &UIQuestItem::m_BackgroundSprite);
    fields.Required("m_DropPoint", &UIQuestItem::m_DropPoint);
    fields.Optional("m_ClosedContainerPosition", &UIQuestItem::m_ClosedContainerPosition);
    fields.Optional("m_CaptionLabel", &UIQuestItem::m_CaptionLabel);
    fields.Optional("m_InfoButton", &UIQuestItem::m_InfoButton);
    fields.Optional("m_InfoSprite", &UIQuestItem::m_InfoSprite);
    fields.Optional("m_MainInfoButton", &UIQuestItem::m_MainInfoButton);
    fields.Optional("m_RegularColor", &UIQuestItem::m_RegularColor);
    fields.Optional("m_CompletedColor", &UIQuestItem::m_CompletedColor);
    fields.Optional("m_Guide", &UIQuestItem::m_Guide);
    fields.Optional("m_Message", &UIQuestItem::m_Message);
    fields.Optional("m_MainInfo", &UIQuestItem::m_MainInfo);
    fields.Optional("m_MainInfoClosePosition", &UIQuestItem::m_MainInfoClosePosition);
    fields.Optional("m_GuidePosition", &UIQuestItem::m_GuidePosition);
    fields.Optional("m_GuidePosClose", &UIQuestItem::m_GuidePosClose);
    fields.Optional("m_GuidePosOpen", &UIQuestItem::m_GuidePosOpen);
}

void UIQuestItem::WhenCreated()
{
    // Matches the initial state Closed, from which Open() expects to start.
    m_Container->SetLocalPosition(m_ClosedContainerPosition);
    OnTap(this, m_MainButton, &UIQuestItem::OnMainButtonClicked);
    OnTap(this, m_InfoButton, &UIQuestItem::OnInfoButtonClicked);
    OnTap(this, m_MainInfoButton, &UIQuestItem::OnMainInfoButtonClick);
    m_MainButton->OnButtonPress.Add(this, &UIQuestItem::HideGuide);
    // DropBubble rather than HideBubble, which would mark the bubble as shown before it ever came
    // up.
    m_WasBubbleShown = !m_Message;
    if (m_Message)
        DropBubble();
}

void UIQuestItem::SetQuest(Ref<Quest> quest)
{
    // Setting the same quest again neither subscribes twice nor redraws.
    if (quest == m_Quest)
        return;
    // Must come before m_Quest is replaced, or the old quest would go on refreshing a row that
    // shows another one.
    if (m_Quest)
    {
        for (auto* event : {&m_Quest->Activated, &m_Quest->Progressed, &m_Quest->Completed})
            event->RemoveAll(this);
        m_Quest->TaskCompleted.RemoveAll(this);
    }
    m_Quest = quest;
    if (m_Quest && m_Quest->BubbleRead())
        m_WasBubbleShown = true;
    if (m_Quest)
    {
        for (auto* event : {&m_Quest->Activated, &m_Quest->Progressed, &m_Quest->Completed})
            event->Add(this, &UIQuestItem::Refresh);
        m_Quest->TaskCompleted.Add(this, &UIQuestItem::OnTaskCompleted);
    }
    // Also runs for a null quest, which blanks the row.
    Refresh();
}

void UIQuestItem::Refresh()
{
    const bool isPlot = m_Quest && m_Quest->ItemData()->m_Plot;
    // Without a quest both flags are false, so the row falls back to empty texts, the empty
    // texture and the regular colour.
    const bool isDone = m_Quest && m_Quest->State() != QuestState::Active;
    m_Image->ShareAPage();
    m_Image->SetTextureId(m_Quest ? GetImageId(*m_Quest) : TextureIds::kEmpty);
    ShowText(m_CaptionLabel, m_Quest ? m_Quest->ItemData()->Name() : "");
    ShowPart(m_CaptionLabel, isPlot);
    m_MessageLabel->SetText(m_Quest ? GetQuestDescriptionText(*m_Quest) : "");
    m_BackgroundSprite->SetColor(isDone ? m_CompletedColor : m_RegularColor);
    ShowPart(m_InfoButton, isPlot && !isDone);
    ShowPart(m_InfoSprite, isPlot && !isDone);
    m_CompletedSprite->SetActive(isDone);

    if (m_Message && m_Quest)
        m_Message->SetText(m_Quest->ItemData()->Description());
    // A dialog quest gets no bubble. Forced, so it goes without a fade and without OnBubbleHided.
    if (IsDialog())
        HideBubble(true);
    if (isDone)
    {
        // Calls ShowMainInfo directly, so the choice kept in m_ShowMainInfo is not overwritten.
        ShowMainInfo(true, false, false);
        // A quest that is done has nothing left to announce, also when its row comes back after a restart.
        HideBubble(!m_IsBubbleShowing);
    }
}

// Points to the guide only while work remains: with two of three tasks done it shows, with all
// three done it does not. The subscription exists only while m_Quest is set, so no null check is
// needed.
void UIQuestItem::OnTaskCompleted()
{
    if (!std::ranges::all_of(m_Quest->Tasks(), &QuestTask::IsDone))
        ShowGuide();
}

bool UIQuestItem::IsDialog() const
{
    return m_Quest && m_Quest->Category() == QuestCategory::Dialog;
}

// The guide goes even when the tap leads to nothing else. A quest that is neither Active nor
// Completed is left alone.
void UIQuestItem::OnMainButtonClicked()
{
    HideGuide();
    if (!m_Quest || IsDialog())
        return;
    if (m_Quest->State() == QuestState::Active)
    {
        if (const Ref<QuestTask> task = m_Quest->PrimaryTask())
            task->ShowGuide();
        SoundManager::Instance()->PlayTapSound();
    }
    else if (m_Quest->State() == QuestState::Completed)
    {
        CollectQuestReward(*m_Quest, *m_DropPoint);
        SoundManager::Instance()->PlaySound("sfx_023");
    }
}

void UIQuestItem::OnMainInfoButtonClick()
{
    OnMainButtonClicked();
    // Checked after the main tap has been handled, so the state is the one that tap left behind.
    // While m_Peek is set, another tap does not start a second timer.
    if (!m_Quest || IsDialog() || m_Quest->State() != QuestState::Active || m_Peek)
        return;
    ShowMainInfo(true, false, true);
    // The choice is read when the time is up, not when it starts: if SetVisualMainInfo(true) came
    // within the five seconds, the text stays.
    m_Peek = After(Seconds(kPeekSeconds), [this] {
        if (!m_ShowMainInfo)
            ShowMainInfo(false, false, true);
    });
}

void UIQuestItem::OnInfoButtonClicked()
{
    if (m_Quest && !IsDialog())
        WindowsManager::Instance()->OpenWindow("UIQuestWindow", m_Quest, true);
    HideGuide();
}

// A dialog row opens where it is closed, so it does not slide, yet it still passes through Opening
// and Opened and raises its event.
Vec3 UIQuestItem::OpenPosition() const
{
    return IsDialog() ? m_ClosedContainerPosition : Vec3(0);
}

// Works only from Closed, as Close() works only from Opened; a call in the middle of a slide is
// ignored, not queued.
void UIQuestItem::Open(float duration, float delay)
{
    if (m_State != UIQuestPanelItemState::Closed)
        return;
    m_State = UIQuestPanelItemState::Opening;
    m_Container->SetLocalPosition(m_ClosedContainerPosition);
    TweenerExtentions::SavedDOLocalMove(m_Container, OpenPosition(), duration)
        .SetDelay(delay)
        .SetEase(Ease::InOutQuad)
        .OnComplete(this, [this] {
            // The state changes before the event, so listeners already see Opened.
            m_State = UIQuestPanelItemState::Opened;
            Opened(this);
        });
}

void UIQuestItem::Close(float duration, float delay)
{
    // Before the state check, so the guide goes even if the row cannot close now.
    HideGuide();
    if (m_State != UIQuestPanelItemState::Opened)
        return;
    m_State = UIQuestPanelItemState::Closing;
    if (m_IsBubbleShowing)
        HideBubble();
    TweenerExtentions::SavedDOLocalMove(m_Container, m_ClosedContainerPosition, duration)
        .SetDelay(delay)
        .SetEase(Ease::InQuad)
        .OnComplete(this, [this] {
            m_State = UIQuestPanelItemState::Closed;
            Closed(this);
        });
}

// Moves the text part without recording the choice, which lets the peek, the bubble and a finished
// quest override it for a while. `force` jumps to the target, and `setEase` picks the softer
// start.
void UIQuestItem::ShowMainInfo(bool show, bool force, bool setEase)
{
    if (!m_MainInfo)
        return;
    ShowPart(m_MainInfoButton, !show);
    if (m_GuidePosition)
        m_GuidePosition->SetLocalPosition(show ? m_GuidePosOpen : m_GuidePosClose);
    const Vec3 target = show ? Vec3(0) : m_MainInfoClosePosition;
    // A slide still under way would otherwise carry the part off its new target.
    Tweens::Kill(m_MainInfo);
    if (force || m_MainInfo->LocalPosition() == target)
        m_MainInfo->SetLocalPosition(target);
    else
        TweenerExtentions::SavedDOLocalMove(m_MainInfo, target, kFadeSeconds)
            .SetEase(setEase ? Ease::InOutQuad : Ease::OutQuad);
}

// Keeps the choice that HideBubble and the end of a peek go back to.
void UIQuestItem::SetVisualMainInfo(bool show)
{
    m_ShowMainInfo = show;
    ShowMainInfo(show, false, true);
}

void UIQuestItem::ShowBubble()
{
    if (!m_Message || !m_MainInfo || m_IsBubbleShowing)
        return;
    m_IsBubbleShowing = true;
    m_Message->SetActive(true);
    FadeBubble(1);
    // m_ShowMainInfo stays true, which is how HideBubble knows to bring the text back.
    if (m_ShowMainInfo)
        ShowMainInfo(false, false, true);
}

// Forced, the bubble vanishes at once and OnBubbleHided is not raised. Otherwise m_IsBubbleShowing
// stays true until the fade ends, and ShowBubble does nothing until then.
void UIQuestItem::HideBubble(bool force)
{
    if (!m_Message)
        return;
    m_WasBubbleShown = true;
    // One that went unseen, taken away before it came up, has its say at the next start.
    if (m_IsBubbleShowing && m_Quest)
        m_Quest->SetBubbleRead();
    if (force)
        DropBubble();
    else
    {
        FadeBubble(0);
        // Has to follow FadeBubble, which puts a new tween into m_BubbleFade.
        m_BubbleFade.OnComplete(this, [this] {
            DropBubble();
            OnBubbleHided(this);
        });
    }
    if (m_ShowMainInfo)
        ShowMainInfo(true, force, false);
}

void UIQuestItem::FadeBubble(float alpha)
{
    // Two fades at once would both drive the same alpha.
    m_BubbleFade.Kill();
    m_BubbleFade = Tweens::Property(m_Message, &DialogMessage::Alpha, &DialogMessage::SetAlpha, alpha, kFadeSeconds)
                       .SetEase(Ease::InOutQuad);
}

// Needs m_Message, which both direct callers check. It leaves m_WasBubbleShown and the quest's
// read mark alone.
void UIQuestItem::DropBubble()
{
    m_BubbleFade.Kill();
    m_Message->SetAlpha(0);
    m_Message->SetActive(false);
    m_IsBubbleShowing = false;
}

void UIQuestItem::ShowGuide()
{
    if (m_Guide)
        m_Guide->ShowGuide();
}

void UIQuestItem::HideGuide()
{
    if (m_Guide)
        m_Guide->HideGuide();
}

bool UIQuestItem::InfoButtonPulsationEnabled() const
{
    const auto pulse = m_InfoSprite ? m_InfoSprite->GetComponent<TweenHighlight>() : nullptr;
    return pulse && pulse->IsEnabled();
}

void UIQuestItem::SetInfoButtonPulsationEnabled(bool enabled)
{
    if (!m_InfoSprite)
        return;
    // Set first, so that an icon whose pulse is turned off rests at this highlight and not
    // wherever the pulse had brought it.
    m_InfoSprite->SetHighlight(0.5f);
    if (const auto pulse = m_InfoSprite->GetComponent<TweenHighlight>())
        enabled ? pulse->Restart() : pulse->SetEnabled(false);
}

// Rows without a quest come before rows with one, and two such rows are equal. Two rows with
// quests take the order of the quests.
int UIQuestItem::CompareTo(Ref<UIQuestItem> other) const
{
    if (!other)
        return 1;
    if (!m_Quest)
        return other->m_Quest ? -1 : 0;
    return other->m_Quest ? m_Quest->CompareTo(other->m_Quest) : 1;
}

bool UIQuestItem::CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId)
{
    return TestHook::Send(componentIdentifier, eventIdentifier, {{ComponentId::QuestMainButton, m_MainButton}});
}
