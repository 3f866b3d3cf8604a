#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// The coverage of one glyph, in rows from the top.
struct GlyphBitmap
{
    int width = 0;
    int height = 0;
    /// From the pen to the bitmap's top left corner, y up.
    int left = 0;
    int top = 0;
    std::vector<uint8_t> coverage;
};

/// One opened font file. Measures are in font sizes and the same at every size, so a layout never depends on the
/// screen.
class FontFace
{
public:
    /// Bitmaps have this many columns to a pixel, which lets a glyph start between two pixels and stay sharp.
    static constexpr int kColumnsPerPixel = 2;

    /// Throws when the bytes are no scalable font.
    explicit FontFace(std::string file);
    ~FontFace();

    /// The font file's bytes, for a rasteriser of another kind.
    [[nodiscard]] const std::string& File() const { return m_File; }
    bool Has(char32_t character) const;
    float Advance(char32_t character) const;
    float Kerning(char32_t left, char32_t right) const;
    float CapHeight() const;

    /// `outline` grows the shape on every side, in pixels.
    GlyphBitmap Rasterise(char32_t character, int pixelSize, float outline) const;

private:
    struct Handles;

    std::string m_File;
    std::unique_ptr<Handles> m_Handles;
};
