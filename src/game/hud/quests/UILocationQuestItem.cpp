/*
 * Shows one location's character and status text, and loads that location on a tap. SetLocation
 * fills the row at once through Refresh, and EachFrame then renews the text alone.
 */
#include "game/hud/quests/UILocationQuestItem.h"

#include "engine/scene/Fields.h"
#include "game/common/ids/TextureIds.h"
#include "game/core/GameManager.h"
#include "game/economy/items/LocationItem.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/WindowKit.h"
#include "game/locations/Location.h"

REGISTER_CLASS(UILocationQuestItem);

void UILocationQuestItem::Describe(Fields<UILocationQuestItem>& fields)
{
    fields.Optional("m_CharacterImage", &UILocationQuestItem::m_CharacterImage);
    fields.Optional("m_MessageLabel", &UILocationQuestItem::m_MessageLabel);
    fields.Optional("m_MainButton", &UILocationQuestItem::m_MainButton);
}

void UILocationQuestItem::WhenCreated()
{
    // The conditions are tested at the moment of the tap, since the state may have changed after
    // the row was filled. The location the player is already on is not loaded again.
    OnTap(this, m_MainButton, [this] {
        if (m_Location && m_Location->ItemId() != GameManager::LocationItemId() &&
            m_Location->State() == LocationState::Working)
            GameManager::Instance()->LoadLocation(m_Location->ItemId());
    });
}

void UILocationQuestItem::SetLocation(Ref<Location> location)
{
    m_Location = location;
    Refresh();
}

// Without a location the row falls back to the empty texture and a blank text.
void UILocationQuestItem::Refresh()
{
    if (m_CharacterImage)
        m_CharacterImage->SetTextureId(m_Location ? m_Location->Item()->m_CharacterItemId : TextureIds::kEmpty);
    ShowText(m_MessageLabel, m_Location ? m_Location->ToString() : "");
}

void UILocationQuestItem::EachFrame()
{
    if (m_Location && GameManager::Instance()->IsInitialized())
        ShowText(m_MessageLabel, m_Location->ToString());
}
