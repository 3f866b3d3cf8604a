/*
 * Opens a scalable font from memory with FreeType and gives its characters' metrics and coverage
 * bitmaps. Metrics are read in the font's own units and returned as shares of the font size, so
 * they fit any size; Rasterise() alone works at a size in pixels. FreeType keeps the current size
 * and the loaded glyph inside the face, so even the const methods change shared state and must not
 * run on one face from two threads at once.
 */
#include "toolkit/text/FontFace.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <stdexcept>

namespace
{
constexpr FT_Fixed kFixedOne = 0x10000;
// FreeType measures scaled outlines in 64ths of a pixel, so an outline of 1.5 pixels is 96.
constexpr float kSubpixels = 64;
// The order matters: a digit's value is its index here.
constexpr std::array kLiningFigureNames{"zero.lf", "one.lf", "two.lf",   "three.lf", "four.lf",
                                        "five.lf", "six.lf", "seven.lf", "eight.lf", "nine.lf"};

void Grow(FT_Library library, FT_Glyph& glyph, float pixels)
{
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0)
        return;
    FT_Stroker_Set(stroker, static_cast<FT_Fixed>(pixels * kSubpixels), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // The flags ask for the outer border and for the old glyph to be freed and replaced. The
    // result is a filled, larger shape, not a ring. If no stroker can be made, the glyph stays as
    // it was.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& source)
{
    GlyphBitmap bitmap{
        static_cast<int>(source.bitmap.width), static_cast<int>(source.bitmap.rows), source.left, source.top, {}};
    for (int row = 0; row < bitmap.height; ++row)
    {
        // Rows in FreeType's buffer lie a pitch apart, which may exceed the width, so they are
        // copied one by one into a gapless array.
        const uint8_t* start = source.bitmap.buffer + static_cast<std::ptrdiff_t>(row) * source.bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + bitmap.width);
    }
    return bitmap;
}
} // namespace

struct FontFace::Handles
{
    /// Closing the library closes its face.
    ~Handles() { FT_Done_FreeType(library); }

    FT_UInt Index(char32_t character) const
    {
        // Glyph 0 is FreeType's missing glyph, so here it means that the face has no such figure,
        // and the usual character map decides.
        const FT_UInt figure = character >= '0' && character <= '9' ? liningFigures[character - '0'] : 0;
        return figure != 0 ? figure : FT_Get_Char_Index(face, character);
    }
    float ToFontSizes(FT_Pos units) const { return static_cast<float>(units) / static_cast<float>(face->units_per_EM); }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    /// Digits as high as capitals, where a face has them as alternatives: its usual "1" may read as an "I".
    std::array<FT_UInt, kLiningFigureNames.size()> liningFigures{};
};

FontFace::FontFace(std::string file) : m_File(std::move(file)), m_Handles(std::make_unique<Handles>())
{
    // FreeType does not copy the bytes, so the file's contents must stay unchanged in memory for
    // as long as the face is open.
    const auto* bytes = reinterpret_cast<const FT_Byte*>(m_File.data());
    if (FT_Init_FreeType(&m_Handles->library) != 0 ||
        FT_New_Memory_Face(m_Handles->library, bytes, static_cast<FT_Long>(m_File.size()), 0, &m_Handles->face) != 0 ||
        !FT_IS_SCALABLE(m_Handles->face))
        throw std::runtime_error("The font file is damaged");
    // A name that the face lacks gives 0, which Index() takes as no alternative.
    std::ranges::transform(kLiningFigureNames, m_Handles->liningFigures.begin(),
                           [this](const char* name) { return FT_Get_Name_Index(m_Handles->face, name); });
}

// Defined here because Handles must be a complete type where its unique_ptr is destroyed.
FontFace::~FontFace() = default;

bool FontFace::Has(char32_t character) const
{
    return m_Handles->Index(character) != 0;
}

float FontFace::Advance(char32_t character) const
{
    // Stays 0 if FreeType fails, so the character then takes no width.
    FT_Fixed advance = 0;
    FT_Get_Advance(m_Handles->face, m_Handles->Index(character), FT_LOAD_NO_SCALE, &advance);
    return m_Handles->ToFontSizes(advance);
}

float FontFace::Kerning(char32_t left, char32_t right) const
{
    FT_Vector kerning{};
    FT_Get_Kerning(m_Handles->face, m_Handles->Index(left), m_Handles->Index(right), FT_KERNING_UNSCALED, &kerning);
    return m_Handles->ToFontSizes(kerning.x);
}

float FontFace::CapHeight() const
{
    // The height of "H" above the baseline stands for all capitals; a failed load gives 0.
    if (FT_Load_Char(m_Handles->face, 'H', FT_LOAD_NO_SCALE) != 0)
        return 0;
    return m_Handles->ToFontSizes(m_Handles->face->glyph->metrics.horiBearingY);
}

GlyphBitmap FontFace::Rasterise(char32_t character, int pixelSize, float outline) const
{
    // Light hinting fits heights to the pixel rows and leaves widths alone.
    const FT_Face face = m_Handles->face;
    FT_Glyph glyph = nullptr;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
        FT_Load_Glyph(face, m_Handles->Index(character), FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0)
        return {};

    // The outline must be added before the widening, or it would come out too thin sideways.
    if (outline > 0)
        Grow(m_Handles->library, glyph, outline);
    // Only the width is stretched: a glyph 10 pixels wide fills 10 * kColumnsPerPixel columns,
    // with its rows unchanged.
    FT_Matrix widen{kColumnsPerPixel * kFixedOne, 0, 0, kFixedOne};
    FT_Glyph_Transform(glyph, &widen, nullptr);

    GlyphBitmap bitmap;
    // On success the glyph is freed and replaced by a bitmap glyph, which makes the cast valid. On
    // failure the old one remains, so the release below is right either way.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
        bitmap = CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    FT_Done_Glyph(glyph);
    return bitmap;
}
