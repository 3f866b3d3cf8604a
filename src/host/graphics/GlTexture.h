#pragma once

#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <functional>
#include <memory>
#include <span>
#include <vector>

struct GlPicture;

/// The GL context of a device. A process may hold several, one current at a time on a thread, so whatever calls GL
/// for a device or its textures makes the context current first.
struct GlContext
{
    std::function<void()> makeCurrent;
};

/// A texture's copy in GL: premultiplied, so that filtering and smaller copies keep their edges clean, and with its
/// bottom row first. One of a single channel is sampled as that value in all four, as its white would premultiply to.
/// The texture owns it.
class GlTexture final : public DeviceTexture
{
public:
    /// Lives as long as the GL context; a texture that outlives it has nothing left to free.
    using ContextToken = std::shared_ptr<const GlContext>;

    /// How many sizes of a picture a draw reads: its own alone, unless it is drawn small; all of them, unless the
    /// device knows which it reads.
    static constexpr int kAllSizes = 32;

    /// One that is drawn small from the start has the smaller copies that it is drawn from made on the CPU with it,
    /// `sizes` in all with its own. One in bands is stored a band at a time, as they come; with `wait`, every band
    /// before it returns.
    GlTexture(Texture& texture, const ContextToken& context, int sizes, bool wait = true);
    ~GlTexture() override;

    /// A picture in the form that a new texture takes at once, with its smaller copies; on any thread. So a picture
    /// prepared ahead has its copy made without a pause for either.
    [[nodiscard]] static std::unique_ptr<DevicePicture> Prepare(Image image);
    /// The same for a slot of a render texture (`CopyFramed`): framed, and with `levels` sizes in all.
    [[nodiscard]] static std::unique_ptr<DevicePicture> PrepareForSlot(Image image, int frame, int levels);
    /// The same for a band of a picture in bands (`GraphicsDevice::BandForm`).
    [[nodiscard]] static std::unique_ptr<DevicePicture> PrepareBand(Image band, int top, int height, bool smaller);
    /// The texture's copy, brought up to date and bound to the active unit, for a draw that reads so many of its sizes.
    static GlTexture& Bind(Texture& texture, const ContextToken& context, int sizes = 1);
    /// Makes the copy of a texture prepared ahead in bands if need be, with so many of its sizes where its bands bring
    /// smaller copies, and stores the bands that are ready.
    static void StoreBandsAhead(Texture& texture, const ContextToken& context, int sizes);

    /// Smaller copies cost memory and time, so they are made only for textures that are drawn small, and only as
    /// small as they are drawn. Must be bound. A texture that keeps its own levels, or was drawn small from the start,
    /// has them already; one from a prepared picture gets them as `Prepare` makes them, so that it looks the same
    /// whenever it was first drawn small, and one drawn smaller later is stored again with more of them.
    void EnsureMipmaps(int sizes);
    /// Directs drawing and reading to this texture.
    void BindAsTarget();
    /// Writes a picture into an area of a render texture: in the middle, with its edge pixels repeated out to the
    /// area's edges; and into the area's part of each smaller copy, which must halve it evenly. Must be bound.
    void CopyFramed(const Image& image, const IntRect& area);
    /// The same for a picture that `PrepareForSlot` made. Returns false, and writes nothing, when it was made for an
    /// area of another size or for another number of levels.
    bool CopyPrepared(const DevicePicture& prepared, const IntRect& area);
    /// For a texture that keeps its own levels: makes each smaller copy of an area, in pixels of the full size, from
    /// the next larger one, as the device would for the whole texture.
    void UpdateLevels(IntRect area);

private:
    /// With so many of its sizes; the others are to come later.
    void Store(const GlPicture& picture, int sizes);
    /// Stores smaller copies into the levels from `first` on, each half the last, the first half of `size`. Must be
    /// bound.
    static void StoreLevels(std::span<const std::vector<Color32>> smaller, glm::ivec2 size, int first = 1);
    /// Stores the bands of a picture in bands that are ready, or with `wait` all of them, and once all are in, its
    /// smaller copies past those that the bands bring. Must be bound.
    void StoreBands(Texture& texture, bool wait);
    /// Stores the texture anew with so many of its sizes, from the picture as stored.
    void StoreWithSmallerCopies(int sizes);
    /// The picture of a texture that is not drawn into, with so many of its sizes: decoded before any storage is
    /// taken for it, so that the two are not held at once longer than the upload.
    void Create(Texture& texture, int sizes, bool wait);
    void Upload(const Image& image, int firstRow, int endRow);
    void UploadCoverage(const Texture& texture, int firstRow, int endRow);
    /// The framebuffer that draws into one level, made on first use. A render texture's start cleared.
    GLuint FramebufferOf(int level);

    std::weak_ptr<const GlContext> m_Context;
    GLuint m_Name = 0;
    /// A render texture's sizes above this one are not kept (`Texture::FirstLevelKept`): its level 0 is that size.
    int m_FirstLevel = 0;
    /// As stored.
    glm::ivec2 m_Size;
    /// By level.
    std::vector<GLuint> m_Framebuffers;
    bool m_HasMipmaps = false;
    /// Its picture's smaller copies, or the smaller of them, are to be made once it is drawn small, or smaller.
    bool m_SmallerLater = false;
    /// How many sizes it holds, while some are to come later.
    int m_Sizes = 1;
    /// While the bands of a picture in bands come in, where it has smaller copies: the smallest that the bands bring,
    /// whole, which the rest are made from once every band is in.
    struct Bands
    {
        int level = 0;
        glm::ivec2 size;
        std::vector<Color32> pixels;
    };
    std::unique_ptr<Bands> m_Bands;
};
