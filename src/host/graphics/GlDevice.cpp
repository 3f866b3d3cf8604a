#include "host/graphics/GlDevice.h"

#include "engine/render/Screen.h"

#include <algorithm>
#include <cstddef>
#include <malloc.h>
#include <span>
#include <string_view>

namespace
{
/// Glibc's own threshold before it starts to move it.
constexpr int kLargeBlock = 128 * 1024;
constexpr int kKeptAtTop = 4 * 1024 * 1024;

const void* BufferOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): GL takes offsets as pointers.
}

void DescribeAttribute(GlPrograms::Attribute attribute, GLint size, GLenum type, std::size_t offset)
{
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(DrawVertex), BufferOffset(offset));
}

template <class T>
void Stream(GLenum buffer, const std::vector<T>& data)
{
    glBufferData(buffer, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STREAM_DRAW);
}

void Scissor(const IntRect& area)
{
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.width, area.height);
}

bool IsSoftwareRenderer()
{
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}
} // namespace

GlDevice::GlDevice(std::function<void()> makeCurrent)
    : m_Context(std::make_shared<const GlContext>(GlContext{std::move(makeCurrent)}))
{
    // Software GL keeps the textures in the process's heap, where each freed block would be reused by the next of any
    // size: as pictures come and go, the holes between them stay resident. Large blocks go back to the system at once,
    // while the top of the heap keeps a few megabytes for what each frame takes and frees.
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
    const GLint shrinking = IsSoftwareRenderer() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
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

void GlDevice::ClearWindow()
{
    m_Context->makeCurrent();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlDevice::Draw(const DrawList& list)
{
    m_Context->makeCurrent();
    Stream(GL_ARRAY_BUFFER, list.vertices);
    Stream(GL_ELEMENT_ARRAY_BUFFER, list.indices);
    for (const DrawPass& pass : list.passes)
    {
        if (pass.picture)
            Copy(*pass.picture, *pass.target, pass.viewport);
        else
            BeginPass(pass);
        for (const DrawCall& call : std::span(list.calls).subspan(pass.firstCall, pass.callCount))
            DrawOne(pass, call);
        // A copied picture brings its smaller copies with it.
        if (!pass.picture && pass.target && pass.target->Levels() > 1)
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
    if (pass.target)
        GlTexture::Bind(*pass.target, m_Context).BindAsTarget();
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);

    const IntRect viewport = OnTarget(pass, pass.viewport);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    if (const std::optional<Color>& color = pass.clear)
    {
        Scissor(viewport);
        glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

void GlDevice::DrawOne(const DrawPass& pass, const DrawCall& call)
{
    const DrawState& state = call.state;
    m_Programs.Use(state, call.minified);
    if (state.program == DrawProgram::FocusMix)
        for (const GLuint unit : {2, 1})
            BindTexture(unit, state.textures[unit], false, false);
    BindTexture(0, state.textures[0], state.repeat, call.minified);

    if (state.blend)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
    Scissor(OnTarget(pass, state.scissor));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(call.firstIndex * sizeof(std::uint32_t)));
}

void GlDevice::BindTexture(GLuint unit, Texture* texture, bool repeat, bool minified)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindSampler(unit, m_Samplers[repeat][minified && texture]);
    if (!texture)
        return glBindTexture(GL_TEXTURE_2D, m_White);
    GlTexture& copy = GlTexture::Bind(*texture, m_Context, minified);
    if (minified)
        copy.EnsureMipmaps();
}

IntRect GlDevice::OnTarget(const DrawPass& pass, const IntRect& area) const
{
    if (pass.target)
        return area;
    const auto x = [&](int at) { return m_ScreenArea.x + at * m_ScreenArea.width / Screen::Width(); };
    const auto y = [&](int at) { return m_ScreenArea.y + at * m_ScreenArea.height / Screen::Height(); };
    return {x(area.x), y(area.y), x(area.x + area.width) - x(area.x), y(area.y + area.height) - y(area.y)};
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
