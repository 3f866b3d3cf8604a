/*
 * Two laboratory windows, one for a laboratory that exists and one that argues for building it.
 * The first keeps the quarter from its context, writes the premium offer once on opening, and
 * leaves whatever changes with time to RefreshContent, which also runs after a purchase attempt.
 * RefreshContent asks DisplayedMode which contract and which content to show. The second window
 * takes its figures from the item data alone and hands the building over to the guide. Both read
 * rewards through FirstRewardAmount, but they turn seconds into hours differently.
 */
#include "game/windows/city/quarters/LaboratoryWindows.h"

#include "base/Maths.h"
#include "game/common/GameError.h"
#include "game/content/LocMan.h"
#include "game/economy/GameErrorHandler.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/ContractItem.h"
#include "game/fleet/contracts/Contract.h"
#include "game/gui/controls/display/UITimer.h"
#include "game/gui/dialogs/UIInfoWindowContext.h"
#include "game/gui/items/CharacterUtility.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/items/UIResourceWidget.h"
#include "game/gui/rewards/UIPurchaseButton.h"
#include "game/gui/windows/WindowKit.h"
#include "game/quests/guide/Guide.h"

namespace
{
constexpr int kProfessor = 489;
constexpr float kHour = 3600, kDay = 24 * kHour;

/// The amount of the contract's first reward item; 0 for none.
int FirstRewardAmount(const ContractItem* contract)
{
    return contract && !contract->m_rewardItems.empty() ? contract->m_rewardItems.front().m_Amount : 0;
}

// Rounds to the nearest hour, so 7000 seconds read as 2, where the info window's division would
// give 1.
int RoundedHours(const ContractItem& contract)
{
    return RoundToInt(static_cast<float>(contract.m_duration) / kHour);
}
} // namespace

void UILabQuarterWindow::Describe(Fields<UILabQuarterWindow>& fields)
{
    fields.Required("m_PremiumTimer", &UILabQuarterWindow::m_PremiumTimer);
    fields.Required("m_RegularMessageLabel", &UILabQuarterWindow::m_RegularMessageLabel);
    fields.Required("m_PremiumMessageLabel", &UILabQuarterWindow::m_PremiumMessageLabel);
    fields.Required("m_RegularContent", &UILabQuarterWindow::m_RegularContent);
    fields.Required("m_PremiumContent", &UILabQuarterWindow::m_PremiumContent);
    fields.Required("m_PurchaseButton", &UILabQuarterWindow::m_PurchaseButton);
    fields.Required("m_CloseButton", &UILabQuarterWindow::m_CloseButton);
}
REGISTER_CLASS(UILabQuarterWindow);

void UILabQuarterWindow::OnOpened(const Any& context)
{
    const auto data = context.As<ContextData>();
    m_Quarter = data ? data->m_Quarter : nullptr;
    // The other methods use m_Quarter without a check, so nothing may be shown or refreshed before
    // this test has passed.
    if (!m_Quarter)
        return Close();
    const QuarterItem& item = *m_Quarter->Item();
    ShowQuarter(item, "lab_window_timer_caption");
    m_QuarterImage->SetTextureId(item.m_itemId);
    ShowTextKey(m_PremiumTimer->CaptionLabel(), "lab_window_paid_time_left");
    m_PremiumTimer->UpdateTime(0);
    ShowOffer();
    OnTap(this, m_PurchaseButton, &UILabQuarterWindow::Purchase);
    CloseOnTap(this, {m_CloseButton});
    StartRefreshing();
}

// Runs once per opening, so the offer's text and price are not renewed by RefreshContent.
void UILabQuarterWindow::ShowOffer()
{
    // The text takes the reward, the hours of one contract and the days that the mode lasts: a
    // mode of 259200 seconds gives 3. Without a premium contract item the label is left as it is.
    if (const ContractItem* premium = FindItem<ContractItem>(m_Quarter->PremiumContractItemId()))
        ShowTextKey(m_RegularMessageLabel, "lab_window_pay_text", FirstRewardAmount(premium), RoundedHours(*premium),
                    RoundToInt(m_Quarter->GetPremiumModeDuration() / kDay));
    m_PurchaseButton->SetCaption(LocMan::GetStr("lab_window_pay_btn"));
    m_PurchaseButton->Display(m_Quarter->GetActivatePremiumModePay());
    m_PurchaseButton->SetStyle("yellow");
}

LabQuarterLogicMode UILabQuarterWindow::DisplayedMode() const
{
    using enum LabQuarterLogicMode;
    const Ref<Contract> running = m_Quarter->ActiveContract();
    const int runningId = running ? running->ID() : 0;
    if (m_Quarter->CurrentMode() == Premium || (running && runningId == m_Quarter->PremiumContractItemId()))
        return Premium;
    if (m_Quarter->CurrentMode() == Startup || (running && runningId == m_Quarter->StartupContractItemId()))
        return Startup;
    return Regular;
}

void UILabQuarterWindow::RefreshContent()
{
    using enum LabQuarterLogicMode;
    const LabQuarterLogicMode mode = DisplayedMode();
    // Startup shares the premium content; only the texts and the contract on show tell the two
    // apart.
    m_PremiumContent->SetActive(mode != Regular);
    m_RegularContent->SetActive(mode == Regular);

    const Ref<Contract> running = m_Quarter->ActiveContract();
    const float contractLeft = running ? running->RemainingTime() : 0;
    m_ContractTimer->UpdateTime(contractLeft);
    // Shows the longer of the two times, so the timer does not reach zero while a contract keeps
    // the mode on display. With 600 seconds of the mode and 1800 of the contract left, it shows
    // 1800.
    m_PremiumTimer->UpdateTime(std::max(m_Quarter->CurrentModeRemainingTime(), contractLeft));

    const int shownId = mode == Premium   ? m_Quarter->PremiumContractItemId()
                        : mode == Startup ? m_Quarter->StartupContractItemId()
                                          : m_Quarter->RegularContractItemId();
    // The reward is that of the displayed mode's contract, looked up by id, so it can be shown
    // with no contract running.
    UIResourceWidgetExtensions::DisplayContractReward(*m_ContractResource, FindItem<ContractItem>(shownId), "+");
    if (mode == Regular)
        return;
    const ContractItem* regular = FindItem<ContractItem>(m_Quarter->RegularContractItemId());
    // In both special modes the message quotes the regular contract's reward and hours, not those
    // of the contract shown above. It is blanked when there is no regular contract.
    ShowText(m_PremiumMessageLabel, regular ? LocMan::GetStrFormat(mode == Premium ? "lab_window_paid_state_info"
                                                                                   : "lab_window_primary_state_info",
                                                                   FirstRewardAmount(regular), RoundedHours(*regular))
                                            : "");
}

void UILabQuarterWindow::Purchase()
{
    // The error is handled only on failure, but the content is refreshed either way.
    if (Ptr<GameError> error; !m_Quarter->ActivatePremiumMode(&error))
        GameErrorHandler::Handle(error);
    RefreshContent();
}

void UILabInfoWindow::Describe(Fields<UILabInfoWindow>& fields)
{
    fields.Required("m_BuildButton", &UILabInfoWindow::m_BuildButton);
    fields.Required("m_CloseButton", &UILabInfoWindow::m_CloseButton);
    fields.Required("m_AmountBig", &UILabInfoWindow::m_AmountBig);
    fields.Required("m_TimeBig", &UILabInfoWindow::m_TimeBig);
    fields.Required("m_AmountSmall", &UILabInfoWindow::m_AmountSmall);
    fields.Required("m_TimeSmall", &UILabInfoWindow::m_TimeSmall);
    fields.Required("m_CharacterAnchor", &UILabInfoWindow::m_CharacterAnchor);
    fields.Required("m_BottomButton", &UILabInfoWindow::m_BottomButton);
}
REGISTER_CLASS(UILabInfoWindow);

void UILabInfoWindow::OnOpened(const Any& context)
{
    CharacterUtility::CreateCharacterFull(m_CharacterAnchor, kProfessor);
    CloseOnTap(this, {m_CloseButton});
    // Neither lambda captures this, because CloseAllWindows takes in this window too and the inner
    // callback may run later.
    OnTap(this, m_BuildButton, [] {
        WindowsManager::Instance()->CloseAllWindows();
        Guide::BuidQuarterByType(QuarterType::Lab, [] {
            WindowsManager::Instance()->OpenWindow(
                "UIInfoWindow", UIInfoWindowContext{.m_Message = LocMan::GetStr("lab_info_no_free_slots")});
        });
    });
    const auto labs = ItemManager::Instance()->GetItems<QuarterItem>();
    const auto lab = std::ranges::find(labs, QuarterType::Lab, &QuarterItem::m_type);
    // The first quarter item of type Lab supplies the figures. The contract list has to hold
    // something, since front() is called on it below.
    if (lab == labs.end() || (*lab)->m_contracts.empty())
        return;
    // Whole hours, cut short: 7199 seconds are an hour.
    const auto show = [](Ref<UILabel> amount, Ref<UILabel> time, const ContractItem* contract) {
        // A missing contract reads as "+0" and 0 hours.
        ShowText(amount, "+" + ToText(FirstRewardAmount(contract)));
        const int hours = contract ? contract->m_duration / static_cast<int>(kHour) : 0;
        ShowText(time, "/ " + ToText(hours) + LocMan::GetStr("time_hour"));
    };
    show(m_AmountBig, m_TimeBig, FindItem<ContractItem>((*lab)->m_StartupContractItemId));
    show(m_AmountSmall, m_TimeSmall, FindItem<ContractItem>((*lab)->m_contracts.front()));
    if (const auto* data = context.As<Context>())
        m_BottomButton->SetActive(!data->m_HideBottomButton);
}
