/*
 * Fills the small rows that the zone windows show: a price with its button, a city, and a mine or
 * quarter. A window makes a row, then calls Refresh or Bind to give it its data, and a price row
 * answers a tap by raising an event that carries the row itself. City and mine rows hold a set of
 * ready pictures and leave just one of them active, picked by name through one shared helper.
 */
#include "game/windows/city/map/ZoneRows.h"

#include "base/Ranges.h"
#include "game/common/ids/ResourceIds.h"
#include "game/content/profiles/IdMappers.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/CityItems.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/MapItems.h"
#include "game/gui/controls/UIBaseControl.h"
#include "game/gui/controls/display/UITexturePlus.h"
#include "game/gui/items/UIResourceItem.h"
#include "game/gui/windows/WindowKit.h"
#include "game/presentation/pictures/ImageManager.h"
#include "toolkit/widgets/UISprite.h"

REGISTER_CLASS(UIZonePurchaseItem);
REGISTER_CLASS(UIZoneCityItem);
REGISTER_CLASS(UIZoneMineItem);

namespace
{
/// The picture of that name, or the first; the others are hidden.
void ShowOnly(const std::vector<Ref<SceneObject>>& pictures, std::string_view name)
{
    // When no picture has the name, `shown` is the end and the first picture stays active. With an
    // empty list the loop does not run, so `front()` is not called on it.
    const auto shown = std::ranges::find_if(pictures, [&](const auto& picture) { return picture->Name() == name; });
    for (const Ref<SceneObject>& picture : pictures)
        picture->SetActive(shown == pictures.end() ? picture == pictures.front() : picture == *shown);
}

std::string_view PictureOfResource(int resourceId)
{
    // Resource 76 gives "land_iron"; an id that is not in the table, such as 5, falls back to
    // "land_coal" below.
    static constexpr std::pair<int, std::string_view> kPictures[] = {
        {75, "land_stone"},   {76, "land_iron"},  {99, "land_coal"},   {100, "land_goods"},
        {701, "land_silver"}, {702, "land_wood"}, {1729, "land_clay"}, {1731, "land_titan"}};
    const auto* found = std::ranges::find(kPictures, resourceId, &std::pair<int, std::string_view>::first);
    return found == std::end(kPictures) ? "land_coal" : found->second;
}
} // namespace

// A price

void UIZonePurchaseItem::Describe(Fields<UIZonePurchaseItem>& fields)
{
    fields.Required("m_ResourseItem", &UIZonePurchaseItem::m_ResourseItem);
    fields.Required("m_PurchaseButton", &UIZonePurchaseItem::m_PurchaseButton);
    fields.Required("m_ButtonBackgroundSprite", &UIZonePurchaseItem::m_ButtonBackgroundSprite);
}

void UIZonePurchaseItem::WhenCreated()
{
    // The row passes itself, so one handler can serve several rows and read the currency from
    // `ItemId()`.
    OnTap(this, m_PurchaseButton, [this] { PurchaseButtonClicked(this); });
}

void UIZonePurchaseItem::Refresh(int itemId, int amount)
{
    m_ItemId = itemId;
    const bool gold = itemId == UIResourceItem::GOLD;
    // Set both ways on each call, so a row that is refreshed with another currency does not keep
    // the former setting.
    m_ResourseItem->SetEnableLack(!gold);
    m_ButtonBackgroundSprite->SetSpriteName(gold ? "gold_button" : "blue_button");
    m_ResourseItem->Init(itemId, amount, true);
}

// A city

void UIZoneCityItem::Describe(Fields<UIZoneCityItem>& fields)
{
    fields.Required("m_NameLabel", &UIZoneCityItem::m_NameLabel);
    fields.Required("m_ImageObjects", &UIZoneCityItem::m_ImageObjects);
}

void UIZoneCityItem::Bind(const CityItem* item)
{
    // A null city leaves the name and the pictures as they were.
    if (!item)
        return;
    ShowText(m_NameLabel, item->Name());
    // The picture's name is the item id in decimal: item 12 looks for a picture named "12".
    ShowOnly(m_ImageObjects, std::to_string(item->m_itemId));
}

// A mine or a quarter

void UIZoneMineItem::Describe(Fields<UIZoneMineItem>& fields)
{
    fields.Optional("m_NameLabel", &UIZoneMineItem::m_NameLabel);
    fields.Required("m_ImageObjects", &UIZoneMineItem::m_ImageObjects);
    fields.Optional("m_QuarterTexture", &UIZoneMineItem::m_QuarterTexture);
    fields.Optional("m_Mapper", &UIZoneMineItem::m_Mapper);
    fields.Optional("EnableLabel", &UIZoneMineItem::m_EnableLabel);
}

void UIZoneMineItem::SetEnableLabel(bool enable)
{
    // Kept as well as applied, because ShowName sets the label's visibility again from this flag
    // at each Bind.
    m_EnableLabel = enable;
    ShowPart(m_NameLabel, enable);
}

void UIZoneMineItem::ShowName(const std::string& name)
{
    ShowPart(m_NameLabel, m_EnableLabel);
    ShowText(m_NameLabel, name);
}

void UIZoneMineItem::Bind(const MineItem* item)
{
    // Stands before the null check, so a null item still resets the texture name, while the label
    // and pictures keep what they had.
    if (m_QuarterTexture)
        m_QuarterTexture->SetTextureName("");
    if (!item)
        return;
    const BaseItem* resource = FindItem(item->m_resourceItemId);
    ShowName(resource ? resource->Name() : item->Name());
    // Just the first contract decides the transport, and the empty test guards the index. A water
    // contract wins over the resource: a mine of resource 76 then shows "water_mine", not
    // "land_iron".
    const ContractItem* contract =
        item->m_contractIds.empty() ? nullptr : FindItem<ContractItem>(item->m_contractIds[0]);
    ShowOnly(m_ImageObjects, contract && contract->m_transportType == TransportType::Water
                                 ? "water_mine"
                                 : PictureOfResource(item->m_resourceItemId));
}

void UIZoneMineItem::Bind(const QuarterItem* item)
{
    if (m_QuarterTexture)
        m_QuarterTexture->SetTextureName("");
    if (!item)
        return;
    ShowName(item->Name());
    ShowOnly(m_ImageObjects, "quarter");
    const int textureId = ImageManager::Instance().ResolveId(item->m_itemId);
    std::string name;
    // A mapper that throws costs the row its texture name and no more: the error is logged, `name`
    // keeps its initial value, and the label and picture are already set.
    try
    {
        name = m_Mapper ? m_Mapper->GetTextureNameByItemId(textureId) : "";
    }
    catch (const std::exception& error)
    {
        Log::Error("Error message:\n{0}\nParams:\nmapper:{1}, textureItemId:{2}", error.what(),
                   m_Mapper ? m_Mapper->Name() : "", textureId);
    }
    if (m_QuarterTexture)
        m_QuarterTexture->SetTextureName(name);
}
