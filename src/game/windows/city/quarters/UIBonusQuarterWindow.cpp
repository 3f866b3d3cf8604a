/*
 * Fills the window from the quarter's item and sizes its frame to what is offered. Opening stores
 * the quarter, wires the buttons and then calls Refresh, which runs again at each focus, so a
 * changed level shows without reopening. Once the quarter is upgrading the window closes, whether
 * that is found at opening or announced later by the quarter's event.
 */
#include "game/windows/city/quarters/UIBonusQuarterWindow.h"

#include "game/city/quarters/BonusQuarters.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/WindowKit.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/windows/city/quarters/BonusDisplay.h"

#include <map>

void UIBonusQuarterWindow::Describe(Fields<UIBonusQuarterWindow>& fields)
{
    fields.Required("m_WindowCaption", &UIBonusQuarterWindow::m_WindowCaption);
    fields.Required("m_ButtonClose", &UIBonusQuarterWindow::m_ButtonClose);
    fields.Required("m_ButtonUpgrade", &UIBonusQuarterWindow::m_ButtonUpgrade);
    fields.Required("m_QuarterTexture", &UIBonusQuarterWindow::m_QuarterTexture);
    fields.Required("m_LabelLevel", &UIBonusQuarterWindow::m_LabelLevel);
    fields.Required("m_LabelDescription", &UIBonusQuarterWindow::m_LabelDescription);
    fields.Required("m_LabelUpgradeInfoCaption", &UIBonusQuarterWindow::m_LabelUpgradeInfoCaption);
    fields.Required("m_LabelUpgradeInfoDescription", &UIBonusQuarterWindow::m_LabelUpgradeInfoDescription);
    fields.Required("m_Bonus", &UIBonusQuarterWindow::m_Bonus);
    fields.Required("m_UpgradeContent", &UIBonusQuarterWindow::m_UpgradeContent);
    fields.Required("m_BaseWidget", &UIBonusQuarterWindow::m_BaseWidget);
    fields.Optional("m_WindowBaseHeight", &UIBonusQuarterWindow::m_WindowBaseHeight);
    fields.Optional("m_WindowUpgradeContentHeight", &UIBonusQuarterWindow::m_WindowUpgradeContentHeight);
}
REGISTER_CLASS(UIBonusQuarterWindow);

void UIBonusQuarterWindow::OnOpened(const Any& context)
{
    m_QuarterLogic = context.As<BonusQuarterLogic>();
    // Leaves before anything is wired, so a null or upgrading quarter gets no listeners and no
    // text.
    if (!m_QuarterLogic || m_QuarterLogic->State() == QuarterState::Upgrading)
        return Close();
    CloseOnTap(this, {m_ButtonClose});
    OnTap(this, m_ButtonUpgrade,
          [this] { WindowsManager::Instance()->OpenWindow("UIBonusQuarterUpgradeWindow", m_QuarterLogic); });
    Listen(this, m_QuarterLogic->OnStartUpgrading, [this] { Close(); });
    Refresh();
}

void UIBonusQuarterWindow::Refresh()
{
    // Focus can arrive while no quarter is set, since OnOpened may have left early.
    if (!m_QuarterLogic)
        return;
    const QuarterItem& item = *m_QuarterLogic->Item();
    ShowText(m_WindowCaption, item.Name());
    ShowTextKey(m_LabelLevel, "basic_level", item.m_itemLevel);
    ShowText(m_LabelDescription, item.Description());
    ShowTextKey(m_LabelUpgradeInfoCaption, "upgrading_label", item.m_itemLevel + 1);
    ShowTextKey(m_LabelUpgradeInfoDescription, "bonus_quarter_next_level_description");
    m_QuarterTexture->SetTextureId(item.m_itemId);
    m_Bonus->Show(item);

    // The offer needs both a working quarter and a further level; failing either, the section is
    // hidden and its height is not added.
    const bool upgradable = m_QuarterLogic->IsWorking() && m_QuarterLogic->HasUpgrade();
    m_UpgradeContent->SetActive(upgradable);
    const Vec3 scale = m_BaseWidget->LocalScale();
    // Builds the height from the two fields, not from the current scale, so repeated refreshes
    // never add up. With the default values it is 620 + 434 = 1054 with the offer and 620 without.
    m_BaseWidget->SetLocalScale(
        {scale.x, m_WindowBaseHeight + (upgradable ? m_WindowUpgradeContentHeight : 0.0f), scale.z});
}

void UIBonusQuarterWindow::PlaySoundOnOpen()
{
    static const std::map<int, std::string_view> sounds{
        {3089, "sfx_014"}, {3097, "sfx_014"}, {3090, "sfx_020"}, {3098, "sfx_020"}};
    // A null quarter is treated like an id that is not in the table: both give end() and so
    // sfx_018, while id 3097 gives sfx_014.
    const auto found = m_QuarterLogic ? sounds.find(m_QuarterLogic->ItemId()) : sounds.end();
    SoundManager::Instance()->PlaySound(found != sounds.end() ? found->second : "sfx_018");
}
