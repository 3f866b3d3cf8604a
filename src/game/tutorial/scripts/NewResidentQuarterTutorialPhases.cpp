/*
 * Goes through a fixed list of three message keys in order and, for each, shows the adviser's text
 * and waits for a tap or the default autoskip delay.
 */
#include "game/tutorial/scripts/NewResidentQuarterTutorialPhases.h"

#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/scripts/LessonSteps.h"

#include <array>

namespace
{
constexpr std::array<std::string_view, 3> kMessages{"tutor_zhilyekvartaly_1", "tutor_zhilyekvartaly_2",
                                                    "tutor_zhilyekvartaly_3"};
} // namespace

PhaseSource NewResidentQuarterTutorialPhases()
{
    using namespace LessonSteps;
    co_yield AllowWindows({});
    co_yield Wait(0.1f);
    // The views point at string literals, so a key stays valid however long the coroutine is
    // suspended.
    for (const std::string_view key : kMessages)
    {
        co_yield AdviserSays(key);
        co_yield TapAnywhere(PhaseWaitForClick::DEFAULT_AUTOSKIP_DELAY);
    }
}

REGISTER_TUTORIAL_SCRIPT(TutorialBuilder::NEW_RESIDENT_QUARTER_TUTORIAL_ID,
                         [](int) { return NewResidentQuarterTutorialPhases(); });
