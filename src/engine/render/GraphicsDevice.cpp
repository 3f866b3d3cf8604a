/*
 * Keeps the host's device, codec and output choice in three globals that `Install` overwrites
 * together without owning them; `Device` and `Codec` throw a logic_error on a null pointer instead
 * of dereferencing it.
 */
#include "engine/render/GraphicsDevice.h"

#include <stdexcept>

namespace
{
GraphicsDevice* s_Device = nullptr;
ImageCodec* s_Codec = nullptr;
Graphics::Output s_Output = Graphics::Output::None;
} // namespace

void Graphics::Install(GraphicsDevice* device, ImageCodec* codec, Output output)
{
    s_Device = device;
    s_Codec = codec;
    s_Output = output;
}

Graphics::Output Graphics::FrameOutput()
{
    return s_Output;
}

GraphicsDevice& Graphics::Device()
{
    if (!s_Device)
        throw std::logic_error("The host has no graphics device");
    return *s_Device;
}

ImageCodec& Graphics::Codec()
{
    if (!s_Codec)
        throw std::logic_error("The host has no image codec");
    return *s_Codec;
}
