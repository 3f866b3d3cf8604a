/*
 * Reads each `sound` document into a Score and adds a product that plays and encodes it. The
 * reading happens at once in AddSounds, so a mistake in a document shows before any product is
 * made. Playing and encoding wait in the closure, which holds its own copies of name, score and
 * location because the record is gone by then.
 */
#include "bake/sound/Sounds.h"

#include "bake/CodeDigests.h"
#include "bake/package/Package.h"
#include "bake/sound/Vorbis.h"
#include "bake/source/Record.h"

namespace
{
std::vector<double> Numbers(const Record& record, std::string_view key)
{
    if (record.Value(key).is_array())
        return record.Get<std::vector<double>>(key);
    // A missing key reads as a single 0: a tone without 'at' sounds at the very start, and one
    // without a pitch is refused by ReadTone.
    return {record.Get(key, 0.0)};
}

/// Where the score names the beats of a bar, each entry of `notes` must fill one.
std::vector<Note> ReadNotes(const Record& part, double beatsPerBar)
{
    // One reader serves all entries, so the beat and the last length run on from bar to bar. With
    // 3 beats a bar, `from_bar` 4 starts at beat 12.
    NoteReader reader(part.Get("from_bar", 0) * beatsPerBar, part.Get("transpose", 0));
    for (const std::string& bar : part.Texts("notes"))
    {
        try
        {
            const double beats = reader.Read(bar);
            // The tolerance allows for rounded lengths: three of 0.3333 still fill a beat.
            if (beatsPerBar > 0 && std::abs(beats - beatsPerBar) > 0.001)
                part.Fail(fmt::format("the bar \"{}\" has {} beats", bar, beats));
        }
        catch (const std::invalid_argument& error)
        {
            // The reader knows nothing of the sources, so its complaint is passed on through the
            // record.
            part.Fail(error.what());
        }
    }
    return reader.Notes();
}

Part ReadPart(const Record& record, double beatsPerBar)
{
    record.Allow({"instrument", "drums", "velocity", "pan", "notes", "from_bar", "transpose"});
    Part part;
    part.drums = record.Get("drums", false);
    part.program = part.drums ? 0 : record.Get<int>("instrument");
    part.velocity = record.Get("velocity", part.velocity);
    part.pan = std::clamp(record.Get("pan", 0.0), -1.0, 1.0);
    part.notes = ReadNotes(record, beatsPerBar);
    return part;
}

Tone ReadTone(const Record& record)
{
    record.Allow({"sine", "noise", "resonance", "attack", "seconds", "level", "pan", "at"});
    Tone tone;
    tone.noise = record.Has("noise");
    const std::vector<double> pitches = Numbers(record, tone.noise ? "noise" : "sine");
    // The glide divides by the first pitch, so 0 is out. Half the sample rate, 22050 Hz, is the
    // limit of what samples can carry.
    if (pitches.empty() || std::ranges::min(pitches) <= 0 || std::ranges::max(pitches) >= kSampleRate / 2.0)
        record.Fail("a tone needs an audible pitch as its 'sine' or 'noise'");
    // Of a longer list only the first and last count; a single pitch gives a steady tone.
    tone.fromHz = pitches.front();
    tone.toHz = pitches.back();
    tone.resonance = record.Get("resonance", tone.resonance);
    tone.attack = record.Get("attack", tone.attack);
    tone.seconds = record.Get<double>("seconds");
    tone.level = record.Get("level", tone.level);
    tone.pan = std::clamp(record.Get("pan", 0.0), -1.0, 1.0);
    tone.starts = Numbers(record, "at");
    // Envelope divides by the time left after the attack, and a negative start could not become a
    // place in the samples.
    if (tone.attack >= tone.seconds || std::ranges::any_of(tone.starts, [](double start) { return start < 0; }))
        record.Fail("a tone starts at 0 or later and outlasts its attack");
    return tone;
}

Score ReadScore(const Record& record)
{
    record.Allow({"sound", "tempo", "beats", "reverb", "peak", "loop", "parts", "tones"});
    Score score;
    score.tempo = record.Get("tempo", score.tempo);
    score.reverb = record.Get("reverb", score.reverb);
    score.peakDb = record.Get("peak", score.peakDb);
    score.loopSeconds = record.Get("loop", 0.0);
    if (score.peakDb > -1)
        record.Fail("a peak above -1 dB would clip");
    // Without 'beats' the 0 switches off the check of the bars in ReadNotes.
    for (const Record& part : record.Records("parts"))
        score.parts.push_back(ReadPart(part, record.Get("beats", 0.0)));
    for (const Record& tone : record.Records("tones"))
        score.tones.push_back(ReadTone(tone));
    return score;
}
} // namespace

void AddSounds(const Sources& sources, Package& package)
{
    for (const Fragment& document : sources.OfKind("sound"))
    {
        const Record record(document);
        const auto make = [name = record.Text("sound") + ".ogg", score = ReadScore(record), where = record.Where()] {
            try
            {
                return std::vector<PackageFile>{{name, EncodeVorbis(Studio::Record(score))}};
            }
            catch (const std::runtime_error& error)
            {
                // Errors from playing or encoding carry no location, so it is added here.
                throw SourceError(where, error.what());
            }
        };
        package.Add(Product{kSoundCodeDigest + record.ToJson().dump(), record.Where(), make, {}});
    }
}
