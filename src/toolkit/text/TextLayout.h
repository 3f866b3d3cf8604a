#pragma once

#include "base/Vectors.h"

#include <optional>
#include <string_view>
#include <vector>

enum class TextAlignment
{
    /// Follows the pivot: a text that hangs from its left edge is set flush left, and so on.
    Automatic,
    Left,
    Center,
    Right,
};

/// What the layout needs to know of a font. All lengths are in font sizes.
class ITextMetrics
{
public:
    /// A picture that stands in a text for a sequence of characters.
    struct SymbolMatch
    {
        int index;
        size_t length;
        float advance;
    };

    virtual float Advance(char32_t character) = 0;
    virtual float Kerning(char32_t left, char32_t right) = 0;
    virtual float CapHeight() = 0;
    virtual float LineSpacing() = 0;
    virtual std::optional<SymbolMatch> MatchSymbol(std::u32string_view text) = 0;

protected:
    ~ITextMetrics() = default;
};

/// How a text is to be set. Lengths are in any one unit.
struct TextFormat
{
    float fontSize = 1;
    /// Lines wrap at the frame's width and end at its height; 0 leaves an axis unbounded.
    Vec2 frame{0, 0};
    int maxLineCount = 0;
    /// Takes a smaller font size where that keeps the text whole and inside the frame.
    bool shrinkToFit = false;
    /// "[RRGGBB]" starts a colour and "[-]" ends it.
    bool markup = true;
    TextAlignment alignment = TextAlignment::Left;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph
{
    static constexpr int kNoSymbol = -1;

    char32_t character = 0;
    int symbol = kNoSymbol;
    /// The start of the glyph on its baseline, from the block's top left corner, y up.
    Vec2 pen{0, 0};
    /// The colour that markup gives it.
    std::optional<Color> color;
};

/// A text broken into lines, with a place for every visible glyph.
struct TextLayout
{
    std::vector<PlacedGlyph> glyphs;
    /// The printed block: its widest line, and the height of all lines.
    Vec2 size{0, 0};
    /// The size used, which is smaller than the one asked for when the text was shrunk.
    float fontSize = 1;
    int lineCount = 0;
    /// The text did not fit: a word was split, or lines were cut and replaced by an ellipsis.
    bool overflowed = false;
};

TextLayout LayOutText(std::u32string_view text, const TextFormat& format, ITextMetrics& metrics);
