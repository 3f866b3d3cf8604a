/*
 * Fills a quarter's window with its heading and contract cards, and turns taps into contract
 * starts and upgrade offers. A derived window calls WireControls when it opens, then ShowHeading,
 * MakeCards and ShowCards whenever it redraws. A started card comes back through the panel's
 * OnStartContract to StartContract, which asks the derived window through PayingStorage who pays
 * first. The upgrade button goes to the derived OfferUpgrade, for which CheckUpgradeOffered
 * decides whether an upgrade can go ahead.
 */
#include "game/windows/contracts/quarters/UIBaseQuarterContractsWindow.h"

#include "base/Ranges.h"
#include "game/economy/ItemManager.h"
#include "game/economy/ToolsRules.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/contracts/ContractStart.h"
#include "game/gui/GUIManager.h"
#include "game/gui/UiUtility.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/PaidAction.h"
#include "game/gui/windows/WindowKit.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/quests/guide/GuideAnswers.h"
#include "game/quests/guide/HighlightContractInWindowData.h"
#include "game/windows/contracts/cards/UIContractPanel.h"
#include "game/windows/contracts/cards/UIContractPanelItem.h"
#include "game/world/MapObjectStorage.h"
#include "toolkit/widgets/layout/UIGrid.h"
#include "toolkit/widgets/scrolling/DraggablePanel.h"

void UIBaseQuarterContractsWindow::Describe(Fields<UIBaseQuarterContractsWindow>& fields)
{
    fields.Required("m_NameLabel", &UIBaseQuarterContractsWindow::m_NameLabel);
    fields.Required("m_DescriptionLabel", &UIBaseQuarterContractsWindow::m_DescriptionLabel);
    fields.Required("m_LevelLabel", &UIBaseQuarterContractsWindow::m_LevelLabel);
    fields.Required("m_UpgradeButton", &UIBaseQuarterContractsWindow::m_UpgradeButton);
    fields.Required("m_CloseButton", &UIBaseQuarterContractsWindow::m_CloseButton);
    // The scroll buttons and the draggable panel may be absent from a layout, so code that reaches
    // for the panel has to allow for null.
    fields.Optional("m_ScrollLeftButton", &UIBaseQuarterContractsWindow::m_ScrollLeftButton);
    fields.Optional("m_ScrollRightButton", &UIBaseQuarterContractsWindow::m_ScrollRightButton);
    fields.Required("m_ContractPanel", &UIBaseQuarterContractsWindow::m_ContractPanel);
    fields.Required("m_ResourceImage", &UIBaseQuarterContractsWindow::m_ResourceImage);
    fields.Optional("m_DraggablePanel", &UIBaseQuarterContractsWindow::m_DraggablePanel);
    fields.Message("ShowUpgradeGuidePointerIDs", &UIBaseQuarterContractsWindow::ShowUpgradeGuidePointerIDs);
}
REGISTER_CLASS(UIBaseQuarterContractsWindow);

void UIBaseQuarterContractsWindow::WireControls()
{
    OnTap(this, m_UpgradeButton, &UIBaseQuarterContractsWindow::OnUpgradeButtonClick);
    // Neither scroll handler checks m_DraggablePanel: they count on ShowCards, which lets the
    // buttons show only when there is a panel and its strip overflows.
    OnTap(this, m_ScrollLeftButton, [this] { m_DraggablePanel->ScrollPage(-1); });
    OnTap(this, m_ScrollRightButton, [this] { m_DraggablePanel->ScrollPage(1); });
    Listen(this, m_ContractPanel->OnStartContract, &UIBaseQuarterContractsWindow::StartContract);
}

void UIBaseQuarterContractsWindow::ShowHeading(const BaseItem& quarterItem)
{
    ShowText(m_NameLabel, quarterItem.Name());
    ShowText(m_DescriptionLabel, quarterItem.Description());
    ShowTextKey(m_LevelLabel, "quarter_level_label", quarterItem.m_itemLevel);
}

std::vector<UIContractPanelItemData> UIBaseQuarterContractsWindow::MakeCards(std::span<const int> contractIds,
                                                                             int level, const Binder& bind)
{
    std::vector<UIContractPanelItemData> cards;
    for (const ContractItem* item : ItemManager::Instance()->GetItems<ContractItem>(contractIds))
    {
        // The limit is tested before a card is added, so of six contracts the first four get cards
        // and bind is not called for the fifth.
        if (CountOf(cards) == kMostCards)
            break;
        cards.push_back({.Contract = Make<Contract>(bind(*item))});
        // A contract above the quarter's level still takes up a card, but with a text that
        // disables it. In a level 2 quarter a level 3 contract names level 3 as required, while a
        // level 2 contract stays enabled.
        if (level < item->m_itemLevel)
            cards.back().DisabledText = LocMan::GetStrFormat("quarter_req_level", item->m_itemLevel);
    }
    return cards;
}

void UIBaseQuarterContractsWindow::ShowCards(const std::vector<UIContractPanelItemData>& cards,
                                             Ref<MapObjectStorage> storage, bool showPlayerResources)
{
    m_ContractPanel->Init(cards, storage, showPlayerResources);
    // Paging measures the strip once, so the cards must be in their places by then.
    m_ContractPanel->GetComponentInChildren<CellGrid>()->Reposition();
    // Measured once: it walks every widget of the strip.
    const bool scrolls = m_DraggablePanel && m_DraggablePanel->ShouldMoveHorizontally();
    for (const Ref<UIBaseButton>& button : {m_ScrollLeftButton, m_ScrollRightButton})
        ShowPart(button, scrolls);
}

void UIBaseQuarterContractsWindow::ScrollToPage(int page)
{
    if (!m_DraggablePanel)
        return;
    // ScrollPage counts from the current page, so going back to page 0 first makes the target
    // absolute. From page 2, a call with 1 ends on page 1 and not on page 3.
    m_DraggablePanel->MoveToPage(0);
    m_DraggablePanel->ScrollPage(page);
}

void UIBaseQuarterContractsWindow::StartContract(Ptr<Contract> contract)
{
    // Who pays and how much is worked out anew in each call, and the retry goes through here
    // again, so it sees the storage as it is by then. The price below is only the inventory's
    // share. The check and act callbacks hold copies of start, a local of this call.
    const ContractStart start{.contract = contract, .storage = PayingStorage()};
    // A contract that runs already needs no window.
    PaidAction{.price = start.Shares().inventoryPay,
               .shopPurpose = start.Purpose(),
               .retry = [this, contract] { StartContract(contract); },
               .check = [start](OptionalOut<GameError> error) { return ContractStarts::CheckInQuarter(start, error); },
               .refuse = [this](const Ptr<GameError>&) { Close(); },
               .act = [start] { ContractStarts::InQuarter(start); }}
        .Run(*this);
}

void UIBaseQuarterContractsWindow::OnUpgradeButtonClick()
{
    // The guide's pointer is hidden afterwards whether or not the upgrade was offered, as
    // OfferUpgrade reports nothing back.
    OfferUpgrade();
    GUIManager::Instance()->m_Pointer->HidePointer(this);
}

bool UIBaseQuarterContractsWindow::CheckUpgradeOffered(bool hasUpgrade, int quarterId)
{
    // A running contract is looked up under the quarter's own id and blocks the upgrade. Without a
    // further level the message is the one about the maximum level, even if a contract runs as
    // well.
    if (hasUpgrade && !ContractManager::Instance()->GetContract(quarterId))
        return true;
    UiUtility::ShowMessageLocalized(hasUpgrade ? "cannot_upgrade_quarter_contract_started"
                                               : "cannot_upgrade_quarter_max_level");
    return false;
}

const BaseItem* UIBaseQuarterContractsWindow::ChooseGuidedContract(const HighlightContractInWindowData& wanted,
                                                                   const std::vector<int>& offeredIds, int level)
{
    const auto isOffered = [&](int id) { return Contains(offeredIds, id); };
    // An empty wish list stands for any offered contract. Otherwise only wishes that are offered
    // count: wanted 5 and 9 with 9 and 12 offered leaves 9, while wanted 5 alone leaves nothing
    // and gives null.
    const auto candidates =
        wanted.m_ContractItemIds.empty() ? offeredIds : Filtered(wanted.m_ContractItemIds, isOffered);
    if (candidates.empty())
        return nullptr;
    return Tools::SelectContractIdByFromContractsIdList(candidates, level, wanted.m_HighlightHighestLevelContract);
}

void UIBaseQuarterContractsWindow::ShowUpgradeGuidePointerIDs(const std::vector<int>& ids)
{
    if (Guide::IsMeant(ids, GuideId()))
        Guide::ShowPointer(*this, m_UpgradeButton);
}

bool UIBaseQuarterContractsWindow::CallEvent(ComponentId id, UIEventId event, int itemId)
{
    // The card is looked up for the upgrade button too, where itemId plays no part. When no card
    // shows the item, the contract button is passed on as null.
    const Ref<UIContractPanelItem> card = m_ContractPanel->FindPanel(itemId);
    return TestHook::Send(id, event,
                          {{ComponentId::ButtonUpgrade, m_UpgradeButton},
                           {ComponentId::ButtonExecuteContract, card ? card->DefaultButton() : nullptr}});
}
