#pragma once

#include "base/Vectors.h"

#include <cstdint>
#include <optional>
#include <vector>

class Material;
class Mesh;

/// What lies outside the rectangle is not drawn, and the picture fades out over `softness` inside its edges.
struct ClipArea
{
    Rect rect;
    Vec2 softness{0, 0};
};

/// How a renderer wants one mesh drawn, in its object's local space.
struct MeshOptions
{
    float z = 0;
    std::optional<ClipArea> clip;
    /// Multiplies the material's and the vertices' colours.
    Color tint;
    /// Scales the mesh and its clip about the origin.
    Vec2 scale{1, 1};
};

/// The meshes that one camera is about to draw. They and their materials must stay as they are until it has.
class RenderQueue
{
public:
    struct Item
    {
        const Mesh* mesh;
        const Material* material;
        Affine world;
        MeshOptions options;
    };

    /// For renderers. Meshes of equal z are drawn in the order in which they were added.
    void Add(const Mesh& mesh, const Material& material, const MeshOptions& options = {});

    /// Starts over for a camera that sees this part of the world.
    void Reset(const Bounds& view);
    /// The meshes that follow belong to a renderer placed here. `order` decides between equal depths.
    void BeginRenderer(const Affine& world, int sortingLayer, std::uint64_t order);
    /// Back to front.
    [[nodiscard]] const std::vector<const Item*>& Sorted();

private:
    struct Key
    {
        /// The sorting layer, then the depth.
        std::uint64_t depth;
        std::uint64_t order;
        std::uint32_t item;
    };

    Bounds m_View;
    Affine m_World;
    int m_SortingLayer = 0;
    std::uint64_t m_Order = 0;
    std::vector<Item> m_Items;
    std::vector<Key> m_Keys;
    std::vector<const Item*> m_Sorted;
};

/// The smallest upright rectangle round a transformed one.
[[nodiscard]] Rect Transformed(const Affine& transform, const Rect& rect);
