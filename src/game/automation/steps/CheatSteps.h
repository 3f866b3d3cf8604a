#pragma once

#include "game/automation/steps/InstantScriptStep.h"

// Steps that put the game where a script needs it (money, goods, a level, short waits for map events) without
// playing there. Each acts at once, in the frame in which it starts, through the managers' ordinary operations, so
// every change raises its usual events and is stored with the profile. Nothing is undone when a later step fails.

namespace AutoTests
{
/// A cheat on an amount of one item, whose label names the two.
class ResourceCheatStep : public InstantScriptStep
{
public:
    [[nodiscard]] std::string ToString() const final;

protected:
    /// The label's format takes the item id and the amount.
    ResourceCheatStep(const char* label, int resourceId, int amount)
        : m_ResourceId(resourceId), m_Amount(amount), m_Label(label)
    {}

    int m_ResourceId;
    int m_Amount;

private:
    const char* m_Label;
};

/// Silver and gold, the gold counted as bought.
class CheatAddMoneyStep final : public InstantScriptStep
{
public:
    CheatAddMoneyStep(int gameMoney, int realMoney) : m_GameMoney(gameMoney), m_RealMoney(realMoney) {}

    [[nodiscard]] std::string ToString() const override;

private:
    bool Apply() override;

    int m_GameMoney;
    int m_RealMoney;
};

/// The price of the map event on the map, so that a script can start it. Fails when the map shows none.
class CheatAddPayForActiveEvent final : public InstantScriptStep
{
public:
    [[nodiscard]] std::string ToString() const override { return "[CheatAddPayForActiveEvent]"; }

private:
    bool Apply() override;
};

/// Does nothing: the time is not used.
class CheatAddTime final : public InstantScriptStep
{
public:
    explicit CheatAddTime(float timeToAdd) : m_TimeToAdd(timeToAdd) {}

    [[nodiscard]] std::string ToString() const override;

private:
    bool Apply() override { return true; }

    float m_TimeToAdd;
};

/// Completes nothing: it only succeeds while the player has a current quest.
class CheatCompleteQuest final : public InstantScriptStep
{
public:
    [[nodiscard]] std::string ToString() const override { return "[CheatCompleteQuest]"; }

private:
    bool Apply() override;
};

/// Takes every resource of the catalogue from the player.
class CheatEmptyAllResource final : public InstantScriptStep
{
public:
    [[nodiscard]] std::string ToString() const override { return "[CheatEmptyAllResource]"; }

private:
    bool Apply() override;
};

/// Takes an amount of an item, at most what the player has.
class CheatEmptyResource final : public ResourceCheatStep
{
public:
    CheatEmptyResource(int resourceId, int amount)
        : ResourceCheatStep("[CheatEmptyResource resourceId = {0}, count = {1}]", resourceId, amount)
    {}

private:
    bool Apply() override;
};

/// Gives that many of every resource of the catalogue but one, beyond the slots' limits.
class CheatFillAllResources final : public InstantScriptStep
{
public:
    CheatFillAllResources(int count, int exceptId) : m_Count(count), m_ExceptId(exceptId) {}

    [[nodiscard]] std::string ToString() const override { return "[CheatFillAllResources]"; }

private:
    bool Apply() override;

    int m_Count;
    int m_ExceptId;
};

/// Gives just the experience that the next level takes, with that level's usual rewards and window. At the last
/// level there is no next one, and it fails.
class CheatGetLevel final : public InstantScriptStep
{
public:
    [[nodiscard]] std::string ToString() const override { return "[CheatGetLevel]"; }

private:
    bool Apply() override;
};

/// Gives an amount of an item beyond its slot's limit.
class CheatGetResourceStep final : public ResourceCheatStep
{
public:
    CheatGetResourceStep(int resourceId, int amount)
        : ResourceCheatStep("[CheatGetResourceStep resourceId = {0}, count = {1}]", resourceId, amount)
    {}

private:
    bool Apply() override;
};

/// Opens nothing and always fails.
class CheatOpenAllTerritory final : public InstantScriptStep
{
public:
    [[nodiscard]] std::string ToString() const override { return "[CheatOpenAllTerritory]"; }

private:
    bool Apply() override { return false; }
};

/// Sets the break flags of TarnwickTestCases.
class CheatRepairChance final : public InstantScriptStep
{
public:
    CheatRepairChance(bool overrideEnabled, bool engineFlag, bool wagonFlag)
        : m_OverrideEnabled(overrideEnabled), m_EngineFlag(engineFlag), m_WagonFlag(wagonFlag)
    {}

private:
    bool Apply() override;

    bool m_OverrideEnabled;
    bool m_EngineFlag;
    bool m_WagonFlag;
};

/// Researches nothing, and succeeds.
class CheatResearchAll final : public InstantScriptStep
{
public:
    [[nodiscard]] std::string ToString() const override { return "[CheatResearchAll]"; }

private:
    bool Apply() override { return true; }
};

/// Sets the guaranteed-drop flag of TarnwickTestCases.
class CheatSetGuarantedDrop final : public InstantScriptStep
{
public:
    explicit CheatSetGuarantedDrop(bool enabled) : m_IsEnabled(enabled) {}

private:
    bool Apply() override;

    bool m_IsEnabled;
};

/// Shortens the waits between map events to 0.6 to 1.2 seconds and starts every slot's wait again.
class CheatSetMoreMapEvents final : public InstantScriptStep
{
public:
    [[nodiscard]] std::string ToString() const override { return "[CheatSetMoreMapEvents]"; }

private:
    bool Apply() override;
};
} // namespace AutoTests
