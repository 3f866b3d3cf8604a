/*
 * Checks sound baking from note text to finished samples: NoteReader's parsing, the peak, ending
 * and looping of what Studio records, and the line and reason AddSounds gives for bad sources.
 */
#include "bake/package/Package.h"
#include "bake/sound/Sounds.h"
#include "bake/sound/Studio.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

namespace
{
// Samples interleave two channels, and this reads the first. The frame after the range must exist
// too, as each is compared with its successor.
int RisingCrossings(const Samples& samples, double from, double to)
{
    int count = 0;
    for (auto frame = static_cast<size_t>(from * kSampleRate); frame < static_cast<size_t>(to * kSampleRate); ++frame)
        count += samples.at(2 * frame) < 0 && samples.at(2 * frame + 2) >= 0;
    return count;
}
} // namespace

TEST(SoundTest, ReadsChordsRestsAndLengthsThatHold)
{
    // Starts at beat 8 and raises notes by 12 semitones, so a4 (69) becomes 81. The 0.5 holds for
    // the rest and for the next Read, whose b3 starts at beat 10.
    NoteReader reader(8, 12);
    EXPECT_EQ(reader.Read("a4 c#4+bb3:0.5 r"), 2);
    EXPECT_EQ(reader.Read("b3"), 0.5);
    EXPECT_THAT(reader.Notes(),
                ElementsAre(FieldsAre(81, 8, 1), FieldsAre(73, 9, 0.5), FieldsAre(70, 9, 0.5), FieldsAre(71, 10, 0.5)));
}

TEST(SoundTest, ALoudChordIsBroughtToItsPeakAndEndsInSilence)
{
    Score score;
    score.tempo = 120;
    score.peakDb = -6;
    score.parts = {{.program = 56, .velocity = 127, .notes = {{60, 0, 2}, {64, 0, 2}, {67, 0, 2}}}};
    const Samples samples = Studio::Record(score);

    const auto [lowest, highest] = std::ranges::minmax(samples);
    // A peak of -6 dB is 10^(-6/20), about 0.501 of full scale.
    EXPECT_NEAR(std::max(-lowest, highest), 0.501, 0.001);
    EXPECT_EQ(samples.back(), 0);
    // Two beats at tempo 120 last 1 s; the range of 0.9 to 2.5 s leaves room for the ringing.
    EXPECT_NEAR(static_cast<double>(samples.size()) / 2 / kSampleRate, 1.7, 0.8);
}

TEST(SoundTest, WhatRingsPastTheEndOfALoopIsHeardAtItsStart)
{
    Score score;
    score.loopSeconds = 1;
    // The tone runs from 0.8 to 1.3 s, so its last 0.3 s wrap to the start: 0.2 s at 500 Hz gives
    // 100 crossings, and silence follows 0.3 s.
    score.tones = {{.fromHz = 500, .toHz = 500, .seconds = 0.5, .starts = {0.8}}};
    const Samples samples = Studio::Record(score);

    EXPECT_EQ(samples.size(), 2u * kSampleRate);
    EXPECT_NEAR(RisingCrossings(samples, 0, 0.2), 100, 1);
    EXPECT_EQ(RisingCrossings(samples, 0.35, 0.75), 0);
}

TEST(SoundTest, MistakesNameTheirLine)
{
    const std::pair<std::string, std::string> cases[] = {
        {"parts: [{instrument: 0, notes: h4}]", "'h4' is no note"},
        {"parts: [{instrument: 0, notes: ['c4:3', 'c4:2']}]", "has 2 beats"},
        {"tones: [{seconds: 1}]", "audible pitch"},
        {"tones: [{sine: 440, seconds: 1, at: -1}]", "starts at 0 or later"},
    };
    for (const auto& [line, reason] : cases)
    {
        const Sources sources("assets", {{"tune.yaml", "sound: Tune\nbeats: 3\n" + line}});
        Package package(sources);
        EXPECT_THAT([&] { AddSounds(sources, package); },
                    testing::ThrowsMessage<SourceError>(testing::AllOf(HasSubstr("tune.yaml:3"), HasSubstr(reason))));
    }
}
