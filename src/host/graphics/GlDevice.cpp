#include "host/graphics/GlDevice.h"

#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <malloc.h>
#include <span>
#include <string_view>

namespace
{
/// Glibc's own threshold before it starts to move it.
constexpr int kLargeBlock = 128 * 1024;
/// What software GL takes and frees in a frame, as it draws: 4 to 11 MB in the late game at 1600 x 900. A heap that
/// gave it back at each frame's end would take it again from the system in the next, each page faulted in anew.
constexpr int kKeptAtTop = 16 * 1024 * 1024;

const void* BufferOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): GL takes offsets as pointers.
}

void DescribeAttribute(GlPrograms::Attribute attribute, GLint size, GLenum type, std::size_t offset)
{
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(DrawVertex), BufferOffset(offset));
}

/// Writes the data over the buffer's, which grows when it must: a buffer made anew for each list would be taken from
/// the system and handed back in every frame.
template <class T>
void Stream(GLenum buffer, const std::vector<T>& data, std::size_t& capacity)
{
    const std::size_t bytes = data.size() * sizeof(T);
    if (bytes > capacity)
    {
        capacity = std::max(bytes, capacity * 2);
        glBufferData(buffer, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(buffer, 0, static_cast<GLsizeiptr>(bytes), data.data());
}

void Scissor(const IntRect& area)
{
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.width, area.height);
}

/// How many sizes of a picture a draw reads that shows it at up to `shrink` texels a pixel, squared, where each pixel
/// reads the size nearest its own: with the shrunk pictures' bias of half a size, the first smaller copy up to 4 texels
/// a pixel, the next up to 8, and so on. A fifth more is allowed for the driver's rounding.
int NearestSizesRead(float shrink)
{
    constexpr float kRounding = 1.2f;
    return std::clamp(static_cast<int>(std::ceil(std::log2(std::sqrt(shrink) * kRounding))), 2, GlTexture::kAllSizes);
}

bool IsSoftwareRenderer()
{
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}
} // namespace

GlDevice::GlDevice(std::function<void()> makeCurrent)
    : m_Context(std::make_shared<const GlContext>(GlContext{std::move(makeCurrent)})),
      m_NearestSize(IsSoftwareRenderer())
{
    // Software GL keeps the textures in the process's heap, where each freed block would be reused by the next of any
    // size: as pictures come and go, the holes between them stay resident. Large blocks go back to the system at once,
    // while the top of the heap keeps what each frame takes and frees.
    if (IsSoftwareRenderer())
    {
        mallopt(M_MMAP_THRESHOLD, kLargeBlock);
        mallopt(M_TRIM_THRESHOLD, kKeptAtTop);
    }

    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    DescribeAttribute(GlPrograms::Position, 2, GL_FLOAT, offsetof(DrawVertex, position));
    DescribeAttribute(GlPrograms::Uv, 2, GL_FLOAT, offsetof(DrawVertex, uv));
    DescribeAttribute(GlPrograms::Gain, 1, GL_FLOAT, offsetof(DrawVertex, gain));
    DescribeAttribute(GlPrograms::Tint, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, color));

    constexpr Color32 kWhite;
    glGenTextures(1, &m_White);
    glBindTexture(GL_TEXTURE_2D, m_White);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &kWhite);

    CreateSamplers();
    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlDevice::CreateSamplers()
{
    // Blending two sizes of a picture doubles the cost of a pixel without a graphics card.
    const GLint shrinking = m_NearestSize ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    for (const bool repeat : {false, true})
        for (const bool minified : {false, true})
        {
            GLuint& sampler = m_Samplers[repeat][minified];
            glGenSamplers(1, &sampler);
            glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minified ? shrinking : GL_LINEAR);
            for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
                glSamplerParameteri(sampler, axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
}

bool GlDevice::PictureIsLost() const
{
    if (m_WindowKeepsPicture)
        return !m_HasPicture || m_Picture != m_ScreenArea || m_PictureWindow != m_WindowSize;
    return !m_HasPicture || m_Picture.width != m_ScreenArea.width || m_Picture.height != m_ScreenArea.height;
}

bool GlDevice::PrepareScreen()
{
    if (!PictureIsLost())
        return false;
    glDeleteFramebuffers(1, &m_ScreenBuffer);
    glDeleteTextures(1, &m_Screen);
    m_Screen = m_ScreenBuffer = 0;
    m_Picture = {0, 0, std::max(m_ScreenArea.width, 0), std::max(m_ScreenArea.height, 0)};
    m_PictureWindow = m_WindowSize;
    m_HasPicture = !m_Picture.IsEmpty();
    if (!m_HasPicture)
        return true;
    if (m_WindowKeepsPicture)
    {
        // The window's back buffer, which is never swapped, is the picture; the bars beside it stay black.
        m_Picture = m_ScreenArea;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        return true;
    }
    glGenTextures(1, &m_Screen);
    glBindTexture(GL_TEXTURE_2D, m_Screen);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, m_Picture.width, m_Picture.height);
    glBindTexture(GL_TEXTURE_2D, m_White);
    glGenFramebuffers(1, &m_ScreenBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_ScreenBuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Screen, 0);
    return true;
}

std::vector<IntRect> GlDevice::PartsToDraw(const DrawList& list)
{
    const bool fresh = PrepareScreen();
    const bool frame = std::exchange(m_FrameBegun, false);
    if (!m_HasPicture)
        return {};
    const IntRect& whole = m_Picture;
    std::vector<IntRect> parts;
    if (fresh || !frame || !list.screenChanges)
        parts.push_back(whole);
    else
        for (const IntRect& change : *list.screenChanges)
            if (const IntRect part = OnTarget({}, change); !part.IsEmpty())
                parts.push_back(part);
    if (parts.size() == 1 && parts.front() == whole)
        m_Changed = parts;
    else if (m_Changed.size() != 1 || m_Changed.front() != whole)
        m_Changed.insert(m_Changed.end(), parts.begin(), parts.end());
    // Drawing on demand goes over what is there; a frame starts on black.
    if (!frame)
        return parts;
    glBindFramebuffer(GL_FRAMEBUFFER, m_ScreenBuffer);
    glClearColor(0, 0, 0, 1);
    for (const IntRect& part : parts)
    {
        Scissor(part);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    return parts;
}

bool GlDevice::KeepsScreen() const
{
    return m_FrameBegun && !PictureIsLost();
}

std::vector<IntRect> GlDevice::ShowScreen(bool uncovered)
{
    if (m_Changed.empty() && !uncovered)
        return {};
    const IntRect window{0, 0, m_WindowSize.width, m_WindowSize.height};
    if (m_WindowKeepsPicture)
    {
        std::vector<IntRect> shown = uncovered ? std::vector{window} : std::move(m_Changed);
        m_Changed.clear();
        return shown;
    }
    m_Changed.clear();
    m_Context->makeCurrent();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    // The bars beside the screen, where there are any.
    if (Intersection(m_ScreenArea, window) != window)
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (m_HasPicture)
    {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_ScreenBuffer);
        const IntRect& to = m_ScreenArea;
        glBlitFramebuffer(0, 0, m_Picture.width, m_Picture.height, to.x, to.y, to.x + to.width, to.y + to.height,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    }
    return {window};
}

Image GlDevice::ReadScreen()
{
    m_Context->makeCurrent();
    Image image(m_Picture.width, m_Picture.height);
    if (!m_HasPicture)
        return image;
    glBindFramebuffer(GL_FRAMEBUFFER, m_ScreenBuffer);
    glReadPixels(m_Picture.x, m_Picture.y, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.Row(0));
    for (int top = 0, bottom = image.Height() - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(image.Row(top), image.Row(top) + image.Width(), image.Row(bottom));
    return image;
}

void GlDevice::Draw(const DrawList& list)
{
    m_Context->makeCurrent();
    Stream(GL_ARRAY_BUFFER, list.vertices, m_BufferBytes[0]);
    Stream(GL_ELEMENT_ARRAY_BUFFER, list.indices, m_BufferBytes[1]);
    const std::vector<IntRect> parts = PartsToDraw(list);
    for (const DrawPass& pass : list.passes)
    {
        if (!pass.target)
        {
            DrawOnScreen(list, pass, parts);
            continue;
        }
        if (pass.picture)
            Copy(*pass.picture, *pass.target, pass.viewport);
        else
            BeginPass(pass);
        for (const DrawCall& call : std::span(list.calls).subspan(pass.firstCall, pass.callCount))
        {
            Prepare(call);
            DrawWithin(call, call.state.scissor);
        }
        // A copied picture brings its smaller copies with it.
        if (!pass.picture && pass.target->Levels() > 1)
            GlTexture::Bind(*pass.target, m_Context).UpdateLevels(pass.viewport);
    }
    // A texture left bound counts as in use, and the next frame's first change to it would wait for the frame's
    // clear to be drawn.
    for (const GLuint unit : {2, 1, 0})
    {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, m_White);
    }
}

void GlDevice::DrawOnScreen(const DrawList& list, const DrawPass& pass, const std::vector<IntRect>& parts)
{
    const IntRect viewport = OnTarget(pass, pass.viewport);
    std::vector<IntRect> within;
    for (const IntRect& part : parts)
        if (const IntRect area = Intersection(part, viewport); !area.IsEmpty())
            within.push_back(area);
    if (within.empty())
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, m_ScreenBuffer);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    if (const std::optional<Color>& color = pass.clear)
    {
        glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
        for (const IntRect& area : within)
        {
            Scissor(area);
            glClear(GL_COLOR_BUFFER_BIT);
        }
    }
    // Where the frame changes only some parts of the screen, its calls keep to them already.
    for (const DrawCall& call : std::span(list.calls).subspan(pass.firstCall, pass.callCount))
    {
        Prepare(call);
        DrawWithin(call, OnTarget(pass, call.state.scissor));
    }
}

void GlDevice::Copy(Texture& picture, Texture& page, const IntRect& area)
{
    // Made ready on another thread, the picture only has to be stored.
    const std::unique_ptr<DevicePicture> prepared = picture.TakePreparedForSlot();
    GlTexture& copy = GlTexture::Bind(page, m_Context);
    if (!prepared || !copy.CopyPrepared(*prepared, area))
        copy.CopyFramed(picture.ReadPixels(), area);
}

void GlDevice::BeginPass(const DrawPass& pass)
{
    GlTexture::Bind(*pass.target, m_Context).BindAsTarget();
    const IntRect& viewport = pass.viewport;
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    if (const std::optional<Color>& color = pass.clear)
    {
        Scissor(viewport);
        glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

void GlDevice::Prepare(const DrawCall& call)
{
    const DrawState& state = call.state;
    m_Programs.Use(state, call.minified);
    if (state.program == DrawProgram::FocusMix)
        for (const GLuint unit : {2, 1})
            BindTexture(unit, state.textures[unit], false, 1);
    const int sizes = call.minified ? SizesRead(call.shrink) : 1;
    BindTexture(0, state.textures[0], state.repeat, sizes);

    if (state.blend)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
}

void GlDevice::DrawWithin(const DrawCall& call, const IntRect& scissor)
{
    Scissor(scissor);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(call.firstIndex * sizeof(std::uint32_t)));
}

void GlDevice::BindTexture(GLuint unit, Texture* texture, bool repeat, int sizes)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindSampler(unit, m_Samplers[repeat][sizes > 1 && texture]);
    if (!texture)
        return glBindTexture(GL_TEXTURE_2D, m_White);
    GlTexture& copy = GlTexture::Bind(*texture, m_Context, sizes);
    if (sizes > 1)
        copy.EnsureMipmaps(sizes);
}

IntRect GlDevice::OnTarget(const DrawPass& pass, const IntRect& area) const
{
    if (pass.target)
        return area;
    const IntRect& to = m_Picture;
    const auto x = [&](int at) { return to.x + at * to.width / Screen::Width(); };
    const auto y = [&](int at) { return to.y + at * to.height / Screen::Height(); };
    return {x(area.x), y(area.y), x(area.x + area.width) - x(area.x), y(area.y + area.height) - y(area.y)};
}

int GlDevice::SizesRead(float shrink) const
{
    // Drawn at up to 2 texels a pixel, a picture reads its own size alone (`DrawListBuilder::Shrink`).
    return shrink <= 4 ? 1 : m_NearestSize ? NearestSizesRead(shrink) : GlTexture::kAllSizes;
}

void GlDevice::StoreBandsAhead(Texture& texture)
{
    m_Context->makeCurrent();
    GlTexture::StoreBandsAhead(texture, m_Context, SizesRead(texture.ForeseenShrink()));
}

Image GlDevice::ReadPixels(Texture& target)
{
    m_Context->makeCurrent();
    GlTexture::Bind(target, m_Context).BindAsTarget();
    Image image(target.Width(), target.Height());
    glReadPixels(0, 0, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.Row(0));
    for (int top = 0, bottom = image.Height() - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(image.Row(top), image.Row(top) + image.Width(), image.Row(bottom));
    return image;
}
