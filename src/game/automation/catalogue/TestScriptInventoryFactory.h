#pragma once

#include "game/automation/AbstractTestScript.h"

class BaseItem;

/// Steps that look after the fleet in the depot.
namespace TestScriptInventoryFactory
{
/// Repairs a broken engine or wagon of that item from its depot section, with `speedUp` finishing the repair at once.
/// The list expects one of them broken; without one its clicks find nothing.
[[nodiscard]] AutoTests::ScriptSteps StepsRepairTransport(const BaseItem& item, bool speedUp);
} // namespace TestScriptInventoryFactory
