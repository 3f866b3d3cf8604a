/*
 * Looks a glyph up by character, pixel size and outline; on a miss it has the face rasterise it,
 * pads the bitmap with clear texels and uploads it to a free place on the current page. Places run
 * left to right in rows, each as high as its tallest glyph. The key leaves the face out, so one
 * cache must serve one face only.
 */
#include "toolkit/text/GlyphCache.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "toolkit/text/FontFace.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kPageSize = 1024;
/// Clear texels round every glyph, which are part of its quad so that its edges fade out. One pixel either way.
constexpr glm::ivec2 kMargin{FontFace::kColumnsPerPixel, 1};
constexpr float kOutlineStepsPerPixel = 4;
} // namespace

const GlyphCache::Glyph& GlyphCache::Get(const FontFace& face, char32_t character, int pixelSize, float outline)
{
    // Capped at a quarter of the glyph size and rounded up to quarter pixels, so that close widths
    // share a bitmap: 1.1 at size 20 gives 4.4, so 5 steps or 1.25 pixels.
    const float outlineSteps = std::ceil(std::min(outline, static_cast<float>(pixelSize) / 4) * kOutlineStepsPerPixel);
    const std::tuple key(character, pixelSize, static_cast<int>(outlineSteps));
    if (const auto found = m_Glyphs.find(key); found != m_Glyphs.end())
        return found->second;

    // Stored before the map is touched, because Reserve may empty the map.
    Glyph glyph = Store(face.Rasterise(character, pixelSize, outlineSteps / kOutlineStepsPerPixel));
    return m_Glyphs[key] = std::move(glyph);
}

GlyphCache::Glyph GlyphCache::Store(const GlyphBitmap& bitmap)
{
    const glm::ivec2 size(bitmap.width + 2 * kMargin.x, bitmap.height + 2 * kMargin.y);
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(size.x) * size.y);
    for (int y = 0; y < bitmap.height; ++y)
        std::copy_n(bitmap.coverage.begin() + static_cast<std::ptrdiff_t>(y) * bitmap.width, bitmap.width,
                    coverage.begin() + static_cast<std::ptrdiff_t>(y + kMargin.y) * size.x + kMargin.x);

    const glm::ivec2 place = Reserve(size.x, size.y);
    Texture& texture = *m_Page->MainTexture();
    texture.SetCoverage(place.x, place.y, size.x, coverage);

    const Vec2 texels(size);
    const Vec2 texelsPerPixel(FontFace::kColumnsPerPixel, 1);
    // The bottom left corner, in texels; dividing by texelsPerPixel halves only x, so a left of 3
    // becomes (3 - 2) / 2 = 0.5 pixels.
    const Vec2 corner(bitmap.left - kMargin.x, bitmap.top - bitmap.height - kMargin.y);
    return {m_Page, Rect::FromCorners(corner / texelsPerPixel, (corner + texels) / texelsPerPixel),
            texture.UvRect(Rect::FromCorners(place, Vec2(place) + texels))};
}

glm::ivec2 GlyphCache::Reserve(int width, int height)
{
    if (m_Next.x + width > kPageSize)
        m_Next = {0, m_Next.y + std::exchange(m_RowHeight, 0)};
    if (!m_Page || m_Next.y + height > kPageSize)
    {
        // Glyphs handed out earlier keep the old page through their own pointer; the map forgets
        // them, so they are rasterised again when next asked for.
        m_Page = Make<Material>(Shader::Font, Make<Texture>(ImageSize{kPageSize, kPageSize}));
        m_Glyphs.clear();
        m_Next = {0, 0};
        m_RowHeight = 0;
    }
    m_RowHeight = std::max(m_RowHeight, height);
    return std::exchange(m_Next, {m_Next.x + width, m_Next.y});
}
