/*
 * Leads the player through the mine window on behalf of the guide: to a contract card, a route or
 * the upgrade button. A contract request is narrowed to one card, then either shown at once or
 * stored in m_GuideAwaitsLine until the window finds the line free. m_GuideMode lets one guide run
 * at a time, and HideGuide returns all of this to rest.
 */
#include "game/windows/contracts/mine/UIMineWindow.h"

#include "base/Ranges.h"
#include "game/economy/ToolsRules.h"
#include "game/economy/items/MapItems.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/quests/guide/ActionQueue.h"
#include "game/quests/guide/GuideAnswers.h"
#include "game/quests/guide/HighlightContractInWindowData.h"
#include "game/windows/contracts/cards/UIContractContainer.h"
#include "game/windows/contracts/cards/UIContractPanelBig.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/routes/RouteLogic.h"

void UIMineWindow::ShowContractGuide(const HighlightContractInWindowData& highlightData)
{
    // An empty list of mines addresses any mine.
    if (!highlightData.m_MineIds.empty() && !Guide::IsMeant(highlightData.m_MineIds, m_Mine->Id()))
        return;
    const MineItem& mine = *m_Mine->ItemData();
    // With no contracts named, all of this mine's are candidates. Otherwise only shared ids
    // remain: 4 and 9 asked of a mine with 9 and 11 leaves 9.
    const std::vector<int> candidates =
        highlightData.m_ContractItemIds.empty()
            ? mine.m_contractIds
            : Filtered(highlightData.m_ContractItemIds, [&](int id) { return Contains(mine.m_contractIds, id); });
    if (const BaseItem* picked = Tools::SelectContractIdByFromContractsIdList(
            candidates, mine.m_itemLevel, highlightData.m_HighlightHighestLevelContract))
        ShowGuideExecuteContract(picked->m_itemId);
    else
        ActionQueue::CancelActionQueue();
}

void UIMineWindow::SelectRoute(int routeId)
{
    // Leaves the loop with the click, which may rebuild m_CityInfoList by collecting a haul.
    for (const auto& [route, shield] : m_CityInfoList)
        if (route->Id() == routeId && route->State() == RouteState::Working)
            return OnCityButtonClick(shield);
}

void UIMineWindow::ShowUpgradeGuidePointerIDs(const std::vector<int>& mineIds)
{
    if (Guide::IsMeant(mineIds, m_Mine->ID()))
        ShowUpgradeGuidePointer();
}

void UIMineWindow::ShowUpgradeGuidePointer()
{
    Guide::ShowPointer(*this, DefaultButton());
}

void UIMineWindow::ShowGuideExecuteContract(int contractItemId)
{
    const auto& cards = m_contractContainer->ContractPanels();
    if (m_GuideMode != GuideMode::None || cards.empty())
        return;
    // A start that the line would refuse is no place to lead the player to. The guide waits for the train.
    if (HaulOnLine())
    {
        // The mode stays None, so the later retry passes the check above.
        m_GuideAwaitsLine = contractItemId;
        return;
    }
    if (const auto card = contractItemId == 0 ? cards.front() : m_contractContainer->FindPanel(contractItemId))
    {
        m_GuideMode = GuideMode::ExecuteContract;
        // Passes the card's own id, since the request may have been 0.
        m_contractContainer->MoveToContractItem(card->ContractItemId(), true);
    }
}

void UIMineWindow::ShowGuideBuildRoute(int routeId)
{
    if (m_GuideMode == GuideMode::None)
        m_GuideMode = GuideMode::BuildRoute;
}

void UIMineWindow::HideGuide()
{
    m_GuideMode = GuideMode::None;
    m_GuideAwaitsLine.reset();
    HidePointer();
}

void UIMineWindow::LeaveGuideMode(GuideMode mode)
{
    // Ending one kind of guide must not stop another.
    if (m_GuideMode == mode)
        HideGuide();
}

void UIMineWindow::HidePointer()
{
    // Touches neither the mode nor the waiting id.
    if (const Ref<UIHighlightPointer> pointers = GUIManager::Instance()->m_Pointer)
        pointers->HidePointer(this);
}
