#include "game/presentation/pictures/ImageManager.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/Statics.h"
#include "engine/render/Texture.h"
#include "game/content/DynamicContentProvider.h"

#include <algorithm>

ImageManager& ImageManager::Instance()
{
    return Static<ImageManager>();
}

Ptr<Texture> ImageManager::GetTexture(int id)
{
    return GetDynTexture(Format("Textures/Items/{0:D6}_32", id));
}

void ImageManager::ReleaseTexture(const Ptr<Texture>& texture)
{
    if (texture)
        ReleaseDynTexture(texture);
}

Ptr<Texture> ImageManager::GetDynTexture(const std::string& name)
{
    if (!m_TextureByNameTable.contains(name))
    {
        const Ptr<Texture> texture = DynamicContentProvider::Load<Texture>(name);
        if (!texture)
        {
            Log::Warning("Cannot load texture with name '{0}'", name);
            return nullptr;
        }
        m_TextureByNameTable[name].m_Texture = texture;
    }
    TextureInfo& info = m_TextureByNameTable[name];
    ++info.m_RefCount;
    return info.m_Texture;
}

bool ImageManager::ReleaseDynTexture(const Ptr<Texture>& texture)
{
    const auto entry =
        std::ranges::find_if(m_TextureByNameTable, [&](const auto& pair) { return pair.second.m_Texture == texture; });
    if (entry == m_TextureByNameTable.end())
    {
        Log::Warning(texture ? "Texture '" + texture->Name() + "' is not in cache" : "Texture is null");
        return false;
    }
    if (--entry->second.m_RefCount < 1)
    {
        m_TextureByNameTable.erase(entry);
        Assets::Unload(texture);
    }
    return true;
}
