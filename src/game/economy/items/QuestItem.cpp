/*
 * Ties the fields of quests, and the field that the task kinds share, to text keys and registers
 * both classes.
 */
#include "game/economy/items/QuestItem.h"

#include "engine/scene/Fields.h"

void QuestItem::Describe(Fields<QuestItem>& fields)
{
    fields.Optional("m_TaskItemIds", &QuestItem::m_TaskItemIds);
    fields.Optional("m_ParentQuestItemIds", &QuestItem::m_ParentQuestItemIds);
    fields.Optional("m_CharacterItemId", &QuestItem::m_CharacterItemId);
    fields.Optional("m_LinkedObjectId", &QuestItem::m_LinkedObjectId);
    fields.Optional("m_IsDialog", &QuestItem::m_IsDialog);
    fields.Optional("m_Plot", &QuestItem::m_Plot);
    // The enumerators start at 1, so a zero would name no category; that is why the member starts
    // as Regular.
    fields.Optional("m_Category", &QuestItem::m_Category);
    fields.Optional("m_DiscardLevel", &QuestItem::m_DiscardLevel);
    fields.Optional("m_CompleteMessageKey", &QuestItem::m_CompleteMessageKey);
    fields.Optional("m_RewardGameMoney", &QuestItem::m_RewardGameMoney);
    fields.Optional("m_RewardRealMoney", &QuestItem::m_RewardRealMoney);
    fields.Optional("m_RewardExperience", &QuestItem::m_RewardExperience);
    // Goes to the city item in m_LinkedObjectId, so the two have to be set together.
    fields.Optional("m_RewardReputation", &QuestItem::m_RewardReputation);
    fields.Optional("m_RewardItems", &QuestItem::m_RewardItems);
}
REGISTER_CLASS(QuestItem);

void QuestTaskItem::Describe(Fields<QuestTaskItem>& fields)
{
    // Starts at 1, so a task asks for a count of one until another is set.
    fields.Optional("m_TargetCount", &QuestTaskItem::m_TargetCount);
}
REGISTER_CLASS(QuestTaskItem);
