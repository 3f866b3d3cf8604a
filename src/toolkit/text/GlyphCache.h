#pragma once

#include "base/Object.h"
#include "base/Vectors.h"

#include <map>
#include <tuple>

class FontFace;
class Material;
struct GlyphBitmap;

/// The pictures of the glyphs that one font has printed, packed into a texture as they are first needed.
/// When the texture is full another is begun; the old one lives on for as long as some text still shows it.
class GlyphCache
{
public:
    static constexpr int kLargestPixelSize = 256;

    struct Glyph
    {
        Ptr<Material> material;
        /// In pixels from the pen, y up.
        Rect area;
        Rect uv;
    };

    /// `outline` is in pixels. The result holds until the next call.
    const Glyph& Get(const FontFace& face, char32_t character, int pixelSize, float outline);

private:
    Glyph Store(const GlyphBitmap& bitmap);
    glm::ivec2 Reserve(int width, int height);

    std::map<std::tuple<char32_t, int, int>, Glyph> m_Glyphs;
    Ptr<Material> m_Page;
    glm::ivec2 m_Next{0, 0};
    int m_RowHeight = 0;
};
