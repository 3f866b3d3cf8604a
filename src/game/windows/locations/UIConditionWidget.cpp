/*
 * Fills the parts of the interface that sum up a location's race, its start price and its time.
 * The condition widgets take a Location, narrow its victory condition to the kind they understand
 * through ConditionOf(), and write or hide their parts by the result. UILocationVictoryCondition1
 * makes the same test to choose which of its two widgets to show and initialise. The start and
 * progress panels instead keep the location in Set() and rewrite their countdown from it in
 * EachFrame(), so prices and tiles are written once while the time keeps moving.
 */
#include "game/windows/locations/UIConditionWidget.h"

#include "base/Format.h"
#include "engine/scene/Fields.h"
#include "game/common/ToolsFormat.h"
#include "game/common/ids/ContractIds.h"
#include "game/common/ids/ResourceIds.h"
#include "game/content/DynamicContentProvider.h"
#include "game/content/LocMan.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/ContractItem.h"
#include "game/gui/controls/UIBaseControl.h"
#include "game/gui/controls/display/UITexturePlus.h"
#include "game/gui/controls/display/UITimer.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/PriceRow.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/items/UILargeItemPanel.h"
#include "game/gui/items/UIResourceItem.h"
#include "game/locations/Location.h"
#include "game/locations/LocationVictoryCondition.h"
#include "toolkit/widgets/UILabel.h"

namespace
{
// Null both for no location and for a condition of another kind, since a dynamic_cast that does
// not match yields null. Callers therefore need one null test, and a non-null result also proves
// that the location itself is set.
template <class Condition>
Ref<Condition> ConditionOf(const Ref<Location>& location)
{
    return location ? Ref<Condition>(dynamic_cast<Condition*>(location->VictoryCondition().Get())) : nullptr;
}

/// The items of the start price, each from the template "ResourceItem"; silver and gold are charged but not shown.
void FillStartPrice(UIGridPlus& grid, const Location& location)
{
    // Only the ticket's icon gets its find button switched on here; the other icons stay as
    // FillResourceRow() made them.
    for (const Ref<UIResourceItem>& icon : FillResourceRow(grid, location.GetStartPrice().m_Items))
        if (icon->ItemId() == ResourceIds::kExpeditionTicket)
            icon->SetEnableFindButton(true);
}

// Runs every frame from the panels below, so it has to bear the time before Set() has stored a
// location, and a layout without the label.
void ShowCountdown(const Ref<UILabel>& label, const Ref<Location>& location)
{
    if (label && location)
        label->SetText(LocationCountdown(location->FinishTimestamp()));
}
} // namespace

std::string LocationCountdown(std::int64_t finishTimestamp)
{
    // Zero and negative timestamps stand for no finish at all, so they must be caught before the
    // subtraction, which would make them look long past.
    if (finishTimestamp <= 0)
        return LocMan::GetStr("label_infinity");
    // With a finish at 1000 and the clock at 940, 60 seconds are formatted; at 1000 the 0 is still
    // formatted, and from 1001 on the text is empty.
    const std::int64_t left = finishTimestamp - Tools::GetUnixTimeInSeconds();
    return left < 0 ? std::string() : Tools::GetTimeFormat2(static_cast<double>(left));
}

void UITimeConditionWidget::Describe(Fields<UITimeConditionWidget>& fields)
{
    fields.Optional("m_Timer", &UITimeConditionWidget::m_Timer);
    fields.Optional("m_ResourceImage", &UITimeConditionWidget::m_ResourceImage);
}
REGISTER_CLASS(UITimeConditionWidget);

// Serves only the amount-greater race. For any other condition, or no location, the timer is
// hidden and the resource image is left untouched.
void UITimeConditionWidget::Init(Ref<Location> location)
{
    m_Condition = ConditionOf<LocationVictoryConditionResourceAmountGreater>(location);
    if (!m_Condition)
        return ShowPart(m_Timer, false);
    if (m_Timer)
        m_Timer->UpdateTime(m_Condition->Duration());
    if (m_ResourceImage)
        m_ResourceImage->SetTextureId(m_Condition->ResourceItemId());
}

void UIResourceConditionWidget::Describe(Fields<UIResourceConditionWidget>& fields)
{
    fields.Required("m_ResourceItem", &UIResourceConditionWidget::m_ResourceItem);
}
REGISTER_CLASS(UIResourceConditionWidget);

void UIResourceConditionWidget::Init(Ref<Location> location)
{
    m_Location = location;
    m_Condition = ConditionOf<LocationVictoryConditionResourceAmountFaster>(location);
    // Visibility is set on both outcomes, so a call for a location without this race also hides a
    // tile that an earlier call had shown.
    ShowPart(m_ResourceItem, m_Condition != nullptr);
    if (m_Condition)
        m_ResourceItem->Init(m_Condition->ResourceItemId(), m_Condition->TargetResourceAmount(), true);
}

// The optional parts are tested before each use, while the grid and the two panels are
// dereferenced without a test and so must be required.
void UIResourceBeforeTimeoutWidget::Describe(Fields<UIResourceBeforeTimeoutWidget>& fields)
{
    fields.Optional("m_Timer", &UIResourceBeforeTimeoutWidget::m_Timer);
    fields.Optional("m_TimerLabel", &UIResourceBeforeTimeoutWidget::m_TimerLabel);
    fields.Optional("m_ResourceImage", &UIResourceBeforeTimeoutWidget::m_ResourceImage);
    fields.Optional("m_ResourceAmountLabel", &UIResourceBeforeTimeoutWidget::m_ResourceAmountLabel);
    fields.Optional("m_ResourceName", &UIResourceBeforeTimeoutWidget::m_ResourceName);
    fields.Required("m_Grid", &UIResourceBeforeTimeoutWidget::m_Grid);
    fields.Required("m_StartPanel", &UIResourceBeforeTimeoutWidget::m_StartPanel);
    fields.Required("m_ContinuePanel", &UIResourceBeforeTimeoutWidget::m_ContinuePanel);
}
REGISTER_CLASS(UIResourceBeforeTimeoutWidget);

void UIResourceBeforeTimeoutWidget::Init(Ref<Location> location)
{
    m_Location = location;
    m_Condition = ConditionOf<LocationVictoryConditionResourceAmountFaster>(location);
    if (!m_Condition)
        return ShowPart(m_Timer, false);
    // The location needs no test of its own, because a condition was found in it. In a state other
    // than these two, neither panel is switched and both stay as they were.
    if (location->State() == LocationState::Idle)
        ShowStart(*location);
    else if (location->State() == LocationState::Working)
        ShowContinue(*location, *m_Condition);
}

void UIResourceBeforeTimeoutWidget::ShowStart(const Location& location)
{
    m_StartPanel->SetActive(true);
    m_ContinuePanel->SetActive(false);
    FillPriceRow(*m_Grid, location.GetStartPrice(), {.silverFirst = true});
    if (m_TimerLabel)
        m_TimerLabel->SetText(LocMan::GetStr("location_time_condition_label"));
    // The text goes straight into the timer's own label, not through UpdateTime(), so that a
    // location without a finish can show the infinity text.
    if (m_Timer && m_Timer->Label())
        m_Timer->Label()->SetText(LocationCountdown(location.FinishTimestamp()));
}

void UIResourceBeforeTimeoutWidget::ShowContinue(const Location& location,
                                                 const LocationVictoryConditionResourceAmountFaster& condition)
{
    m_StartPanel->SetActive(false);
    m_ContinuePanel->SetActive(true);
    if (m_ResourceImage)
        m_ResourceImage->SetTextureId(condition.ResourceItemId());
    // An id without a catalogue item leaves the name label as it was; the amount and the time are
    // still written.
    if (m_ResourceName)
        if (const BaseItem* resource = FindItem(condition.ResourceItemId()))
            m_ResourceName->SetText(resource->Name());
    if (m_ResourceAmountLabel)
        m_ResourceAmountLabel->SetText(
            Format("{0} / {1}", condition.PlayerResourceAmount(), condition.TargetResourceAmount()));
    if (m_TimerLabel)
        m_TimerLabel->SetText(LocMan::GetStr("location_remain_time_condition_label"));
    // The time left comes from the running location's own clock, not from its finish timestamp: a
    // life of 3600 with 600 elapsed shows 3000 seconds.
    if (m_Timer && m_Timer->Label())
        m_Timer->Label()->SetText(Tools::GetTimeFormat2(location.LifeTime() - location.ElapsedTime()));
}

void UILocationVictoryCondition1::Describe(Fields<UILocationVictoryCondition1>& fields)
{
    fields.Required("m_ResourceConditionWidget", &UILocationVictoryCondition1::m_ResourceConditionWidget);
    fields.Required("m_TimeConditionWidget", &UILocationVictoryCondition1::m_TimeConditionWidget);
}
REGISTER_CLASS(UILocationVictoryCondition1);

// Init() is called only on the widget whose kind was found, so it meets its own condition there. A
// condition of neither kind leaves both widgets hidden.
void UILocationVictoryCondition1::Set(Ref<Location> location)
{
    const bool faster = ConditionOf<LocationVictoryConditionResourceAmountFaster>(location) != nullptr;
    const bool greater = ConditionOf<LocationVictoryConditionResourceAmountGreater>(location) != nullptr;
    ShowPart(m_ResourceConditionWidget, faster);
    ShowPart(m_TimeConditionWidget, greater);
    if (faster)
        m_ResourceConditionWidget->Init(location);
    if (greater)
        m_TimeConditionWidget->Init(location);
}

void UILocationStartCondition::Describe(Fields<UILocationStartCondition>& fields)
{
    fields.Required("m_StartResourceList", &UILocationStartCondition::m_StartResourceList);
    fields.Optional("m_TimerLabel", &UILocationStartCondition::m_TimerLabel);
}
REGISTER_CLASS(UILocationStartCondition);

void UILocationStartCondition::Set(Ref<Location> location)
{
    if (!location)
        return;
    // Kept for EachFrame(), which reads the finish timestamp anew each time. A null location has
    // returned above, so it does not replace the one already shown.
    m_Location = location;
    FillStartPrice(*m_StartResourceList, *location);
}

void UILocationStartCondition::EachFrame()
{
    ShowCountdown(m_TimerLabel, m_Location);
}

void UILocationProgressCondition::Describe(Fields<UILocationProgressCondition>& fields)
{
    fields.Required("m_StartResourceList", &UILocationProgressCondition::m_StartResourceList);
    fields.Optional("m_TimerLabel", &UILocationProgressCondition::m_TimerLabel);
    fields.Optional("m_ItemName", &UILocationProgressCondition::m_ItemName);
    fields.Optional("m_Texture", &UILocationProgressCondition::m_Texture);
}
REGISTER_CLASS(UILocationProgressCondition);

void UILocationProgressCondition::Set(Ref<Location> location)
{
    if (!location)
        return;
    m_Location = location;
    // Old tiles go first, or a second call would add its tiles to them. This happens for every
    // location, so one that is not the air event ends with an empty list.
    m_StartResourceList->GetSceneObject().DestroyChildren();
    if (location->ItemId() == Location::AIR_EVENT_ITEM_ID)
        if (const ContractItem* contract = FindItem<ContractItem>(ContractIds::kZeppelin))
        {
            for (const ItemPrice& start : contract->m_startItems)
                CreateLargeItemPanel(start.m_ItemId, start.m_Amount, false);
            // front() on an empty list is undefined, so a contract without rewards leaves the
            // picture and the name alone.
            if (!contract->m_rewardItems.empty())
            {
                const int rewardId = contract->m_rewardItems.front().m_ItemId;
                // The id is padded with zeros to six digits: reward 1234 gives
                // "Textures/Dynamic/001234".
                if (m_Texture)
                    m_Texture->SetTextureName(Format("Textures/Dynamic/{0:D6}", rewardId));
                if (const BaseItem* reward = FindItem(rewardId); reward && m_ItemName)
                    m_ItemName->SetText(reward->Name());
            }
        }
    // Each tile was created at the grid's origin, so without this last step they would lie on top
    // of one another.
    m_StartResourceList->Reposition();
}

// Adds one tile but does not lay out the grid; the caller repositions once after its last tile. A
// prefab that fails to load adds nothing, and one without a UILargeItemPanel stays as an unfilled
// tile.
void UILocationProgressCondition::CreateLargeItemPanel(int itemId, int amount, bool showAmount)
{
    const Ref<SceneObject> original =
        DynamicContentProvider::Load<SceneObject>("Prefabs/GUI/Windows/GridItems/UILocationWindowPanel");
    if (!original)
        return;
    const Ref<SceneObject> tile = Instantiate(original, m_StartResourceList->GetSceneObject());
    // The copy takes the grid's layer on all its children too, so that it is drawn and touched
    // together with the grid and not by the layer saved in the prefab.
    tile->SetLayerRecursively(m_StartResourceList->GetSceneObject().Layer());
    tile->SetActive(true);
    tile->SetLocalPosition({});
    if (const Ref<UILargeItemPanel> panel = tile->GetComponent<UILargeItemPanel>())
        panel->Init(itemId, amount, showAmount);
}

void UILocationProgressCondition::EachFrame()
{
    ShowCountdown(m_TimerLabel, m_Location);
}
