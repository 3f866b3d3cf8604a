#include "toolkit/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace
{
constexpr float kUnbounded = std::numeric_limits<float>::infinity();
constexpr float kSmallestShrink = 0.4f;
constexpr float kShrinkStep = 0.025f;
/// Keeps a text whose frame was measured from it from wrapping by a rounding error. In font sizes.
constexpr float kSlack = 0.001f;
constexpr char32_t kEllipsis = U'…';

/// A character or symbol with its width in font sizes.
struct Cell
{
    PlacedGlyph glyph;
    float advance = 0;
    /// Towards the cell before it; does not count at the start of a line.
    float kerning = 0;

    bool Is(char32_t character) const { return glyph.character == character; }
};

using Line = std::span<const Cell>;

struct Wrapping
{
    std::vector<Line> lines;
    bool splitAWord = false;
};

std::optional<Color> ParseColorTag(std::u32string_view text)
{
    constexpr std::u32string_view kDigits = U"0123456789abcdef0123456789ABCDEF";
    if (text.size() < 8 || text[0] != '[' || text[7] != ']')
        return std::nullopt;

    uint32_t rgb = 0;
    for (const char32_t character : text.substr(1, 6))
    {
        const size_t digit = kDigits.find(character);
        if (digit == std::u32string_view::npos)
            return std::nullopt;
        rgb = rgb << 4 | digit % 16;
    }
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
    return Color{channel(16), channel(8), channel(0), 1};
}

/// Applies the tag that the text starts with, if any, to the stack of colours and gives its length.
size_t ReadTag(std::u32string_view text, std::vector<Color>& colors)
{
    if (text.starts_with(U"[-]"))
    {
        if (!colors.empty())
            colors.pop_back();
        return 3;
    }
    const std::optional<Color> color = ParseColorTag(text);
    if (color)
        colors.push_back(*color);
    return color ? 8 : 0;
}

/// Takes one character or symbol off the front of the text.
Cell ReadCell(std::u32string_view& text, bool markup, ITextMetrics& metrics)
{
    Cell cell;
    size_t length = 1;
    if (const auto symbol = markup ? metrics.MatchSymbol(text) : std::nullopt)
    {
        cell.glyph.symbol = symbol->index;
        cell.advance = symbol->advance;
        length = symbol->length;
    }
    else if (markup && text.starts_with(U"\\n"))
    {
        // Text tables write a line break as these two characters.
        cell.glyph.character = '\n';
        length = 2;
    }
    else
    {
        cell.glyph.character = text[0] == '\t' ? ' ' : text[0];
        cell.advance = cell.glyph.character < ' ' ? 0 : metrics.Advance(cell.glyph.character);
    }
    text.remove_prefix(length);
    return cell;
}

std::vector<Cell> ReadCells(std::u32string_view text, bool markup, ITextMetrics& metrics)
{
    std::vector<Cell> cells;
    std::vector<Color> colors;
    while (!text.empty())
    {
        if (const size_t tagLength = markup ? ReadTag(text, colors) : 0)
        {
            text.remove_prefix(tagLength);
            continue;
        }
        Cell cell = ReadCell(text, markup, metrics);
        if (!colors.empty())
            cell.glyph.color = colors.back();
        if (!cells.empty())
            cell.kerning = metrics.Kerning(cells.back().glyph.character, cell.glyph.character);
        cells.push_back(cell);
    }
    return cells;
}

float Width(Line line)
{
    float width = line.empty() ? 0 : -line.front().kerning;
    for (const Cell& cell : line)
        width += cell.kerning + cell.advance;
    return width;
}

Line TrimEnd(Line line)
{
    while (!line.empty() && line.back().Is(' '))
        line = line.first(line.size() - 1);
    return line;
}

/// Chinese and Japanese are written without blanks and may break between any two characters.
bool IsIdeographic(const Cell& cell)
{
    const char32_t character = cell.glyph.character;
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

/// A word that names a file or folder, as "/tmp/my-data" or "~/games" in brackets. Its hyphens belong to its names, and
/// a path broken at one reads as two; it may break after a slash, or better not at all.
struct PathWord
{
    size_t start;
    /// After the leading "/" or "~/".
    size_t firstName;
    size_t end;
};

/// The path that the cell at the index belongs to, if it belongs to one.
std::optional<PathWord> PathAround(Line line, size_t index)
{
    constexpr std::u32string_view kOpening = U"(\"'“‘«";
    size_t start = index;
    while (start > 0 && !line[start - 1].Is(' '))
        --start;
    size_t name = start;
    while (name < index && kOpening.find(line[name].glyph.character) != std::u32string_view::npos)
        ++name;
    if (name < index && line[name].Is('~'))
        ++name;
    if (name >= index || !line[name].Is('/'))
        return std::nullopt;
    size_t end = index;
    while (end < line.size() && !line[end].Is(' '))
        ++end;
    return PathWord{start, name + 1, end};
}

/// Whether a line that begins at `begin` may end before the cell at the index.
bool MayBreakBefore(Line paragraph, size_t begin, size_t index)
{
    constexpr std::u32string_view kNeverStartALine = U" 、。！？」』）ー…";
    const Cell& before = paragraph[index - 1];
    if (kNeverStartALine.find(paragraph[index].glyph.character) != std::u32string_view::npos)
        return false;
    if (before.Is(' '))
        return true;
    if (const std::optional<PathWord> path = PathAround(paragraph, index))
        return before.Is('/') && index - 1 >= path->firstName;
    const bool afterHyphen = before.Is('-') && index - begin > 1 && !paragraph[index - 2].Is(' ');
    return afterHyphen || IsIdeographic(before) || IsIdeographic(paragraph[index]);
}

/// How many cells fit the width, and at least one. Blanks may hang over the edge.
size_t CountFitting(Line line, float maxWidth)
{
    float width = line.front().advance;
    for (size_t count = 1; count < line.size(); ++count)
    {
        width += line[count].kerning + line[count].advance;
        if (width > maxWidth + kSlack && !line[count].Is(' '))
            return count;
    }
    return line.size();
}

/// A break inside a path goes before it instead where the whole path fits a line.
size_t BeforeAWholePath(Line paragraph, size_t begin, size_t end, float maxWidth)
{
    const std::optional<PathWord> path = PathAround(paragraph, end);
    return path && path->start > begin &&
                   Width(paragraph.subspan(path->start, path->end - path->start)) <= maxWidth + kSlack
               ? path->start
               : end;
}

void WrapParagraph(Line paragraph, float maxWidth, Wrapping& wrapping)
{
    size_t begin = 0;
    while (begin < paragraph.size())
    {
        const size_t fitting = CountFitting(paragraph.subspan(begin), maxWidth);
        if (begin + fitting == paragraph.size())
            break;
        size_t end = begin + fitting;
        while (end > begin && !MayBreakBefore(paragraph, begin, end))
            --end;
        if (end == begin)
        {
            end = begin + fitting;
            wrapping.splitAWord = true;
        }
        else
            end = BeforeAWholePath(paragraph, begin, end, maxWidth);
        wrapping.lines.push_back(TrimEnd(paragraph.subspan(begin, end - begin)));
        begin = end;
    }
    wrapping.lines.push_back(paragraph.subspan(begin));
}

Wrapping Wrap(Line cells, float maxWidth)
{
    Wrapping wrapping;
    for (auto start = cells.begin();;)
    {
        const auto end = std::find_if(start, cells.end(), [](const Cell& cell) { return cell.Is('\n'); });
        WrapParagraph({start, end}, maxWidth, wrapping);
        if (end == cells.end())
            return wrapping;
        start = end + 1;
    }
}

/// The frame as a text of one font size sees it.
struct Room
{
    Room(const TextFormat& format, float fontSize, float lineSpacing)
        : width(format.frame.x > 0 ? format.frame.x / fontSize : kUnbounded)
    {
        // The space above the first line and below the last may stick out.
        if (format.frame.y > 0)
            lines = 1 + std::floor((format.frame.y / fontSize - 1 + kSlack) / lineSpacing);
        if (format.maxLineCount > 0)
            lines = std::min(lines, static_cast<float>(format.maxLineCount));
    }

    bool Holds(const Wrapping& wrapping) const
    {
        return !wrapping.splitAWord && static_cast<float>(wrapping.lines.size()) <= lines;
    }

    float width;
    float lines = kUnbounded;
};

float ChooseFontSize(Line cells, const TextFormat& format, float lineSpacing)
{
    if (!format.shrinkToFit)
        return format.fontSize;

    const float largest = format.frame.y > 0 ? std::min(format.fontSize, format.frame.y) : format.fontSize;
    for (float factor = 1; factor > kSmallestShrink; factor -= kShrinkStep)
        if (const Room room(format, largest * factor, lineSpacing); room.Holds(Wrap(cells, room.width)))
            return largest * factor;
    return largest * kSmallestShrink;
}

std::vector<Cell> WithEllipsis(Line line, float maxWidth, ITextMetrics& metrics)
{
    Cell ellipsis;
    ellipsis.glyph.character = kEllipsis;
    ellipsis.advance = metrics.Advance(kEllipsis);
    while (!line.empty() && Width(line) + ellipsis.advance > maxWidth)
        line = TrimEnd(line.first(line.size() - 1));
    if (!line.empty())
        ellipsis.glyph.color = line.back().glyph.color;

    std::vector<Cell> cells(line.begin(), line.end());
    cells.push_back(ellipsis);
    return cells;
}

float IndentShare(TextAlignment alignment)
{
    return alignment == TextAlignment::Center ? 0.5f : alignment == TextAlignment::Right ? 1.f : 0.f;
}

void PlaceLines(const std::vector<Line>& lines, TextAlignment alignment, ITextMetrics& metrics, TextLayout& layout)
{
    float blockWidth = 0;
    for (const Line line : lines)
        blockWidth = std::max(blockWidth, Width(line));

    // Capitals sit in the middle of their line, so a centred caption looks centred.
    const float spacing = metrics.LineSpacing();
    float baseline = -(spacing + metrics.CapHeight()) / 2;
    for (const Line line : lines)
    {
        float x = (blockWidth - Width(line)) * IndentShare(alignment);
        for (const Cell& cell : line)
        {
            if (&cell != &line.front())
                x += cell.kerning;
            if (cell.glyph.character > ' ' || cell.glyph.symbol != PlacedGlyph::kNoSymbol)
                layout.glyphs.emplace_back(cell.glyph).pen = Vec2(x, baseline) * layout.fontSize;
            x += cell.advance;
        }
        baseline -= spacing;
    }
    layout.lineCount = static_cast<int>(lines.size());
    layout.size = Vec2(blockWidth, spacing * static_cast<float>(lines.size())) * layout.fontSize;
}
} // namespace

TextLayout LayOutText(std::u32string_view text, const TextFormat& format, ITextMetrics& metrics)
{
    TextLayout layout;
    layout.fontSize = format.fontSize;
    const std::vector<Cell> cells = ReadCells(text, format.markup, metrics);
    if (cells.empty() || !(format.fontSize > 0))
        return layout;

    layout.fontSize = ChooseFontSize(cells, format, metrics.LineSpacing());
    const Room room(format, layout.fontSize, metrics.LineSpacing());
    Wrapping wrapping = Wrap(cells, room.width);
    layout.overflowed = !room.Holds(wrapping);

    std::vector<Cell> lastLine;
    if (const float lineCount = std::max(room.lines, 1.f); static_cast<float>(wrapping.lines.size()) > lineCount)
    {
        wrapping.lines.resize(static_cast<size_t>(lineCount));
        lastLine = WithEllipsis(wrapping.lines.back(), room.width, metrics);
        wrapping.lines.back() = lastLine;
    }
    PlaceLines(wrapping.lines, format.alignment, metrics, layout);
    return layout;
}
