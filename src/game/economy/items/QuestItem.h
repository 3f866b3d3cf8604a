#pragma once

#include "game/economy/items/BaseItem.h"

enum class QuestCategory
{
    Regular = 1,
    Dialog = 2,
    Tutorial = 3,
    /// The social-connect offer's own, which that offer shows and pays; the quest manager never offers it.
    Social = 4
};

/// A goal of one or more tasks. It is offered once its parents are closed and the player has its level.
class QuestItem final : public BaseItem
{
public:
    static void Describe(Fields<QuestItem>& fields);

    std::vector<int> m_TaskItemIds;
    std::vector<int> m_ParentQuestItemIds;
    int m_CharacterItemId = 0;
    /// The city item that receives the reputation reward.
    int m_LinkedObjectId = 0;
    bool m_IsDialog = false;
    bool m_Plot = false;
    QuestCategory m_Category = QuestCategory::Regular;
    /// A player below this level never gets the quest.
    int m_DiscardLevel = 0;
    std::string m_CompleteMessageKey;
    int m_RewardGameMoney = 0;
    int m_RewardRealMoney = 0;
    int m_RewardExperience = 0;
    int m_RewardReputation = 0;
    std::vector<ItemPrice> m_RewardItems;
};

/// The base of the task kinds. Its description is the task's text.
class QuestTaskItem : public BaseItem
{
public:
    static void Describe(Fields<QuestTaskItem>& fields);

    int m_TargetCount = 1;
};
