/*
 * Finds the parts of the screen that differ between two frames by comparing a hash per cell.
 * `Begin` lays out an empty grid, `Add` folds the hash of each drawn thing into the cells that it
 * touches, and `Finish` compares the grid with the previous one and joins the changed cells into
 * rectangles. The `HashOf` functions make the hashes that callers pass to `Add`. The two grids
 * trade places in `Finish`, so each frame needs one `Begin` before its additions and one `Finish`
 * after them.
 */
#include "engine/render/ScreenDamage.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
/// Changed cells that make up more than this share of the screen are drawn as the whole screen.
constexpr float kMostOfTheScreen = 0.7f;

std::uint64_t Mix(std::uint64_t hash, std::uint64_t word)
{
    hash = (hash ^ word) * 0x9E37'79B9'7F4A'7C15;
    // The product carries differences towards the high bits; the shift brings them back down for
    // the next step.
    return hash ^ hash >> 29;
}

std::uint64_t MixBytes(std::uint64_t hash, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t at = 0;
    for (; at + 8 <= size; at += 8)
    {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + at, 8);
        hash = Mix(hash, word);
    }
    std::uint64_t rest = 0;
    if (at < size)
        std::memcpy(&rest, bytes + at, size - at);
    // The size goes in as well, so that zero bytes at the end count: three of them hash unlike
    // four.
    return Mix(hash, rest ^ size);
}

/// Runs of changed cells in each row, joined with the run below of the same columns. They never overlap.
std::vector<IntRect> RectanglesOf(const std::vector<bool>& changed, int columns, int rows)
{
    std::vector<IntRect> rectangles;
    // The rectangles that the last row's runs continue, by their first column.
    std::vector<std::size_t> open;
    for (int row = 0; row < rows; ++row)
    {
        std::vector<std::size_t> next;
        for (int column = 0; column < columns;)
        {
            if (!changed[row * columns + column])
            {
                ++column;
                continue;
            }
            const int first = column;
            while (column < columns && changed[row * columns + column])
                ++column;
            // A run extends a rectangle only if both its first column and its width match. Columns
            // 2 to 4 changed in two rows running give one rectangle of height 2; columns 2 to 5 in
            // the second row would start another.
            const auto continued = std::ranges::find_if(open, [&](std::size_t index) {
                return rectangles[index].x == first && rectangles[index].width == column - first;
            });
            if (continued != open.end())
            {
                ++rectangles[*continued].height;
                next.push_back(*continued);
            }
            else
            {
                next.push_back(rectangles.size());
                rectangles.push_back({first, row, column - first, 1});
            }
        }
        // A rectangle that this row did not continue is closed, so a later run of the same columns
        // cannot stretch it across the gap.
        open = std::move(next);
    }
    return rectangles;
}
} // namespace

void ScreenDamage::Begin(int width, int height)
{
    m_Width = width;
    m_Height = height;
    // Rounds up, so a partly covered cell at the edge counts: 900 pixels make 57 rows, the last of
    // them 4 pixels high.
    m_Columns = (width + kCell - 1) / kCell;
    m_Rows = (height + kCell - 1) / kCell;
    m_Everywhere = false;
    m_Cells.assign(static_cast<std::size_t>(m_Columns) * m_Rows, 0);
}

void ScreenDamage::Add(const Rect& area, std::uint64_t hash)
{
    // A pixel a side more, for what a filtered edge or a rounded step reaches.
    const auto cell = [](float at, int count) {
        return std::clamp(static_cast<int>(std::floor(at / kCell)), 0, count - 1);
    };
    // This must come before the clamping, which would otherwise pull things far outside onto the
    // border cells. An empty grid leaves here too, since its upper limit would be -1.
    if (!(area.width > 0 && area.height > 0) || area.XMax() < -1 || area.YMax() < -1 || area.x > m_Width + 1 ||
        area.y > m_Height + 1 || m_Cells.empty())
        return;
    // An area from x = 20 to 30 stays in column 1, but one that ends at 31 also marks column 2,
    // because the added pixel reaches 32.
    const int left = cell(area.x - 1, m_Columns), right = cell(area.XMax() + 1, m_Columns);
    const int bottom = cell(area.y - 1, m_Rows), top = cell(area.YMax() + 1, m_Rows);
    // Multiplying before adding makes the order count: the same two things drawn the other way
    // round give another value.
    for (int row = bottom; row <= top; ++row)
        for (std::uint64_t& value : std::span(m_Cells).subspan(row * m_Columns + left, right - left + 1))
            value = value * 0x100'0000'01B3 + hash;
}

std::optional<std::vector<IntRect>> ScreenDamage::Finish()
{
    // There is nothing to compare with at the start, after `Forget`, or when the number of cells
    // has changed.
    const bool whole = m_Everywhere || m_Previous.size() != m_Cells.size();
    // Swapped before any return, so that this frame becomes the reference even when it is drawn
    // whole. From here on `m_Cells` holds the older frame.
    std::swap(m_Previous, m_Cells);
    if (whole)
        return std::nullopt;

    // Coarser cells, each twice the last, until the rectangles are few.
    for (int scale = 1;; scale *= 2)
    {
        const int columns = (m_Columns + scale - 1) / scale;
        const int rows = (m_Rows + scale - 1) / scale;
        std::vector<bool> changed(static_cast<std::size_t>(columns) * rows);
        int count = 0;
        for (int row = 0; row < m_Rows; ++row)
            for (int column = 0; column < m_Columns; ++column)
            {
                const std::size_t cell = static_cast<std::size_t>(row) * m_Columns + column;
                if (m_Cells[cell] != m_Previous[cell])
                {
                    count += 1;
                    // One changed cell marks the whole coarse cell round it, so a coarser grid may
                    // redraw more but misses nothing.
                    changed[(row / scale) * columns + column / scale] = true;
                }
            }
        // Counts the fine cells at every scale. On a grid of 100 x 57 cells, the whole screen is
        // drawn once more than about 3990 have changed.
        if (count > static_cast<int>(kMostOfTheScreen * static_cast<float>(m_Cells.size())))
            return std::nullopt;
        std::vector<IntRect> rectangles = RectanglesOf(changed, columns, rows);
        if (rectangles.size() > kMostRectangles && columns > 1)
            continue;
        const int side = kCell * scale;
        for (IntRect& rectangle : rectangles)
        {
            // Cells at the right and top may reach past the screen, so the rectangle is cut there:
            // with a height of 900, row 56 covers 896 to 900, not 912.
            const int right = std::min((rectangle.x + rectangle.width) * side, m_Width);
            const int top = std::min((rectangle.y + rectangle.height) * side, m_Height);
            rectangle = {rectangle.x * side, rectangle.y * side, right - rectangle.x * side, top - rectangle.y * side};
        }
        return rectangles;
    }
}

std::uint64_t ScreenDamage::HashOf(const DrawState& state, bool minified)
{
    // The program is shifted by three bits to leave room for the three flags below it.
    std::uint64_t hash = Mix(0, static_cast<std::uint64_t>(state.program) << 3 | std::uint64_t{state.blend} << 2 |
                                    std::uint64_t{state.repeat} << 1 | std::uint64_t{minified});
    // The address tells textures apart, and the version tells apart the contents of one texture.
    // An empty slot is mixed in as well, which keeps the slots' positions distinct.
    for (const Texture* texture : state.textures)
        hash = Mix(Mix(hash, reinterpret_cast<std::uintptr_t>(texture)), texture ? texture->Version() : 0);
    hash = MixBytes(hash, state.parameters.data(), sizeof(state.parameters));
    const IntRect& scissor = state.scissor;
    const std::array<int, 4> box{scissor.x, scissor.y, scissor.width, scissor.height};
    return MixBytes(hash, box.data(), sizeof(box));
}

std::uint64_t ScreenDamage::HashOf(const Color& color)
{
    const std::array<float, 4> channels{color.r, color.g, color.b, color.a};
    return MixBytes(1, channels.data(), sizeof(channels));
}

std::uint64_t ScreenDamage::HashOf(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices,
                                   std::uint64_t seed)
{
    static_assert(sizeof(DrawVertex) == 24, "a vertex is hashed as its bytes, which must have no padding");
    // The vertices' hash seeds that of the indices, so a change in the seed, the vertices or the
    // triangles reaches the result.
    return MixBytes(MixBytes(seed, vertices.data(), vertices.size_bytes()), indices.data(), indices.size_bytes());
}
