/*
 * Loads the player's sharing choice into a checkbox and writes each change both to the social
 * manager and to the saved preferences. Deactivating the panel does not end WhenShown(), so the
 * checkbox is still filled and connected.
 */
#include "game/windows/social/UISharePanel.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/Fields.h"
#include "game/social/FacebookManager.h"
#include "toolkit/widgets/controls/UICheckbox.h"

void UISharePanel::Describe(Fields<UISharePanel>& fields)
{
    fields.Required("m_Container", &UISharePanel::m_Container);
    fields.Required("m_FacebookCheckbox", &UISharePanel::m_FacebookCheckbox);
}
REGISTER_CLASS(UISharePanel);

void UISharePanel::WhenShown()
{
    GetSceneObject().SetActive(false);
    const FacebookManager& social = *FacebookManager::Instance();
    m_Container->SetActive(social.AppSharingEnabled());
    m_FacebookCheckbox->SetChecked(social.PlayerSharingEnabled());
    // WhenShown() can run more than once; without this, one click would be handled once per
    // showing.
    m_FacebookCheckbox->OnCheckboxClick.RemoveAll(this);
    m_FacebookCheckbox->OnCheckboxClick.Add(this, [this](Ref<UICheckbox>, bool checked) { OnCheckboxClick(checked); });
}

void UISharePanel::OnCheckboxClick(bool checked)
{
    FacebookManager::Instance()->SetPlayerSharingEnabled(checked);
    Preferences::SetInt(PREFERENCE_KEY, checked ? 1 : 0);
    Preferences::Save();
}
