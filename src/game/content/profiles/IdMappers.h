#pragma once

#include "engine/assets/Asset.h"

#include <vector>

template <class T>
class Fields;

// Small tables that widgets refer to, from an item to the picture or item that stands for it.

struct IdsToBuidlingTexture
{
    static void Describe(Fields<IdsToBuidlingTexture>& fields);

    std::string m_TextureName;
    std::vector<int> m_ItemIds;
};

class IdToBuildingTextureMapper final : public Asset
{
public:
    static void Describe(Fields<IdToBuildingTextureMapper>& fields);

    /// Empty when no row lists the item.
    [[nodiscard]] std::string GetTextureNameByItemId(int itemId) const;

    std::vector<IdsToBuidlingTexture> m_IdToBuildingTextureMapper;
};

struct ResourceToBuidlingTexture
{
    enum class TextureType
    {
        normal = 0,
        snow = 1
    };

    static void Describe(Fields<ResourceToBuidlingTexture>& fields);
    [[nodiscard]] static TextureType GetTextureTypeByLocationId(int locationId);

    TextureType m_TextureType = TextureType::normal;
    int m_ResourceItemId = 0;
    std::string m_TextureName;
};

class ResourceToBuildingTextureMapper final : public Asset
{
public:
    static void Describe(Fields<ResourceToBuildingTextureMapper>& fields);

    /// Falls back on the resource's row of another type, then on the empty text.
    [[nodiscard]] std::string GetTextureNameByResourceItemId(int resourceItemId,
                                                             ResourceToBuidlingTexture::TextureType textureType) const;

    std::vector<ResourceToBuidlingTexture> m_ResourceToTextureMapper;
};

struct ResourceToItemId
{
    static void Describe(Fields<ResourceToItemId>& fields);

    int m_ResourceItemId = 0;
    int m_ItemId = 0;
};

class ResourceToItemIdMapper final : public Asset
{
public:
    static void Describe(Fields<ResourceToItemIdMapper>& fields);

    /// 0 when the resource has no row.
    [[nodiscard]] int GetItemIdByResourceItemId(int resourceItemId) const;

    std::vector<ResourceToItemId> m_ResourceToItemMapper;
};

struct IdToLocalization
{
    static void Describe(Fields<IdToLocalization>& fields);

    int m_Id = 0;
    std::string m_LocalizationKey;
};

class IdToLocalizationKey final : public Asset
{
public:
    static void Describe(Fields<IdToLocalizationKey>& fields);

    /// The empty text when the id has no row.
    [[nodiscard]] std::string GetLocalizationKeyById(int id) const;

    std::vector<IdToLocalization> m_IdToLocalizationKeyMapper;
};
