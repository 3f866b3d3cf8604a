#pragma once

#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <vector>

/// A texture's copy in GL: premultiplied, so that filtering and smaller copies keep their edges clean, and with its
/// bottom row first. One of a single channel is sampled as that value in all four, as its white would premultiply to.
/// The texture owns it.
class GlTexture final : public DeviceTexture
{
public:
    /// Lives as long as the GL context; a texture that outlives it has nothing left to free.
    using ContextToken = std::shared_ptr<void>;

    GlTexture(Texture& texture, const ContextToken& context);
    ~GlTexture() override;

    /// The texture's copy, brought up to date and bound to the active unit. With `fullSize`, a copy that kept only
    /// its smaller ones is made anew from the picture.
    static GlTexture& Bind(Texture& texture, const ContextToken& context, bool fullSize = true);

    /// The size of its largest copy: half the texture's once it has let its full size go.
    [[nodiscard]] glm::ivec2 Size() const { return m_Size; }

    /// Smaller copies cost memory and time, so they are made only for textures that are drawn small. Must be bound.
    /// A texture that keeps its own levels has them already.
    void EnsureMipmaps();
    /// Directs drawing and reading to this texture.
    void BindAsTarget();
    /// Writes a picture into an area of a render texture: in the middle, with its edge pixels repeated out to the
    /// area's edges. Must be bound.
    void CopyFramed(const Image& image, const IntRect& area);
    /// For a texture that keeps its own levels: makes each smaller copy of an area, in pixels of the full size, from
    /// the next larger one, as the device would for the whole texture.
    void UpdateLevels(IntRect area);
    /// Notes a frame that drew the texture only from its smaller copies. After enough of them in a row, a picture
    /// from a file keeps only those, the largest of them now its own size, and lets its full size go: three quarters
    /// of its memory. Drawn as small, it looks the same, since GL takes the same copy at the same place. True when
    /// it let go.
    bool DrawnOnlySmall(const Texture& texture, std::uint64_t frame);

private:
    void Upload(const Image& image, int firstRow, int endRow);
    void UploadCoverage(const Texture& texture, int firstRow, int endRow);
    /// The framebuffer that draws into one level, made on first use. A render texture's start cleared.
    GLuint FramebufferOf(int level);
    /// The number of levels down to a pixel.
    static int LevelsFor(glm::ivec2 size);

    std::weak_ptr<void> m_Context;
    GLuint m_Name = 0;
    glm::ivec2 m_Size;
    /// By level.
    std::vector<GLuint> m_Framebuffers;
    bool m_HasMipmaps = false;
    bool m_FullSizeDropped = false;
    /// The first of the frames in a row that drew it only small, or 0.
    std::uint64_t m_SmallSince = 0;
};
