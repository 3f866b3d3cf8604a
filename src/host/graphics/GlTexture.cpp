#include "host/graphics/GlTexture.h"

#include <algorithm>
#include <vector>

namespace
{
/// Rows are converted a band at a time, which spares a second copy of a large picture.
constexpr int kBandRows = 64;

Color32 Premultiplied(Color32 pixel)
{
    const auto times = [&](std::uint8_t channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    return {times(pixel.r), times(pixel.g), times(pixel.b), pixel.a};
}
} // namespace

GlTexture::GlTexture(Texture& texture, const ContextToken& context) : m_Context(context)
{
    glGenTextures(1, &m_Name);
    glBindTexture(GL_TEXTURE_2D, m_Name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    if (!texture.IsRenderTarget())
        Upload(texture.ReadPixels(), 0, texture.Height());
}

GlTexture::~GlTexture()
{
    if (m_Context.expired())
        return;
    glDeleteFramebuffers(1, &m_Framebuffer);
    glDeleteTextures(1, &m_Name);
}

GlTexture& GlTexture::Bind(Texture& texture, const ContextToken& context)
{
    Texture::DeviceState& state = texture.OnDevice();
    auto* copy = static_cast<GlTexture*>(state.copy.get());
    if (copy)
    {
        glBindTexture(GL_TEXTURE_2D, copy->m_Name);
        copy->Upload(texture.Pixels(), state.firstStaleRow, state.endStaleRow);
    }
    else
        state.copy.reset(copy = new GlTexture(texture, context));
    state.firstStaleRow = state.endStaleRow = 0;
    return *copy;
}

void GlTexture::EnsureMipmaps()
{
    if (!std::exchange(m_HasMipmaps, true))
        glGenerateMipmap(GL_TEXTURE_2D);
}

void GlTexture::BindAsTarget()
{
    m_HasMipmaps = false;
    if (m_Framebuffer != 0)
        return glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glGenFramebuffers(1, &m_Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Name, 0);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlTexture::Upload(const Image& image, int firstRow, int endRow)
{
    const int width = image.Width();
    std::vector<Color32> band;
    for (int top = firstRow; top < endRow; top += kBandRows)
    {
        const int bottom = std::min(top + kBandRows, endRow);
        band.resize(static_cast<std::size_t>(width) * (bottom - top));
        Color32* to = band.data();
        for (int row = bottom - 1; row >= top; --row)
            to = std::transform(image.Row(row), image.Row(row) + width, to, Premultiplied);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, image.Height() - bottom, width, bottom - top, GL_RGBA, GL_UNSIGNED_BYTE,
                        band.data());
        m_HasMipmaps = false;
    }
}
