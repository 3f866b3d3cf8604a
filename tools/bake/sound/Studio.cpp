/*
 * Plays a Score into stereo samples, left and right in turn. Its parts become key events in order
 * of time, which Band plays on FluidSynth; the tones are then mixed on top, lengthening the buffer
 * where needed. Then the sound is folded into a loop or its tail is trimmed, and the scaling to
 * the wanted peak comes last because folding can change the peak. The random generators start from
 * their default seed for each score, so the same score gives the same variations and noise.
 */
#include "bake/sound/Studio.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <numbers>
#include <random>
#include <stdexcept>

#include <fluidsynth.h>

namespace
{
constexpr double kRingSeconds = 2.5; // after the last note, for its release and the room
constexpr double kHeldShare = 0.94;  // of a note's length, so that repeated notes speak
constexpr int kDrumBank = 128;

// A frame is one sample for each ear, so places in Samples are twice as high: 0.1 seconds are 4410
// frames but 8820 samples.
size_t Frames(double seconds)
{
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

/// A key going down, or up when its velocity is 0.
struct KeyEvent
{
    size_t frame;
    int channel;
    int key;
    int velocity;
};

/// Players lean on the beat and are never quite even.
std::vector<KeyEvent> Perform(const Score& score)
{
    std::minstd_rand random;
    std::vector<KeyEvent> events;
    const double beat = 60 / score.tempo;
    for (int channel = 0; const Part& part : score.parts)
    {
        for (const Note& note : part.notes)
        {
            // Notes on a whole beat are played louder. From a velocity of 80 they get 80 to 86,
            // the others 74 to 80. The clamp stops at 1 because 0 would release the key.
            const int accent = note.start == std::floor(note.start) ? 3 : -3;
            const int velocity = std::clamp(part.velocity + accent + static_cast<int>(random() % 7) - 3, 1, 127);
            events.push_back({Frames(note.start * beat), channel, note.key, velocity});
            // At tempo 120, a note of one beat at beat 2 goes down at frame 44100 and up after
            // 1.47 seconds, at frame 64827.
            events.push_back({Frames((note.start + note.length * kHeldShare) * beat), channel, note.key, 0});
        }
        ++channel;
    }
    // PlayUntil can only go forward, so the events must be in order. A stable sort keeps a very
    // short note's press ahead of its release when both fall on one frame.
    std::ranges::stable_sort(events, {}, &KeyEvent::frame);
    return events;
}

/// FluidSynth with a channel for each part of a score.
class Band
{
public:
    explicit Band(const Score& score)
    {
        static std::mutex setUp; // the library's first synthesiser fills shared tables
        const std::scoped_lock lock(setUp);
        m_Settings.reset(new_fluid_settings());
        fluid_settings_setnum(m_Settings.get(), "synth.sample-rate", kSampleRate);
        fluid_settings_setnum(m_Settings.get(), "synth.gain", 1);
        fluid_settings_setnum(m_Settings.get(), "synth.reverb.room-size", 0.55);
        fluid_settings_setint(m_Settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(m_Settings.get(), "synth.lock-memory", 0);
        m_Synth.reset(new_fluid_synth(m_Settings.get()));
        const int font = fluid_synth_sfload(m_Synth.get(), Studio::kSoundFont, 1);
        for (int channel = 0; const Part& part : score.parts)
            Seat(channel++, font, part, score.reverb);
    }

    Samples Play(const std::vector<KeyEvent>& events)
    {
        Samples samples;
        for (const KeyEvent& event : events)
        {
            // The sound up to the event is drawn first, since a key change affects what is
            // rendered after it.
            PlayUntil(event.frame, samples);
            fluid_synth_noteon(m_Synth.get(), event.channel, event.key, event.velocity);
        }
        PlayUntil(samples.size() / 2 + Frames(kRingSeconds), samples);
        return samples;
    }

private:
    void Seat(int channel, int font, const Part& part, double reverb)
    {
        constexpr int kPanControl = 10;
        constexpr int kReverbControl = 91;
        if (fluid_synth_program_select(m_Synth.get(), channel, font, part.drums ? kDrumBank : 0, part.program) !=
            FLUID_OK)
            throw std::runtime_error("no channel or instrument for part " + std::to_string(channel + 1) + " in " +
                                     Studio::kSoundFont);
        // MIDI controllers take 0 to 127: pans of -1, 0 and 1 give 1, 64 and 127, and a reverb of
        // 0.3 gives 38.
        fluid_synth_cc(m_Synth.get(), channel, kPanControl, static_cast<int>(64 + 63 * part.pan));
        fluid_synth_cc(m_Synth.get(), channel, kReverbControl, static_cast<int>(127 * reverb));
    }

    void PlayUntil(size_t frame, Samples& samples)
    {
        // `frame` must not lie before what is already rendered, or the resize would cut samples
        // off. The pointer is taken after the resize, which may move the buffer.
        const size_t done = samples.size();
        samples.resize(2 * frame);
        float* out = samples.data() + done;
        // Both channels go to the same buffer, at offsets 0 and 1 with a stride of 2, which
        // interleaves them.
        fluid_synth_write_float(m_Synth.get(), static_cast<int>(frame - done / 2), out, 0, 2, out, 1, 2);
    }

    // Declared before the synthesiser, so destroyed after it; the synthesiser must go before its
    // settings.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> m_Settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> m_Synth{nullptr, delete_fluid_synth};
};

/// White noise through two band-pass stages whose pitch may change with every sample.
class NoiseBand
{
public:
    double Next(double hz, double resonance)
    {
        const double step = std::tan(std::numbers::pi * hz / kSampleRate);
        double value = 2.0 * static_cast<double>(m_Random()) / std::minstd_rand::max() - 1;
        for (auto& [bandState, lowState] : m_Stages)
        {
            // Solves the filter's step for the new band value instead of using the last one, which
            // keeps it stable while the pitch moves.
            const double band = (bandState + step * (value - lowState)) / (1 + step * (step + 1 / resonance));
            bandState = 2 * band - bandState;
            lowState += 2 * step * band;
            // The division brings the gain at the centre of the band back to 1 before the next
            // stage.
            value = band / resonance;
        }
        return value * std::sqrt(resonance / step); // as loud for a narrow or low band as for a wide or high one
    }

private:
    std::minstd_rand m_Random;
    std::pair<double, double> m_Stages[2]{};
};

double Envelope(const Tone& tone, double time)
{
    // With an attack of 0 this is never true, so nothing is divided by 0. The rise ends at 1,
    // where the decay begins, so there is no jump.
    if (time < tone.attack)
        return std::pow(std::sin(time / tone.attack * std::numbers::pi / 2), 2);
    // A struck sound dies quickly; one that swelled ebbs as gently as it came.
    const double left = 1 - (time - tone.attack) / (tone.seconds - tone.attack);
    // Halfway through the decay, a struck sound is down to 0.125 and a swelling one still at 0.71.
    return tone.attack > tone.seconds / 4 ? std::sin(left * std::numbers::pi / 2) : left * left * left;
}

void AddTone(const Tone& tone, Samples& samples)
{
    constexpr double kFullLevel = 0.25; // about a forte note of the band
    const size_t frames = Frames(tone.seconds);
    NoiseBand noise;
    for (const double start : tone.starts)
    {
        const size_t first = Frames(start);
        // Only ever grows the buffer, with zeros, so tones add to what is there.
        samples.resize(std::max(samples.size(), 2 * (first + frames)));
        double phase = 0;
        for (size_t i = 0; i < frames; ++i)
        {
            const double time = static_cast<double>(i) / kSampleRate;
            // Equal times cover equal musical intervals: a glide from 400 to 1600 Hz passes 800
            // halfway. The phase is summed step by step because the pitch changes under it.
            const double hz = tone.fromHz * std::pow(tone.toHz / tone.fromHz, time / tone.seconds);
            phase += 2 * std::numbers::pi * hz / kSampleRate;
            const double wave = tone.noise ? noise.Next(hz, tone.resonance) : std::sin(phase);
            const double value = wave * Envelope(tone, time) * tone.level * kFullLevel;
            // The squares of the two factors add up to 1, so a sound keeps its power wherever it
            // is panned; in the middle both are 0.71.
            samples[2 * (first + i)] += static_cast<float>(value * std::sqrt((1 - tone.pan) / 2));
            samples[2 * (first + i) + 1] += static_cast<float>(value * std::sqrt((1 + tone.pan) / 2));
        }
    }
}

float Peak(const Samples& samples)
{
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

void FoldIntoLoop(Samples& samples, double seconds)
{
    const size_t length = 2 * Frames(seconds);
    // `length` is even, so left stays left when the index wraps. A sound shorter than the loop is
    // filled up with silence by the resize.
    for (size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

/// An effect is not played again while it still runs, so a faint tail is cut off.
void TrimTail(Samples& samples)
{
    const float faint = Peak(samples) / 100;
    const auto last =
        std::find_if(samples.rbegin(), samples.rend(), [=](float sample) { return std::abs(sample) > faint; });
    // Rounds up to a whole frame: 7 samples become 8, and 8 stay 8. A silent sound becomes empty,
    // which Record reports.
    samples.resize(static_cast<size_t>(samples.rend() - last + 1) / 2 * 2);
    // Fades over the last 0.1 seconds, or a quarter of a shorter sound, down to exactly 0 at the
    // last sample.
    const size_t fade = std::min(samples.size() / 4, 2 * Frames(0.1));
    for (size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}
} // namespace

Samples Studio::Record(const Score& score)
{
    Samples samples = score.parts.empty() ? Samples() : Band(score).Play(Perform(score));
    for (const Tone& tone : score.tones)
        AddTone(tone, samples);
    if (score.loopSeconds > 0)
        FoldIntoLoop(samples, score.loopSeconds);
    else
        TrimTail(samples);

    const float peak = Peak(samples);
    // Also keeps the gain below from dividing by 0.
    if (peak == 0)
        throw std::runtime_error("the sound is silent");
    // A peak of -9 dB is an amplitude of 0.355, so samples that reach 0.5 are scaled by 0.71.
    const float gain = static_cast<float>(std::pow(10, score.peakDb / 20)) / peak;
    for (float& sample : samples)
        sample *= gain;
    return samples;
}
