/*
 * Looks up textures, items and localization keys in small tables that are loaded as assets. The
 * tables are plain vectors searched row by row, so row order matters when two rows match. A miss
 * is no error: text lookups answer with an empty string and the item lookup with 0, which callers
 * have to check for. Texts are returned as copies and stay valid without the table.
 */
#include "game/content/profiles/IdMappers.h"

#include "base/Ranges.h"
#include "engine/scene/Fields.h"
#include "game/common/ids/LocationIds.h"

REGISTER_CLASS(IdToBuildingTextureMapper);
REGISTER_CLASS(ResourceToBuildingTextureMapper);
REGISTER_CLASS(ResourceToItemIdMapper);
REGISTER_CLASS(IdToLocalizationKey);

void IdsToBuidlingTexture::Describe(Fields<IdsToBuidlingTexture>& fields)
{
    fields.Optional("m_TextureName", &IdsToBuidlingTexture::m_TextureName);
    fields.Optional("m_ItemIds", &IdsToBuidlingTexture::m_ItemIds);
}

void IdToBuildingTextureMapper::Describe(Fields<IdToBuildingTextureMapper>& fields)
{
    fields.Optional("m_IdToBuildingTextureMapper", &IdToBuildingTextureMapper::m_IdToBuildingTextureMapper);
}

void ResourceToBuidlingTexture::Describe(Fields<ResourceToBuidlingTexture>& fields)
{
    fields.Optional("m_TextureType", &ResourceToBuidlingTexture::m_TextureType);
    fields.Optional("m_ResourceItemId", &ResourceToBuidlingTexture::m_ResourceItemId);
    fields.Optional("m_TextureName", &ResourceToBuidlingTexture::m_TextureName);
}

void ResourceToBuildingTextureMapper::Describe(Fields<ResourceToBuildingTextureMapper>& fields)
{
    fields.Optional("m_ResourceToTextureMapper", &ResourceToBuildingTextureMapper::m_ResourceToTextureMapper);
}

void ResourceToItemId::Describe(Fields<ResourceToItemId>& fields)
{
    fields.Optional("m_ResourceItemId", &ResourceToItemId::m_ResourceItemId);
    fields.Optional("m_ItemId", &ResourceToItemId::m_ItemId);
}

void ResourceToItemIdMapper::Describe(Fields<ResourceToItemIdMapper>& fields)
{
    fields.Optional("m_ResourceToItemMapper", &ResourceToItemIdMapper::m_ResourceToItemMapper);
}

std::string IdToBuildingTextureMapper::GetTextureNameByItemId(int itemId) const
{
    // One row serves many items, so the search looks inside each row's id list. With rows A for 1
    // and 2, and B for 2 and 3, item 3 gives B, and item 2 gives A because that row comes first.
    const auto* row =
        FindFirst(m_IdToBuildingTextureMapper, [&](const auto& each) { return Contains(each.m_ItemIds, itemId); });
    return row ? row->m_TextureName : std::string();
}

ResourceToBuidlingTexture::TextureType ResourceToBuidlingTexture::GetTextureTypeByLocationId(int locationId)
{
    // Christmas is the only location with snow; any other id, even an unknown one, is normal. The
    // result fits the textureType argument of GetTextureNameByResourceItemId().
    return locationId == LocationIds::kChristmas ? TextureType::snow : TextureType::normal;
}

std::string ResourceToBuildingTextureMapper::GetTextureNameByResourceItemId(
    int resourceItemId, ResourceToBuidlingTexture::TextureType textureType) const
{
    // The exact match on resource and type goes first; searching by resource alone would return
    // whichever type is listed earlier.
    const auto* row = FindFirst(m_ResourceToTextureMapper, [&](const auto& each) {
        return each.m_ResourceItemId == resourceItemId && each.m_TextureType == textureType;
    });
    // Second try, with the type ignored: a resource that has only a normal row still gets that
    // texture when snow is asked for.
    if (!row)
        row = FindBy(m_ResourceToTextureMapper, &ResourceToBuidlingTexture::m_ResourceItemId, resourceItemId);
    return row ? row->m_TextureName : std::string();
}

int ResourceToItemIdMapper::GetItemIdByResourceItemId(int resourceItemId) const
{
    const auto* row = FindBy(m_ResourceToItemMapper, &ResourceToItemId::m_ResourceItemId, resourceItemId);
    // A row whose m_ItemId is 0 can't be told from a missing row.
    return row ? row->m_ItemId : 0;
}

void IdToLocalization::Describe(Fields<IdToLocalization>& fields)
{
    // Both fields are required here, while the rows of the other tables have only optional ones.
    fields.Required("m_Id", &IdToLocalization::m_Id);
    fields.Required("m_LocalizationKey", &IdToLocalization::m_LocalizationKey);
}

void IdToLocalizationKey::Describe(Fields<IdToLocalizationKey>& fields)
{
    fields.Required("m_IdToLocalizationKeyMapper", &IdToLocalizationKey::m_IdToLocalizationKeyMapper);
}

std::string IdToLocalizationKey::GetLocalizationKeyById(int id) const
{
    const auto* row = FindBy(m_IdToLocalizationKeyMapper, &IdToLocalization::m_Id, id);
    // An id without a row yields an empty key, not the id as text.
    return row ? row->m_LocalizationKey : std::string();
}
