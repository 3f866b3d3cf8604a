#pragma once

#include "engine/render/Image.h"

/// PNG, JPEG and WebP through SDL_image. It needs no window.
class SdlImageCodec final : public ImageCodec
{
public:
    Image Decode(std::string_view bytes) override;
    std::string EncodePng(const Image& image) override;
    std::string EncodeJpeg(const Image& image, int quality) override;
};
