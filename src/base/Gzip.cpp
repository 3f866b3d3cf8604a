/*
 * Packs and unpacks gzip data in memory with zlib, both ways through the loop in Pump. Each public
 * function sets up a stream, ties its end function to the scope so that a throw releases it too,
 * and hands Pump the zlib step to repeat until the stream ends.
 */
#include "base/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <memory>
#include <stdexcept>

namespace
{
// The added 16 makes zlib use gzip's header and trailer instead of its own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kDefaultMemoryLevel = 8;

using Closer = std::unique_ptr<z_stream, int (*)(z_streamp)>;

std::string Pump(z_stream& stream, int (*step)(z_streamp, int), int flush, std::string_view input, std::size_t maxSize)
{
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    for (int status = Z_OK; status != Z_STREAM_END;)
    {
        char block[16384];
        stream.next_out = reinterpret_cast<Bytef*>(block);
        stream.avail_out = sizeof block;
        status = step(&stream, flush);
        // Input that is empty or cut short ends here too: inflate, left with nothing to read,
        // reports Z_BUF_ERROR.
        if (status != Z_OK && status != Z_STREAM_END)
            throw std::runtime_error("The bytes are not a whole gzip stream");
        output.append(block, sizeof block - stream.avail_out);
        if (output.size() > maxSize)
            throw std::runtime_error("The gzip stream unpacks to too much");
    }
    return output;
}
} // namespace

std::string Gzip::Compress(std::string_view bytes)
{
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kDefaultMemoryLevel, Z_DEFAULT_STRATEGY);
    const Closer closer(&stream, deflateEnd);
    return Pump(stream, deflate, Z_FINISH, bytes, std::string::npos);
}

std::string Gzip::Decompress(std::string_view bytes, std::size_t maxSize)
{
    z_stream stream{};
    inflateInit2(&stream, kGzipWindowBits);
    const Closer closer(&stream, inflateEnd);
    return Pump(stream, inflate, Z_NO_FLUSH, bytes, maxSize);
}
