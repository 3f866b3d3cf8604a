/*
 * Fills two windows about the coffee event through one shared routine: one opened with a context
 * while the event runs, the other built on the protocol of the result windows. Opening shows the
 * texts, the rival and the amount and hands the graph its rewards; appearing then sends the graph
 * the player's value. That order matters, because the graph ignores a value that comes before its
 * data.
 */
#include "game/windows/locations/results/CoffeeLocationWindows.h"

#include "game/economy/ItemManager.h"
#include "game/gui/items/CharacterUtility.h"
#include "game/gui/items/UIResourceWidget.h"
#include "game/gui/windows/WindowKit.h"
#include "game/locations/Location.h"
#include "game/locations/LocationCompletedWindowContext.h"
#include "game/windows/locations/UILocationLevelRewardProgress.h"
#include "game/windows/locations/results/UICoffeeLocationGraph.h"

namespace
{
/// What both windows show of the harvest; the graph starts empty.
void ShowHarvest(const Ref<UIWindowCaption>& caption, const Ref<UILabel>& collectedLabel, UIResourceWidget& collected,
                 const Ref<SceneObject>& characterContainer, UICoffeeLocationGraph& graph, const LocationItem& item,
                 int playerValue, const LocationLevelParameters* level)
{
    ShowText(caption, item.Name());
    ShowTextKey(collectedLabel, "location_coffee_amount_condition_label");
    CharacterUtility::CreateCharacterFull(characterContainer, item.m_CharacterItemId);
    collected.Display(item.m_ConditionResourceItemId, playerValue);
    // Without a level the graph gets no data here, and DisplayPlayerValue then returns without
    // moving the slider.
    if (level)
        graph.SetData(std::make_shared<UICoffeeLocationGraphInfo>(level->m_Rewards, item.m_ConditionResourceItemId));
}
} // namespace

// While the event runs

void UICoffeeLocationInfoWindow::Describe(Fields<UICoffeeLocationInfoWindow>& fields)
{
    fields.Required("m_WindowCaption", &UICoffeeLocationInfoWindow::m_WindowCaption);
    fields.Required("m_CloseButton", &UICoffeeLocationInfoWindow::m_CloseButton);
    fields.Required("m_ContinueButton", &UICoffeeLocationInfoWindow::m_ContinueButton);
    fields.Required("m_MessageLabel", &UICoffeeLocationInfoWindow::m_MessageLabel);
    fields.Required("m_CollectedResource", &UICoffeeLocationInfoWindow::m_CollectedResource);
    fields.Required("m_CollectedResourceLabel", &UICoffeeLocationInfoWindow::m_CollectedResourceLabel);
    fields.Required("m_CharacterContainer", &UICoffeeLocationInfoWindow::m_CharacterContainer);
    fields.Required("m_RewardGraph", &UICoffeeLocationInfoWindow::m_RewardGraph);
}
REGISTER_CLASS(UICoffeeLocationInfoWindow);

void UICoffeeLocationInfoWindow::OnOpened(const Any& context)
{
    const auto data = context.As<ContextData>();
    // An unusable context closes the window before any widget is filled.
    if (!data || !data->IsValid())
        return Close();
    // Kept for OnAppear, which receives no context.
    m_PlayerValue = data->m_PlayerValue;
    m_ContinueButton->SetCaption(LocMan::GetStr("continue_label"));
    ShowTextKey(m_MessageLabel, "coffee_progress_text");
    ShowHarvest(m_WindowCaption, m_CollectedResourceLabel, *m_CollectedResource, m_CharacterContainer, *m_RewardGraph,
                *data->m_Item, m_PlayerValue, data->m_Parameters);
    CloseOnTap(this, {m_CloseButton, m_ContinueButton});
}

// Sets the graph's target once the window is there, so that the player sees the slider fill rather
// than finding it full.
void UICoffeeLocationInfoWindow::OnAppear()
{
    m_RewardGraph->DisplayPlayerValue(m_PlayerValue);
}

Ref<SceneObject> UICoffeeLocationInfoWindow::LocateWidget(std::string_view tag)
{
    // Asked of the graph at each call, since the graph makes its items anew when its data changes.
    // The emptiness test below keeps back() from being called on an empty vector.
    const auto& rewards = m_RewardGraph->RewardItems();
    if (const Ref<SceneObject> widget = WidgetByTag(
            tag, {{"CLOSE", m_CloseButton}, {"LAST_REWARD", rewards.empty() ? Any() : Any(rewards.back())}}))
        return widget;
    return UIBaseWindow::LocateWidget(tag);
}

// The victory

void UICoffeeLocationVictoryWindow::Describe(Fields<UICoffeeLocationVictoryWindow>& fields)
{
    fields.Required("m_WindowCaption", &UICoffeeLocationVictoryWindow::m_WindowCaption);
    // The layout's m_ContinueButton is bound to the inherited m_AcceptButton, so that the base
    // class gives it the accept handler, which reports the window as seen and closes it.
    fields.Required("m_ContinueButton", &UICoffeeLocationVictoryWindow::m_AcceptButton);
    fields.Required("m_CollectedResource", &UICoffeeLocationVictoryWindow::m_CollectedResource);
    fields.Required("m_CollectedResourceLabel", &UICoffeeLocationVictoryWindow::m_CollectedResourceLabel);
    fields.Required("m_CharacterContainer", &UICoffeeLocationVictoryWindow::m_CharacterContainer);
    fields.Required("m_RewardGraph", &UICoffeeLocationVictoryWindow::m_RewardGraph);
}
REGISTER_CLASS(UICoffeeLocationVictoryWindow);

// Called by the base's OnOpened after the context and the location were found, so both can be
// dereferenced without a check.
void UICoffeeLocationVictoryWindow::DisplayContent()
{
    const Location& location = GetLocation();
    const LocationItem& item = *location.Item();
    ShowTextKey(m_MessageLabel, item.m_VictoryMessageKey);
    // The amounts are those of the result, which a window shown again after a restart still has.
    const bool hasLevel = !location.LevelParameters().empty();
    // The context's level index chooses the rewards. A location without levels passes null
    // instead, so that no level is asked for by index.
    ShowHarvest(m_WindowCaption, m_CollectedResourceLabel, *m_CollectedResource, m_CharacterContainer, *m_RewardGraph,
                item, Context().m_VictoryConditionInfo.m_PlayerResourceAmount,
                hasLevel ? &location.GetLevelPrameters(Context().m_LevelIndex) : nullptr);
}

void UICoffeeLocationVictoryWindow::OnAppear()
{
    m_RewardGraph->DisplayPlayerValue(Context().m_VictoryConditionInfo.m_PlayerResourceAmount);
}
