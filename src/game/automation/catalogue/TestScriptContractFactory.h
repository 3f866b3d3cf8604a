#pragma once

#include "game/automation/AbstractTestScript.h"

#include <vector>

class Contract;
class ContractItem;
class MineLogic;

/// Steps that finish running contracts early for gold and collect them.
namespace TestScriptContractFactory
{
/// Pays the early finish from the transport's window and waits for the transport's return.
[[nodiscard]] AutoTests::ScriptSteps StepsRapidContract(const Contract& contract);
/// The same for the running contract of that item; with none found, it gives five times the early-finish price.
[[nodiscard]] AutoTests::ScriptSteps StepsRapidContract(const ContractItem& contractItem);
/// Every transport's contract finished early, or awaited where its time is up already.
[[nodiscard]] AutoTests::ScriptSteps StepsForRapidAllContracts();

/// Whether the first transport's contract of that item is gone or its transport is back.
[[nodiscard]] bool WaitConcreteContractIdCompleted(int contractItemId);
[[nodiscard]] bool WaitConcreteContractCompleted(const Contract& contract);

/// Appends the collection of the mine's waiting contract, if it has one, and answers whether that contract is of one
/// of the items.
bool CompleteContract(const std::vector<int>& contractItemIds, const MineLogic& mine, AutoTests::ScriptSteps& steps);
bool CompleteContract(int contractItemId, const MineLogic& mine, AutoTests::ScriptSteps& steps);
} // namespace TestScriptContractFactory
