#pragma once

#include "engine/render/Image.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct DrawState;
struct DrawVertex;

/// Which parts of the screen a frame changes. The screen is cut into cells of 16 x 16 pixels, and each cell keeps a
/// hash of all that is drawn over it, in its order: each mesh's vertices, triangles and state, and the versions of the
/// pictures that it takes (`Texture::Version`), a clear's colour. A cell whose hash is the last frame's shows what it
/// showed then, so the device draws the frame only where the hashes differ and keeps the rest of its last picture.
/// Nothing is told apart by what it is: ground, a tree, a train or a label all change the cells that they cover as
/// they move, fade, animate or are built, and only then.
class ScreenDamage
{
public:
    static constexpr int kCell = 16;

    /// Starts a frame on a screen of this size.
    void Begin(int width, int height);
    /// Something drawn over an area, in the screen's pixels from the bottom left.
    void Add(const Rect& area, std::uint64_t hash);
    /// Something whose area is not known: the frame is drawn whole.
    void AddEverywhere() { m_Everywhere = true; }
    /// The parts that differ from the last finished frame, as rectangles of the screen's pixels that do not overlap,
    /// at most `kMostRectangles`; none when the whole screen must be drawn. The frame becomes the last.
    [[nodiscard]] std::optional<std::vector<IntRect>> Finish();
    /// The screen was drawn on outside the frames, or not drawn: the next frame is drawn whole.
    void Forget() { m_Previous.clear(); }

    static constexpr std::size_t kMostRectangles = 48;

    [[nodiscard]] static std::uint64_t HashOf(const DrawState& state, bool minified);
    /// Of a clear.
    [[nodiscard]] static std::uint64_t HashOf(const Color& color);
    [[nodiscard]] static std::uint64_t HashOf(std::span<const DrawVertex> vertices,
                                              std::span<const std::uint32_t> indices, std::uint64_t seed);

private:
    int m_Columns = 0;
    int m_Rows = 0;
    int m_Width = 0;
    int m_Height = 0;
    bool m_Everywhere = false;
    std::vector<std::uint64_t> m_Cells;
    std::vector<std::uint64_t> m_Previous;
};
