/*
 * Keeps a column of portraits in step with the quest manager's list of actual quests. Start
 * subscribes to the list's changes and fills the column; Refresh reuses its entries by place, and
 * ResetTaskGrid then returns the scroll to its start and decides whether the scroll buttons are
 * needed. A tap on a portrait opens that quest's window.
 */
#include "game/quests/windows/UIQuestHudPanel.h"

#include "base/Format.h"
#include "game/content/DynamicContentProvider.h"
#include "game/gui/items/UIBaseImagePlus.h"
#include "game/gui/windows/WindowKit.h"
#include "game/quests/QuestManager.h"
#include "toolkit/widgets/scrolling/UIDraggablePanel.h"

void UIQuestHudPanelItem::Describe(Fields<UIQuestHudPanelItem>& fields)
{
    fields.Required("m_CharacterImage", &UIQuestHudPanelItem::m_CharacterImage);
    fields.Message("OnClick", &UIQuestHudPanelItem::OnClick);
}
REGISTER_CLASS(UIQuestHudPanelItem);

void UIQuestHudPanelItem::SetQuest(Ref<Quest> quest)
{
    // The exchange yields the former quest, so the portrait is set again only when the quest
    // differs.
    if (std::exchange(m_Quest, quest) != quest)
        Refresh();
}

void UIQuestHudPanelItem::Refresh()
{
    if (m_Quest)
        m_CharacterImage->SetTextureId(m_Quest->ItemData()->m_CharacterItemId);
}

void UIQuestHudPanelItem::OnClick()
{
    // Dialog quests have their own way of being played, so a tap on one does nothing here.
    if (m_Quest && m_Quest->Category() != QuestCategory::Dialog)
        WindowsManager::Instance()->OpenWindow("UIQuestWindow", m_Quest, true);
}

void UIQuestHudPanel::Describe(Fields<UIQuestHudPanel>& fields)
{
    fields.Optional("m_ScrollUpButton", &UIQuestHudPanel::m_ScrollUpButton);
    fields.Optional("m_ScrollDownButton", &UIQuestHudPanel::m_ScrollDownButton);
    fields.Optional("m_ScrollDelta", &UIQuestHudPanel::m_ScrollDelta);
    fields.Optional("m_ItemSize", &UIQuestHudPanel::m_ItemSize);
}
REGISTER_CLASS(UIQuestHudPanel);

Routine UIQuestHudPanel::Start()
{
    OnTap(this, m_ScrollUpButton, [this] { GetComponent<UIDraggablePanel>()->Scroll(-m_ScrollDelta); });
    OnTap(this, m_ScrollDownButton, [this] { GetComponent<UIDraggablePanel>()->Scroll(m_ScrollDelta); });
    QuestManager::Instance()->ActualQuestsChanged.Add(this, [this] {
        Refresh();
        ResetTaskGrid();
    });
    Refresh();
    // The first reset waits for two frame ends, after the new entries are in place; later list
    // changes reset at once.
    co_await EndOfFrame();
    co_await EndOfFrame();
    ResetTaskGrid();
}

void UIQuestHudPanel::Refresh()
{
    const auto& quests = QuestManager::Instance()->ActualQuests();
    // Entries are added but never removed: if five quests shrink to three, the last two are hidden
    // and keep their old quest until their place is needed again.
    while (m_QuestPanels.size() < quests.size())
        m_QuestPanels.push_back(Instantiate(
            DynamicContentProvider::Load<UIQuestHudPanelItem>(UIQuestHudPanelItem::kTemplate), GetSceneObject()));
    for (std::size_t place = 0; place < m_QuestPanels.size(); ++place)
    {
        UIQuestHudPanelItem& entry = *m_QuestPanels[place];
        entry.SetActive(place < quests.size());
        if (place >= quests.size())
            continue;
        entry.SetQuest(quests[place]);
        // Six digits make names sort like numbers: 42 becomes "000042" and comes before "000107".
        entry.GetSceneObject().SetName(Format("{0:D6}", quests[place]->ItemId()));
        // With an item size of 200, places 0, 1 and 2 stand at heights 0, 200 and 400.
        entry.GetSceneObject().SetLocalPosition({0, m_ItemSize * static_cast<float>(place), 0});
    }
}

void UIQuestHudPanel::ResetTaskGrid()
{
    UIDraggablePanel& column = *GetComponent<UIDraggablePanel>();
    column.ResetPosition();
    for (const auto& button : {m_ScrollUpButton, m_ScrollDownButton})
        if (button)
            button->SetActive(column.ShouldMoveVertically());
}
