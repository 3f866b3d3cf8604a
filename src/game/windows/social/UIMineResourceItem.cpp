/*
 * Fills one resource row of a profile from a productivity record. Initialize looks the resource up
 * in the item catalogue and through the mappers, then sets the row's sort key, name, picture,
 * counts and trend icon; ResourceName supplies the name by trying its sources in turn. A resource
 * the catalogue lacks still gets a row.
 */
#include "game/windows/social/UIMineResourceItem.h"

#include "base/Format.h"
#include "engine/scene/Fields.h"
#include "game/content/LocMan.h"
#include "game/content/profiles/IdMappers.h"
#include "game/core/GameManager.h"
#include "game/economy/ItemManager.h"
#include "game/gui/controls/display/UITexturePlus.h"
#include "game/gui/items/UIResourceItem.h"
#include "game/world/productivity/ResourceProductivity.h"
#include "toolkit/widgets/UILabel.h"

void UIMineResourceItem::Describe(Fields<UIMineResourceItem>& fields)
{
    fields.Required("m_NameLabel", &UIMineResourceItem::m_NameLabel);
    fields.Required("m_MineImage", &UIMineResourceItem::m_MineImage);
    fields.Required("m_ResourceItem", &UIMineResourceItem::m_ResourceItem);
    fields.Required("m_TrendUpIcon", &UIMineResourceItem::m_TrendUpIcon);
    fields.Required("m_TrendDownIcon", &UIMineResourceItem::m_TrendDownIcon);
    fields.Required("m_TrendEqualIcon", &UIMineResourceItem::m_TrendEqualIcon);
    fields.Required("m_MineAmountLabel", &UIMineResourceItem::m_MineAmountLabel);
    fields.Required("m_ResourceProductivityLabel", &UIMineResourceItem::m_ResourceProductivityLabel);
    fields.Required("m_ResourceToImageMapper", &UIMineResourceItem::m_ResourceToImageMapper);
    fields.Required("m_ResourceToItemIdMapper", &UIMineResourceItem::m_ResourceToItemIdMapper);
    fields.Required("m_IdToLocalizationKeyMapper", &UIMineResourceItem::m_IdToLocalizationKeyMapper);
    fields.Optional("m_ResourceProductionID", &UIMineResourceItem::m_ResourceProductionID);
}
REGISTER_CLASS(UIMineResourceItem);

void UIMineResourceItem::Initialize(const IResourceProductivity& resourceProductivity)
{
    const int resourceId = resourceProductivity.ResourceId();
    const BaseItem* resource = FindItem(resourceId);
    // Zero padding makes text order follow number order: sort index 9 gives "0009", ahead of
    // "0012". A resource with index 12 and id 345 is named "0012_000345"; one the catalogue lacks
    // takes index 0.
    GetSceneObject().SetName(Format("{0:D4}_{1:D6}", resource ? resource->m_sortIndex : 0, resourceId));
    m_NameLabel->SetText(ResourceName(resourceId));

    // The picture variant follows the location the game is in now, not anything in the record.
    const auto season = ResourceToBuidlingTexture::GetTextureTypeByLocationId(GameManager::LocationItemId());
    m_MineImage->SetTextureName(m_ResourceToImageMapper->GetTextureNameByResourceItemId(resourceId, season));
    m_MineAmountLabel->SetText(ToText(resourceProductivity.GetBuildingAmount()));
    // The id list is an optional field; while it is empty, each row takes the productivity label.
    const bool produced = std::ranges::count(m_ResourceProductionID, resourceId) > 0;
    m_ResourceProductivityLabel->SetText(
        LocMan::GetStr(produced ? "resource_production_label" : "resource_productivity_label"));
    m_ResourceItem->Init(resourceId, resourceProductivity.GetProductivity(), true);

    const Trend trend = resourceProductivity.GetTrend();
    // Any other trend leaves the icons as they were; without this return the three lines below
    // would switch all of them off.
    if (trend != Trend::Up && trend != Trend::Down && trend != Trend::Equal)
        return;
    m_TrendUpIcon->SetActive(trend == Trend::Up);
    m_TrendDownIcon->SetActive(trend == Trend::Down);
    m_TrendEqualIcon->SetActive(trend == Trend::Equal);
}

// An empty key counts as no entry, and the search moves on to the item the resource maps to; the
// fixed text is the last resort.
std::string UIMineResourceItem::ResourceName(int resourceId) const
{
    if (const std::string key = m_IdToLocalizationKeyMapper->GetLocalizationKeyById(resourceId); !key.empty())
        return LocMan::GetStr(key);
    if (const BaseItem* item = FindItem(m_ResourceToItemIdMapper->GetItemIdByResourceItemId(resourceId)))
        return item->Name();
    return "Unknown name";
}
