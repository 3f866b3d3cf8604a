#include "host/graphics/GlTexture.h"

#include <algorithm>
#include <span>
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

/// Each pixel the mean of a square of four, of a picture whose sides are even.
std::vector<Color32> Halved(const std::vector<Color32>& pixels, glm::ivec2 size)
{
    const glm::ivec2 half = size / 2;
    std::vector<Color32> halved(static_cast<std::size_t>(half.x) * half.y);
    for (int y = 0; y < half.y; ++y)
    {
        const Color32* low = &pixels[static_cast<std::size_t>(2 * y) * size.x];
        const Color32* high = low + size.x;
        Color32* to = &halved[static_cast<std::size_t>(y) * half.x];
        for (int x = 0; x < half.x; ++x, low += 2, high += 2)
        {
            const auto mean = [&](std::uint8_t Color32::* channel) {
                return static_cast<std::uint8_t>(
                    (low[0].*channel + low[1].*channel + high[0].*channel + high[1].*channel + 2) / 4);
            };
            to[x] = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)};
        }
    }
    return halved;
}
} // namespace

GlTexture::GlTexture(Texture& texture, const ContextToken& context)
    : m_Context(context), m_Size(texture.Width(), texture.Height()),
      m_Framebuffers(static_cast<std::size_t>(texture.Levels())), m_HasMipmaps(texture.Levels() > 1)
{
    glGenTextures(1, &m_Name);
    glBindTexture(GL_TEXTURE_2D, m_Name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Storage of its final size at once: GL would otherwise guess at the levels, and move them when it guessed wrong.
    if (texture.Levels() > 1)
        glTexStorage2D(GL_TEXTURE_2D, texture.Levels(), GL_RGBA8, m_Size.x, m_Size.y);
    else if (!texture.Coverage().empty())
    {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, m_Size.x, m_Size.y, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        UploadCoverage(texture, 0, texture.Height());
        return;
    }
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_Size.x, m_Size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    if (!texture.IsRenderTarget())
    {
        Upload(texture.ReadPixels(), 0, texture.Height());
        return;
    }
    if (!static_cast<const RenderTexture&>(texture).StartsCleared())
        return;
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    for (int level = 0; level < texture.Levels(); ++level)
    {
        glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(level));
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

GlTexture::~GlTexture()
{
    if (m_Context.expired())
        return;
    glDeleteFramebuffers(static_cast<GLsizei>(m_Framebuffers.size()), m_Framebuffers.data());
    glDeleteTextures(1, &m_Name);
}

GlTexture& GlTexture::Bind(Texture& texture, const ContextToken& context)
{
    Texture::DeviceState& state = texture.OnDevice();
    auto* copy = static_cast<GlTexture*>(state.copy.get());
    if (copy)
    {
        glBindTexture(GL_TEXTURE_2D, copy->m_Name);
        if (texture.Coverage().empty())
            copy->Upload(texture.Pixels(), state.firstStaleRow, state.endStaleRow);
        else
            copy->UploadCoverage(texture, state.firstStaleRow, state.endStaleRow);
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

GLuint GlTexture::FramebufferOf(int level)
{
    GLuint& framebuffer = m_Framebuffers[level];
    if (framebuffer != 0)
        return framebuffer;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Name, level);
    return framebuffer;
}

void GlTexture::BindAsTarget()
{
    m_HasMipmaps = m_Framebuffers.size() > 1;
    glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(0));
}

void GlTexture::CopyFramed(const Image& image, const IntRect& area)
{
    const glm::ivec2 frame = (glm::ivec2(area.width, area.height) - glm::ivec2(image.Width(), image.Height())) / 2;
    std::vector<Color32> framed(static_cast<std::size_t>(area.width) * area.height);
    for (int row = 0; row < area.height; ++row)
    {
        // The texture's rows count from the bottom, the picture's from the top.
        const int from = std::clamp(image.Height() - 1 - (row - frame.y), 0, image.Height() - 1);
        const std::span<const Color32> source(image.Row(from), image.Width());
        const auto to = framed.begin() + static_cast<std::ptrdiff_t>(row) * area.width;
        std::fill_n(to, frame.x, Premultiplied(source.front()));
        std::transform(source.begin(), source.end(), to + frame.x, Premultiplied);
        std::fill(to + frame.x + image.Width(), to + area.width, Premultiplied(source.back()));
    }
    // The smaller copies are made here too, each from the last: asking GL for them would draw into the texture, and
    // the next picture copied there would wait until that drawing was done.
    glm::ivec2 at(area.x, area.y);
    glm::ivec2 size(area.width, area.height);
    for (int level = 0;; ++level)
    {
        glTexSubImage2D(GL_TEXTURE_2D, level, at.x, at.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, framed.data());
        if (level + 1 >= static_cast<int>(m_Framebuffers.size()))
            break;
        framed = Halved(framed, size);
        at /= 2;
        size /= 2;
    }
}

void GlTexture::UpdateLevels(IntRect area)
{
    glDisable(GL_SCISSOR_TEST);
    for (int level = 1; level < static_cast<int>(m_Framebuffers.size()); ++level)
    {
        // Rounded outwards, so that an area of odd bounds still reaches all the smaller pixels that it touches.
        const glm::ivec2 low = glm::ivec2(area.x, area.y) / 2;
        const glm::ivec2 high = (glm::ivec2(area.x + area.width, area.y + area.height) + 1) / 2;
        const glm::ivec2 larger = m_Size >> (level - 1);
        const GLuint to = FramebufferOf(level);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, FramebufferOf(level - 1));
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
        glBlitFramebuffer(low.x * 2, low.y * 2, std::min(high.x * 2, larger.x), std::min(high.y * 2, larger.y), low.x,
                          low.y, high.x, high.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        area = {low.x, low.y, high.x - low.x, high.y - low.y};
    }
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

void GlTexture::UploadCoverage(const Texture& texture, int firstRow, int endRow)
{
    const std::size_t width = texture.Width();
    std::vector<std::uint8_t> band;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int top = firstRow; top < endRow; top += kBandRows)
    {
        const int bottom = std::min(top + kBandRows, endRow);
        band.resize(width * (bottom - top));
        auto to = band.begin();
        for (int row = bottom - 1; row >= top; --row)
            to = std::copy_n(texture.Coverage().begin() + static_cast<std::ptrdiff_t>(row * width), width, to);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, texture.Height() - bottom, texture.Width(), bottom - top, GL_RED,
                        GL_UNSIGNED_BYTE, band.data());
        m_HasMipmaps = false;
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}
