/*
 * Turns the bytes of picture files into 8-bit RGBA pixels, works on those pixels, and encodes them
 * again. Decoding and encoding go through WebP, stb and libpng, and failures that are detected
 * there become exceptions. Operations that yield another picture build a new image, while drawing,
 * pasting and bleeding change the image in place. Pixel loops that may reach outside a picture
 * test Contains first, because At does no range check. Alpha is straight throughout, so steps that
 * mix colours weigh them by alpha.
 */
#include "bake/pictures/Image.h"

#include <png.h>
#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>
#include <webp/decode.h>
#include <webp/encode.h>

#include <charconv>

Image Image::Decode(std::string_view bytes)
{
    // WebPGetInfo doubles as the test of the format: it fills the size only if the bytes begin
    // like a WebP file, and everything else goes to stb_image.
    glm::ivec2 size;
    if (const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
        WebPGetInfo(data, bytes.size(), &size.x, &size.y))
    {
        Image image(size);
        if (!WebPDecodeRGBAInto(data, bytes.size(), &image.m_Pixels[0].r, image.m_Pixels.size() * sizeof(Pixel),
                                size.x * int(sizeof(Pixel))))
            throw std::runtime_error("a picture cannot be decoded");
        return image;
    }
    // The final 4 makes stb_image expand any channel layout to RGBA, so the copy below can take
    // whole pixels. The deleter frees the buffer on the throwing path too.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), bytes.size(), &size.x, &size.y, nullptr,
                              4),
        stbi_image_free);
    if (!pixels)
        throw std::runtime_error("a picture cannot be decoded");
    Image image(size);
    std::memcpy(image.m_Pixels.data(), pixels.get(), image.m_Pixels.size() * sizeof(Pixel));
    return image;
}

std::string Image::EncodePng() const
{
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(m_Size.x),
                  .height = png_uint_32(m_Size.y),
                  .format = PNG_FORMAT_RGBA};
    // An upper bound for the compressed size, so one write suffices. The call then sets `size` to
    // the bytes really written, and the rest is cut off.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, m_Pixels.data(), 0, nullptr))
        throw std::runtime_error(png.message);
    return bytes.substr(0, size);
}

std::string Image::EncodeJpeg() const
{
    constexpr int kQuality = 91; // Above 90, colour keeps its full resolution.
    std::string bytes;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<char*>(data), size);
    };
    // The JPEG writer takes four channels but ignores alpha, so transparent pixels show whatever
    // colour they hold.
    stbi_write_jpg_to_func(append, &bytes, m_Size.x, m_Size.y, 4, m_Pixels.data(), kQuality);
    return bytes;
}

std::string Image::EncodeWebp(Fidelity fidelity) const
{
    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigInit(&config) || !WebPPictureInit(&picture))
        throw std::runtime_error("the WebP library does not match its headers");
    config.lossless = fidelity != Fidelity::Lossy;
    // At 100, near-lossless preprocessing is off, so Exact keeps every pixel value; lower numbers
    // allow more change.
    config.near_lossless = fidelity == Fidelity::NearlyExact ? 60 : 100;
    config.quality = config.lossless ? 25 : 93; // Without loss, this is the effort spent.
    config.method = 2;
    config.use_sharp_yuv = true;
    config.exact = true; // Keeps the colours of transparent pixels, which filtering reads.

    std::string bytes;
    // Must be set before the import, which would otherwise convert to subsampled YUV and lose
    // colour even for the lossless modes.
    picture.use_argb = true;
    picture.width = m_Size.x;
    picture.height = m_Size.y;
    picture.custom_ptr = &bytes;
    // Called during WebPEncode, perhaps several times, with successive chunks. Returning 0 would
    // abort the encoding.
    picture.writer = [](const uint8_t* data, size_t size, const WebPPicture* from) {
        static_cast<std::string*>(from->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
        return 1;
    };
    const bool encoded =
        WebPPictureImportRGBA(&picture, &m_Pixels[0].r, m_Size.x * sizeof(Pixel)) && WebPEncode(&config, &picture);
    // Freed before the check, so that a failed encoding does not leak the imported pixels.
    WebPPictureFree(&picture);
    if (!encoded)
        throw std::runtime_error("a picture cannot be encoded");
    return bytes;
}

PixelRect Image::VisibleRect(int threshold) const
{
    // `low` is inclusive and `high` exclusive. A single visible pixel at (3, 5) gives low (3, 5)
    // and high (4, 6), so a size of 1 by 1. Any hit makes high.x at least 1, so 0 means that there
    // was none.
    glm::ivec2 low = m_Size, high(0);
    for (int y = 0; y < m_Size.y; ++y)
        for (int x = 0; x < m_Size.x; ++x)
            if (At(x, y).a > threshold)
            {
                low = glm::min(low, {x, y});
                high = glm::max(high, {x + 1, y + 1});
            }
    return high.x == 0 ? PixelRect{} : PixelRect{low, high - low};
}

Image Image::Cropped(PixelRect rect) const
{
    // Starts out transparent, and pixels outside the source are skipped, so the rectangle may have
    // a negative corner or reach past the edges.
    Image result(rect.size);
    for (int y = 0; y < rect.size.y; ++y)
        for (int x = 0; x < rect.size.x; ++x)
            if (Contains(rect.corner.x + x, rect.corner.y + y))
                result.At(x, y) = At(rect.corner.x + x, rect.corner.y + y);
    return result;
}

Image Image::Resized(glm::ivec2 size) const
{
    if (size == m_Size)
        return *this;
    Image result(size);
    // Channel 3 is named as alpha, so colours are weighted by it and transparent pixels do not
    // tint the edges. The linear setting filters the stored values as they are, without sRGB
    // conversion.
    stbir_resize_uint8_generic(&m_Pixels[0].r, m_Size.x, m_Size.y, 0, &result.m_Pixels[0].r, size.x, size.y, 0, 4, 3, 0,
                               STBIR_EDGE_CLAMP, STBIR_FILTER_CATMULLROM, STBIR_COLORSPACE_LINEAR, nullptr);
    return result;
}

Image Image::Mirrored() const
{
    Image result = *this;
    for (int y = 0; y < m_Size.y; ++y)
        std::reverse(&result.At(0, y), &result.At(0, y) + m_Size.x);
    return result;
}

void Image::Draw(const Image& image, glm::ivec2 corner, float opacity)
{
    for (int y = 0; y < image.m_Size.y; ++y)
        for (int x = 0; x < image.m_Size.x; ++x)
        {
            const glm::vec4 over = image.At(x, y);
            // Skipping what adds nothing also keeps top + bottom above zero for the division
            // below.
            if (over.a * opacity == 0 || !Contains(corner.x + x, corner.y + y))
                continue;
            Pixel& pixel = At(corner.x + x, corner.y + y);
            // Shares of the result, from 0 to 1. An opaque pixel at opacity 0.5 over an opaque one
            // gives 0.5 and 0.5: the colours are averaged and alpha stays 255.
            const float top = over.a * opacity / 255, bottom = pixel.a * (1 - top) / 255;
            const glm::vec3 colour = (glm::vec3(over) * top + glm::vec3(pixel) * bottom) / (top + bottom);
            // Conversion to bytes truncates, so 0.5 is added to round.
            pixel = glm::vec4(colour, (top + bottom) * 255) + 0.5f;
        }
}

void Image::Paste(const Image& image, glm::ivec2 corner, int rim)
{
    // Replaces pixels, alpha included, without blending. Coordinates in the rim are clamped to the
    // nearest edge pixel of the source.
    for (int y = -rim; y < image.m_Size.y + rim; ++y)
        for (int x = -rim; x < image.m_Size.x + rim; ++x)
            if (Contains(corner.x + x, corner.y + y))
                At(corner.x + x, corner.y + y) =
                    image.At(std::clamp(x, 0, image.m_Size.x - 1), std::clamp(y, 0, image.m_Size.y - 1));
}

void Image::BleedColours()
{
    for (int y = 0; y < m_Size.y; ++y)
        for (int x = 0; x < m_Size.x; ++x)
        {
            if (At(x, y).a != 0)
                continue;
            // The first three sum colour times alpha, the fourth sums alpha. Red 255 at alpha 50
            // beside blue 255 at alpha 150 gives (63, 0, 191).
            glm::ivec4 sum(0);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (Contains(x + dx, y + dy))
                        sum += glm::ivec4(glm::ivec3(At(x + dx, y + dy)), 1) * int(At(x + dx, y + dy).a);
            // Alpha stays 0, so a pixel filled here has no weight for the next ones, and working
            // in place does not smear colours further. Without visible neighbours the result is
            // black.
            At(x, y) = Pixel(glm::ivec3(sum) / std::max(sum.a, 1), 0);
        }
}

std::optional<Pixel> ParseColour(std::string_view text)
{
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(&text[1], end, value, 16).ptr != end)
        return std::nullopt;
    // "#ffcc00" becomes 0xffcc00ff, opaque, so both forms are split alike below.
    if (text.size() == 7)
        value = value << 8 | 0xff;
    return Pixel(value >> 24, value >> 16, value >> 8, value);
}

void Blur(std::vector<float>& values, glm::ivec2 size, float deviation)
{
    // Three box blurs each way; the fraction of the radius weighs the two outermost values.
    const float radius = std::sqrt(deviation * deviation + 0.25f) - 0.5f;
    // Three boxes of radius r have a joint variance of r * r + r, which the formula above sets
    // equal to the squared deviation. A deviation of 2 gives a radius of 1.56: whole 1, fraction
    // 0.56.
    const int whole = static_cast<int>(radius);
    const float fraction = radius - whole;
    for (const int axis : {0, 1})
    {
        const int length = size[axis];
        // `step` leads along a line and `lineStep` to the next one, so the same loops serve rows
        // and columns.
        const size_t step = axis == 0 ? 1 : size.x, lineStep = axis == 0 ? size.x : 1;
        std::vector<float> from(length), to(length);
        const auto at = [&](int i) { return from[std::clamp(i, 0, length - 1)]; };
        for (int line = 0; line < size[1 - axis]; ++line)
        {
            for (int i = 0; i < length; ++i)
                from[i] = values[line * lineStep + i * step];
            // Swapping after each pass makes the newest values the next input, and leaves the
            // final ones in `from`.
            for (int pass = 0; pass < 3; ++pass, from.swap(to))
            {
                double sum = 0;
                for (int i = -whole; i <= whole; ++i)
                    sum += at(i);
                for (int i = 0; i < length; ++i)
                {
                    // The divisor equals the sum of the weights, so even areas keep their value.
                    to[i] = (sum + fraction * (at(i - whole - 1) + at(i + whole + 1))) / (2 * radius + 1);
                    // Slides the window by one, so the cost does not grow with the radius.
                    sum += at(i + whole + 1) - at(i - whole);
                }
            }
            for (int i = 0; i < length; ++i)
                values[line * lineStep + i * step] = from[i];
        }
    }
}
