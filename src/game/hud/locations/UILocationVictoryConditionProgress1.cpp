/*
 * Splits the display into what stays fixed and what moves. Set chooses the visible parts from the
 * kind of race and fills in the picture or the item tile once, then EachFrame keeps rewriting the
 * labels that change, reading the location that Set stored. Until a location has been given,
 * EachFrame does nothing.
 */
#include "game/hud/locations/UILocationVictoryConditionProgress1.h"

#include "base/Format.h"
#include "game/common/ToolsFormat.h"
#include "game/economy/ItemManager.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/items/UIResourceItem.h"
#include "game/gui/windows/WindowKit.h"
#include "game/hud/locations/LocationRace.h"
#include "game/locations/Location.h"
#include "game/locations/LocationVictoryCondition.h"

void UILocationVictoryConditionProgress1::Describe(Fields<UILocationVictoryConditionProgress1>& fields)
{
    fields.Optional("m_ResourceImage", &UILocationVictoryConditionProgress1::m_ResourceImage);
    fields.Optional("m_TimerLabel", &UILocationVictoryConditionProgress1::m_TimerLabel);
    fields.Optional("m_TimerLabelInfinity", &UILocationVictoryConditionProgress1::m_TimerLabelInfinity);
    fields.Optional("m_PlayerResourceLabel", &UILocationVictoryConditionProgress1::m_PlayerResourceLabel);
    fields.Optional("m_OpponentResourceLabel", &UILocationVictoryConditionProgress1::m_OpponentResourceLabel);
    fields.Optional("m_ConditionWithOpponentRoot", &UILocationVictoryConditionProgress1::m_ConditionWithOpponentRoot);
    fields.Optional("m_ConditionGetItemRoot", &UILocationVictoryConditionProgress1::m_ConditionGetItemRoot);
    fields.Optional("m_ConditionGetItemResourceItem",
                    &UILocationVictoryConditionProgress1::m_ConditionGetItemResourceItem);
    fields.Optional("m_ConditionGetItemResourceItemCaption",
                    &UILocationVictoryConditionProgress1::m_ConditionGetItemResourceItemCaption);
}
REGISTER_CLASS(UILocationVictoryConditionProgress1);

void UILocationVictoryConditionProgress1::Set(Ref<Location> location)
{
    const bool shown = location != nullptr;
    // The infinity label is left out of this loop because its visibility depends on the kind of
    // race, which is known only further down. The timer label shown here may be hidden again
    // there.
    for (const Ref<Component> part : {Ref<Component>(m_ResourceImage), Ref<Component>(m_TimerLabel),
                                      Ref<Component>(m_PlayerResourceLabel), Ref<Component>(m_OpponentResourceLabel)})
        ShowPart(part, shown);
    if (!shown)
        return ShowPart(m_TimerLabelInfinity, false);
    m_Location = location;
    const RaceKind kind = KindOfRace(*location);
    if (kind == RaceKind::None)
        return;
    const Ref<LocationVictoryCondition> condition = location->VictoryCondition();
    // The cast is not checked at run time. It relies on the return for None above and on the other
    // kinds going with a resource condition, so keep that order.
    const int resourceItemId = static_cast<const LocationVictoryConditionResource&>(*condition).ResourceItemId();
    const bool withOpponent = kind != RaceKind::Amount;
    ShowPart(m_ConditionWithOpponentRoot, withOpponent);
    ShowPart(m_ConditionGetItemRoot, !withOpponent);
    // A race to a target has no time limit.
    ShowPart(m_TimerLabel, kind != RaceKind::Faster);
    ShowPart(m_TimerLabelInfinity, kind == RaceKind::Faster);
    if (kind == RaceKind::Faster)
        ShowTextKey(m_TimerLabelInfinity, "label_infinity");
    // A race with a rival needs just the picture here, since EachFrame writes both sides' figures.
    // The code below serves the Amount kind alone.
    if (withOpponent)
    {
        if (m_ResourceImage)
            m_ResourceImage->SetTextureId(resourceItemId);
        return;
    }
    if (const BaseItem* resource = FindItem<BaseItem>(resourceItemId))
        ShowText(m_ConditionGetItemResourceItemCaption, resource->Name());
    // The tile is written once per call of Set, so its text stays as it was at that moment: 30
    // reached of 50 reads "30 / 50" until Set runs again.
    if (const auto tile =
            m_ConditionGetItemResourceItem ? m_ConditionGetItemResourceItem->GetComponent<UIResourceItem>() : nullptr)
    {
        const LocationVictoryConditionInfo info = condition->GetInfo();
        tile->SetShowTooltip(false);
        tile->Init("", resourceItemId, Format("{0} / {1}", info.m_PlayerResourceAmount, info.m_TargetResourceAmount));
    }
}

void UILocationVictoryConditionProgress1::EachFrame()
{
    if (!m_Location)
        return;
    const RaceScores race = ReadRace(*m_Location);
    switch (race.kind)
    {
    case RaceKind::Greater:
        ShowText(m_TimerLabel, Tools::GetTimeFormat2(race.remainingTime));
        ShowText(m_PlayerResourceLabel, std::to_string(race.player));
        ShowText(m_OpponentResourceLabel, std::to_string(race.opponent));
        return;
    // The target matters here, so 12 of 40 reads "12 / 40", while Greater shows bare numbers. No
    // time is written, because Set has put the infinity label in the timer's place.
    case RaceKind::Faster:
        ShowText(m_PlayerResourceLabel, Format("{0} / {1}", race.player, race.target));
        ShowText(m_OpponentResourceLabel, Format("{0} / {1}", race.opponent, race.target));
        return;
    // Without a rival the time comes from RunTimeLeft and not from the scores.
    case RaceKind::Amount: ShowText(m_TimerLabel, Tools::GetTimeFormat2(RunTimeLeft(*m_Location))); return;
    case RaceKind::None: return;
    }
}
