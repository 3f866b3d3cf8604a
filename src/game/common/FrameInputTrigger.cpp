/*
 * Keeps the frame number of the last tap, so the mark lapses by itself in the next frame.
 */
#include "game/common/FrameInputTrigger.h"

#include "base/Statics.h"
#include "engine/Frame.h"

#include <optional>

namespace
{
struct LastClick
{
    // Empty until a tap, so it equals no frame number.
    std::optional<int> frame;
};
} // namespace

void FrameInputTrigger::TriggerClick()
{
    Static<LastClick>().frame = Time::FrameCount();
}

bool FrameInputTrigger::ClickTriggered()
{
    return Static<LastClick>().frame == Time::FrameCount();
}

void FrameInputTrigger::Reset()
{
    Static<LastClick>().frame.reset();
}
