/*
 * The close button sends a click straight to GameManager; a city button instead raises
 * OnButtonClick with itself, and the listener reads the chosen city from it.
 */
#include "game/windows/city/prompts/CityButtons.h"

#include "game/core/GameManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/CityItems.h"
#include "game/gui/windows/WindowKit.h"

void UICloseCityScreen::Describe(Fields<UICloseCityScreen>& fields)
{
    fields.Message("OnClick", &UICloseCityScreen::OnClick);
}
REGISTER_CLASS(UICloseCityScreen);

void UICloseCityScreen::OnClick()
{
    GameManager::Instance()->HideCityScreen();
}

void UICityButton::Describe(Fields<UICityButton>& fields)
{
    fields.Required("buttonLabel", &UICityButton::m_ButtonLabel);
    fields.Required("buttonObject", &UICityButton::m_ButtonObject);
    fields.Message("OnClick", &UICityButton::OnClick);
}
REGISTER_CLASS(UICityButton);

void UICityButton::BindCity(int cityItemId)
{
    // An unknown id gives null here and an empty label, so a rebound button does not keep the
    // former city's name.
    m_CityItem = FindItem<CityItem>(cityItemId);
    ShowText(m_ButtonLabel, m_CityItem ? m_CityItem->Name() : "");
}
