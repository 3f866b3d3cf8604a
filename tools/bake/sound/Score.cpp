/*
 * Turns lines of note text into Note records. Read splits at blanks and ReadWord moves the beat
 * on; beat and length both carry over to the next call.
 */
#include "bake/sound/Score.h"

#include <regex>
#include <sstream>
#include <stdexcept>

namespace
{
int KeyOf(const std::string& name)
{
    static const std::regex kPitch("([a-g])([#b]?)([0-8])");
    // A letter's place here is its semitone above c, with dots for the black keys: bb3 gives 12 *
    // 4 + 11 - 1 = 58.
    constexpr std::string_view kSemitones = "c.d.ef.g.a.b";
    std::smatch match;
    if (!std::regex_match(name, match, kPitch))
        throw std::invalid_argument("'" + name + "' is no note");
    const int accidental = match[2] == "#" ? 1 : match[2] == "b" ? -1 : 0;
    return 12 * (std::stoi(match[3]) + 1) + static_cast<int>(kSemitones.find(match.str(1))) + accidental;
}
} // namespace

double NoteReader::Read(std::string_view words)
{
    const double start = m_Beat;
    std::istringstream stream{std::string(words)};
    for (std::string word; stream >> word;)
        ReadWord(word);
    return m_Beat - start;
}

void NoteReader::ReadWord(const std::string& word)
{
    static const std::regex kWord(R"(([^:]+)(?::(\d*\.?\d+))?)");
    std::smatch match;
    if (!std::regex_match(word, match, kWord))
        throw std::invalid_argument("'" + word + "' is no note");
    if (match[2].matched)
        m_Length = std::stod(match[2]);

    std::istringstream chord(match[1]);
    for (std::string name; std::getline(chord, name, '+');)
        if (name != "r")
            m_Notes.push_back({KeyOf(name) + m_Transpose, m_Beat, m_Length});
    // Moves once for a whole chord, and for a rest too.
    m_Beat += m_Length;
}
