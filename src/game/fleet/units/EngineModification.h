#pragma once

#include "base/Event.h"
#include "game/economy/items/FleetItems.h"

/// The modification level of one engine, which owns it, and the parameters that follow from it.
class EngineModification
{
public:
    explicit EngineModification(const TransportItem* engineItem = nullptr) : m_EngineItem(engineItem) {}

    Event<> UpgradeEvent;

    [[nodiscard]] const TransportItem* EngineItem() const { return m_EngineItem; }
    void SetEngineItem(const TransportItem* engineItem) { m_EngineItem = engineItem; }
    /// 0 while none is installed.
    [[nodiscard]] int Level() const { return m_Level; }
    void SetLevel(int level) { m_Level = level; }
    [[nodiscard]] int MaxLevel() const;

    [[nodiscard]] EngineModificationParameters Parameters() const { return GetParametersForLevel(m_Level); }
    [[nodiscard]] EngineModificationParameters GetDefaultParameters() const;
    /// A level beyond the list reads as the last.
    [[nodiscard]] EngineModificationParameters GetParametersForLevel(int level) const;
    /// Null outside 1 to MaxLevel().
    [[nodiscard]] const EngineModificationItem* GetModificationItemForLevel(int level) const;
    [[nodiscard]] const EngineModificationItem* GetPreviousModificationItemForItem(const BaseItem* item) const;

    [[nodiscard]] Pay GetUpgradePay() const;
    bool CheckUpgrade(OptionalOut<GameError> error = nullptr) const;
    /// Takes no payment: TransportModificationController does.
    bool Upgrade(OptionalOut<GameError> error = nullptr);
    /// Upgrade() without the check, which a price already paid could fail by emptying a required stock.
    void Install();

    [[nodiscard]] bool IsModificationCompatible(int itemId) const { return LevelOf(itemId) > 0; }
    [[nodiscard]] bool IsModificationInstalled(int itemId) const;

private:
    /// 0 for an item that is not in the engine's list.
    [[nodiscard]] int LevelOf(int itemId) const;

    const TransportItem* m_EngineItem;
    int m_Level = 0;
};
