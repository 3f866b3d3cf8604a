#pragma once

#include "base/Object.h"

#include <map>
#include <string>

class Texture;

/// Hands out pictures and counts their users, so that each is loaded for just as long as someone shows it.
/// It outlives the level.
class ImageManager
{
public:
    [[nodiscard]] static ImageManager& Instance();

    /// TODO(item-pictures): size classes with their fallbacks, shared ids and the placeholder.
    [[nodiscard]] Ptr<Texture> GetTexture(int id);
    void ReleaseTexture(const Ptr<Texture>& texture);

    /// By content path; null, with a warning, when that is no picture.
    [[nodiscard]] Ptr<Texture> GetDynTexture(const std::string& name);
    /// False, with a warning, for a picture that did not come from GetDynTexture().
    bool ReleaseDynTexture(const Ptr<Texture>& texture);

private:
    struct TextureInfo
    {
        Ptr<Texture> m_Texture;
        int m_RefCount = 0;
    };

    std::map<std::string, TextureInfo> m_TextureByNameTable;
};
