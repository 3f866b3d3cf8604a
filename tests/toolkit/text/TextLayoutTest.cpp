/*
 * Tests how text is broken into lines, aligned, cut, coloured and shrunk. A font of plain squares
 * makes widths equal to character counts, so a frame 7 wide holds 7 characters at size 1. LayOut
 * runs the code under test with that font, and Drawn turns the placed glyphs back into a string
 * that can be compared at a glance.
 */
#include "toolkit/text/TextLayout.h"

#include "base/Text.h"

#include <gtest/gtest.h>

namespace
{
/// Every character is one font size wide and a line is one high; "(c)" is a symbol twice as wide.
struct SquareFont final : ITextMetrics
{
    float Advance(char32_t) override { return 1; }
    float Kerning(char32_t, char32_t) override { return 0; }
    float CapHeight() override { return 1; }
    float LineSpacing() override { return 1; }
    std::optional<SymbolMatch> MatchSymbol(std::u32string_view text) override
    {
        // Symbol 0, which takes up 3 characters of the text and is 2 wide.
        return text.starts_with(U"(c)") ? std::optional(SymbolMatch{0, 3, 2}) : std::nullopt;
    }
};

TextLayout LayOut(std::string_view text, const TextFormat& format)
{
    SquareFont font;
    return LayOutText(Text::ToUtf32(text), format, font);
}

/// The layout as text, with "|" between lines and "@" for a symbol.
std::string Drawn(const TextLayout& layout)
{
    // Sized by the line count and not by the glyphs, so that empty lines show too, as in "a||b|c".
    std::vector<std::u32string> lines(static_cast<size_t>(layout.lineCount));
    for (const PlacedGlyph& glyph : layout.glyphs)
    {
        // The pen's y falls by one font size a line and is -1 on the first, so -1 gives index 0
        // and -2 gives index 1. An index out of range throws.
        std::u32string& line = lines.at(static_cast<size_t>(std::lround(-glyph.pen.y / layout.fontSize) - 1));
        // Pads up to the pen's column, which makes alignment and wide symbols visible: in "5(c)x"
        // the symbol stands at 1 and "x" at 3, hence "5@ x".
        line.resize(static_cast<size_t>(std::lround(glyph.pen.x / layout.fontSize)), ' ');
        line += glyph.symbol == PlacedGlyph::kNoSymbol ? glyph.character : U'@';
    }
    std::vector<std::string> texts;
    std::ranges::transform(lines, std::back_inserter(texts), Text::FromUtf32);
    return Text::Join(texts, "|");
}
} // namespace

TEST(TextLayout, BreaksAlignsAndCutsLines)
{
    // A frame side of 0 sets no limit. A path moves to the next line whole if it fits there:
    // "/tmp/my-data/a" has 14 characters, so it stays whole at 15 but breaks after a slash at 12.
    // In a path a slash is preferred to a hyphen, as in "/a/|b-c/|d-e/f". A full stop may not
    // begin a line, so "る" goes down with it.
    const struct
    {
        const char* text;
        TextFormat format;
        const char* drawn;
        bool overflowed = false;
    } cases[] = {
        {"one two three", {}, "one two three"},
        {"one two three", {.frame = {7, 0}}, "one two|three"},
        {"one   two", {.frame = {4, 0}}, "one|two"},
        {"a\n\nb\\nc", {}, "a||b|c"},
        {"well-known", {.frame = {7, 0}}, "well-|known"},
        {"at -50", {.frame = {5, 0}}, "at|-50"},
        {"in /tmp/my-data/a", {.frame = {15, 0}}, "in|/tmp/my-data/a"},
        {"in /tmp/my-data/a", {.frame = {12, 0}}, "in /tmp/|my-data/a"},
        {"see ~/my-games/x", {.frame = {14, 0}}, "see|~/my-games/x"},
        {"(~/my-data/a)", {.frame = {11, 0}}, "(~/my-data/|a)"},
        {"/my-data", {.frame = {6, 0}}, "/my-da|ta", true},
        {"/a/b-c/d-e/f", {.frame = {5, 0}}, "/a/|b-c/|d-e/f"},
        {"1/2 well-known", {.frame = {9, 0}}, "1/2 well-|known"},
        {"列車が走る。", {.frame = {5, 0}}, "列車が走|る。"},
        {"abcd\nab", {.alignment = TextAlignment::Center}, "abcd| ab"},
        {"abcd ab", {.frame = {5, 0}, .alignment = TextAlignment::Right}, "abcd|  ab"},
        {"5(c)x", {}, "5@ x"},
        {"[ff0000]a[-]b[12345g]", {}, "ab[12345g]"},
        {"[ff0000](c)", {.markup = false}, "[ff0000](c)"},
        {"locomotive", {.frame = {6, 0}}, "locomo|tive", true},
        {"one two three", {.frame = {4, 2}}, "one|two…", true},
        {"one two three", {.frame = {7, 0}, .maxLineCount = 1}, "one tw…", true},
        {"ab", {.frame = {0.5f, 0}}, "a|b", true},
        {"", {}, ""},
    };
    // The flag is set where a word had to be cut or text was dropped. The ellipsis counts towards
    // the width, so "one tw…" fills all 7 places. A frame narrower than one character still gets
    // one on each line.
    for (const auto& [text, format, drawn, overflowed] : cases)
    {
        const TextLayout layout = LayOut(text, format);
        EXPECT_EQ(Drawn(layout), drawn);
        EXPECT_EQ(layout.overflowed, overflowed) << text;
    }
}

TEST(TextLayout, ColoursNestAndSurviveAStrayEnd)
{
    const TextLayout layout = LayOut("[-]a[FF0000]b[00ff00]c[-]d[-]e", {});
    std::vector<std::optional<Color>> colors;
    for (const PlacedGlyph& glyph : layout.glyphs)
        colors.push_back(glyph.color);
    // An empty colour means that no markup applies. The stray end at the start is ignored, and
    // each later end goes back one level: from green to red, then to none.
    EXPECT_EQ(colors, (std::vector<std::optional<Color>>{{}, Colors::kRed, Colors::kGreen, Colors::kRed, {}}));
}

TEST(TextLayout, ShrinksNoFurtherThanItMust)
{
    const auto shrunk = [](const char* text, Vec2 frame) {
        return LayOut(text, {.fontSize = 40, .frame = frame, .shrinkToFit = true});
    };
    // At size 40 the text is 280 wide, but two lines of it fit the 200 by 80 frame, so wrapping
    // comes before shrinking.
    EXPECT_EQ(shrunk("one two", {200, 80}).fontSize, 40);
    EXPECT_EQ(shrunk("12", {0, 30}).fontSize, 30);
    // Ten characters in a width of 300 allow size 30; the tolerance lets the result end about one
    // size off.
    EXPECT_NEAR(shrunk("locomotive", {300, 0}).fontSize, 30, 1.01f);

    // Size 30 fits exactly: 7 characters take 210 and two lines take 60. On a single line the 13
    // characters would have to shrink to about 16.
    const TextLayout wrapped = shrunk("one two three", {210, 60});
    EXPECT_EQ(Drawn(wrapped), "one two|three");
    EXPECT_FALSE(wrapped.overflowed);
    // Shrinking stops at some size even if the text still doesn't fit, and the layout then says
    // so.
    EXPECT_TRUE(shrunk("far too much for such a frame", {60, 40}).overflowed);
}
