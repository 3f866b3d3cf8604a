#include "host/graphics/GlTexture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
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

/// Where each pixel of a side of `to` pixels samples a side of `from`: the nearer pixel and the weight of the next,
/// in 256ths, at the pixel's centre, as GL's smaller copies do. Halving an even side, that is the mean of two.
struct Tap
{
    int near = 0;
    int next = 0;
    int weight = 0;
};

std::vector<Tap> Taps(int from, int to)
{
    std::vector<Tap> taps(static_cast<std::size_t>(to));
    for (int i = 0; i < to; ++i)
    {
        const float at = (static_cast<float>(i) + 0.5f) * static_cast<float>(from) / static_cast<float>(to) - 0.5f;
        const float low = std::max(std::floor(at), 0.0f);
        taps[i] = {static_cast<int>(low), std::min(static_cast<int>(low) + 1, from - 1),
                   static_cast<int>(std::lround(std::max(at - low, 0.0f) * 256))};
    }
    return taps;
}

/// The next smaller copy of premultiplied pixels, as GL makes it: each side halved, rounded down but at least a pixel.
/// `rowsAt(near, next)` gives the two rows that a row of the copy is made of, which come in order.
template <class RowsAt>
std::vector<Color32> Halved(glm::ivec2 size, RowsAt rowsAt)
{
    const glm::ivec2 half = glm::max(size / 2, 1);
    const std::vector<Tap> columns = Taps(size.x, half.x);
    std::vector<Color32> halved(static_cast<std::size_t>(half.x) * half.y);
    Color32* to = halved.data();
    for (const Tap& row : Taps(size.y, half.y))
    {
        const auto [low, high] = rowsAt(row.near, row.next);
        for (const Tap& column : columns)
        {
            const auto mix = [&](std::uint8_t Color32::* channel) {
                const auto across = [&](const Color32* line) {
                    return line[column.near].*channel * (256 - column.weight) +
                           line[column.next].*channel * column.weight;
                };
                return static_cast<std::uint8_t>(
                    (across(low) * (256 - row.weight) + across(high) * row.weight + (1 << 15)) >> 16);
            };
            *to++ = {mix(&Color32::r), mix(&Color32::g), mix(&Color32::b), mix(&Color32::a)};
        }
    }
    return halved;
}

std::vector<Color32> Halved(const Color32* pixels, glm::ivec2 size)
{
    return Halved(size, [&](int near, int next) {
        return std::pair(&pixels[static_cast<std::size_t>(near) * size.x],
                         &pixels[static_cast<std::size_t>(next) * size.x]);
    });
}

/// Each smaller copy from the last, which is of `size` halved, down to a pixel or to `most` copies.
void AddSmallerCopies(std::vector<std::vector<Color32>>& copies, glm::ivec2 size, std::size_t most = SIZE_MAX)
{
    for (size = glm::max(size / 2, 1); size != glm::ivec2(1) && copies.size() < most; size = glm::max(size / 2, 1))
        copies.push_back(Halved(copies.back().data(), size));
}

/// How many smaller copies a picture of `size` has, each half the last, down to a pixel.
int SmallerCopies(glm::ivec2 size)
{
    return std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))) - 1;
}

/// How many smaller copies of a band of a picture in bands are exactly those rows of the whole picture's: as long as
/// each halving pairs the band's rows among themselves.
int BandLevels(glm::ivec2 size)
{
    return std::min({std::countr_zero(static_cast<unsigned>(size.y)),
                     std::countr_zero(static_cast<unsigned>(kBandRowsFactor)), SmallerCopies(size)});
}

/// Premultiplies the picture and turns it upside down, where it lies.
void IntoDeviceForm(Image& image)
{
    for (int top = 0, bottom = image.Height() - 1; top <= bottom; ++top, --bottom)
    {
        std::transform(image.Row(top), image.Row(top) + image.Width(), image.Row(top), Premultiplied);
        if (top != bottom)
        {
            std::transform(image.Row(bottom), image.Row(bottom) + image.Width(), image.Row(bottom), Premultiplied);
            std::swap_ranges(image.Row(top), image.Row(top) + image.Width(), image.Row(bottom));
        }
    }
}

/// Rows of the framebuffer bound for reading, a band at a time, so that a large picture is never held whole.
class BandsRead
{
public:
    explicit BandsRead(glm::ivec2 size) : m_Size(size) {}

    /// Both within one band.
    std::pair<const Color32*, const Color32*> operator()(int near, int next)
    {
        if (near < m_First || next >= m_First + m_Rows)
        {
            m_First = near;
            m_Rows = std::min(kBandRows, m_Size.y - near);
            m_Band.resize(static_cast<std::size_t>(m_Size.x) * m_Rows);
            glReadPixels(0, near, m_Size.x, m_Rows, GL_RGBA, GL_UNSIGNED_BYTE, m_Band.data());
        }
        const auto row = [&](int y) { return &m_Band[static_cast<std::size_t>(y - m_First) * m_Size.x]; };
        return {row(near), row(next)};
    }

private:
    glm::ivec2 m_Size;
    int m_First = 0;
    int m_Rows = 0;
    std::vector<Color32> m_Band;
};
} // namespace

/// A picture ready for its texture: premultiplied, bottom row first, and every smaller copy down to a pixel.
struct GlPicture final : DevicePicture
{
    /// In the form above, which no longer is that of an `Image`: it is the decoded picture, changed where it lay.
    Image full;
    std::vector<std::vector<Color32>> smaller;
};

/// A band of a picture in bands, ready for its rows of the texture: premultiplied, bottom row first, and with as
/// many smaller copies as it makes exactly (`BandLevels`), if any are wanted.
struct GlBand final : DevicePicture
{
    /// In rows of the picture, from its top.
    int top = 0;
    int rows = 0;
    Image full;
    std::vector<std::vector<Color32>> smaller;
};

/// A picture ready for a slot of a render texture: framed, premultiplied, bottom row first, and its levels from its
/// own size down.
struct GlSlotPicture final : DevicePicture
{
    glm::ivec2 size;
    std::vector<std::vector<Color32>> levels;
};

GlTexture::GlTexture(Texture& texture, const ContextToken& context, int sizes, bool wait)
    : m_Context(context), m_FirstLevel(texture.FirstLevelKept()),
      m_Size(glm::max(glm::ivec2(texture.Width(), texture.Height()) >> m_FirstLevel, 1)),
      m_Framebuffers(static_cast<std::size_t>(texture.Levels() - m_FirstLevel)), m_HasMipmaps(m_Framebuffers.size() > 1)
{
    glGenTextures(1, &m_Name);
    glBindTexture(GL_TEXTURE_2D, m_Name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    if (!texture.IsRenderTarget())
    {
        Create(texture, std::min(sizes, SmallerCopies(m_Size) + 1), wait);
        return;
    }
    // Storage of its final size at once: GL would otherwise guess at the levels, and move them when it guessed wrong.
    const auto levels = static_cast<GLsizei>(m_Framebuffers.size());
    if (levels > 1)
        glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, m_Size.x, m_Size.y);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_Size.x, m_Size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    if (!static_cast<const RenderTexture&>(texture).StartsCleared())
        return;
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    for (int level = 0; level < levels; ++level)
    {
        glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(level));
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

void GlTexture::Create(Texture& texture, int sizes, bool wait)
{
    // Its storage first, so that the picture is never whole beside it. Prepared ahead for a view that draws it at its
    // size, it has its smaller copies made once it is drawn small, as a prepared picture does; and any, once it is
    // drawn smaller than they reach.
    const bool ahead = texture.PreparedInBands();
    if (ahead || texture.PrepareInBands(&PrepareBand, sizes > 1))
    {
        m_Sizes = texture.BandsHaveSmallerCopies() ? sizes : 1;
        m_SmallerLater = m_Sizes < SmallerCopies(m_Size) + 1;
        m_HasMipmaps = m_Sizes > 1;
        glTexStorage2D(GL_TEXTURE_2D, m_Sizes, GL_RGBA8, m_Size.x, m_Size.y);
        // The sizes past those that the bands bring are made from the smallest of these, once all are in.
        if (m_Sizes > BandLevels(m_Size) + 1)
        {
            m_Bands = std::make_unique<Bands>(Bands{.level = BandLevels(m_Size), .size = m_Size});
            for (int level = 0; level < m_Bands->level; ++level)
                m_Bands->size = glm::max(m_Bands->size / 2, 1);
            m_Bands->pixels.resize(static_cast<std::size_t>(m_Bands->size.x) * m_Bands->size.y);
        }
        return StoreBands(texture, wait);
    }
    if (const std::unique_ptr<DevicePicture> prepared = texture.TakePrepared())
        if (const auto* picture = dynamic_cast<const GlPicture*>(prepared.get()))
            return Store(*picture, sizes);
    if (!texture.Coverage().empty())
    {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, m_Size.x, m_Size.y, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        return UploadCoverage(texture, 0, texture.Height());
    }
    Image pixels = texture.ReadPixels();
    // Made here, GL's smaller copies would take new storage of all the levels beside the picture's, and the first
    // would wait for GL to build its program for them.
    if (sizes > 1)
        return Store(static_cast<const GlPicture&>(*Prepare(std::move(pixels))), sizes);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_Size.x, m_Size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    Upload(pixels, 0, texture.Height());
}

std::unique_ptr<DevicePicture> GlTexture::Prepare(Image image)
{
    IntoDeviceForm(image);
    auto picture = std::make_unique<GlPicture>();
    const glm::ivec2 size(image.Width(), image.Height());
    if (size != glm::ivec2(1))
    {
        picture->smaller.push_back(Halved(image.Row(0), size));
        AddSmallerCopies(picture->smaller, size);
    }
    picture->full = std::move(image);
    return picture;
}

std::unique_ptr<DevicePicture> GlTexture::PrepareBand(Image band, int top, int height, bool smaller)
{
    IntoDeviceForm(band);
    auto picture = std::make_unique<GlBand>();
    picture->top = top;
    picture->rows = band.Height();
    glm::ivec2 size(band.Width(), band.Height());
    const Color32* larger = band.Row(0);
    for (int level = 0; smaller && level < BandLevels({band.Width(), height}); ++level)
    {
        larger = picture->smaller.emplace_back(Halved(larger, size)).data();
        size = glm::max(size / 2, 1);
    }
    picture->full = std::move(band);
    return picture;
}

void GlTexture::StoreBands(Texture& texture, bool wait)
{
    const auto store = [&](int level, glm::ivec2 size, int top, int rows, const Color32* pixels) {
        const int bottom = size.y - top - rows;
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, bottom, size.x, rows, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        if (m_Bands && level == m_Bands->level)
            std::copy_n(pixels, static_cast<std::size_t>(size.x) * rows,
                        m_Bands->pixels.begin() + static_cast<std::ptrdiff_t>(bottom) * size.x);
    };
    while (const std::unique_ptr<DevicePicture> prepared = texture.TakePreparedBand(wait))
    {
        const auto& band = static_cast<const GlBand&>(*prepared);
        store(0, m_Size, band.top, band.rows, band.full.Row(0));
        glm::ivec2 size = m_Size;
        for (int level = 1; level < m_Sizes && level <= static_cast<int>(band.smaller.size()); ++level)
        {
            size = glm::max(size / 2, 1);
            store(level, size, band.top >> level, band.rows >> level, band.smaller[level - 1].data());
        }
    }
    if (texture.PreparedInBands() || !m_Bands)
        return;
    std::vector<std::vector<Color32>> smaller;
    smaller.push_back(Halved(m_Bands->pixels.data(), m_Bands->size));
    AddSmallerCopies(smaller, m_Bands->size, m_Sizes - m_Bands->level - 1);
    StoreLevels(smaller, m_Bands->size, m_Bands->level + 1);
    m_Bands.reset();
}

void GlTexture::StoreBandsAhead(Texture& texture, const ContextToken& context, int sizes)
{
    Texture::DeviceState& state = texture.OnDevice();
    std::unique_ptr<DeviceTexture>& copy = state.copy;
    state.undrawn = state.undrawn || !copy;
    if (!copy)
        copy = std::make_unique<GlTexture>(texture, context, sizes, false);
    else if (texture.PreparedInBands())
    {
        auto& stored = static_cast<GlTexture&>(*copy);
        glBindTexture(GL_TEXTURE_2D, stored.m_Name);
        stored.StoreBands(texture, false);
    }
}

void GlTexture::Store(const GlPicture& picture, int sizes)
{
    const std::span smaller(picture.smaller.data(), std::min<std::size_t>(sizes - 1, picture.smaller.size()));
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(smaller.size() + 1), GL_RGBA8, m_Size.x, m_Size.y);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, m_Size.x, m_Size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.full.Row(0));
    StoreLevels(smaller, m_Size);
    m_Sizes = static_cast<int>(smaller.size()) + 1;
    m_SmallerLater = smaller.size() < picture.smaller.size();
    m_HasMipmaps = !smaller.empty();
}

void GlTexture::StoreLevels(std::span<const std::vector<Color32>> smaller, glm::ivec2 size, int first)
{
    for (int level = first; const std::vector<Color32>& pixels : smaller)
    {
        size = glm::max(size / 2, 1);
        glTexSubImage2D(GL_TEXTURE_2D, level++, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
}

void GlTexture::StoreWithSmallerCopies(int sizes)
{
    // Made from the picture as it was stored, which is the prepared one's form, read a band at a time through a
    // framebuffer of its own, as the one bound may be what is being drawn into.
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Name, 0);
    std::vector<std::vector<Color32>> smaller;
    smaller.push_back(Halved(m_Size, BandsRead(m_Size)));
    AddSmallerCopies(smaller, m_Size, sizes - 1);
    // Its storage holds its levels for good: a new texture takes those read, the picture copied on the device.
    const GLuint stored = std::exchange(m_Name, 0);
    glGenTextures(1, &m_Name);
    glBindTexture(GL_TEXTURE_2D, m_Name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(smaller.size() + 1), GL_RGBA8, m_Size.x, m_Size.y);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, m_Size.x, m_Size.y);
    StoreLevels(smaller, m_Size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &stored);
    m_Sizes = static_cast<int>(smaller.size()) + 1;
    m_SmallerLater = m_Sizes < SmallerCopies(m_Size) + 1;
    m_HasMipmaps = true;
}

GlTexture::~GlTexture()
{
    const ContextToken context = m_Context.lock();
    if (!context)
        return;
    // Another device's context may be current, where these names are that device's.
    context->makeCurrent();
    glDeleteFramebuffers(static_cast<GLsizei>(m_Framebuffers.size()), m_Framebuffers.data());
    glDeleteTextures(1, &m_Name);
}

GlTexture& GlTexture::Bind(Texture& texture, const ContextToken& context, int sizes)
{
    Texture::DeviceState& state = texture.OnDevice();
    auto* copy = static_cast<GlTexture*>(state.copy.get());
    // A picture in bands stored with fewer sizes than a draw now reads is stored anew from its file, a band at a time,
    // with those: made from the copy, they would take a second copy beside it (`StoreWithSmallerCopies`). So are its
    // bands prepared ahead without its smaller copies, which are let go of.
    const bool readsMore = copy ? sizes > copy->m_Sizes && copy->m_SmallerLater : sizes > 1;
    if (readsMore && texture.PreparedInBands() && !texture.BandsHaveSmallerCopies())
        texture.CancelBands();
    if (copy && readsMore && !texture.PreparedInBands() && texture.PrepareInBands(&PrepareBand, true))
    {
        state.copy.reset();
        state.copy.reset(copy = new GlTexture(texture, context, sizes));
    }
    else if (copy)
    {
        glBindTexture(GL_TEXTURE_2D, copy->m_Name);
        if (texture.PreparedInBands())
            copy->StoreBands(texture, true);
        else if (texture.Coverage().empty())
            copy->Upload(texture.Pixels(), state.firstStaleRow, state.endStaleRow);
        else
            copy->UploadCoverage(texture, state.firstStaleRow, state.endStaleRow);
    }
    // Drawn small from the start, it takes all its smaller copies: those that a draw reads are told by its meshes'
    // sides, which a tapering mesh, as a wake's, belies.
    else
        state.copy.reset(copy = new GlTexture(texture, context, sizes > 1 ? kAllSizes : 1));
    state.firstStaleRow = state.endStaleRow = 0;
    state.undrawn = false;
    return *copy;
}

void GlTexture::EnsureMipmaps(int sizes)
{
    if (m_SmallerLater && sizes > m_Sizes)
        return StoreWithSmallerCopies(std::min(sizes, SmallerCopies(m_Size) + 1));
    // A picture changed since: GL makes its smaller copies again, as many as it holds.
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

std::unique_ptr<DevicePicture> GlTexture::PrepareForSlot(Image image, int frame, int levels)
{
    const glm::ivec2 size = glm::ivec2(image.Width(), image.Height()) + 2 * frame;
    std::vector<Color32> framed(static_cast<std::size_t>(size.x) * size.y);
    for (int row = 0; row < size.y; ++row)
    {
        // The texture's rows count from the bottom, the picture's from the top.
        const int from = std::clamp(image.Height() - 1 - (row - frame), 0, image.Height() - 1);
        const std::span<const Color32> source(image.Row(from), image.Width());
        const auto to = framed.begin() + static_cast<std::ptrdiff_t>(row) * size.x;
        std::fill_n(to, frame, Premultiplied(source.front()));
        std::transform(source.begin(), source.end(), to + frame, Premultiplied);
        std::fill(to + frame + image.Width(), to + size.x, Premultiplied(source.back()));
    }
    auto picture = std::make_unique<GlSlotPicture>();
    picture->size = size;
    picture->levels.push_back(std::move(framed));
    // The smaller copies are made here too, each from the last: asking GL for them would draw into the texture, and
    // the next picture copied there would wait until that drawing was done.
    for (glm::ivec2 larger = size; static_cast<int>(picture->levels.size()) < levels; larger /= 2)
        picture->levels.push_back(Halved(picture->levels.back().data(), larger));
    return picture;
}

void GlTexture::CopyFramed(const Image& image, const IntRect& area)
{
    const int frame = (area.width - image.Width()) / 2;
    CopyPrepared(*PrepareForSlot(image, frame, m_FirstLevel + static_cast<int>(m_Framebuffers.size())), area);
}

bool GlTexture::CopyPrepared(const DevicePicture& prepared, const IntRect& area)
{
    const auto* picture = dynamic_cast<const GlSlotPicture*>(&prepared);
    if (!picture || picture->size != glm::ivec2(area.width, area.height) ||
        picture->levels.size() != static_cast<std::size_t>(m_FirstLevel) + m_Framebuffers.size())
        return false;
    // The sizes above the first kept are not stored.
    glm::ivec2 at(area.x, area.y);
    glm::ivec2 size = picture->size;
    for (int level = -m_FirstLevel; const std::vector<Color32>& pixels : picture->levels)
    {
        if (level >= 0)
            glTexSubImage2D(GL_TEXTURE_2D, level, at.x, at.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        ++level;
        at /= 2;
        size /= 2;
    }
    return true;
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
