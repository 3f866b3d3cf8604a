#pragma once

#include "game/automation/AbstractTestScript.h"

class ContractItem;
class MineLogic;

/// Steps that build, staff, upgrade, restore and run a mine through its windows. A mine is addressed by its group, so
/// the steps reach whichever mine of the group is active when they run.
namespace TestScriptMineFactory
{
/// Collects the mine's waiting contract, selling the surplus if the warehouse is full, and gathers the drops.
[[nodiscard]] AutoTests::ScriptSteps StepsCollectDrop(const MineLogic& mine);
/// Only for a worked-out mine that still works or decays.
[[nodiscard]] AutoTests::ScriptSteps StepsRestoreMineResource(int mineGroupId);
/// Only for a mine that waits for administrators.
[[nodiscard]] AutoTests::ScriptSteps StepsAddAdministrator(const MineLogic& mine);
/// Builds the site's first level and finishes it at once.
[[nodiscard]] AutoTests::ScriptSteps StepsBuild(const MineLogic& mine);
/// One upgrade after another, each finished at once, up to the target or the end of the chain. Nothing when the mine
/// is at the target.
[[nodiscard]] AutoTests::ScriptSteps StepsUpgradeToLevel(const MineLogic& mine, int targetLevel);
/// A site is built; any other mine is staffed and upgraded, by one level for a target of -1.
[[nodiscard]] AutoTests::ScriptSteps CreateBuildOrUpgradeSteps(const MineLogic& mine, int targetLevel);
/// Fills the transport window to the most that the contract takes, unless the player has a transport for it.
[[nodiscard]] AutoTests::ScriptSteps StepsCreateNewTransportProfile(const ContractItem& contractItem,
                                                                    const MineLogic& mine);
/// Starts the contract with the chosen engine, and the chosen wagon where the mine lies on land.
[[nodiscard]] AutoTests::ScriptSteps StepsRunWithTransportProfile(const MineLogic& mine, int contractId, int engineId,
                                                                  int wagonId);
/// Starts the contract from the mine's window, on the road to that city unless it is -1.
[[nodiscard]] AutoTests::ScriptSteps StepsRunContract(int mineGroupId, const ContractItem& contractItem,
                                                      int targetCityId);
} // namespace TestScriptMineFactory
