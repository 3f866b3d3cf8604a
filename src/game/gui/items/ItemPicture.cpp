/*
 * Exchanges the held picture for another one at the ImageManager, and can set replaced pictures
 * aside in a cache until that is emptied.
 */
#include "game/gui/items/ItemPicture.h"

#include "engine/render/Texture.h"
#include "game/presentation/pictures/ImageManager.h"

void ItemPicture::SetCacheTextures(bool cache)
{
    if (std::exchange(m_CacheTextures, cache) && !cache)
        ReleaseCachedTextures();
}

void ItemPicture::ReleaseCachedTextures()
{
    // The map is emptied before the loop, so a second call finds nothing left to give back.
    for (const auto& [id, texture] : std::exchange(m_CachedTextures, {}))
        ImageManager::Instance().ReleaseTexture(texture);
}

void ItemPicture::LoadTexture()
{
    // The new picture is taken first, so that showing the same one again does not unload it.
    Ptr<Texture> old = std::exchange(m_Texture, ImageManager::Instance().GetTexture(m_TextureId, m_TextureType));
    // The old picture is stored under the new id: going from 1 to 2 puts picture 1 under 2, and
    // what lay there before comes out to be released.
    if (old && m_CacheTextures)
        std::swap(old, m_CachedTextures[m_TextureId]);
    ImageManager::Instance().ReleaseTexture(old);
}

void ItemPicture::ReleaseTexture()
{
    if (m_Texture)
        ImageManager::Instance().ReleaseTexture(std::exchange(m_Texture, nullptr));
}
