/*
 * Fills one engine row of a profile, with a name that serves as its sort key. Initialize looks the
 * item up, then either clears the whole row or has BuildName compose the key and sets picture,
 * amount and stars.
 */
#include "game/windows/social/UIPlayerProfileTransportItem.h"

#include "base/Format.h"
#include "base/Ranges.h"
#include "engine/scene/Fields.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/FleetItems.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/social/profiles/IPlayerProfilePublic.h"
#include "game/windows/fleet/cards/UIEngineWindowRating.h"
#include "toolkit/widgets/UILabel.h"

namespace
{
std::string_view KindCode(TransportType type)
{
    switch (type)
    {
    case TransportType::Train: return "01";
    case TransportType::Water: return "02";
    case TransportType::Air: return "03";
    default: return "99";
    }
}
} // namespace

void UIPlayerProfileTransportItem::Describe(Fields<UIPlayerProfileTransportItem>& fields)
{
    fields.Required("m_NameLabel", &UIPlayerProfileTransportItem::m_NameLabel);
    fields.Required("m_TransportIcon", &UIPlayerProfileTransportItem::m_TransportIcon);
    fields.Required("m_AmountLabel", &UIPlayerProfileTransportItem::m_AmountLabel);
    fields.Required("m_Rating", &UIPlayerProfileTransportItem::m_Rating);
}
REGISTER_CLASS(UIPlayerProfileTransportItem);

std::string UIPlayerProfileTransportItem::BuildName(const PlayerProfileTransportInfo& info, const TransportItem& item)
{
    // Subtracting turns ascending text order into higher first: a train with sort index 40, id
    // 1234 and level 3 gives "010960001234097", ahead of level 2 with its 098. The columns line up
    // while the sort index is 0 to 1000 and the level 0 to 100.
    return Format("{0}{1:D4}{2:D6}{3:D3}", KindCode(item.m_transportType), 1000 - item.m_sortIndex,
                  info.TransportItemId, 100 - info.Level);
}

void UIPlayerProfileTransportItem::Initialize(const PlayerProfileTransportInfo& info)
{
    const TransportItem* item = FindItem<TransportItem>(info.TransportItemId);
    if (!item)
    {
        // Sorts after the built names, even those of kind 99: their next digit is 0 or 1 for sort
        // indexes from 0 to 1000.
        GetSceneObject().SetName("999");
        m_NameLabel->SetText("");
        m_AmountLabel->SetText("");
        m_TransportIcon->SetTextureId(0);
        m_Rating->SetValue(0, 0, false);
        return;
    }
    GetSceneObject().SetName(BuildName(info, *item));
    m_NameLabel->SetText(item->Name());
    m_AmountLabel->SetText(ToText(info.Amount));
    m_TransportIcon->SetTextureId(info.TransportItemId);
    // Another player's profile may claim more stars than the engine has.
    const int stars = CountOf(item->m_ModificationItemIds);
    // With 5 modifications a claimed level of 7 shows 5 of 5, and one of -1 shows none; an item
    // without modifications gets 0 of 0. The sort key keeps the level as claimed.
    m_Rating->SetValue(std::clamp(info.Level, 0, stars), stars, item->m_InventoryBack == ItemInventoryBack::Gold);
}
