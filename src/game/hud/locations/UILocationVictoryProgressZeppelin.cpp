/*
 * Switches between two views, depending on whether a zeppelin contract is registered: the items
 * needed for a start, or the running contract with its countdown. Initialize looks the contract up
 * once and subscribes to the managers; from then on the events keep m_Contract current, and
 * UpdateItemsInfo redraws the views after each of them. EachFrame rewrites only the times and the
 * warning.
 */
#include "game/hud/locations/UILocationVictoryProgressZeppelin.h"

#include "game/common/ToolsFormat.h"
#include "game/common/ids/ContractIds.h"
#include "game/core/GameManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/gui/items/UILargeItemPanel.h"
#include "game/gui/windows/WindowKit.h"
#include "game/locations/LocationManager.h"
#include "game/quests/guide/Guide.h"

void UILocationVictoryProgressZeppelin::Describe(Fields<UILocationVictoryProgressZeppelin>& fields)
{
    fields.Optional("m_Items", &UILocationVictoryProgressZeppelin::m_Items);
    fields.Optional("m_DontHaveContractObject", &UILocationVictoryProgressZeppelin::m_DontHaveContractObject);
    fields.Optional("m_HaveContractObject", &UILocationVictoryProgressZeppelin::m_HaveContractObject);
    fields.Optional("m_LocationTimerLabel", &UILocationVictoryProgressZeppelin::m_LocationTimerLabel);
    fields.Optional("m_ContractTimerLabel", &UILocationVictoryProgressZeppelin::m_ContractTimerLabel);
    fields.Optional("m_ContractButton", &UILocationVictoryProgressZeppelin::m_ContractButton);
    fields.Optional("m_Warning", &UILocationVictoryProgressZeppelin::m_Warning);
}
REGISTER_CLASS(UILocationVictoryProgressZeppelin);

// Taps are connected before the panel is initialised, so OnContractButtonClick has to check for
// itself that the game is ready and a contract exists.
void UILocationVictoryProgressZeppelin::WhenFirstRun()
{
    for (const Ref<UILargeItemPanel>& tile : m_Items)
        if (tile)
            tile->OnButtonClick.Add(this, &UILocationVictoryProgressZeppelin::OnButtonClick);
    OnTap(this, m_ContractButton, &UILocationVictoryProgressZeppelin::OnContractButtonClick);
}

void UILocationVictoryProgressZeppelin::EachFrame()
{
    if (!m_Initialized)
        return Initialize();
    if (m_Contract)
    {
        const float contractLeft = m_Contract->RemainingTime();
        ShowText(m_ContractTimerLabel, Tools::GetTimeFormat2(contractLeft));
        // The contract would not be back before the event ends.
        if (m_Warning)
            m_Warning->SetActive(m_Location && contractLeft > m_Location->LifeTime() - m_Location->ElapsedTime());
    }
    if (m_Location)
        ShowText(m_LocationTimerLabel, Tools::GetTimeFormat2(static_cast<double>(m_Location->FinishTimestamp() -
                                                                                 Tools::GetUnixTimeInSeconds())));
}

// Repeated every frame until the game and the contract manager are both there. Nothing is
// subscribed before that check, and the flag is set at the end, so the handlers are added only
// once.
void UILocationVictoryProgressZeppelin::Initialize()
{
    const auto contracts = ContractManager::Instance();
    if (!GameManager::Instance()->IsInitialized() || !contracts)
        return;
    // A contract registered before this panel subscribed sends it no event, so it has to be
    // searched for here.
    for (const Ptr<Contract>& contract : contracts->Contracts())
        if (contract->ItemData() && contract->ItemData()->m_itemId == ContractIds::kZeppelin)
        {
            m_Contract = contract;
            break;
        }
    m_ContractItem = FindItem<ContractItem>(ContractIds::kZeppelin);
    InventoryManager::Instance()->OnItemAdd.Add(this, &UILocationVictoryProgressZeppelin::OnItemAdd);
    // Once the zeppelin is back and its contract has gone, the panel asks for the next start's needs again.
    contracts->OnContractRegister.Add(this, &UILocationVictoryProgressZeppelin::OnContractRegister);
    contracts->OnContractUnregister.Add(this, &UILocationVictoryProgressZeppelin::OnContractUnregister);
    // Must follow the two lookups above, as it chooses the view from m_Contract and reads the
    // needs from m_ContractItem.
    UpdateItemsInfo();
    m_Location = LocationManager::Instance()->FindLocation(GameManager::LocationItemId());
    m_Initialized = true;
}

void UILocationVictoryProgressZeppelin::OnItemAdd(Ref<InventorySlot>, int)
{
    UpdateItemsInfo();
}

void UILocationVictoryProgressZeppelin::OnContractRegister(Ref<Contract> contract)
{
    if (!contract->ItemData() || contract->ItemData()->m_itemId != ContractIds::kZeppelin)
        return;
    m_Contract = contract.Get();
    UpdateItemsInfo();
}

// The view is refreshed whichever contract has gone, but m_Contract is cleared only if it is that
// very object.
void UILocationVictoryProgressZeppelin::OnContractUnregister(Ref<Contract> contract)
{
    if (contract == m_Contract)
        m_Contract = nullptr;
    UpdateItemsInfo();
}

void UILocationVictoryProgressZeppelin::UpdateItemsInfo()
{
    ShowPart(m_HaveContractObject, m_Contract != nullptr);
    ShowPart(m_DontHaveContractObject, m_Contract == nullptr);
    // The needs are of interest only while no contract runs, and without the contract's item there
    // are none to list.
    if (m_Contract || !m_ContractItem)
        return;
    const std::vector<ItemPrice>& needs = m_ContractItem->m_startItems;
    // The shortest of three bounds decides: with six needs and five tiles in the layout,
    // kMostTiles stops the loop after four. An empty slot in the layout is skipped, and its need
    // is not moved on to the next tile.
    for (std::size_t index = 0; index < needs.size() && index < std::min(kMostTiles, m_Items.size()); ++index)
        if (m_Items[index])
            m_Items[index]->Init(needs[index].m_ItemId, needs[index].m_Amount, true);
}

// Opens the window only if no other is open or waiting, so repeated taps do not queue it several
// times.
void UILocationVictoryProgressZeppelin::OnContractButtonClick()
{
    const auto windows = WindowsManager::Instance();
    if (GameManager::Instance()->IsInitialized() && m_Contract && !windows->IsAnyWindowExistsOrEqueued())
        windows->OpenWindow("UIRapidCollectionTransportWindow", m_Contract, true, false);
}

void UILocationVictoryProgressZeppelin::OnButtonClick(int itemId)
{
    Guide::FindItem(itemId);
}
