/*
 * Runs a contract card through its states: price and start button while the contract is idle or
 * closed, countdown, reward and fast completion price while it runs. Init stores the data and
 * calls Refresh, which redraws everything from the contract's current state; between redraws
 * EachFrame moves only the countdown. Taps leave the card as events, and the card itself never
 * starts or collects anything. Clean unsubscribes from the contract held at that moment, so it
 * must run before Init hands the card another one.
 */
#include "game/windows/contracts/cards/UIContractPanelItem.h"

#include "game/common/ToolsFormat.h"
#include "game/common/ids/TextureIds.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Tools.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/items/CrateItem.h"
#include "game/gui/controls/buttons/UIUpgradeButton.h"
#include "game/gui/controls/display/UITimer.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/items/UIResourceItem.h"
#include "game/gui/windows/WindowKit.h"
#include "game/windows/contracts/UIContractResourceItem.h"
#include "game/windows/contracts/cards/ContractCells.h"
#include "game/world/MapObjectStorage.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/layout/UIGrid.h"

REGISTER_CLASS(UIContractPanelItem);

namespace
{
constexpr float kCoverTextMargin = 20;

// Silver is read from the player's profile and all else from the inventory, where an item without
// a slot counts as 0. The additional storage of a card is not included.
int Held(int id)
{
    if (id == UIResourceItem::SILVER)
        return PlayerProfileManager::Instance()->MoneyGame();
    const Ref<InventorySlot> slot = InventoryManager::Instance()->GetSlot(id);
    return slot ? slot->Amount() : 0;
}

// Keeps the order of the rewards and passes over those that are not crates. Refresh uses the count
// to decide on the info button, and OnInfoButtonClick opens the first.
std::vector<const CrateItem*> RewardedCrates(const ContractItem& item)
{
    std::vector<const CrateItem*> crates;
    for (const ItemPrice& reward : item.m_rewardItems)
        if (const CrateItem* crate = FindItem<CrateItem>(reward.m_ItemId))
            crates.push_back(crate);
    return crates;
}
} // namespace

void UIContractPanelItem::Describe(Fields<UIContractPanelItem>& fields)
{
    fields.Required("m_startResourcesList", &UIContractPanelItem::m_startResourcesList);
    fields.Optional("m_rewardResourcesList", &UIContractPanelItem::m_rewardResourcesList);
    fields.Required("m_workingResourcesList", &UIContractPanelItem::m_workingResourcesList);
    fields.Required("m_contractStartInfo", &UIContractPanelItem::m_contractStartInfo);
    fields.Required("m_contractWorkInfo", &UIContractPanelItem::m_contractWorkInfo);
    fields.Required("m_disablePlane", &UIContractPanelItem::m_disablePlane);
    fields.Optional("m_infoButton", &UIContractPanelItem::m_infoButton);
    fields.Required("m_startButton", &UIContractPanelItem::m_startButton);
    fields.Required("m_startButtonLabel", &UIContractPanelItem::m_startButtonLabel);
    fields.Required("m_contractNameLabel", &UIContractPanelItem::m_contractNameLabel);
    fields.Required("m_disableTextLabel", &UIContractPanelItem::m_disableTextLabel);
    fields.Required("m_fastCompleteAmountLabel", &UIContractPanelItem::m_fastCompleteAmountLabel);
    fields.Optional("m_rewardCaptionLabel", &UIContractPanelItem::m_rewardCaptionLabel);
    fields.Required("m_contractIcon", &UIContractPanelItem::m_contractIcon);
    fields.Required("m_fastCompleteAmountIcon", &UIContractPanelItem::m_fastCompleteAmountIcon);
    fields.Optional("m_DurationTimer", &UIContractPanelItem::m_DurationTimer);
    fields.Optional("m_disableTextBackground", &UIContractPanelItem::m_disableTextBackground);
    fields.Optional("m_highlightGuide", &UIContractPanelItem::m_highlightGuide);
    fields.Optional("m_CellTemplate", &UIContractPanelItem::m_CellTemplate);
    fields.Optional("m_FreeNote", &UIContractPanelItem::m_FreeNote);
}

void UIContractPanelItem::WhenCreated()
{
    OnTap(this, m_startButton, &UIContractPanelItem::OnButtonClick);
    OnTap(this, m_infoButton, &UIContractPanelItem::OnInfoButtonClick);
}

void UIContractPanelItem::Init(UIContractPanelItemData data, Ref<MapObjectStorage> additionalStorage,
                               bool showPlayerResources)
{
    // Must come first: IsRunning and GetContract read the contract out of this data.
    m_contractPanelData = std::move(data);
    m_AdditionalStorage = additionalStorage;
    m_ShowPlayerResources = showPlayerResources;
    // Only a contract that already runs is followed. For one that is idle now, the full redraw
    // after its start has to come from a call to Refresh or Init.
    if (IsRunning())
    {
        GetContract()->OnClose.Add(this, &UIContractPanelItem::Refresh);
        GetContract()->OnComplete.Add(this, &UIContractPanelItem::Refresh);
    }
    Refresh();
}

void UIContractPanelItem::Clean()
{
    // Cleared before the null check, so this works on a card without a contract too. The three
    // button click events keep their listeners.
    OnStartContract.Clear();
    OnCollectContract.Clear();
    OnSpeedUpContract.Clear();
    if (!GetContract())
        return;
    GetContract()->OnClose.RemoveAll(this);
    GetContract()->OnComplete.RemoveAll(this);
}

// Every state but Idle and Closed counts, so a contract that is Restarting or waits to be
// collected is running as well. No contract means false.
bool UIContractPanelItem::IsRunning() const
{
    return GetContract() && GetContract()->State() != ContractState::Idle &&
           GetContract()->State() != ContractState::Closed;
}

Ref<UIBaseButton> UIContractPanelItem::DefaultButton() const
{
    return m_startButton;
}

// Without the optional sprite this stays false, even after SetHighlightGuide(true).
bool UIContractPanelItem::HighlightGuide() const
{
    return m_highlightGuide && m_highlightGuide->GetSceneObject().IsActive();
}

void UIContractPanelItem::SetHighlightGuide(bool shown)
{
    ShowPart(m_highlightGuide, shown);
}

void UIContractPanelItem::EachFrame()
{
    if (IsRunning())
        ContractCells::ShowTimeLeft(m_DurationTimer, GetContract()->RemainingTime());
}

// Needs a contract, which it dereferences unchecked, so Init has to come first.
void UIContractPanelItem::Refresh()
{
    const Contract& contract = *GetContract();
    const ContractItem& item = *contract.ItemData();
    m_contractStartInfo->SetActive(!IsRunning());
    m_contractWorkInfo->SetActive(IsRunning());
    // The button goes before the cover, because ShowCover overrides its state with Disabled on a
    // disabled card. The other way round, ShowButton would put the usual state back.
    ShowButton();
    ShowCover();
    const std::size_t crates = RewardedCrates(item).size();
    // One crate shows the button, and so do available completion rewards when there is no crate.
    // Two or more crates hide it, as a tap could open only the first of them.
    ShowPart(m_infoButton, crates == 1 || (crates == 0 && item.m_completeRewards.ContainsAnyAvailable()));
    ShowText(m_contractNameLabel, item.Name());
    m_contractIcon->SetTextureId(item.m_itemId);

    // Loaded once and then kept. It has to be there before FillStartList and the reward lists,
    // which build their cells from it.
    if (!m_CellTemplate)
        m_CellTemplate = ContractCells::LoadCell("ContractResourceItem");
    FillStartList();
    ShowTextKey(m_rewardCaptionLabel, "profit_label");
    if (m_rewardResourcesList)
        ContractCells::FillReward(*m_rewardResourcesList, m_CellTemplate, contract,
                                  contract.Factors().GetResultFixedRewardFactor(), {HIGHLIGHT_COLOR, NORMAL_COLOR});
    // A card that is not running shows the full duration and is done; the rest applies to running
    // contracts only.
    if (!IsRunning())
        return ContractCells::ShowDuration(m_DurationTimer, contract);
    ContractCells::ShowTimeLeft(m_DurationTimer, contract.RemainingTime());
    ContractCells::Fill(*m_workingResourcesList, m_CellTemplate, ContractCells::OfReward(contract.GetFixedReward()));
    ShowFastCompletePrice();
}

void UIContractPanelItem::ShowButton()
{
    const Contract& contract = *GetContract();
    // While restarting, the button keeps the state and label it had.
    if (contract.State() == ContractState::Restarting)
        return;
    const bool executing = contract.State() == ContractState::Executing;
    m_startButton->SetState(executing ? UIUpgradeButton::State::SpeedUp : UIUpgradeButton::State::Normal);
    // The first match wins: executing, then finished, then not started, where a contract without
    // transport ids gets the industrial label.
    ShowTextKey(m_startButtonLabel, executing                                     ? "speedup_button_simple"
                                    : contract.IsFinished()                       ? "collect_button_label"
                                    : contract.ItemData()->m_transportIds.empty() ? "industrial_contract_start_label"
                                                                                  : "start_contract_label");
}

// Shows a single part of the price: silver before gold before the first item. A price of 50 silver
// and 3 gold reads "x 50" with the silver icon. Gold passes its own price as the held amount, so
// it never turns red. If the price has none of these, the icon and label stay as they were.
void UIContractPanelItem::ShowFastCompletePrice()
{
    const auto show = [this](int textureId, int amount, int held) {
        const bool lacking = held < amount && GetContract()->State() == ContractState::Executing;
        m_fastCompleteAmountIcon->SetTextureId(textureId);
        m_fastCompleteAmountLabel->SetText(Format("x {0}", amount));
        m_fastCompleteAmountLabel->SetColor(lacking ? Colors::kRed : NORMAL_COLOR);
    };
    const Pay price = GetContract()->GetRapidCompletePrice();
    if (price.m_GameMoney > 0)
        show(TextureIds::kSilver, price.m_GameMoney, Held(UIResourceItem::SILVER));
    else if (price.m_RealMoney > 0)
        show(TextureIds::kGold, price.m_RealMoney, price.m_RealMoney);
    else if (!price.m_Items.empty())
        show(price.m_Items[0].m_ItemId, price.m_Items[0].m_Amount, Held(price.m_Items[0].m_ItemId));
}

void UIContractPanelItem::ShowCover()
{
    // Goes by the card's own IsDisabled, which looks only at DisabledText; Upgrade, Build and Show
    // in the data do not raise the cover.
    m_disablePlane->SetActive(IsDisabled());
    if (!IsDisabled())
        return;
    m_startButton->SetState(UIUpgradeButton::State::Disabled);
    ShowText(m_disableTextLabel, m_contractPanelData.DisabledText);
    if (!m_disableTextBackground)
        return;
    SceneObject& background = m_disableTextBackground->GetSceneObject();
    // Measured after the text has been set, since the background follows the height of the new
    // text: 40 high gives 40 + 20 = 60. The width is left alone.
    const float textHeight = m_disableTextLabel->PrintedSize().y;
    background.SetLocalScale({background.LocalScale().x, textHeight + kCoverTextMargin, 1});
}

void UIContractPanelItem::FillStartList()
{
    const std::vector<ItemPrice> price = ContractCells::OfPrice(GetContract()->GetStartPrice());
    ShowPart(m_FreeNote, price.empty());
    // Cells and price entries are paired by position, so Fill has to return them in the order of
    // the price.
    for (std::size_t i = 0; const auto& cell : ContractCells::Fill(*m_startResourcesList, m_CellTemplate, price))
    {
        const auto [id, needed] = price[i++];
        const int held = Held(id);
        // The additional storage counts towards having enough but not towards the amount shown.
        // Holding 3 with 4 in storage covers a need of 5, and the cell reads "5". With 1 in
        // storage, 3 + 1 < 5, and it reads "3/5" with the 3 in red, or just a red "5" when player
        // resources are not shown.
        const bool lacking = held + (m_AdditionalStorage ? m_AdditionalStorage->GetItemsAmount(id) : 0) < needed;
        const char* pattern = !lacking ? "{2}" : m_ShowPlayerResources ? "[{0}]{1}[-]/{2}" : "[{0}]{2}[-]";
        cell->ResourceCount()->SetText(Format(pattern, Tools::ColorToHex(Colors::kRed), held, needed));
    }
}

void UIContractPanelItem::OnButtonClick()
{
    Log::Info("OnContractButton");
    if (IsDisabled())
        return;
    // The first handler may start the contract, or give this card to another.
    const Ptr<Contract> contract = GetContract();
    // Both flags are read before any event is raised. If the first handler starts an idle
    // contract, the tap still goes on as a start; read later, it would turn into a speed-up or a
    // collect.
    const bool running = IsRunning();
    const bool executing = contract->State() == ContractState::Executing;
    OnContractButtonClick(this);
    (running ? OnSpeedUpButtonClick : OnStartButtonClick)(this);
    // Any running state other than Executing raises the collect event. OnSpeedUpButtonClick above
    // covers both cases, so listeners that must tell them apart need these.
    if (running)
        (executing ? OnSpeedUpContract : OnCollectContract)(contract);
    else
        OnStartContract(contract->ItemData());
}

void UIContractPanelItem::OnInfoButtonClick()
{
    const ContractItem* item = GetContract()->ItemData();
    if (const auto crates = RewardedCrates(*item); !crates.empty())
        WindowsManager::Instance()->OpenWindow("UICrateInfoWindow", const_cast<CrateItem*>(crates.front()));
    else
        WindowsManager::Instance()->OpenWindow("UIContractInfoWindow", const_cast<ContractItem*>(item));
}
