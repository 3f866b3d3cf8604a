#pragma once

#include "game/automation/AbstractTestScript.h"

class TransportEngine;

/// Steps that put engines into service.
namespace TestScriptTransportFactory
{
/// Puts the engine into service from the depot, first taking out of service as many idle engines of its kind as it
/// takes to free its slots. Nothing for an engine in service.
[[nodiscard]] AutoTests::ScriptSteps BuildMakeEngineExploitable(const TransportEngine& engine);
} // namespace TestScriptTransportFactory
