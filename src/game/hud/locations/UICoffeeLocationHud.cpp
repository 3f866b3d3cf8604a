/*
 * Shows the coffee event in two places, on the event map and in the start window, with both
 * reading the same location figures through shared helpers. Each component fills its widgets once
 * and then holds a periodic action that EachFrame ticks. An empty action means that there is
 * nothing to refresh, which is how both stay idle without a usable location. The map panel repeats
 * the timer and the player's value, the start window's block the timer alone.
 */
#include "game/hud/locations/UICoffeeLocationHud.h"

#include "engine/Frame.h"
#include "game/core/GameManager.h"
#include "game/gui/controls/display/UITimer.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/items/UIResourceWidget.h"
#include "game/gui/windows/WindowKit.h"
#include "game/hud/locations/LocationRace.h"
#include "game/locations/LocationManager.h"
#include "game/locations/LocationVictoryCondition.h"
#include "game/windows/locations/UILocationLevelRewardProgress.h"
#include "game/windows/locations/results/UICoffeeLocationInfoWindowContext.h"

namespace
{
constexpr float kRefreshSeconds = 1;

// The location must have a victory condition, as it is dereferenced here without a test.
int PlayerValueOf(const Location& location)
{
    return location.VictoryCondition()->PlayerValue();
}

void ShowRewards(UILocationLevelRewardProgress& progress, const Location& location)
{
    // Without parameters for the current level the thresholds are left as they were, and the
    // player's value is still shown.
    if (const LocationLevelParameters* level = location.CurrentLevelParameters())
        progress.SetData(&level->m_Rewards);
    progress.DisplayPlayerValue(PlayerValueOf(location));
}
} // namespace

// On the map

void UICoffeeLocationHud::Describe(Fields<UICoffeeLocationHud>& fields)
{
    fields.Optional("m_CaptionLabel", &UICoffeeLocationHud::m_CaptionLabel);
    fields.Required("m_Timer", &UICoffeeLocationHud::m_Timer);
    fields.Optional("m_CharacterImage", &UICoffeeLocationHud::m_CharacterImage);
    fields.Optional("m_ResourceImage", &UICoffeeLocationHud::m_ResourceImage);
    fields.Required("m_RewardProgress", &UICoffeeLocationHud::m_RewardProgress);
    fields.Required("m_MainButton", &UICoffeeLocationHud::m_MainButton);
}
REGISTER_CLASS(UICoffeeLocationHud);

void UICoffeeLocationHud::WhenFirstRun()
{
    const Ref<GameManager> game = GameManager::Instance();
    // The panel may appear before or after the game has started. Once started it sets itself up
    // directly; otherwise it waits for the event.
    if (game->IsInitialized())
        return OnInitialize();
    game->Started.Add(this, &UICoffeeLocationHud::OnInitialize);
}

// Returning early leaves m_RefreshAction empty and the button without a handler, so neither
// EachFrame nor a tap reaches the missing location.
void UICoffeeLocationHud::OnInitialize()
{
    m_Location = LocationManager::Instance()->FindLocation(GameManager::LocationItemId());
    // The panel is loaded on the coffee map alone, where the location is.
    if (!m_Location || !m_Location->Item())
        return;
    const LocationItem& item = *m_Location->Item();
    ShowTextKey(m_CaptionLabel, "location_condition_window_title");
    ShowTextKey(m_Timer->CaptionLabel(), "location_condition_window_timer");
    if (m_CharacterImage)
        m_CharacterImage->SetTextureId(item.m_CharacterItemId);
    if (m_ResourceImage)
        m_ResourceImage->SetTextureId(item.m_ConditionResourceItemId);
    // The thresholds are set here once; the later refreshes change just the player's value against
    // them.
    ShowRewards(*m_RewardProgress, *m_Location);
    // Called directly, so the first figures do not depend on when the periodic action first fires.
    Refresh();
    m_RefreshAction.emplace(Bind(this, &UICoffeeLocationHud::Refresh), kRefreshSeconds);
    OnTap(this, m_MainButton, &UICoffeeLocationHud::OpenLocationWindow);
}

void UICoffeeLocationHud::EachFrame()
{
    if (m_RefreshAction)
        m_RefreshAction->Tick(Time::DeltaTime());
}

void UICoffeeLocationHud::Refresh()
{
    RefreshTimer();
    RefreshProgress();
}

void UICoffeeLocationHud::RefreshTimer()
{
    m_Timer->UpdateTime(RunTimeLeft(*m_Location));
}

void UICoffeeLocationHud::RefreshProgress()
{
    m_RewardProgress->DisplayPlayerValue(PlayerValueOf(*m_Location));
}

void UICoffeeLocationHud::OpenLocationWindow()
{
    // Checked at the tap, because the panel can still be on screen after the event has stopped
    // running.
    if (!m_Location || m_Location->State() != LocationState::Working)
        return;
    // The player's value is worked out now, so the context is built with the amount at the moment
    // of the tap.
    WindowsManager::Instance()->OpenWindow("UICoffeeLocationInfoWindow",
                                           Make<UICoffeeLocationInfoWindowContext>(m_Location->Item(),
                                                                                   m_Location->CurrentLevelParameters(),
                                                                                   PlayerValueOf(*m_Location)),
                                           true, false);
}

// In the start window

void UICoffeLocationProgress::Describe(Fields<UICoffeLocationProgress>& fields)
{
    fields.Required("m_Timer", &UICoffeLocationProgress::m_Timer);
    fields.Required("m_RewardProgress", &UICoffeLocationProgress::m_RewardProgress);
    fields.Required("m_Resource", &UICoffeLocationProgress::m_Resource);
}
REGISTER_CLASS(UICoffeLocationProgress);

void UICoffeLocationProgress::WhenFirstRun()
{
    ShowTextKey(m_Timer->CaptionLabel(), "location_remain_time_condition_label");
    ShowTextKey(m_RewardProgress->CaptionLabel(), "location_condition_window_title");
}

void UICoffeLocationProgress::Display(Ref<Location> location)
{
    m_Location = location;
    // Dropped before the checks, so that a missing location, or one without an item, also ends the
    // ticking for the previous one.
    m_UpdateAction.reset();
    if (!location || !location->Item())
        return;
    m_Resource->Display(location->Item()->m_ConditionResourceItemId, PlayerValueOf(*location));
    RefreshTimer();
    RefreshProgress();
    // Repeats the timer only. The resource amount and the reward progress stay as drawn until
    // Display or RefreshProgress is called again.
    m_UpdateAction.emplace(Bind(this, &UICoffeLocationProgress::RefreshTimer), kRefreshSeconds);
}

void UICoffeLocationProgress::EachFrame()
{
    if (m_UpdateAction)
        m_UpdateAction->Tick(Time::DeltaTime());
}

void UICoffeLocationProgress::RefreshTimer()
{
    // Display may have stored none, and this method can also be called from outside.
    if (m_Location)
        m_Timer->UpdateTime(RunTimeLeft(*m_Location));
}

// Needs a location set by Display, which calls this only after its own check.
void UICoffeLocationProgress::RefreshProgress()
{
    ShowRewards(*m_RewardProgress, *m_Location);
}
