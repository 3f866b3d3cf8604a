#pragma once

#include "game/automation/AbstractScriptStep.h"

namespace AutoTests
{
/// A step that acts at once, in the frame in which it starts, and never waits.
class InstantScriptStep : public AbstractScriptStep
{
protected:
    Routine Act(TestScriptRunner& runner) final;
    /// Whether it succeeded; a failure may set FailMessage.
    virtual bool Apply() = 0;
};
} // namespace AutoTests
