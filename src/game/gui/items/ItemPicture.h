#pragma once

#include "base/Object.h"
#include "game/common/TextureType.h"

#include <map>

class Texture;

/// What the two picture components share: an id, a size class, and the uses that they hold at the ImageManager.
class ItemPicture
{
public:
    /// An item's id or one of the TextureIds.
    [[nodiscard]] int TextureId() const { return m_TextureId; }

    [[nodiscard]] TextureType GetTextureType() const { return m_TextureType; }
    /// Takes effect with the next id.
    void SetTextureType(TextureType type) { m_TextureType = type; }

    /// Keeps earlier pictures loaded until it is hidden, so that switching back costs nothing.
    [[nodiscard]] bool CacheTextures() const { return m_CacheTextures; }
    void SetCacheTextures(bool cache);
    void ReleaseCachedTextures();

    [[nodiscard]] const Ptr<Texture>& MainTexture() const { return m_Texture; }

protected:
    ~ItemPicture() = default;

    void LoadTexture();
    void ReleaseTexture();

    bool m_CacheTextures = false;
    TextureType m_TextureType = TextureType::_64;
    int m_TextureId = 0;

private:
    Ptr<Texture> m_Texture;
    /// Each under the id that replaced it.
    std::map<int, Ptr<Texture>> m_CachedTextures;
};
