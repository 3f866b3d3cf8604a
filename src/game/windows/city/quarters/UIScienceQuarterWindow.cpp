/*
 * Shows the institute's level, running contract and upgrade state, and opens the research or
 * upgrade window. OnOpened writes the texts that stay fixed, then hands over to the base's
 * StartRefreshing, which calls RefreshContent at once and again after each interval. What may
 * change while the window is open, namely level, remaining time and upgradability, is therefore
 * written in RefreshContent. These steps read m_Quarter, which OnOpened has to set first.
 */
#include "game/windows/city/quarters/UIScienceQuarterWindow.h"

#include "game/economy/ItemManager.h"
#include "game/economy/ToolsRules.h"
#include "game/economy/items/ContractItem.h"
#include "game/fleet/contracts/Contract.h"
#include "game/gui/UiUtility.h"
#include "game/gui/controls/display/UITimer.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/items/UIResourceWidget.h"
#include "game/gui/windows/WindowKit.h"
#include "game/windows/fleet/UIResearchWindowContext.h"

namespace
{
constexpr int kEarlyPicture = 413, kLatePicture = 3621;
// Highest level that still shows the early picture: level 2 gives 413, level 3 gives 3621.
constexpr int kLastEarlyLevel = 2;
} // namespace

void UIScienceQuarterWindow::Describe(Fields<UIScienceQuarterWindow>& fields)
{
    fields.Required("m_LevelLabel", &UIScienceQuarterWindow::m_LevelLabel);
    fields.Required("m_ResearchMessageLabel", &UIScienceQuarterWindow::m_ResearchMessageLabel);
    fields.Required("m_UpgradeMessage1Label", &UIScienceQuarterWindow::m_UpgradeMessage1Label);
    fields.Required("m_UpgradeMessage2Label", &UIScienceQuarterWindow::m_UpgradeMessage2Label);
    fields.Required("m_UpgradeMessage3Label", &UIScienceQuarterWindow::m_UpgradeMessage3Label);
    fields.Required("m_ResearchButton", &UIScienceQuarterWindow::m_ResearchButton);
    fields.Required("m_UpgradeButton", &UIScienceQuarterWindow::m_UpgradeButton);
    fields.Required("m_CloseButton", &UIScienceQuarterWindow::m_CloseButton);
    fields.Required("m_UpgradeAvailableContent", &UIScienceQuarterWindow::m_UpgradeAvailableContent);
    fields.Required("m_UpgradeNotAvailableContent", &UIScienceQuarterWindow::m_UpgradeNotAvailableContent);
}
REGISTER_CLASS(UIScienceQuarterWindow);

void UIScienceQuarterWindow::OnOpened(const Any& context)
{
    const auto data = context.As<ContextData>();
    m_Quarter = data ? data->m_Quarter : nullptr;
    // A missing context and a context with a null quarter both end here, before the first
    // dereference.
    if (!m_Quarter)
        return Close();
    const QuarterItem& item = *m_Quarter->Item();
    ShowQuarter(item, "science_quarter_timer_caption");
    ShowTextKey(m_ResearchMessageLabel, "science_quarter_research_text");
    ShowTextKey(m_UpgradeMessage2Label, "science_quarter_upgrade_text");
    ShowTextKey(m_UpgradeMessage3Label, "science_quarter_max_upgrade_text");
    ShowTextKey(m_ResearchButton->GetComponentInChildren<UILabel>(), "science_quarter_research_btn");
    ShowTextKey(m_UpgradeButton->GetComponentInChildren<UILabel>(), "start_upgrade");
    m_QuarterImage->SetTextureId(item.m_itemLevel <= kLastEarlyLevel ? kEarlyPicture : kLatePicture);

    OnTap(this, m_ResearchButton, &UIScienceQuarterWindow::OpenResearch);
    OnTap(this, m_UpgradeButton, &UIScienceQuarterWindow::OfferUpgrade);
    CloseOnTap(this, {m_CloseButton});
    // The reward comes from the quarter's contract item, not from the active contract, so it is
    // shown even when none is running.
    UIResourceWidgetExtensions::DisplayContractReward(*m_ContractResource,
                                                      FindItem<ContractItem>(m_Quarter->ContractItemId()), "+");
    // Comes last because it runs RefreshContent immediately, which needs m_Quarter and overwrites
    // the zero that ShowQuarter put in the timer.
    StartRefreshing();
}

void UIScienceQuarterWindow::RefreshContent()
{
    const int level = m_Quarter->Item()->m_itemLevel;
    ShowTextKey(m_LevelLabel, "basic_level", level);
    ShowTextKey(m_UpgradeMessage1Label, "science_quarter_upgrade2_text", level + 1);
    const Ref<Contract> contract = m_Quarter->ActiveContract();
    // The contract is fetched anew at each refresh, so a new one is picked up within an interval;
    // with none active the timer gets 0.
    m_ContractTimer->UpdateTime(contract ? contract->RemainingTime() : 0);
    const bool upgradable = m_Quarter->HasUpgrade();
    m_UpgradeButton->SetActive(upgradable);
    m_UpgradeAvailableContent->SetActive(upgradable);
    // Exactly one of the two blocks is active, and the upgrade button goes with the first.
    m_UpgradeNotAvailableContent->SetActive(!upgradable);
}

void UIScienceQuarterWindow::OnFocused()
{
    RefreshContent();
    if (!m_Quarter->IsWorking())
        Close();
}

void UIScienceQuarterWindow::OfferUpgrade()
{
    // Asked again at the tap, because the button's visibility is only as recent as the last
    // refresh. It precedes the administration check, so at the top level the player gets this
    // message and that check is not run.
    if (!m_Quarter->HasUpgrade())
        return UiUtility::ShowMessageLocalized("cannot_upgrade_quarter_max_level");
    if (Tools::CheckAdministrationLevelForQuarterUpgrade(*m_Quarter))
        WindowsManager::Instance()->OpenWindow("UIScienceQuarterUpgradeWindow", m_Quarter);
}

void UIScienceQuarterWindow::OpenResearch()
{
    Close();
    WindowsManager::Instance()->OpenWindow("UIResearchWindow", UIResearchWindowContext{}, true);
}

Ref<SceneObject> UIScienceQuarterWindow::LocateWidget(std::string_view tag)
{
    return WidgetByTag(tag,
                       {{"RESOURCE", m_ContractResource}, {"CLOSE", m_CloseButton}, {"RESEARCH", m_ResearchButton}});
}
