#pragma once

#include "base/Statics.h"

namespace AutoTests
{
/// Switches that test scripts set through the cheat steps. No rule of the game reads them, so setting one changes
/// nothing in play; they last for the process, and ResetStatics() puts them back.
struct TarnwickTestCases
{
    bool InfoWindowsDisabled = false;
    bool IsGuarantedDropEnabled = false;
    bool BreakOverrideEnabled = false;
    bool BreakEngineFlag = false;
    bool BreakWagonFlag = false;
    bool IsHyperSpeedEnabled = false;
    float HyperSpeedValue = 3.0f;
    float GoldUzed = 0.0f;

    [[nodiscard]] static TarnwickTestCases& Current() { return Static<TarnwickTestCases>(); }
};
} // namespace AutoTests
