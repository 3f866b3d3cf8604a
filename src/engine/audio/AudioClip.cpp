/*
 * Reads a sound's length from its file headers, without decoding it. The constructor measures the
 * bytes while it has them; once SetRereader supplies a way to fetch them again they are dropped,
 * and File reads them anew at each call.
 */
#include "engine/audio/AudioClip.h"

#include "base/Log.h"
#include "engine/assets/Assets.h"

#include <cstring>

namespace
{
std::size_t Found(std::size_t position)
{
    if (position == std::string_view::npos)
        throw std::runtime_error("The sound file is damaged");
    return position;
}

/// A little-endian 32-bit number.
std::uint32_t NumberAt(std::string_view file, std::size_t offset)
{
    std::uint32_t number = 0;
    // From the highest byte down: 44 AC 00 00 gives 44100. In a file cut short, at() throws.
    for (int byte = 3; byte >= 0; --byte)
        number = number << 8 | static_cast<unsigned char>(file.at(offset + byte));
    return number;
}

float Ratio(std::uint32_t amount, std::uint32_t perSecond)
{
    return perSecond == 0 ? 0 : static_cast<float>(amount) / static_cast<float>(perSecond);
}

/// The last page says how many samples have gone by; the first packet gives their rate.
float OggLength(std::string_view file)
{
    constexpr std::size_t kSampleCountInPage = 6;
    // The marker's 7 bytes, 4 of version and 1 of channel count come before the rate.
    constexpr std::size_t kRateInHeader = 12;
    // The explicit 5 keeps the zero byte in the search text. With 96000 samples at 48000 per
    // second the length is 2.
    return Ratio(NumberAt(file, Found(file.rfind(std::string_view("OggS\0", 5))) + kSampleCountInPage),
                 NumberAt(file, Found(file.find("\x01vorbis")) + kRateInHeader));
}

float WavLength(std::string_view file)
{
    constexpr std::size_t kSizeInChunk = 4;
    // Counted from "fmt ", which is why the length of "WAVE" is added below.
    constexpr std::size_t kByteRateInFormat = 16;
    return Ratio(NumberAt(file, Found(file.find("data")) + kSizeInChunk),
                 NumberAt(file, Found(file.find("WAVEfmt ")) + std::strlen("WAVE") + kByteRateInFormat));
}

Ptr<Asset> LoadAudioClip(std::string bytes)
{
    return Make<AudioClip>(std::move(bytes));
}
REGISTER_ASSET_LOADER(".ogg", LoadAudioClip);
REGISTER_ASSET_LOADER(".wav", LoadAudioClip);
} // namespace

// m_File is declared before m_Length, so it is filled by the time the length is measured.
AudioClip::AudioClip(std::string file)
    : m_File(std::move(file)), m_Length(m_File.starts_with("OggS") ? OggLength(m_File) : WavLength(m_File))
{}

std::string AudioClip::File() const
{
    if (!m_Reread)
        return m_File;
    std::string bytes;
    // A failed read is logged and gives an empty string.
    Guarded(Name(), [&] { bytes = m_Reread(); });
    return bytes;
}

void AudioClip::SetRereader(Rereader read)
{
    m_Reread = std::move(read);
    if (m_Reread)
        std::string().swap(m_File); // An assignment would keep its storage.
}
