/*
 * Shows what a quarter's next level costs and brings, and starts the upgrade after a confirmation.
 * OnOpened fills the window from the next level's item, with ShowPrice for the cost and ShowGain
 * for what is gained; the science window's ShowGain presents a contract. Upgrade checks the
 * conditions, asks for the purchase and checks the quarter again before starting. The window also
 * closes when the quarter reports that its upgrade has started.
 */
#include "game/windows/city/building/UIQuarterUpgradeWindow.h"

#include "base/Format.h"
#include "base/Ranges.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/economy/ItemManager.h"
#include "game/economy/ToolsRules.h"
#include "game/economy/items/ContractItem.h"
#include "game/gui/UiUtility.h"
#include "game/gui/controls/display/UIResizer.h"
#include "game/gui/controls/display/UITimer.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/PriceRow.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/items/UIResourceWidget.h"
#include "game/gui/windows/WindowKit.h"
#include "game/quests/guide/GuideAnswers.h"
#include "toolkit/widgets/UISprite.h"

void UIQuarterUpgradeWindow::Describe(Fields<UIQuarterUpgradeWindow>& fields)
{
    fields.Required("m_closeButton", &UIQuarterUpgradeWindow::m_closeButton);
    fields.Required("m_upgradeButton", &UIQuarterUpgradeWindow::m_upgradeButton);
    fields.Optional("m_WindowCaption", &UIQuarterUpgradeWindow::m_WindowCaption);
    fields.Optional("m_QuarterImage", &UIQuarterUpgradeWindow::m_QuarterImage);
    fields.Optional("m_NextLevelLabel", &UIQuarterUpgradeWindow::m_NextLevelLabel);
    fields.Required("m_resourceList", &UIQuarterUpgradeWindow::m_resourceList);
    fields.Required("m_Time", &UIQuarterUpgradeWindow::m_Time);
    fields.Optional("m_resizeBackgrounds", &UIQuarterUpgradeWindow::m_resizeBackgrounds);
    fields.Optional("m_resizeObjects", &UIQuarterUpgradeWindow::m_resizeObjects);
    fields.Optional("m_Resizers", &UIQuarterUpgradeWindow::m_Resizers);
    fields.Message("ShowUpgradeGuide", &UIQuarterUpgradeWindow::ShowUpgradeGuide);
}
REGISTER_CLASS(UIQuarterUpgradeWindow);

void UIQuarterUpgradeWindow::OnOpened(const Any& context)
{
    m_quarter = context.As<BaseQuarterLogic>();
    // Without a quarter, or at its last level, there is nothing to offer, so the window closes
    // before the price or the gain is read.
    const QuarterItem* next = m_quarter ? m_quarter->ItemNextUpgrade() : nullptr;
    if (!next)
        return Close();
    CancelGuideAndCloseOnTap(this, m_closeButton);
    OnTap(this, m_upgradeButton, &UIQuarterUpgradeWindow::Upgrade);
    // Covers an upgrade started from somewhere else while this window is open, which would leave
    // it offering a level already under way.
    Listen(this, m_quarter->OnStartUpgrading, [this] { Close(); });
    ShowPrice(*next);
    ShowTextKey(m_WindowCaption, "quarter_upgrade_window_caption");
    if (m_QuarterImage)
        m_QuarterImage->SetTextureId(next->m_itemId);
    ShowTextKey(m_NextLevelLabel, "upgrading_label", next->m_itemLevel);
    ShowGain(*next);
}

void UIQuarterUpgradeWindow::ShowPrice(const QuarterItem& next)
{
    ShowDuration(*m_Time, next.m_deliveryTime);
    const auto row = FillPriceRow(*m_resourceList, next.GetPrice());
    // The grid goes by name, and items are named for their kind: money first, then the items in the price's order.
    for (int index = 0; const Ref<UIResourceItem>& cell : row)
        cell->GetSceneObject().SetName(Format("{0:D3}", index++));
    // Has to follow the renaming, because the names decide the order. They are padded to three
    // digits so that text order matches number order: 002 comes before 010, while a plain 10 would
    // come before 2.
    m_resourceList->Reposition();
    const int cells = CountOf(row);
    m_upgradeButton->GetComponentInChildren<UISprite>()->SetSpriteName(std::string(PriceButtonSprite(next.GetPrice())));
    // A row of up to three cells leaves the frame as it is. From the fourth on, the frame is
    // widened by the row's overhang, and the resizers run afterwards so that they see the new
    // width.
    if (cells > 3)
    {
        WidenFrame(m_resizeBackgrounds, m_resizeObjects, PriceRowOverhang(*m_resourceList, cells));
        std::ranges::for_each(m_Resizers, &UIResizer::UpdateSize);
    }
}

void UIQuarterUpgradeWindow::Upgrade()
{
    // The check is handed this same method to call again, wrapped so that it runs only while the
    // window is open. A repeat therefore goes through every check from the top.
    if (!Tools::CheckQuarterUpgradePossible(*m_quarter, WhileOpen(this, &UIQuarterUpgradeWindow::Upgrade)))
        return;
    // The price is read from the quarter at the time of the tap and not kept from the opening of
    // the window.
    UiUtility::ConfirmPurchase(m_quarter->ItemNextUpgrade()->GetPrice(), WhileOpen(this, [this] {
                                   // The player may have spent the money, or the quarter moved on, while he was asked.
                                   if (!m_quarter->IsWorking() || !m_quarter->IsCanUpgrade())
                                       return;
                                   m_quarter->StartUpgrading();
                                   Close();
                               }));
}

void UIQuarterUpgradeWindow::ShowUpgradeGuide(const std::vector<int>& quarterIds)
{
    // The guide names quarters by id, and the button is marked only if this window's quarter is
    // meant.
    if (Guide::IsMeant(quarterIds, m_quarter->ID()))
        Guide::ShowShield(m_upgradeButton);
}

bool UIQuarterUpgradeWindow::CallEvent(ComponentId id, UIEventId event, int)
{
    // The item id is ignored, since the window has a single upgrade button and no rows to tell
    // apart.
    return TestHook::Send(id, event, {{ComponentId::ButtonUpgrade, m_upgradeButton}});
}

// Both fields are required because ShowGain uses them without a null test.
void UIScienceQuarterUpgradeWindow::Describe(Fields<UIScienceQuarterUpgradeWindow>& fields)
{
    fields.Required("m_ContractResource", &UIScienceQuarterUpgradeWindow::m_ContractResource);
    fields.Required("m_ContractTimer", &UIScienceQuarterUpgradeWindow::m_ContractTimer);
}
REGISTER_CLASS(UIScienceQuarterUpgradeWindow);

void UIScienceQuarterUpgradeWindow::ShowGain(const QuarterItem& next)
{
    // The first contract of the next level stands for the gain. The list is tested for being empty
    // first, as front() on an empty one is undefined.
    const ContractItem* contract =
        next.m_contracts.empty() ? nullptr : FindItem<ContractItem>(next.m_contracts.front());
    // With no contract listed, or none found for its id, the reward and the timer are left
    // untouched.
    if (!contract)
        return;
    UIResourceWidgetExtensions::DisplayContractReward(*m_ContractResource, contract, "");
    ShowTextKey(m_ContractTimer->CaptionLabel(), "science_quarter_timer_caption");
    // The timer shows how long the contract takes in full; it isn't tied to one that is running.
    m_ContractTimer->UpdateTime(static_cast<float>(contract->m_duration));
}

void UIBonusQuarterUpgradeWindow::Describe(Fields<UIBonusQuarterUpgradeWindow>& fields)
{
    fields.Required("m_Bonus", &UIBonusQuarterUpgradeWindow::m_Bonus);
}
REGISTER_CLASS(UIBonusQuarterUpgradeWindow);
