/*
 * Draws one picture of a collection, tinted and scaled, or fills a rectangle with copies of it. A
 * sprite may start with a name from its template, which SpriteId() trades for an id on first use.
 * Bounds and drawing alike first ask CurrentSprite(), which is null without a collection or a
 * valid id, and then show nothing. The scale is applied twice over in parallel, by Scaled() for
 * the bounds and by the render queue for the mesh, and the two must agree.
 */
#include "toolkit/sprites/Sprite.h"

#include "base/Maths.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "toolkit/sprites/SpriteCollection.h"

#include <algorithm>
#include <iterator>

namespace
{
// Bounds the mesh when the dimensions are huge or the tile is tiny.
constexpr int kMaxTilesPerSide = 1024;
}

REGISTER_CLASS(Sprite);
REGISTER_CLASS(TiledSprite);

void Sprite::Describe(Fields<Sprite>& fields)
{
    fields.Optional("collection", &Sprite::m_Collection);
    fields.Optional("sprite", &Sprite::m_InitialName);
    fields.Optional("spriteId", &Sprite::m_SpriteId);
    fields.Optional("color", &Sprite::m_Color);
    fields.Optional("scale", &Sprite::m_Scale);
}

void Sprite::WhenCreated()
{
    (void)SpriteId(); // Reports a wrong name even if no camera ever sees this.
}

int Sprite::SpriteId() const
{
    if (!m_InitialName.empty() && m_Collection)
    {
        // The name is cleared below even when the lookup fails, so the error is logged once and
        // not on every frame. The id is then kNoSprite, for which the collection has no
        // definition.
        m_SpriteId = m_Collection->SpriteIdByName(m_InitialName);
        if (m_SpriteId == SpriteCollection::kNoSprite)
            Log::Error("{}: no sprite \"{}\" in \"{}\"", GetSceneObject().Path(), m_InitialName, m_Collection->Name());
        m_InitialName.clear();
    }
    return m_SpriteId;
}

const SpriteDefinition* Sprite::CurrentSprite() const
{
    const SpriteCollection* collection = m_Collection.Get();
    return collection ? collection->Definition(SpriteId()) : nullptr;
}

std::string_view Sprite::SpriteName() const
{
    const SpriteDefinition* sprite = CurrentSprite();
    return sprite ? sprite->name : std::string_view();
}

void Sprite::SetSprite(int spriteId)
{
    // A name still waiting to be looked up would otherwise replace this id at the next SpriteId().
    m_InitialName.clear();
    m_SpriteId = spriteId;
}

void Sprite::SetSprite(Ptr<SpriteCollection> collection, int spriteId)
{
    m_Collection = std::move(collection);
    SetSprite(spriteId);
}

bool Sprite::SetSprite(std::string_view name)
{
    const int id = m_Collection ? m_Collection->SpriteIdByName(name) : SpriteCollection::kNoSprite;
    if (id == SpriteCollection::kNoSprite)
        Log::Warning("{}: no sprite \"{}\"", GetSceneObject().Path(), name);
    else
        SetSprite(id);
    return id != SpriteCollection::kNoSprite;
}

Rect Sprite::Scaled(const Rect& rect) const
{
    const float width = rect.width * m_Scale.x;
    const float height = rect.height * m_Scale.y;
    // A negative scale turns the width negative, so the left edge moves by it. With a scale of -1,
    // x = -10 and width = 30 become x = 10 - 30 = -20 and width = 30, which is the range -10 to 20
    // mirrored.
    return {rect.x * m_Scale.x + std::min(width, 0.0f), rect.y * m_Scale.y + std::min(height, 0.0f), std::abs(width),
            std::abs(height)};
}

Rect Sprite::LocalBounds() const
{
    const SpriteDefinition* sprite = CurrentSprite();
    return sprite ? Scaled(sprite->bounds) : Rect();
}

Rect Sprite::UntrimmedBounds() const
{
    const SpriteDefinition* sprite = CurrentSprite();
    return sprite ? Scaled(sprite->untrimmed) : Rect();
}

std::vector<Rect> Sprite::SolidBounds() const
{
    const SpriteDefinition* sprite = CurrentSprite();
    if (!sprite)
        return {};
    if (!sprite->solid)
        return {LocalBounds()};
    std::vector<Rect> bands;
    std::ranges::transform(*sprite->solid, std::back_inserter(bands), [&](const Rect& band) { return Scaled(band); });
    return bands;
}

void Sprite::Submit(RenderQueue& queue)
{
    if (!CurrentSprite())
        return;
    // CurrentSprite() has already resolved the name and checked the id, which PictureOf()
    // requires, so the field can be read directly.
    const auto& [mesh, material] = m_Collection->PictureOf(m_SpriteId);
    if (material)
        queue.Add(mesh, *material, {.tint = m_Color, .scale = m_Scale});
}

void Sprite::WhenNearView(float pixelsPerUnit)
{
    if (!CurrentSprite())
        return;
    const Affine& world = GetSceneObject().WorldTransform();
    // The lengths of the world axes hold the scale of the object and its parents. Mirroring does
    // not change a size, hence the absolute values: an object scaled by 2 with a picture scale of
    // -0.5 gives a stretch of 1.
    const Vec2 stretch(glm::length(world.xAxis) * std::abs(m_Scale.x), glm::length(world.yAxis) * std::abs(m_Scale.y));
    m_Collection->PrepareAhead(m_SpriteId, stretch * pixelsPerUnit);
}

void TiledSprite::Describe(Fields<TiledSprite>& fields)
{
    fields.Optional("dimensions", &TiledSprite::m_Dimensions);
    fields.Optional("anchor", &TiledSprite::m_Anchor);
}

Rect TiledSprite::Area() const
{
    // An anchor of (0.5, 0.5) with dimensions of 100 x 100 spans -50 to 50 both ways; (0, 0) spans
    // 0 to 100.
    return Rect::FromCorners(-m_Anchor * m_Dimensions, (1.0f - m_Anchor) * m_Dimensions);
}

void TiledSprite::Submit(RenderQueue& queue)
{
    if (!CurrentSprite())
        return;
    const auto& [tileMesh, material] = Collection()->PictureOf(SpriteId());
    if (!material)
        return;

    // Half a texel inwards, or the filter would blend the tile's surroundings into every seam.
    const Vec2 inset = 0.5f / material->MainTexture()->Size();
    // Corners 0 and 2 are opposite ones of the single quad that PictureOf() builds.
    const Rect uv = Rect::FromCorners(tileMesh.Vertices()[0].uv + inset, tileMesh.Vertices()[2].uv - inset);
    const Vec2 tile = tileMesh.Bounds().Size();
    const Vec2 tiles = m_Dimensions / tile;
    const Vec2 origin = Area().Min();

    // Built afresh at each draw, so a change of sprite or dimensions needs no notice.
    m_Mesh.Clear();
    for (int row = 0; row < std::min(CeilToInt(tiles.y), kMaxTilesPerSide); ++row)
        for (int column = 0; column < std::min(CeilToInt(tiles.x), kMaxTilesPerSide); ++column)
        {
            const Vec2 cell(column, row);
            // The share is 1 for a whole tile and less for the last one. An area 250 wide with
            // tiles of 100 gives 2.5 tiles: the third column gets a share of 0.5, runs from 200 to
            // 250 and shows half of the picture's width, so the picture is cut and not squeezed.
            const Vec2 share = glm::min(tiles - cell, 1.0f);
            m_Mesh.AddQuad(Rect::FromCorners(origin + cell * tile, origin + (cell + share) * tile),
                           Rect::FromCorners(uv.Min(), uv.Min() + uv.Size() * share));
        }
    // The quads are in unscaled units, and LocalBounds() passes the same area through Scaled() to
    // match.
    queue.Add(m_Mesh, *material, {.tint = GetColor(), .scale = Scale()});
}
