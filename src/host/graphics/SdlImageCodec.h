#pragma once

#include "engine/render/Image.h"

#include <thread>

/// PNG and JPEG through SDL_image, WebP through libwebp. It needs no window. Pictures may be decoded on any thread.
class SdlImageCodec final : public ImageCodec
{
public:
    Image Decode(std::string_view bytes) override;
    std::string EncodePng(const Image& image) override;
    std::string EncodeJpeg(const Image& image, int quality) override;

private:
    /// SDL keeps its error text per thread and frees it only for its own threads.
    std::thread::id m_MadeOn = std::this_thread::get_id();
};
