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

/// Straight into the picture: through SDL, a large page would be held a third time while it is decoded.
Image DecodedWebp(std::string_view bytes)
{
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    int width = 0;
    int height = 0;
    if (!WebPGetInfo(data, bytes.size(), &width, &height))
        return {};
    Image image(width, height);
    if (!WebPDecodeRGBAInto(data, bytes.size(), reinterpret_cast<std::uint8_t*>(image.Row(0)),
                            sizeof(Color32) * image.Width() * image.Height(),
                            static_cast<int>(sizeof(Color32)) * image.Width()))
        return {};
    return image;
}

Image Decoded(std::string_view bytes)
{
    // SDL_image knows many more formats, which a download must not reach.
    if (!ImageSize::OfFile(bytes))
        return {};
    if (bytes.starts_with("RIFF"))
        return DecodedWebp(bytes);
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
