/*
 * Finds sprites by name or id and makes them drawable on demand. Names, count and definitions come
 * from the first platform, while pages and texture areas come from the one chosen at the first
 * draw or preparation. An id is a place in either list, so the platforms must list the same
 * sprites in the same order. Finished pictures and page materials are kept by id and page, and are
 * not built again.
 */
#include "toolkit/sprites/SpriteCollection.h"

#include "base/Statics.h"
#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"

#include <algorithm>
#include <cmath>

namespace
{
struct ChosenPlatform
{
    std::string name = "2x";
};
} // namespace

void SpriteDefinition::Describe(Fields<SpriteDefinition>& fields)
{
    fields.Required("name", &SpriteDefinition::name);
    fields.Optional("page", &SpriteDefinition::page);
    fields.Required("rect", &SpriteDefinition::rect);
    fields.Required("bounds", &SpriteDefinition::bounds);
    fields.Optional("untrimmed", &SpriteDefinition::untrimmed);
    fields.Optional("solid", &SpriteDefinition::solid);
}

void SpritePlatform::Describe(Fields<SpritePlatform>& fields)
{
    fields.Required("name", &SpritePlatform::name);
    fields.Optional("unitsPerPixel", &SpritePlatform::unitsPerPixel);
    fields.Required("pages", &SpritePlatform::pages);
    fields.Required("sprites", &SpritePlatform::sprites);
}

REGISTER_CLASS(SpriteCollection);

void SpriteCollection::Describe(Fields<SpriteCollection>& fields)
{
    fields.Required("platforms", &SpriteCollection::m_Platforms);
}

const std::string& SpriteCollection::CurrentPlatform()
{
    return Static<ChosenPlatform>().name;
}

void SpriteCollection::SetCurrentPlatform(std::string name)
{
    Static<ChosenPlatform>().name = std::move(name);
}

void SpriteCollection::WhenLoaded()
{
    // With duplicate names the first keeps the entry, and the others can be reached by id only.
    for (int id = 0; id < Count(); ++id)
        m_Ids.emplace(Definition(id)->name, id);
}

int SpriteCollection::Count() const
{
    return m_Platforms.empty() ? 0 : static_cast<int>(m_Platforms.front().sprites.size());
}

int SpriteCollection::SpriteIdByName(std::string_view name, int fallback) const
{
    const auto found = m_Ids.find(name);
    return found == m_Ids.end() ? fallback : found->second;
}

const SpriteDefinition* SpriteCollection::Definition(int spriteId) const
{
    return spriteId >= 0 && spriteId < Count() ? &m_Platforms.front().sprites[spriteId] : nullptr;
}

const SpriteCollection::Picture& SpriteCollection::PictureOf(int spriteId)
{
    if (!m_Drawn)
        ChoosePlatform();
    Picture& picture = m_Pictures.at(spriteId);
    // The material marks a finished picture. One whose page is missing passes through here each
    // time, but PageMaterial() answers from its map, without another load or error.
    if (picture.material)
        return picture;

    const SpriteDefinition& sprite = m_Drawn->sprites.at(spriteId);
    picture.material = PageMaterial(sprite.page);
    if (picture.material)
        picture.mesh.AddQuad(sprite.bounds, picture.material->MainTexture()->UvRect(sprite.rect));
    return picture;
}

void SpriteCollection::PrepareAhead(int spriteId, Vec2 pixelsPerUnit)
{
    if (!m_Drawn)
        ChoosePlatform();
    const SpriteDefinition& sprite = m_Drawn->sprites.at(spriteId);
    const Ptr<Material>& material = PageMaterial(sprite.page);
    if (!material)
        return;
    // The most texels a pixel, squared, as a draw measures it; a flattened sprite shows none.
    const Vec2 perPixel = sprite.rect.Size() / (sprite.bounds.Size() * pixelsPerUnit);
    // A sprite 200 pixels wide on its page and 100 units in the world, seen at 1 pixel a unit, has
    // 2 texels a pixel, so 4 here. A size of zero divides to infinity or NaN, and 1 is passed on
    // in its place.
    const float shrink = std::max(perPixel.x * perPixel.x, perPixel.y * perPixel.y);
    material->MainTexture()->PrepareAhead(std::isfinite(shrink) ? shrink : 1);
}

void SpriteCollection::ChoosePlatform()
{
    const auto wanted = std::ranges::find(m_Platforms, CurrentPlatform(), &SpritePlatform::name);
    // An unknown platform name falls back to the first. The pointer leads into the list, which
    // must not change from here on; it also marks the choice as made, so the pictures are sized
    // only once and references to them stay valid.
    m_Drawn = wanted == m_Platforms.end() ? &m_Platforms.at(0) : &*wanted;
    m_Pictures.resize(Count());
}

const Ptr<Material>& SpriteCollection::PageMaterial(int page)
{
    // The empty entry goes in before the load, so a page that fails is remembered as null and is
    // neither tried nor logged again. References into a map survive later insertions, so returning
    // one is sound.
    const auto [entry, isNew] = m_PageMaterials.try_emplace(page);
    if (!isNew)
        return entry->second;
    const std::string& path = m_Drawn->pages.at(page);
    if (const Ptr<Texture> texture = Assets::Load<Texture>(path))
        entry->second = Make<Material>(Shader::VertexColor, texture);
    else
        Log::Error("The sprite page \"{}\" is missing", path);
    return entry->second;
}
