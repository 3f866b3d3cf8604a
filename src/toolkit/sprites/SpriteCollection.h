#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Mesh.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Material;
template <class T>
class Fields;

/// One picture of a collection. Its sizes are in world units about its anchor, y up.
struct SpriteDefinition
{
    static void Describe(Fields<SpriteDefinition>& fields);

    std::string name;
    int page = 0;
    /// In the page's pixels, from the top left.
    Rect rect;
    /// What is left after its transparent margins were trimmed.
    Rect bounds;
    Rect untrimmed;
    /// Bands of it round its pixels that are at least half opaque, which hide what lies beneath, where the collection
    /// measured them: none at all for a picture too faint to hide anything.
    std::optional<std::vector<Rect>> solid;
};

/// A collection's pages at one resolution.
struct SpritePlatform
{
    static void Describe(Fields<SpritePlatform>& fields);

    std::string name;
    float unitsPerPixel = 1;
    std::vector<std::string> pages;
    std::vector<SpriteDefinition> sprites;
};

/// Named pictures packed into pages. A sprite's id is its place in the list, and its size in the world is the same
/// at every resolution. A page is loaded when one of its sprites is first drawn.
class SpriteCollection final : public Asset
{
public:
    static constexpr int kNoSprite = -1;

    /// A sprite, ready to draw. It has no material when its page is missing.
    struct Picture
    {
        Mesh mesh;
        Ptr<Material> material;
    };

    static void Describe(Fields<SpriteCollection>& fields);

    /// "1x" or "2x" (the default). A collection keeps the resolution at which it was first drawn.
    [[nodiscard]] static const std::string& CurrentPlatform();
    static void SetCurrentPlatform(std::string name);

    [[nodiscard]] int Count() const;
    [[nodiscard]] int SpriteIdByName(std::string_view name, int fallback = kNoSprite) const;
    /// Null for an id that names no sprite.
    [[nodiscard]] const SpriteDefinition* Definition(int spriteId) const;
    /// The id must name a sprite.
    [[nodiscard]] const Picture& PictureOf(int spriteId);
    /// Has the page of a sprite that will soon be drawn decoded on another thread, for a view of so many pixels to a
    /// unit of the sprite's along each of its sides at the farthest. The id must name a sprite.
    void PrepareAhead(int spriteId, Vec2 pixelsPerUnit);

    void WhenLoaded() override;

private:
    void ChoosePlatform();
    const Ptr<Material>& PageMaterial(int page);

    std::vector<SpritePlatform> m_Platforms;

    std::map<std::string, int, std::less<>> m_Ids;
    const SpritePlatform* m_Drawn = nullptr;
    std::vector<Picture> m_Pictures;
    std::map<int, Ptr<Material>> m_PageMaterials;
};
