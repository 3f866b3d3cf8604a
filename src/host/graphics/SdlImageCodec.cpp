#include "host/graphics/SdlImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <webp/decode.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace
{
using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

/// Gives `save` a surface over the picture and a stream, and returns what it wrote.
template <class Save>
std::string Encode(const Image& image, Save save)
{
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(image.Row(0)), image.Width(),
                                                             image.Height(), 32, image.Width() * 4,
                                                             SDL_PIXELFORMAT_RGBA32));
    std::string bytes;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream.seek = [](SDL_RWops* self, Sint64, int) {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    if (!surface || save(surface.get(), &stream) != 0)
        throw std::runtime_error(std::string("Cannot encode a picture: ") + SDL_GetError());
    return bytes;
}

/// Into rows of the picture from `top` on, which must have the file's width.
bool DecodedWebpInto(std::string_view bytes, Image& image, int top, int rows)
{
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    int width = 0;
    int height = 0;
    return WebPGetInfo(data, bytes.size(), &width, &height) && width == image.Width() && height == rows &&
           top + rows <= image.Height() &&
           WebPDecodeRGBAInto(data, bytes.size(), reinterpret_cast<std::uint8_t*>(image.Row(top)),
                              sizeof(Color32) * image.Width() * rows,
                              static_cast<int>(sizeof(Color32)) * image.Width());
}

/// Straight into the picture: through SDL, a large page would be held a third time while it is decoded. One in bands
/// is decoded a band at a time, so that the decoder's own copy of a lossless picture is only ever a band's.
Image DecodedWebp(std::string_view bytes, const ImageSize& size)
{
    Image image(size.width, size.height);
    std::vector<PictureBand> bands = BandsOfFile(bytes);
    if (bands.empty())
        bands.push_back({0, size.height, bytes});
    for (const PictureBand& band : bands)
        if (!DecodedWebpInto(band.bytes, image, band.top, band.rows))
            return {};
    return image;
}

Image Decoded(std::string_view bytes)
{
    // SDL_image knows many more formats, which a download must not reach.
    const std::optional<ImageSize> size = ImageSize::OfFile(bytes);
    if (!size)
        return {};
    if (bytes.starts_with("RIFF") || bytes.starts_with(kBandsMagic))
        return DecodedWebp(bytes, *size);
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return {};

    Image image(surface->w, surface->h);
    for (int y = 0; y < surface->h; ++y)
        std::memcpy(image.Row(y), static_cast<const char*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch,
                    sizeof(Color32) * surface->w);
    return image;
}
} // namespace

Image SdlImageCodec::Decode(std::string_view bytes)
{
    Image image = Decoded(bytes);
    // A damaged picture leaves SDL's error text behind, which a thread of ours must free before it ends. The thread
    // that made the codec keeps its state, as the window's lives there too.
    if (std::this_thread::get_id() != m_MadeOn)
        SDL_TLSCleanup();
    return image;
}

std::string SdlImageCodec::EncodePng(const Image& image)
{
    return Encode(image, [](SDL_Surface* surface, SDL_RWops* to) { return IMG_SavePNG_RW(surface, to, SDL_FALSE); });
}

std::string SdlImageCodec::EncodeJpeg(const Image& image, int quality)
{
    return Encode(image,
                  [&](SDL_Surface* surface, SDL_RWops* to) { return IMG_SaveJPG_RW(surface, to, SDL_FALSE, quality); });
}
