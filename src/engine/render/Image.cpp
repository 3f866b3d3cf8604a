/*
 * Reads picture sizes from file headers without decoding, splits banded files, and does the pixel
 * work of `Image`. `ImageSize::OfFile` picks the format by the first bytes, and the sizes found go
 * through `Checked`, which refuses zero and oversized ones. `BandsOfFile` walks its file with
 * `RiffLength` for the step and `WebpSize` for the rows. Encoding is left to the installed codec.
 */
#include "engine/render/Image.h"

#include "engine/render/GraphicsDevice.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace
{
constexpr std::uint32_t kMaxSide = 8192;

std::uint32_t BigEndian(std::string_view bytes, std::size_t offset, std::size_t length)
{
    std::uint32_t value = 0;
    // The cast keeps bytes above 0x7F from being sign-extended over the bits already gathered.
    for (const char byte : bytes.substr(offset, length))
        value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

std::optional<ImageSize> Checked(std::uint32_t width, std::uint32_t height)
{
    // Compared while still unsigned, so that a huge header value cannot turn into a negative int.
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide)
        return std::nullopt;
    return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

bool IsJpegFrameHeader(std::uint32_t marker)
{
    // C4, C8 and CC lie within the range but mark other segments, which hold no size.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<ImageSize> JpegSize(std::string_view bytes)
{
    // Starts behind the two-byte start marker; nine bytes must remain because the width ends at
    // `at + 8`.
    for (std::size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xFF';)
    {
        const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
        if (IsJpegFrameHeader(marker))
            return Checked(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        // An FF here is a fill byte, so only one byte is skipped. Otherwise the segment's length
        // counts its own two bytes but not the marker's: a segment at 2 of length 16 leads to 20.
        at += marker == 0xFF ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

std::optional<ImageSize> WebpSize(std::string_view bytes)
{
    const auto littleEndian = [&](std::size_t at) { return __builtin_bswap32(BigEndian(bytes, at, 4)); };
    const std::string_view chunk = bytes.substr(12, 4);
    // Stored as 24-bit values less one. The height starts at 27, but is read from 26 and shifted,
    // so that the four bytes end within the 30 that callers check for.
    if (chunk == "VP8X")
        return Checked((littleEndian(24) & 0xFFFFFF) + 1, (littleEndian(26) >> 8) + 1);
    // Two 14-bit values less one, packed next to each other behind the signature byte at 20.
    if (chunk == "VP8L")
        return Checked((littleEndian(21) & 0x3FFF) + 1, (littleEndian(21) >> 14 & 0x3FFF) + 1);
    // Plain VP8 stores the sizes themselves; the mask drops the two scaling bits above each.
    return Checked(littleEndian(26) & 0x3FFF, littleEndian(26) >> 16 & 0x3FFF);
}
/// The length of the RIFF file that starts `bytes`, padded to even as RIFF chunks are.
std::size_t RiffLength(std::string_view bytes)
{
    if (bytes.size() < 30 || !bytes.starts_with("RIFF") || !bytes.substr(8).starts_with("WEBPVP8"))
        return 0;
    // The stored size leaves out the first 8 bytes: 101 gives 109, padded to 110. The cap keeps
    // the caller's cuts within `bytes`.
    const std::size_t length = 8 + static_cast<std::size_t>(__builtin_bswap32(BigEndian(bytes, 4, 4)));
    return std::min(length + length % 2, bytes.size());
}
} // namespace

std::vector<PictureBand> BandsOfFile(std::string_view bytes)
{
    if (!bytes.starts_with(kBandsMagic))
        return {};
    std::vector<PictureBand> bands;
    int width = 0;
    for (bytes.remove_prefix(kBandsMagic.size()); !bytes.empty();)
    {
        const std::size_t length = RiffLength(bytes);
        const std::optional<ImageSize> size = length ? WebpSize(bytes) : std::nullopt;
        // The row rule is tested on the band before, once another follows it, so the last may have
        // any height: 256, 256, 90 passes, while 90, 256 fails as 90 % 4 is 2.
        const bool fits = size && (bands.empty() || (size->width == width && bands.back().rows % kBandRowsFactor == 0));
        if (!fits)
            return {};
        width = size->width;
        const int top = bands.empty() ? 0 : bands.back().top + bands.back().rows;
        bands.push_back({top, size->height, bytes.substr(0, length)});
        bytes.remove_prefix(length);
    }
    // Each band passed the limit alone; their sum must pass it too. A file of the magic alone has
    // no bands.
    if (bands.empty() || !Checked(width, bands.back().top + bands.back().rows))
        return {};
    return bands;
}

Image::Image(int width, int height, Color32 fill)
    : m_Width(std::max(width, 0)), m_Height(std::max(height, 0)),
      m_Pixels(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height), fill)
{}

void Image::Paste(int x, int y, const Image& source)
{
    const int left = std::max(x, 0);
    const int right = std::min(x + source.m_Width, m_Width);
    const int bottom = std::min(y + source.m_Height, m_Height);
    // Without `left < right`, a source wholly beside the picture would give a negative count. A
    // source 10 wide at x = -3 on a picture 5 wide copies its columns 3 to 7.
    for (int row = std::max(y, 0); row < bottom && left < right; ++row)
        std::copy_n(source.Row(row - y) + (left - x), right - left, Row(row) + left);
}

Image Image::Halved() const
{
    Image half(std::max(m_Width / 2, 1), std::max(m_Height / 2, 1));
    for (int y = 0; y < half.m_Height; ++y)
        for (int x = 0; x < half.m_Width; ++x)
        {
            // On a side of one pixel there is no second column or row, so the first counts twice.
            const int right = std::min(2 * x + 1, m_Width - 1);
            const int top = std::min(2 * y + 1, m_Height - 1);
            const std::array<Color32, 4> square{At(2 * x, 2 * y), At(right, 2 * y), At(2 * x, top), At(right, top)};
            int alpha = 0;
            std::array<int, 3> weighed{};
            for (const Color32& pixel : square)
            {
                alpha += pixel.a;
                for (int channel = 0; const std::uint8_t value : {pixel.r, pixel.g, pixel.b})
                    weighed[channel++] += value * pixel.a;
            }
            // Dividing by the summed alpha keeps clear pixels from tinting the mean: one opaque
            // red among three clear ones stays red 255, with alpha (255 + 2) / 4 = 64. Where all
            // are clear, the colour is 0.
            const auto mean = [&](int sum) { return static_cast<std::uint8_t>(alpha ? (sum + alpha / 2) / alpha : 0); };
            half.At(x, y) = {mean(weighed[0]), mean(weighed[1]), mean(weighed[2]),
                             static_cast<std::uint8_t>((alpha + 2) / 4)};
        }
    return half;
}

std::string Image::EncodePng() const
{
    // An empty picture never reaches `Codec()`, which would throw where none is installed.
    return IsEmpty() ? std::string() : Graphics::Codec().EncodePng(*this);
}

std::string Image::EncodeJpeg(int quality) const
{
    return IsEmpty() ? std::string() : Graphics::Codec().EncodeJpeg(*this, std::clamp(quality, 0, 100));
}

std::optional<ImageSize> ImageSize::OfFile(std::string_view bytes)
{
    if (bytes.starts_with("\x89PNG\r\n\x1A\n") && bytes.size() >= 24)
        return Checked(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
    if (bytes.starts_with("\xFF\xD8"))
        return JpegSize(bytes);
    if (bytes.starts_with("RIFF") && bytes.size() >= 30 && bytes.substr(8).starts_with("WEBPVP8"))
        return WebpSize(bytes);
    // The bands share one width, so the first tells it; the last one's top and rows give the
    // height.
    if (const std::vector<PictureBand> bands = BandsOfFile(bytes); !bands.empty())
        return ImageSize{WebpSize(bands[0].bytes)->width, bands.back().top + bands.back().rows};
    return std::nullopt;
}

IntRect Intersection(const IntRect& a, const IntRect& b)
{
    const int left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width), top = std::min(a.y + a.height, b.y + b.height);
    // Apart on an axis, the difference is negative and becomes 0: 0 to 10 against 15 to 20 gives
    // width 0 at x = 15.
    return {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
}
