#include "game/hud/UIActivContractsHUDPanel.h"

#include "base/Ranges.h"
#include "engine/scene/Fields.h"
#include "game/common/ToolsFormat.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/gui/windows/WindowKit.h"
#include "game/world/routes/RouteManager.h"
#include "toolkit/widgets/layout/UIGrid.h"

REGISTER_CLASS(UIActiveCintractHUDItem);
REGISTER_CLASS(UIActivContractsHUDPanel);
REGISTER_CLASS(UIRightHud);

void UIActiveCintractHUDItem::Describe(Fields<UIActiveCintractHUDItem>& fields)
{
    fields.Optional("m_timeLabel", &UIActiveCintractHUDItem::m_timeLabel);
    fields.Optional("m_contractName", &UIActiveCintractHUDItem::m_contractName);
}

void UIActiveCintractHUDItem::BindContract(Ref<Contract> contract)
{
    m_Contract = contract;
    ShowText(m_contractName, contract->ItemData()->Name());
}

void UIActiveCintractHUDItem::EachFrame()
{
    if (m_Contract && m_timeLabel)
        m_timeLabel->SetText(Tools::GetHHMMSStime(m_Contract->RemainingTime()));
}

void UIActivContractsHUDPanel::Describe(Fields<UIActivContractsHUDPanel>& fields)
{
    fields.Optional("m_listItems", &UIActivContractsHUDPanel::m_listItems);
    fields.Optional("m_activeContractItemPrefab", &UIActivContractsHUDPanel::m_activeContractItemPrefab);
}

void UIActivContractsHUDPanel::WhenCreated()
{
    ContractManager& contracts = *ContractManager::Instance();
    for (const auto& contract : contracts.Contracts())
        AddLine(contract);
    // An airfield's offers are registered before they fly, and get their line when they start; a declined one gets
    // none while it waits to be replaced.
    contracts.OnContractRegister.Add(this, &UIActivContractsHUDPanel::AddLine);
    contracts.OnContractExecuted.Add(this, &UIActivContractsHUDPanel::AddLine);
}

Ref<UIActiveCintractHUDItem> UIActivContractsHUDPanel::LineOf(Ref<Contract> contract) const
{
    return FindBy(m_listItems->GetComponentsInChildren<UIActiveCintractHUDItem>(),
                  &UIActiveCintractHUDItem::GetContract, contract);
}

void UIActivContractsHUDPanel::AddLine(Ref<Contract> contract)
{
    using enum ContractState;
    if (contract->State() == Idle || contract->State() == Restarting || contract->State() == Closed)
        return;
    if (!m_activeContractItemPrefab)
        return Log::Warning("Active Contract Item Prefab not setted");
    if (!m_listItems)
        return Log::Warning("Active Contract Grid not setted");
    if (LineOf(contract))
        return;
    const auto line = Instantiate(m_activeContractItemPrefab, m_listItems->GetSceneObject());
    line->SetActive(true);
    line->BindContract(contract);
    contract->OnClose.Add(this, &UIActivContractsHUDPanel::RemoveLine);
    m_listItems->Reposition();
}

void UIActivContractsHUDPanel::RemoveLine(Ref<Contract> contract)
{
    contract->OnClose.RemoveAll(this);
    const auto line = LineOf(contract);
    if (!line)
        return Log::Warning("Contract not found");
    line->DestroyObject();
    m_listItems->Reposition();
}

void UIRightHud::Describe(Fields<UIRightHud>& fields)
{
    fields.Required("m_ActiveContractsPanel", &UIRightHud::m_ActiveContractsPanel);
    fields.Required("m_Container", &UIRightHud::m_Container);
    fields.Optional("m_ShowPosition", &UIRightHud::m_ShowPosition);
    fields.Optional("m_HidePosition", &UIRightHud::m_HidePosition);
}

void UIRightHud::WhenCreated()
{
    RouteManager& routes = *RouteManager::Instance();
    routes.SelectionModeActivated.Add(this, [this] { Place(false); });
    routes.SelectionModeDeactivated.Add(this, [this] { Place(false); });
}

void UIRightHud::SetShown(bool shown, bool immediate)
{
    m_Shown = shown;
    Place(immediate);
}

void UIRightHud::Place(bool immediate)
{
    const bool shown = m_Shown && !RouteManager::Instance()->SelectionModeActive();
    MovePart(*m_Container, shown ? m_ShowPosition : m_HidePosition, immediate);
}
