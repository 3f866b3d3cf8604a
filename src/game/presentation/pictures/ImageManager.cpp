/*
 * Finds the picture for an item id and a size, and counts who uses it. GetTexture() first follows
 * the borrowing table to the id that lends its picture, then asks the container for one size after
 * another. A picture released by its last user joins a queue of idle ones, which gives up its
 * oldest when it grows too big. Pictures asked for by path have a separate cache without such a
 * queue. Both caches can also find an entry by its texture's address, so a release needs only the
 * texture.
 */
#include "game/presentation/pictures/ImageManager.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/Ranges.h"
#include "base/Statics.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "game/content/DynamicContentProvider.h"
#include "game/content/device/RunOptions.h"

#include <algorithm>

struct ImageResolveData
{
    static void Describe(Fields<ImageResolveData>& fields)
    {
        fields.Required("m_SrcItemId", &ImageResolveData::m_SrcItemId);
        fields.Required("m_DstItemId", &ImageResolveData::m_DstItemId);
    }

    int m_SrcItemId = 0;
    /// The borrower.
    int m_DstItemId = 0;
};

/// The ids that show the picture of another.
class ImageManagerSettings final : public Asset
{
public:
    static void Describe(Fields<ImageManagerSettings>& fields)
    {
        fields.Optional("m_ImageResolveData", &ImageManagerSettings::m_ImageResolveData);
    }

    std::vector<ImageResolveData> m_ImageResolveData;
};
REGISTER_CLASS(ImageManagerSettings);

namespace
{
using enum TextureType;

// From the size asked for to the one used on SD quality. A type that is not on the left, such as
// _32 or _large, stays as it is.
constexpr std::array<std::pair<TextureType, TextureType>, 8> LD_TYPE_LOOKUP{{{_64, _32},
                                                                             {_128, _64},
                                                                             {_256, _128},
                                                                             {_512, _256},
                                                                             {_1024, _512},
                                                                             {_2048, _1024},
                                                                             {_512_r, _256_r},
                                                                             {_medium, _medium_sd}}};

/// A missing size is replaced by the nearest later one, and failing that by the nearest earlier one.
constexpr std::array REPLACEMENT_TYPE_LOOKUP{_32,        _64,     _128,   _256,     _512,     _1024,    _2048,  _large,
                                             _medium_sd, _medium, _small, _large_0, _large_1, _large_2, _256_r, _512_r};

std::int64_t PixelsOf(const Texture& texture)
{
    return std::int64_t{texture.Width()} * texture.Height();
}

// Goes down one step at most, since the first match returns: on SD quality _256 becomes _128, not
// _64.
TextureType ForThisDevice(TextureType type)
{
    if (Quality::Current() == Quality::QualityType::SD)
        for (const auto& [full, reduced] : LD_TYPE_LOOKUP)
            if (full == type)
                return reduced;
    return type;
}
} // namespace

ImageManager& ImageManager::Instance()
{
    return Static<ImageManager>();
}

void ImageManager::Refresh()
{
    if (const auto settings =
            DynamicContentProvider::Load<ImageManagerSettings>("GameData/Settings/ImageManagerSettings"))
        for (const ImageResolveData& record : settings->m_ImageResolveData)
            m_ImageResolveTable[record.m_DstItemId] = record.m_SrcItemId;
}

// Follows the chain to its end: with 7 borrowing from 5 and 5 from 3, both 7 and 5 give 3. An id
// without an entry gives itself.
int ImageManager::ResolveId(int itemId) const
{
    std::vector<int> visited;
    for (auto entry = m_ImageResolveTable.find(itemId); entry != m_ImageResolveTable.end();
         entry = m_ImageResolveTable.find(itemId))
    {
        // Records that form a ring would keep the loop going for ever. With 1 and 2 borrowing from
        // each other, 1 leads to 2 and back to 1, which is then returned.
        if (Contains(visited, itemId))
        {
            Log::Error("Item {0} borrows its picture from itself", itemId);
            break;
        }
        visited.push_back(std::exchange(itemId, entry->second));
    }
    return itemId;
}

Ptr<Texture> ImageManager::GetTexture(int id, TextureType type)
{
    id = ResolveId(id);
    // Where quality is not SD, _256 is tried first, then _512 and on to _512_r, and only then
    // _128, _64 and _32.
    const int wanted = IndexOf(REPLACEMENT_TYPE_LOOKUP, ForThisDevice(type));
    for (int later = wanted; later < CountOf(REPLACEMENT_TYPE_LOOKUP); ++later)
        if (const Ptr<Texture> texture = m_ImageContainer.UseImage(id, REPLACEMENT_TYPE_LOOKUP.at(later)))
            return texture;
    for (int earlier = wanted - 1; earlier >= 0; --earlier)
        if (const Ptr<Texture> texture = m_ImageContainer.UseImage(id, REPLACEMENT_TYPE_LOOKUP.at(earlier)))
            return texture;
    return DynamicContentProvider::Load<Texture>("Textures/Items/no_texture");
}

Ptr<Texture> ImageManager::ImageContainer::UseImage(int id, TextureType type)
{
    // The entry is made even for a picture that turns out to be missing, since it holds the lock
    // that spares the next search. Entries of a std::map do not move, so pointers to them stay
    // valid.
    const auto [entry, isNew] = m_ImageLookupTable[type].try_emplace(id);
    Image& image = entry->second;
    if (isNew)
    {
        image.Id = id;
        image.Type = type;
    }
    // A loaded image without users lies in the idle queue. It has to leave before it gains one, or
    // TrimIdle() could unload a picture on show.
    if (image.CachedTexture && image.m_UsageCount == 0)
    {
        std::erase(m_Idle, &image);
        m_IdlePixels -= PixelsOf(*image.CachedTexture);
    }
    if (!image.CachedTexture && !image.m_Locked)
    {
        image.CachedTexture =
            DynamicContentProvider::Load<Texture>(Format("Textures/Items/{0:D6}{1}", id, EnumName(type)));
        image.m_Locked = !image.CachedTexture;
        if (image.CachedTexture)
            OnTextureLoad(image);
    }
    if (image.CachedTexture)
        ++image.m_UsageCount;
    return image.CachedTexture;
}

void ImageManager::ImageContainer::ReleaseTexture(const Texture* texture)
{
    const auto entry = m_ImageByTextureLookupTable.find(texture);
    if (entry == m_ImageByTextureLookupTable.end())
        return;
    Image& image = *entry->second;
    // An idle picture has no user left to lose.
    if (image.m_UsageCount == 0)
        return;
    if (--image.m_UsageCount > 0)
        return;
    m_Idle.push_back(&image);
    m_IdlePixels += PixelsOf(*image.CachedTexture);
    TrimIdle();
}

// One picture of 2048 by 2048 has 4194304 pixels, exactly kIdlePixels, so it may stay, but
// everything idle before it goes.
void ImageManager::ImageContainer::TrimIdle()
{
    while (!m_Idle.empty() && (m_IdlePixels > kIdlePixels || m_Idle.size() > kIdlePictures))
    {
        Image& image = *m_Idle.front();
        m_Idle.pop_front();
        // The pixel count and the lookup key both come from CachedTexture, so they are dealt with
        // before it is cleared. The image keeps its entry, unlocked, and the next UseImage() loads
        // it again.
        m_IdlePixels -= PixelsOf(*image.CachedTexture);
        OnTextureUnload(image);
        Assets::Unload(std::exchange(image.CachedTexture, nullptr));
    }
}

void ImageManager::ImageContainer::OnTextureLoad(Image& image)
{
    m_ImageByTextureLookupTable[image.CachedTexture.Get()] = &image;
}

void ImageManager::ImageContainer::OnTextureUnload(Image& image)
{
    m_ImageByTextureLookupTable.erase(image.CachedTexture.Get());
}

void ImageManager::ReleaseTexture(const Ptr<Texture>& texture)
{
    m_ImageContainer.ReleaseTexture(texture.Get());
}

Ptr<Texture> ImageManager::GetDynTexture(const std::string& name)
{
    if (const auto known = m_TextureByNameTable.find(name); known != m_TextureByNameTable.end())
    {
        ++known->second.m_RefCount;
        return known->second.m_Texture;
    }
    Ptr<Texture> texture = DynamicContentProvider::Load<Texture>(name);
    if (!texture)
    {
        Log::Warning("Cannot load texture with name '{0}'", name);
        return nullptr;
    }
    // The second table points at this entry, which keeps its address until it is erased.
    TextureInfo& info = m_TextureByNameTable[name] = {name, texture, 1};
    m_TextureByRefTable.emplace(texture.Get(), &info);
    return texture;
}

bool ImageManager::ReleaseDynTexture(const Ptr<Texture>& texture)
{
    const auto entry = m_TextureByRefTable.find(texture.Get());
    if (!texture || entry == m_TextureByRefTable.end())
    {
        Log::Warning(texture ? "Texture '" + texture->Name() + "' is not in cache" : "Texture is null");
        return false;
    }
    if (--entry->second->m_RefCount < 1)
    {
        // Copied because the record holding the name is out of reach once the entry by texture is
        // gone.
        const std::string name = entry->second->m_Name;
        m_TextureByRefTable.erase(entry);
        m_TextureByNameTable.erase(name);
        Assets::Unload(texture);
    }
    return true;
}
