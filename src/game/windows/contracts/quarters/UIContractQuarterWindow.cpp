/*
 * Redraws a city quarter's contracts at most once a frame and brings the fitting page into view.
 * Gaining focus and ShowContractGuide only set m_PendingRefresh; EachLateFrame then runs Refresh,
 * which ends in ShowGuideAndPage. A guide request travels in m_HighlightQuarter and
 * m_MoveToHighlight and is used up by the next completed refresh.
 */
#include "game/windows/contracts/quarters/UIContractQuarterWindow.h"

#include "base/Ranges.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/common/ids/TextureIds.h"
#include "game/economy/ToolsRules.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/WindowKit.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/quests/guide/ActionQueue.h"
#include "game/quests/guide/HighlightContractInWindowData.h"
#include "game/windows/contracts/cards/UIContractPanel.h"

namespace
{
constexpr std::array kMarketItemIds{58, 101, 106, 107};
constexpr float kScrollDelay = 0.3f;
} // namespace

void UIContractQuarterWindow::Describe(Fields<UIContractQuarterWindow>& fields)
{
    fields.Message("ShowContractGuide", &UIContractQuarterWindow::ShowContractGuide);
}
REGISTER_CLASS(UIContractQuarterWindow);

void UIContractQuarterWindow::OnOpened(const Any& context)
{
    // The context has to be a quarter: the sound, the refresh and the guide read m_QuarterLogic
    // without a null check.
    m_QuarterLogic = context.As<BaseQuarterLogic>();
    CancelGuideAndCloseOnTap(this, m_CloseButton);
    WireControls();
}

void UIContractQuarterWindow::PlaySoundOnOpen()
{
    SoundManager::Instance()->PlaySound(Contains(kMarketItemIds, m_QuarterLogic->ItemId()) ? "sfx_020" : "sfx_018");
}

void UIContractQuarterWindow::EachLateFrame()
{
    // The flag is cleared before the call, so several requests in one frame cost one refresh, and
    // one raised during Refresh is kept for the next frame.
    if (std::exchange(m_PendingRefresh, false))
        Refresh();
}

void UIContractQuarterWindow::Refresh()
{
    const BaseQuarterLogic& quarter = *m_QuarterLogic;
    if (!quarter.IsWorking())
        return Close();
    const auto cards = MakeCards(quarter.Item()->m_contracts, quarter.Level(),
                                 [&](const ContractItem& item) { return ContractData(quarter, item); });
    ShowHeading(*quarter.Item());
    m_ResourceImage->SetTextureId(cards.empty() ? TextureIds::kEmpty : cards.front().Contract->ItemData()->m_itemId);
    m_UpgradeButton->SetActive(quarter.HasUpgrade());
    ShowCards(cards, nullptr, true);
    ShowGuideAndPage();
}

void UIContractQuarterWindow::ShowGuideAndPage()
{
    // Taking the id and leaving 0 makes the highlight a single event. Later refreshes go by level
    // again: level 3 leads to page 2, and level 1 needs no scrolling.
    const int guidedId = std::exchange(m_HighlightQuarter, 0);
    const int page = guidedId != 0 ? m_MoveToHighlight : m_QuarterLogic->Level() - 1;
    // A scroll still waiting out its delay would otherwise move the strip to an outdated page
    // after this one was chosen.
    StopRoutine(m_Scrolling);
    if (guidedId != 0 || page > 0)
        m_Scrolling = After(Seconds(kScrollDelay), [this, page] { ScrollToPage(page); });
    if (guidedId != 0)
        m_ContractPanel->ShowContractGuide(guidedId);
}

void UIContractQuarterWindow::ShowContractGuide(const Any& argument)
{
    const auto* wanted = argument.As<HighlightContractInWindowData>();
    const std::vector<int>& offered = m_QuarterLogic->Item()->m_contracts;
    // An empty list of cities means that the quarter's city does not matter.
    const bool isHere =
        wanted && (wanted->m_CityIds.empty() || Contains(wanted->m_CityIds, m_QuarterLogic->CityItemId()));
    const BaseItem* chosen = isHere ? ChooseGuidedContract(*wanted, offered, m_QuarterLogic->Level()) : nullptr;
    if (!chosen)
        return ActionQueue::CancelActionQueue();
    m_HighlightQuarter = chosen->m_itemId;
    // The place in the offered list serves as the page, so the second contract gives page 1.
    m_MoveToHighlight = IndexOf(offered, chosen->m_itemId);
    m_PendingRefresh = true;
}

int UIContractQuarterWindow::GuideId() const
{
    return m_QuarterLogic->ID();
}

void UIContractQuarterWindow::OfferUpgrade()
{
    // The order decides what the player is told: the administration level is checked only once
    // nothing in the quarter itself stands in the way.
    if (CheckUpgradeOffered(m_QuarterLogic->HasUpgrade(), m_QuarterLogic->Id()) &&
        Tools::CheckAdministrationLevelForQuarterUpgrade(*m_QuarterLogic))
        WindowsManager::Instance()->OpenWindow("UIQuarterUpgradeWindow", m_QuarterLogic);
}
