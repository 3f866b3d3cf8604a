#pragma once

#include "bake/sound/Score.h"

/// Stereo at kSampleRate, left and right in turn.
using Samples = std::vector<float>;

/// Turns scores into samples. The same score always gives the same samples.
namespace Studio
{
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

/// Plays the parts and the tones, trims or loops the result and brings its peak to the score's level.
Samples Record(const Score& score);
} // namespace Studio
