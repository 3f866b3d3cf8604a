/*
 * Encodes interleaved stereo samples as an Ogg Vorbis stream held in memory. EncodeVorbis cuts the
 * samples into chunks for an Encoder, which passes them through libvorbis and queues the resulting
 * packets in an Ogg stream. The headers go in first, from the constructor. Finish must come last
 * and only once, as it ends the input and moves the bytes out.
 */
#include "bake/sound/Vorbis.h"

#include <algorithm>
#include <span>

#include <vorbis/vorbisenc.h>

namespace
{
class Encoder
{
public:
    Encoder()
    {
        constexpr float kQuality = 0.3f;
        vorbis_info_init(&m_Info);
        vorbis_encode_init_vbr(&m_Info, 2, kSampleRate, kQuality);
        vorbis_analysis_init(&m_State, &m_Info);
        vorbis_block_init(&m_State, &m_Block);
        ogg_stream_init(&m_Stream, 1);
        WriteHeaders();
    }

    // m_State points at m_Info and m_Block at m_State, so a copy would point into the first
    // encoder and free its memory again.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    ~Encoder()
    {
        ogg_stream_clear(&m_Stream);
        vorbis_block_clear(&m_Block);
        vorbis_dsp_clear(&m_State);
        vorbis_info_clear(&m_Info);
    }

    void Write(std::span<const float> samples)
    {
        // A frame is one left and one right sample: 8192 floats are 4096 frames, and sample 5 goes
        // to channels[1][2].
        const int frames = static_cast<int>(samples.size() / 2);
        float** channels = vorbis_analysis_buffer(&m_State, frames);
        for (size_t i = 0; i < samples.size(); ++i)
            channels[i % 2][i / 2] = samples[i];
        Encode(frames);
    }

    std::string Finish()
    {
        // Zero frames tell libvorbis that the input has ended, which releases the blocks it still
        // holds. Write must therefore not get an empty span.
        Encode(0);
        FlushPages();
        return std::move(m_Bytes);
    }

private:
    void WriteHeaders()
    {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&m_State, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers)
            ogg_stream_packetin(&m_Stream, &header);
        vorbis_comment_clear(&comment);
        FlushPages(); // the sound must start on a page of its own
    }

    void Encode(int frames)
    {
        vorbis_analysis_wrote(&m_State, frames);
        while (vorbis_analysis_blockout(&m_State, &m_Block) == 1)
        {
            ogg_packet packet;
            vorbis_analysis(&m_Block, &packet);
            ogg_stream_packetin(&m_Stream, &packet);
        }
    }

    void FlushPages()
    {
        for (ogg_page page; ogg_stream_flush(&m_Stream, &page) != 0;)
        {
            m_Bytes.append(page.header, page.header + page.header_len);
            m_Bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info m_Info;
    vorbis_dsp_state m_State;
    vorbis_block m_Block;
    ogg_stream_state m_Stream;
    std::string m_Bytes;
};
} // namespace

std::string EncodeVorbis(const Samples& samples)
{
    // Must be even, or every second chunk would start with a right sample and swap the channels.
    constexpr size_t kChunk = 8192;
    Encoder encoder;
    for (size_t i = 0; i < samples.size(); i += kChunk)
        encoder.Write(std::span(samples).subspan(i, std::min(kChunk, samples.size() - i)));
    return encoder.Finish();
}
