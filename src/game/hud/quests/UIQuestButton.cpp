/*
 * Keeps a copy of the regular quests and compares it with the manager's list at each change to
 * find out whether there is news. A tap only asks the list to open or close; the button's own idea
 * of open or closed changes when the list reports that it has settled.
 */
#include "game/hud/quests/UIQuestButton.h"

#include "base/Ranges.h"
#include "engine/scene/Fields.h"
#include "game/hud/quests/UIQuestList.h"
#include "game/hud/quests/UIQuestPanel.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "toolkit/tweens/Tween.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UISprite.h"

REGISTER_CLASS(UIQuestButton);

void UIQuestButton::Describe(Fields<UIQuestButton>& fields)
{
    fields.Required("m_HighlightSprite", &UIQuestButton::m_HighlightSprite);
    fields.Required("m_GlowSprite", &UIQuestButton::m_GlowSprite);
    fields.Required("m_QuestCountLabel", &UIQuestButton::m_QuestCountLabel);
}

void UIQuestButton::WhenFirstRun()
{
    UIQuestList& list = *UIQuestPanel::Current()->RegularQuestList();
    // Must be known before OnActualQuestsChanged runs below, because MarkNews stays silent while
    // the list is open. At that first call the copy is still empty, so any regular quest counts as
    // news if the list is closed.
    m_QuestPanelOpened = list.State() != UIQuestListState::Closed && list.State() != UIQuestListState::Closing;
    m_GlowSprite->SetAlpha(m_QuestPanelOpened ? 1 : 0);
    list.Opened.Add(this, [this] { OnListSettled(true); });
    list.Closed.Add(this, [this] { OnListSettled(false); });
    QuestManager::Instance()->ActualQuestsChanged.Add(this, &UIQuestButton::OnActualQuestsChanged);
    OnActualQuestsChanged();
}

void UIQuestButton::OnActualQuestsChanged()
{
    // The old handlers go first; otherwise a quest that stays in the list would be subscribed
    // twice.
    for (const Ref<Quest>& quest : m_CachedRegularQuests)
    {
        quest->Completed.RemoveAll(this);
        quest->Closed.RemoveAll(this);
    }
    auto regular = Filtered(QuestManager::Instance()->ActualQuests(),
                            [](const Ref<Quest>& quest) { return !quest->ItemData()->m_Plot; });
    // Order does not matter: A, B turning into B, A is no news, but a quest added or removed is.
    if (!std::ranges::is_permutation(regular, m_CachedRegularQuests))
        MarkNews();
    m_CachedRegularQuests = std::move(regular);
    for (const Ref<Quest>& quest : m_CachedRegularQuests)
    {
        quest->Completed.Add(this, &UIQuestButton::MarkNews);
        quest->Closed.Add(this, &UIQuestButton::MarkNews);
    }
    // The button opens and closes the side quests, so it counts them alone: the story's rows stand beside it anyway.
    m_QuestCountLabel->SetText(std::to_string(m_CachedRegularQuests.size()));
}

void UIQuestButton::OnClick()
{
    UIBaseButton::OnClick();
    ToggleQuests();
}

void UIQuestButton::ToggleQuests()
{
    const UIQuestPanel& panel = *UIQuestPanel::Current();
    // Close is tried only when Open reports false. If both do, nothing changes.
    if (panel.RegularQuestList()->Open())
        panel.PlotQuestList()->ShowQuestInfo(true);
    else if (panel.RegularQuestList()->Close())
        panel.PlotQuestList()->ShowQuestInfo(false);
}

void UIQuestButton::OnListSettled(bool opened)
{
    m_QuestPanelOpened = opened;
    Tweens::Property(m_GlowSprite, &UISprite::Alpha, &UISprite::SetAlpha, opened ? 1 : 0, 0.3f);
    // Opening the list clears the mark. After closing, it returns at once if a quest is completed
    // or in a later state.
    if (opened)
        ShowNewsMark(false);
    else if (std::ranges::any_of(m_CachedRegularQuests,
                                 [](const Ref<Quest>& quest) { return quest->State() >= QuestState::Completed; }))
        MarkNews();
}

void UIQuestButton::MarkNews()
{
    if (!m_QuestPanelOpened)
        ShowNewsMark(true);
}

// The mark and the number take turns, so one of them is hidden whenever the other shows.
void UIQuestButton::ShowNewsMark(bool show)
{
    m_HighlightSprite->SetActive(show);
    m_QuestCountLabel->SetActive(!show);
}
