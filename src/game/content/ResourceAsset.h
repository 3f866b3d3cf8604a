#pragma once

#include "base/Text.h"
#include "engine/scene/Fields.h"
#include "game/content/DynamicContentProvider.h"

class Texture;

/// Names an asset without loading it; each read goes through the content provider.
template <class T>
struct ResourceAsset
{
    static void Describe(Fields<ResourceAsset>& fields)
    {
        fields.Optional("_sAssetPath", &ResourceAsset::m_sAssetPath);
        fields.Optional("_sGUID", &ResourceAsset::m_sGUID);
    }

    /// The content path of an asset that an authoring tool names by its file.
    [[nodiscard]] static std::string MakeAssetPath(std::string_view sPath)
    {
        return Text::Replace(Text::Replace(sPath, "Assets/Content/Dynamic/Downloadable/Resources/", ""), ".template",
                             "");
    }

    [[nodiscard]] Ptr<T> m_pAsset() const { return DynamicContentProvider::Load<T>(m_sAssetPath); }

    std::string m_sAssetPath;
    std::string m_sGUID;
};

using TextureResuourceAsset = ResourceAsset<Texture>;
