#pragma once

#include <string>
#include <string_view>
#include <vector>

constexpr int kSampleRate = 44100;

/// One key of an instrument, held for a time. Times are in beats.
struct Note
{
    int key = 0;
    double start = 0;
    double length = 0;
};

/// What one General MIDI instrument plays.
struct Part
{
    int program = 0;
    bool drums = false;
    int velocity = 80;
    double pan = 0; // -1 is left, 1 right
    std::vector<Note> notes;
};

/// A synthesised sound: a sine, or a band of noise, that glides from one pitch to another while it rises and dies away.
struct Tone
{
    bool noise = false;
    double fromHz = 440;
    double toHz = 440;
    double resonance = 1; // of the noise's band: higher is narrower
    double attack = 0.005;
    double seconds = 0.2;
    double level = 1;
    double pan = 0;
    std::vector<double> starts; // seconds
};

/// An effect, an ambience or a piece of music, ready to be played into samples.
struct Score
{
    double tempo = 60; // beats a minute
    double reverb = 0.3;
    double peakDb = -9;
    double loopSeconds = 0; // above 0: exactly this long, and what rings on past the end is heard at the start
    std::vector<Part> parts;
    std::vector<Tone> tones;
};

/// Reads notes such as "c4:1.5 e4+g4:0.5 r bb3" on to the end of a line of music. A length holds until the next one.
class NoteReader
{
public:
    NoteReader(double startBeat, int transpose) : m_Beat(startBeat), m_Transpose(transpose) {}

    /// Returns the beats read. Throws std::invalid_argument at a word that is no note.
    double Read(std::string_view words);
    [[nodiscard]] const std::vector<Note>& Notes() const { return m_Notes; }

private:
    void ReadWord(const std::string& word);

    std::vector<Note> m_Notes;
    double m_Beat;
    double m_Length = 1;
    int m_Transpose;
};
