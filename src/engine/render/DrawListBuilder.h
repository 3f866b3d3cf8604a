#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/RenderQueue.h"

#include <array>

struct Shading;

/// Turns sorted meshes into a draw list with few calls. A mesh joins an earlier call of the same state whenever
/// nothing drawn in between lies over its part of the screen, which a coarse grid keeps track of.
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
    void BeginPass(const View& view);
    void Add(const RenderQueue::Item& item, Texture* mainTexture);
    void EndPass();

    [[nodiscard]] const DrawList& List() const { return m_List; }
    /// Keeps the memory.
    void Clear();

private:
    static constexpr int kColumns = 64;
    static constexpr int kRows = 36;

    /// A mesh whose indices wait for its call's place in the list to be known.
    struct Piece
    {
        const Mesh* mesh;
        std::uint32_t firstVertex;
        std::uint32_t call;
    };

    /// From a mesh's space to -1..1 over the viewport.
    [[nodiscard]] Affine ToViewport(const Affine& world) const;
    /// Narrows `area` and `state` to a clip.
    void ApplyClip(const ClipArea& clip, const Affine& toViewport, Rect& area, DrawState& state) const;
    [[nodiscard]] bool IsMinified(const Mesh& mesh, const Affine& toViewport, const Texture& texture) const;
    /// The call, counted from the pass's first, that may draw over this area.
    std::uint32_t CallFor(const DrawState& state, const Rect& area);
    void AddVertices(const RenderQueue::Item& item, const Affine& toViewport, const Shading& shading);

    DrawList m_List;
    View m_View;
    std::vector<Piece> m_Pieces;
    /// For each cell, the latest call of the pass that draws there.
    std::array<std::uint16_t, std::size_t{kColumns} * kRows> m_LatestCall{};
};
