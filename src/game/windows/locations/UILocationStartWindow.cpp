/*
 * Shows one location in a window and offers to start it or go to its map. OnOpened takes the
 * location from the context, fills the texts, picks the condition panel by item id and state, and
 * labels the accept button. The location and the sharing flag are stored first, because the label
 * and the tap handler read them later. OnAccept reads the state again at the tap, so it acts on
 * what holds then and not on what held at opening. While open, the window relabels its button when
 * the player's sharing setting changes and closes when its location does.
 */
#include "game/windows/locations/UILocationStartWindow.h"

#include "game/core/GameManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/SimpleItems.h"
#include "game/gui/items/CharacterUtility.h"
#include "game/gui/windows/WindowKit.h"
#include "game/hud/locations/UICoffeeLocationHud.h"
#include "game/hud/locations/UILocationVictoryConditionProgress1.h"
#include "game/locations/Location.h"
#include "game/locations/LocationManager.h"
#include "game/locations/UILocationStartWindowContext.h"
#include "game/social/FacebookManager.h"
#include "game/windows/locations/UIConditionWidget.h"

namespace
{
/// The content heights of the kinds of location.
constexpr float kOrdinaryHeight = 280;
constexpr float kAirIdleHeight = 314;
constexpr float kCoffeeWorkingHeight = 360;
constexpr float kAirWorkingHeight = 680;
} // namespace

void UILocationStartWindow::Describe(Fields<UILocationStartWindow>& fields)
{
    // The optional parts are only handed to ShowPart and ShowText below, while the condition
    // panels, backgrounds and transforms are dereferenced directly and so must be required.
    fields.Required("m_CharacterContainer", &UILocationStartWindow::m_CharacterContainer);
    fields.Required("m_CharacterLabel", &UILocationStartWindow::m_CharacterLabel);
    fields.Optional("m_OpponentLabel", &UILocationStartWindow::m_OpponentLabel);
    fields.Required("m_NameLabel", &UILocationStartWindow::m_NameLabel);
    fields.Required("m_DescriptionLabel", &UILocationStartWindow::m_DescriptionLabel);
    fields.Required("m_CloseButton", &UILocationStartWindow::m_CloseButton);
    fields.Required("m_AcceptButton", &UILocationStartWindow::m_AcceptButton);
    fields.Required("m_AcceptButtonLabel", &UILocationStartWindow::m_AcceptButtonLabel);
    fields.Optional("m_Snow", &UILocationStartWindow::m_Snow);
    fields.Optional("m_SharePanel", &UILocationStartWindow::m_SharePanel);
    fields.Optional("m_VictoryConditionWidget", &UILocationStartWindow::m_VictoryConditionWidget);
    fields.Required("m_VictoryConditionProgressWidget", &UILocationStartWindow::m_VictoryConditionProgressWidget);
    fields.Required("m_ProgressConditionWidget", &UILocationStartWindow::m_ProgressConditionWidget);
    fields.Required("m_StartConditionWidget", &UILocationStartWindow::m_StartConditionWidget);
    fields.Required("m_CoffeeEventProgress", &UILocationStartWindow::m_CoffeeEventProgress);
    fields.Required("m_ResizeTransform", &UILocationStartWindow::m_ResizeTransform);
    fields.Required("m_MoveTransform", &UILocationStartWindow::m_MoveTransform);
    fields.Required("m_LightContentBackground", &UILocationStartWindow::m_LightContentBackground);
    fields.Required("m_DarkContentBackground", &UILocationStartWindow::m_DarkContentBackground);
}
REGISTER_CLASS(UILocationStartWindow);

void UILocationStartWindow::OnOpened(const Any& context)
{
    const auto* data = context.As<UILocationStartWindowContext>();
    m_Location = data ? data->m_Location : nullptr;
    const LocationItem* item = m_Location ? m_Location->Item() : nullptr;
    // Without a location or its item there is nothing to show, so the window closes before it adds
    // a tap handler or listener.
    if (!item)
        return Close();
    // The context needs no test of its own here: the item was reached through it, so it is not
    // null.
    m_UseSnow = data->m_UseSnow;
    ShowCharacter(item->m_CharacterItemId);
    CloseOnTap(this, {m_CloseButton});
    OnTap(this, m_AcceptButton, &UILocationStartWindow::OnAccept);
    ShowPart(m_Snow, m_UseSnow);
    ShowText(m_NameLabel, item->Name());
    ShowText(m_DescriptionLabel, item->Description());
    ShowCondition(*m_Location);
    // Set before UpdateAcceptLabel, which reads it, and kept as it was at opening.
    m_EnableSocialSharing = item->m_LocationType == LocationType::Event && m_Location->State() == LocationState::Idle;
    // Its note promises that friends hear of the start, which only a game that can share keeps.
    ShowPart(m_SharePanel, m_EnableSocialSharing && FacebookManager::Instance()->AppSharingEnabled());
    UpdateAcceptLabel();
    // Only the label follows the player's setting; the share panel depends on the app's setting,
    // read once above.
    Listen(this, FacebookManager::Instance()->PlayerSharingEnabledChangeEvent, [this](bool) { UpdateAcceptLabel(); });
    Listen(this, LocationManager::Instance()->LocationClose, &UILocationStartWindow::OnLocationClose);
}

// With an unknown character id the labels and the container stay as the layout has them.
void UILocationStartWindow::ShowCharacter(int characterItemId)
{
    const CharacterItem* character = FindItem<CharacterItem>(characterItemId);
    if (!character)
        return;
    ShowText(m_CharacterLabel, character->Name());
    CharacterUtility::CreateCharacterHalf(m_CharacterContainer, characterItemId);
    ShowText(m_OpponentLabel, character->Name());
}

// Picks panels, background and height in one pass. The air event is handled first and returns; the
// coffee event and ordinary locations share the rest. Every state other than Working counts as not
// running, so it gets the start panel.
void UILocationStartWindow::ShowCondition(const Location& location)
{
    // Hidden for every kind of location; no branch below shows it again.
    ShowPart(m_VictoryConditionWidget, false);
    const bool working = location.State() == LocationState::Working;
    // Sets all four panels at once, so that none keeps a visibility left from the layout. The
    // flags stand for start, progress, victory progress and coffee, in that order.
    const auto show = [this](bool start, bool progress, bool victoryProgress, bool coffee) {
        ShowPart(m_StartConditionWidget, start);
        ShowPart(m_ProgressConditionWidget, progress);
        ShowPart(m_VictoryConditionProgressWidget, victoryProgress);
        ShowPart(m_CoffeeEventProgress, coffee);
    };
    if (location.ItemId() == Location::AIR_EVENT_ITEM_ID)
    {
        SetBackground(ContentBackgroundType::Light);
        // A completed air event also keeps the layout's content height, since this branch returns
        // before SetContentHeight.
        if (location.Completed())
        {
            // The start and progress panels stay as the layout has them.
            ShowPart(m_VictoryConditionProgressWidget, false);
            ShowPart(m_CoffeeEventProgress, false);
            return;
        }
        show(!working, working, false, false);
        SetContentHeight(working ? kAirWorkingHeight : kAirIdleHeight);
        // The widgets take the Ref, not the parameter; both are the same location, as OnOpened
        // passes *m_Location.
        if (working)
            m_ProgressConditionWidget->Set(m_Location);
        else
            m_StartConditionWidget->Set(m_Location);
        return;
    }
    const bool coffee = location.ItemId() == Location::COFFEE_EVENT_ITEM_ID;
    SetBackground(coffee && working ? ContentBackgroundType::Dark : ContentBackgroundType::Light);
    SetContentHeight(coffee && working ? kCoffeeWorkingHeight : kOrdinaryHeight);
    // Exactly one panel is on: start when not running, coffee for the running coffee event,
    // victory progress for any other running location. Only that panel is then given the location.
    show(!working, false, working && !coffee, working && coffee);
    if (!working)
        m_StartConditionWidget->Set(m_Location);
    else if (coffee)
        m_CoffeeEventProgress->Display(m_Location);
    else
        m_VictoryConditionProgressWidget->Set(m_Location);
}

void UILocationStartWindow::SetBackground(ContentBackgroundType type)
{
    m_LightContentBackground->SetActive(type == ContentBackgroundType::Light);
    m_DarkContentBackground->SetActive(type == ContentBackgroundType::Dark);
}

// Resizes the content and moves its companion part by half of any change in height. A height of
// 280 puts it at y = (280 - 800) * 0.5 - 60 = -320, and 680 puts it at -120.
void UILocationStartWindow::SetContentHeight(float height)
{
    // A widget's size is its scale.
    Vec3 scale = m_ResizeTransform->LocalScale();
    scale.y = height;
    m_ResizeTransform->SetLocalScale(scale);
    m_MoveTransform->SetLocalY((height - 800) * 0.5f - 60);
}

// Working is tested first, so a running location reads "continue" whatever the sharing settings
// are. The sharing variant needs the app's setting, the player's setting and an event that was
// idle at opening, all three together.
void UILocationStartWindow::UpdateAcceptLabel()
{
    const FacebookManager& sharing = *FacebookManager::Instance();
    if (m_Location->State() == LocationState::Working)
        ShowTextKey(m_AcceptButtonLabel, "location_window_continue_button");
    else if (sharing.AppSharingEnabled() && sharing.PlayerSharingEnabled() && m_EnableSocialSharing)
        ShowTextKey(m_AcceptButtonLabel, "location_window_start_button");
    else
        ShowTextKey(m_AcceptButtonLabel, "location_start_button_label");
}

void UILocationStartWindow::OnAccept()
{
    // The start does not close the window: the map switch reloads the level, and with it every window. A lack goes to
    // the mini shop, whose purchase starts it again. One that can no longer start, as an event whose time ran out
    // while the window stood open, takes the window with it.
    if (m_Location->State() == LocationState::Idle && !LocationManager::Instance()->CheckStartLocation(*m_Location))
        Close();
    else if (m_Location->State() == LocationState::Idle)
        LocationManager::Instance()->StartLocation(m_Location->ItemId());
    else if (m_Location->State() == LocationState::Working)
        GameManager::Instance()->LoadLocation(m_Location->ItemId());
}

// The event comes for other locations too, so only a match with the one shown closes the window.
void UILocationStartWindow::OnLocationClose(Ref<Location> location)
{
    if (location == m_Location)
        Close();
}

// Lets a test script press the accept button, which takes the same path as a player's tap. The
// event passed in is ignored and OnClick is sent. Another component id, another location's item or
// a window without a location gives false.
bool UILocationStartWindow::CallEvent(ComponentId id, UIEventId, int itemId)
{
    if (id != ComponentId::ButtonSelectEvent || !m_Location || m_Location->ItemId() != itemId)
        return false;
    return TestHook::Send(m_AcceptButton, UIEventId::OnClick);
}
