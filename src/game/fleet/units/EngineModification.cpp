/*
 * Maps modification levels to the engine item's ordered list of modifications and raises the
 * installed level. Level 1 is entry 0 of the list, and level 0 stands for the engine's default
 * parameters. Upgrade() runs CheckUpgrade() and then Install(), whose event lets the owner adopt
 * the new parameters.
 */
#include "game/fleet/units/EngineModification.h"

#include "base/Ranges.h"
#include "game/common/GameError.h"
#include "game/economy/ItemManager.h"

int EngineModification::MaxLevel() const
{
    return m_EngineItem ? CountOf(m_EngineItem->m_ModificationItemIds) : 0;
}

EngineModificationParameters EngineModification::GetDefaultParameters() const
{
    return m_EngineItem ? m_EngineItem->GetDefaultModificationParameters() : EngineModificationParameters();
}

EngineModificationParameters EngineModification::GetParametersForLevel(int level) const
{
    // With five modifications, level 7 reads as 5. Level 0 finds no item and falls back to the
    // defaults.
    const auto* item = GetModificationItemForLevel(std::min(level, MaxLevel()));
    return item ? item->GetParameters() : GetDefaultParameters();
}

const EngineModificationItem* EngineModification::GetModificationItemForLevel(int level) const
{
    if (level < 1 || level > MaxLevel())
        return nullptr;
    return FindItem<EngineModificationItem>(m_EngineItem->m_ModificationItemIds[level - 1]);
}

const EngineModificationItem* EngineModification::GetPreviousModificationItemForItem(const BaseItem* item) const
{
    // The first modification has level 1 and an unlisted one 0, so both ask for a level below 1
    // and get null.
    return item ? GetModificationItemForLevel(LevelOf(item->m_itemId) - 1) : nullptr;
}

Pay EngineModification::GetUpgradePay() const
{
    const auto* next = GetModificationItemForLevel(m_Level + 1);
    return next ? next->GetPrice() : Pay();
}

bool EngineModification::CheckUpgrade(OptionalOut<GameError> error) const
{
    if (m_Level >= MaxLevel())
        return Fail(error, GameErrorCode::MaxModificationLevelReached);
    const auto* next = GetModificationItemForLevel(m_Level + 1);
    if (!next)
        return Fail(error, GameErrorCode::EngineModificationNotFound);
    return next->CheckAvailability(error) && next->CheckUnlock(error);
}

bool EngineModification::Upgrade(OptionalOut<GameError> error)
{
    if (!CheckUpgrade(error))
        return false;
    Install();
    return true;
}

void EngineModification::Install()
{
    // The level rises before the event, because handlers read Parameters() for the new one.
    ++m_Level;
    UpgradeEvent();
}

bool EngineModification::IsModificationInstalled(int itemId) const
{
    const int level = LevelOf(itemId);
    // The lower bound keeps out items of other engines, whose level 0 would otherwise pass as
    // installed.
    return level > 0 && level <= m_Level;
}

int EngineModification::LevelOf(int itemId) const
{
    return m_EngineItem ? IndexOf(m_EngineItem->m_ModificationItemIds, itemId) + 1 : 0;
}
