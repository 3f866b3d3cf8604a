/*
 * Fills one town row of a profile and encodes its sort order in the scene object's name.
 * Initialize does the whole setup from one record; ShowInFullColour is a later override of its
 * fading and leaves the hidden parts and the name alone.
 */
#include "game/windows/social/UIPlayerProfileCityItem.h"

#include "base/Format.h"
#include "engine/scene/Fields.h"
#include "game/content/LocMan.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/CityItems.h"
#include "game/gui/windows/WindowKit.h"
#include "game/presentation/pictures/ImageManager.h"
#include "game/social/profiles/PlayerProfileCityInfo.h"
#include "toolkit/sprites/Sprite.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UISprite.h"

namespace
{
constexpr Color kFaded{1, 1, 1, 0.5f};
}

void UIPlayerProfileCityItem::Describe(Fields<UIPlayerProfileCityItem>& fields)
{
    fields.Required("m_CityLevel", &UIPlayerProfileCityItem::m_CityLevel);
    fields.Required("m_CityLevelBack", &UIPlayerProfileCityItem::m_CityLevelBack);
    fields.Required("m_QuarterAmount", &UIPlayerProfileCityItem::m_QuarterAmount);
    fields.Required("m_CityName", &UIPlayerProfileCityItem::m_CityName);
    fields.Required("m_BottomSprite", &UIPlayerProfileCityItem::m_BottomSprite);
    fields.Required("m_TopSprite", &UIPlayerProfileCityItem::m_TopSprite);
}
REGISTER_CLASS(UIPlayerProfileCityItem);

void UIPlayerProfileCityItem::Initialize(const PlayerProfileCityInfo& cityInfo)
{
    m_CityItemId = cityInfo.CityItemId;
    const CityItem* city = FindItem<CityItem>(cityInfo.CityItemId);
    m_CityLevel->SetText(ToText(cityInfo.CityLevel));
    m_QuarterAmount->SetText(LocMan::GetStrFormat("quarter_amount_label", cityInfo.QuarterAmount));
    m_CityName->SetText(city ? city->Name() : "");

    // Both halves of the picture share the resolved id, so a result of 120 gives "000120_bottom"
    // and "000120_top"; the row's name and CityItemId keep the town's own id.
    const int pictureId = ImageManager::Instance().ResolveId(cityInfo.CityItemId);
    m_BottomSprite->SetSprite(Format("{0:D6}_bottom", pictureId));
    m_TopSprite->SetSprite(Format("{0:D6}_top", pictureId));

    const bool built = cityInfo.IsBuilded;
    ShowPart(m_CityLevel, built);
    ShowPart(m_CityLevelBack, built);
    ShowPart(m_QuarterAmount, built);
    if (!built)
        for (const Ref<Sprite>& sprite : {m_BottomSprite, m_TopSprite})
            sprite->SetColor(kFaded);

    // The leading digit outranks the rest: open town 120 with sort index 5 is "0_0005_000120",
    // while a town that is not open starts with 1 and follows.
    GetSceneObject().SetName(
        Format("{0}_{1:D4}_{2:D6}", built ? 0 : 1, city ? city->m_sortIndex : 0, cityInfo.CityItemId));
}

// Has to come after Initialize, which fades a town that is not open.
void UIPlayerProfileCityItem::ShowInFullColour()
{
    for (const Ref<Sprite>& sprite : {m_BottomSprite, m_TopSprite})
        sprite->SetColor(Colors::kWhite);
}
