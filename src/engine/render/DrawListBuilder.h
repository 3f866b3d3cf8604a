#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/RenderQueue.h"

#include <array>
#include <span>
#include <utility>

class ScreenDamage;
struct Shading;

/// Turns sorted meshes into a draw list with few calls. A mesh joins an earlier call of the same state whenever
/// nothing drawn in between lies over its part of the screen. A coarse grid tells at once where nothing does; where it
/// cannot tell, as with pictures that merely touch, the few meshes in between are looked at one by one.
class DrawListBuilder
{
public:
    /// Where the meshes go, and the part of the world that fills the viewport.
    struct View
    {
        Texture* target = nullptr;
        IntRect viewport;
        Vec2 center{0, 0};
        Vec2 halfSize{1, 1};
    };

    void AddClear(Texture* target, const IntRect& viewport, const Color& color);
    /// See `DrawPass::picture`.
    void AddCopy(Texture& picture, Texture& target, const IntRect& viewport);
    void BeginPass(const View& view);
    /// `uvArea` is the part of the texture that stands for the mesh's 0 to 1, for a picture on a shared page.
    void Add(const RenderQueue::Item& item, Texture* mainTexture, const Rect& uvArea = {0, 0, 1, 1});
    void EndPass();
    /// Whether a pixel of the item drawn in the view may read its picture at its own size, rather than only its
    /// smaller copies: where it is drawn at fewer than about two texels a pixel along either side of the screen, or by
    /// a program that reads the picture at its size alone.
    [[nodiscard]] static bool ReadsItsSize(const View& view, const RenderQueue::Item& item, Texture& picture);

    /// A pass of triangles given as they are and drawn in their order, over all that came before: for an overlay.
    /// Positions are -1 to 1 over the viewport; each call's state carries its own scissor.
    void BeginTriangles(Texture* target, const IntRect& viewport);
    /// Returns the index of the first, which the indices of `AddTriangles` count from.
    std::uint32_t AddVertices(std::span<const DrawVertex> vertices);
    void AddTriangles(const DrawState& state, std::span<const std::uint32_t> indices);

    [[nodiscard]] const DrawList& List() const { return m_List; }
    /// Keeps the memory.
    void Clear();

    /// What is drawn on the screen from now on is also told to this, until it is none.
    void TrackScreen(ScreenDamage* damage) { m_Damage = damage; }
    /// Gives the list the parts of the screen that the frame changes (`DrawList::screenChanges`), and keeps its calls
    /// for the screen to them: in each part, in the calls' order, only the meshes that lie there. None keeps it whole.
    void KeepToScreenChanges(std::optional<std::vector<IntRect>> changes);

private:
    static constexpr int kColumns = 64;
    static constexpr int kRows = 36;

    /// A mesh whose indices wait for its call's place in the list to be known.
    struct Piece
    {
        const Mesh* mesh;
        std::uint32_t firstVertex;
        std::uint32_t call;
        Rect area;
    };

    /// From a mesh's space to -1..1 over the viewport.
    [[nodiscard]] Affine ToViewport(const Affine& world) const;
    /// Narrows `area` and `state` to a clip.
    void ApplyClip(const ClipArea& clip, const Affine& toViewport, Rect& area, DrawState& state) const;
    /// Whether the mesh shows more than two texels to a pixel along either side, and the most that it does, squared.
    [[nodiscard]] std::pair<bool, float> Shrink(const Mesh& mesh, const Affine& toViewport, Vec2 texels) const;
    /// The call, counted from the pass's first, that may draw over this area.
    std::uint32_t CallFor(const DrawState& state, const Rect& area);
    /// Whether a mesh of this area may be drawn with the call, before the later ones: none of their meshes overlaps it.
    [[nodiscard]] bool NothingLaterCovers(std::uint32_t call, const Rect& area) const;
    void AddVertices(const RenderQueue::Item& item, const Affine& toViewport, const Shading& shading,
                     const Rect& uvArea);
    /// Tells `m_Damage` what the pass has drawn on the screen.
    void TellDamage(const DrawPass& pass);

    DrawList m_List;
    View m_View;
    std::vector<Piece> m_Pieces;
    /// For each call of the pass, where its first piece stands in `m_Pieces`.
    std::vector<std::uint32_t> m_FirstPieces;
    /// For each cell, the latest call of the pass that draws there.
    std::array<std::uint16_t, std::size_t{kColumns} * kRows> m_LatestCall{};
    /// A mesh drawn on the screen while `m_Damage` is told, with its area in the screen's pixels.
    struct ScreenPiece
    {
        std::uint32_t pass;
        std::uint32_t call;
        std::uint32_t firstVertex;
        const Mesh* mesh;
        Rect area;
    };

    ScreenDamage* m_Damage = nullptr;
    std::vector<std::uint64_t> m_CallHashes;
    std::vector<ScreenPiece> m_ScreenPieces;
};
