/*
 * Builds the map's quests from the item catalogue, links them to their parents and keeps the list
 * of those on offer. A level gained or an offered quest closed only sets a flag, and the next
 * Tick() rebuilds the list, so several changes between two ticks cost one refresh. Restore() fills
 * quests that already exist, so they must be created first.
 */
#include "game/quests/QuestManager.h"

#include "base/Ranges.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/ItemManager.h"
#include "game/hud/shields/UIHUDShieldPanel.h"
#include "game/presentation/sound/SoundManager.h"

namespace
{
bool IsDue(const Quest& quest)
{
    // Active and completed quests pass as well, so a refresh keeps them on the list. Without
    // parents the level alone decides: a quest of level 5 is due at level 5, not at 4.
    return !quest.IsClosed() && quest.ItemData()->PlayerLevel() <= PlayerProfileManager::Instance()->PlayerLevel() &&
           std::ranges::all_of(quest.ParentQuests(), &Quest::IsClosed);
}

void CloseAncestors(const Quest& quest)
{
    // The climb stops at a parent that is already closed, because RemoveClosedQuestsGaps() starts
    // one from each closed quest.
    for (const auto& parent : quest.ParentQuests())
        if (!parent->IsClosed())
        {
            parent->ForceClose();
            CloseAncestors(*parent);
        }
}
} // namespace

Ref<Quest> QuestManager::GetQuest(int questItemId) const
{
    const auto found = m_QuestsLookupTable.find(questItemId);
    return found == m_QuestsLookupTable.end() ? nullptr : found->second;
}

bool QuestManager::IsComingUp(const Quest& quest) const
{
    return m_RefreshActualQuestsFlag && quest.State() == QuestState::Inactive && !quest.DiscardFlag() && IsDue(quest);
}

void QuestManager::CreateQuests()
{
    for (const QuestItem* item : ItemManager::Instance()->GetItems<QuestItem>())
    {
        if (!item->CheckUnlockLocation() || item->m_Category == QuestCategory::Social)
            continue;
        const Ref<Quest> quest = m_Quests.emplace_back(Make<Quest>(*item));
        m_QuestsLookupTable[item->m_itemId] = quest;
        if (item->m_Category == QuestCategory::Tutorial)
            m_TutorialQuests.push_back(quest);
    }
    // A second pass, because a parent may stand later in the catalogue than its child. Ids without
    // a quest, such as those skipped above, come back null and are dropped, so they hold no child
    // back.
    for (const auto& quest : m_Quests)
    {
        auto parents = Mapped(quest->ItemData()->m_ParentQuestItemIds, [this](int id) { return GetQuest(id); });
        std::erase(parents, nullptr);
        quest->SetParentQuests(std::move(parents));
    }
}

void QuestManager::OnInstanceStart()
{
    // The flags come first, as the refresh closes flagged quests and activates the others.
    ProcessDiscardConditions();
    RefreshActualQuests();
    PlayerProfileManager::Instance()->OnLevelChange.Add(this, &QuestManager::RequestRefresh);
}

// Quests that introduce an update to seasoned players mean nothing to a newcomer.
void QuestManager::ProcessDiscardConditions()
{
    for (const auto& quest : m_Quests)
        if (quest->ItemData()->m_DiscardLevel > PlayerProfileManager::Instance()->PlayerLevel())
            quest->SetDiscardFlag();
}

void QuestManager::Tick(float)
{
    // Cleared before the refresh, so that a request raised during it survives until the next tick.
    if (std::exchange(m_RefreshActualQuestsFlag, false))
        RefreshActualQuests();
}

void QuestManager::RefreshActualQuests()
{
    for (const auto& quest : std::exchange(m_ActualQuests, {}))
    {
        quest->Completed.RemoveAll(this);
        quest->Closed.RemoveAll(this);
    }
    for (const auto& quest : m_Quests)
    {
        if (!IsDue(*quest))
            continue;
        if (quest->DiscardFlag())
            quest->ForceClose();
        else
        {
            quest->Activate();
            m_ActualQuests.push_back(quest);
        }
    }
    // Subscribed only after the loop, so what Activate() raises above plays no sound from here and
    // requests no refresh.
    for (const auto& quest : m_ActualQuests)
    {
        quest->Completed.Add(this, [] { SoundManager::Instance()->PlaySound("sfx_005"); });
        quest->Closed.Add(this, &QuestManager::RequestRefresh);
    }
    RefreshTutorialShields();
    ActualQuestsChanged(std::vector(m_ActualQuests));
}

void QuestManager::RefreshTutorialShields()
{
    const Ref<UIHUDShieldPanel> shields = UIHUDShieldPanel::Current();
    if (!shields)
        return;
    for (const Ref<Quest>& quest : m_TutorialQuests)
    {
        if (Contains(m_ActualQuests, quest))
            shields->CreateShield(quest);
        else
            shields->RemoveShield(quest);
    }
}

void QuestManager::Store(Dictionary& data)
{
    Dictionary records;
    // The comparison relies on the order of QuestState. A flagged quest is saved even while it is
    // inactive.
    for (const auto& quest : m_Quests)
        if (quest->State() >= QuestState::Active || quest->DiscardFlag())
            records[std::to_string(quest->ItemId())] = RecordOf(*quest);
    data["quests"] = std::move(records);
}

bool QuestManager::Restore(const Dictionary& data)
{
    for (const auto& quest : m_Quests)
        quest->Restore(GetData(GetData(data, "quests"), std::to_string(quest->ItemId())));
    // Must wait until the loop has restored every quest, since it reads the states of the parents.
    RemoveClosedQuestsGaps();
    return true;
}

// An update may have put new quests in front of one that the player has already closed.
void QuestManager::RemoveClosedQuestsGaps()
{
    for (const auto& quest : m_Quests)
        if (quest->IsClosed())
            CloseAncestors(*quest);
}
