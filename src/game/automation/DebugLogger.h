#pragma once

#include "game/automation/TestScriptLogger.h"

namespace AutoTests
{
/// Writes the test log into the game's own log, at information level.
class DebugLogger final : public ILogger
{
public:
    void Initialize() override {}
    void Log(const std::string& logMessage) override;
    void Clear() override {}
};
} // namespace AutoTests
