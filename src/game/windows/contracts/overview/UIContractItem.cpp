/*
 * Shows either a city's tax or a contract, whichever Init was called with last. Init stores the
 * subject in m_Administration or m_ContractData and fills in reward and pictures, while Refresh
 * renews only the timer and the button, about once a second and after a tap. The contract is
 * looked up by its id at each use and not kept, so a row turns by itself into an offer to restart
 * once its contract has closed. The tap handler branches in the same order as Refresh: tax, live
 * contract, restart.
 */
#include "game/windows/contracts/overview/UIContractItem.h"

#include "engine/Frame.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/AdministrationQuarterLogic.h"
#include "game/common/ToolsFormat.h"
#include "game/common/ids/TextureIds.h"
#include "game/content/profiles/IdMappers.h"
#include "game/core/GameManager.h"
#include "game/economy/items/MapItems.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/contracts/ContractRewardUtility.h"
#include "game/fleet/contracts/ContractStart.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/gui/controls/display/UITexturePlus.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/items/UIResourceItem.h"
#include "game/gui/windows/WindowKit.h"
#include "game/presentation/pictures/ImageManager.h"
#include "game/windows/contracts/overview/ContractRestart.h"
#include "game/world/buildings/MapBuildingLogic.h"
#include "game/world/buildings/MapBuildingsManager.h"
#include "game/world/buildings/MapQuarterLogic.h"
#include "game/world/buildings/MapQuartersManager.h"
#include "toolkit/sprites/SpriteCollection.h"
#include "toolkit/widgets/UISprite.h"

namespace
{
constexpr std::string_view kCollectText = "create_transport_button_label";

// Contracts of map buildings cannot be sped up from the row. Both the button's face and the tap
// handler test this, and the two must agree.
bool IsOfBuilding(const Contract& contract)
{
    return contract.ItemData()->m_transportType == TransportType::MapBuilding;
}

std::string_view FaceFor(bool isPossible)
{
    return isPossible ? "green_button" : "grey_button";
}
} // namespace

void UIContractItem::Describe(Fields<UIContractItem>& fields)
{
    fields.Required("m_ResourceToImageMapper", &UIContractItem::m_ResourceToImageMapper);
    fields.Required("m_IdToBuildingTextureMapper", &UIContractItem::m_IdToBuildingTextureMapper);
    fields.Required("m_Timer", &UIContractItem::m_Timer);
    fields.Required("m_ButtonLabel", &UIContractItem::m_ButtonLabel);
    fields.Required("m_ContractButton", &UIContractItem::m_ContractButton);
    fields.Required("m_ButtonBackground", &UIContractItem::m_ButtonBackground);
    fields.Required("m_ResourceItem", &UIContractItem::m_ResourceItem);
    fields.Required("m_TransportIcon", &UIContractItem::m_TransportIcon);
    fields.Required("m_MineImage", &UIContractItem::m_MineImage);
}
REGISTER_CLASS(UIContractItem);

void UIContractItem::WhenCreated()
{
    OnTap(this, m_ContractButton, &UIContractItem::OnButtonClick);
}

void UIContractItem::Init(AdministrationQuarterLogic& administration)
{
    m_Administration = administration;
    // Rows are bound again and again, so the binding of an earlier contract is dropped here.
    m_ContractData = {};
    m_ResourceItem->Init(UIResourceItem::SILVER, administration.GetTaxSilverAmount());
    // The id is padded to six digits: 42 gives a name ending in 000042_512. The 0 passed as
    // transport hides the transport icon.
    ShowPictures(Format("Textures/Quarters/{0}/{1:D6}_512", SpriteCollection::CurrentPlatform(),
                        ImageManager::Instance().ResolveId(administration.ItemId())),
                 0);
    Refresh();
}

void UIContractItem::Init(const ContractData& contractData)
{
    // Refresh and the tap handler look at the tax first, so a leftover one would hide the
    // contract. The data must also be stored before ShowReward and BuildingPicture, which read it.
    m_Administration = nullptr;
    m_ContractData = contractData;
    ShowReward();
    // Without an engine id the row shows a building. With one it shows the engine's item, or the
    // image id kept in the binding if that engine can no longer be found.
    if (contractData.m_EngineId < 1)
        ShowPictures(BuildingPicture(), 0);
    else if (const Ref<TransportEngine> engine = TransportManager::Instance()->GetEngine(contractData.m_EngineId))
        ShowPictures("", engine->ID());
    else
        ShowPictures("", contractData.m_ImageId);
    Refresh();
}

Ptr<Contract> UIContractItem::LiveContract() const
{
    // A closed contract counts as gone even while the manager still returns it.
    const Ref<Contract> contract = ContractManager::Instance()->GetContract(m_ContractData.m_Id);
    return contract && contract->State() != ContractState::Closed ? contract : nullptr;
}

Ptr<Contract> UIContractItem::ShownContract() const
{
    const Ptr<Contract> live = LiveContract();
    return live ? live : Make<Contract>(m_ContractData);
}

// Tries the city quarter, the map building and the map quarter in turn. The result is empty if the
// binding leads to none of them.
std::string UIContractItem::BuildingPicture() const
{
    const auto pictureOf = [&](const BaseItem* item) {
        return m_IdToBuildingTextureMapper->GetTextureNameByItemId(item->m_itemId);
    };
    if (const auto quarter = CityScreenManager::Instance()->FindQuarter(m_ContractData.m_CityQuarterId))
    {
        // A quarter without a picture of its own falls back to that of its resource, in the season
        // of the current location.
        if (std::string picture = pictureOf(quarter->Item()); !picture.empty())
            return picture;
        const auto season = ResourceToBuidlingTexture::GetTextureTypeByLocationId(GameManager::LocationItemId());
        return m_ResourceToImageMapper->GetTextureNameByResourceItemId(quarter->ResourceId(), season);
    }
    // The first item of the upgrade list stands for the building, so that list must not be empty.
    if (const auto building = MapBuildingsManager::Instance()->GetBuilding(m_ContractData.m_MapBuildingId))
        return pictureOf(building->UpgradesItemData().front());
    if (const auto quarter = MapQuartersManager::Instance()->GetMapQuarter(m_ContractData.m_MapQuarterId))
        return pictureOf(quarter->ItemData());
    return {};
}

void UIContractItem::ShowPictures(std::string_view building, int transportItemId)
{
    m_MineImage->SetTextureName(building);
    // An id of 0 or less hides the icon and leaves its texture as it was.
    m_TransportIcon->SetActive(transportItemId > 0);
    if (transportItemId > 0)
        m_TransportIcon->SetTextureId(transportItemId);
}

void UIContractItem::ShowReward()
{
    // The row has room for one part of the reward, so the first match wins: the first item, then
    // gold, silver, experience. A reward of 200 silver and 10 experience shows 200 silver. If
    // nothing is fixed, the unknown drop is shown.
    const Pay reward = ShownContract()->GetFixedReward();
    if (!reward.m_Items.empty())
        m_ResourceItem->Init(reward.m_Items.front());
    else if (reward.m_RealMoney > 0)
        m_ResourceItem->Init(UIResourceItem::GOLD, reward.m_RealMoney);
    else if (reward.m_GameMoney > 0)
        m_ResourceItem->Init(UIResourceItem::SILVER, reward.m_GameMoney);
    else if (reward.m_Experience > 0)
        m_ResourceItem->Init(UIResourceItem::EXPERIENCE, reward.m_Experience);
    else
        m_ResourceItem->Init(LocMan::GetStr("random_resource_label"), TextureIds::kUnknownDrop, "???");
}

void UIContractItem::EachFrame()
{
    // Counts down to the next refresh. The counter starts at 0, so the first frame refreshes. It
    // is then set to the full delay without carrying over the rest: with frames of 0.4 seconds it
    // goes 0.6, 0.2, -0.2 and refreshes on the third.
    m_UpdateCounter -= Time::DeltaTime();
    if (m_UpdateCounter > 0)
        return;
    m_UpdateCounter = UPDATE_DELAY;
    Refresh();
}

void UIContractItem::Refresh()
{
    float seconds = 0;
    if (m_Administration)
    {
        seconds = m_Administration->RemainingTaxTime();
        // While the tax is not ready the button is hidden and only the timer runs.
        if (m_Administration->CanTaxPull())
            ShowButton("green_button", kCollectText);
        else
            m_ContractButton->SetActive(false);
    }
    else if (const Ptr<Contract> contract = LiveContract())
    {
        seconds = contract->RemainingTime();
        ShowContractButton(*contract);
    }
    else
    {
        // An ended contract shows the full time that another run would take.
        seconds = ShownContract()->Duration();
        // The check only picks the colour here. A grey button still takes the tap, and
        // RestartContract then tells the player what is in the way.
        ShowButton(FaceFor(ContractStarts::CheckAgainReady(m_ContractData)), "contracts_window_restart");
    }
    // The remaining time may have run below zero, and the timer then shows zero.
    ShowText(m_Timer, Tools::GetTimeFormat2(std::max(seconds, 0.f)));
}

void UIContractItem::ShowContractButton(Contract& contract)
{
    if (contract.IsFinished())
    {
        // A finished transport contract that still waits for completion cannot be collected yet,
        // so its button is grey. It is grey too when no part of the reward can be collected.
        const bool isUnderWay = contract.State() == ContractState::WaitingForComplete && contract.IsTransportContract();
        ShowButton(FaceFor(!isUnderWay && ContractRewardUtility::CanCollectAnyPartOfReward(contract)), kCollectText);
    }
    else if (contract.State() == ContractState::Executing && !IsOfBuilding(contract) &&
             !contract.ItemData()->GetFastCompletePrice().IsEmpty())
        ShowButton("blue_button", "speedup_button_simple");
    else
        m_ContractButton->SetActive(false);
}

void UIContractItem::ShowButton(std::string_view face, std::string_view textKey)
{
    // An earlier refresh may have hidden the button, so it is switched on each time.
    m_ContractButton->SetActive(true);
    m_ButtonBackground->SetSpriteName(face);
    ShowTextKey(m_ButtonLabel, textKey);
}

void UIContractItem::OnButtonClick()
{
    if (m_Administration)
    {
        // Tested again because the button's face can be about a second old.
        if (m_Administration->CanTaxPull())
        {
            m_Administration->TaxPull();
            OnAdministrationCollectTax(m_Administration, m_ContractButton);
        }
    }
    else if (const Ptr<Contract> contract = LiveContract())
        Advance(contract);
    else
        ContractRestart::RestartContract(m_ContractData);
    // Shows the outcome at once instead of at the next tick of the counter.
    Refresh();
}

void UIContractItem::Advance(const Ptr<Contract>& contract)
{
    if (contract->State() == ContractState::Executing && !IsOfBuilding(*contract))
        WindowsManager::Instance()->OpenWindow("UIRapidContractWindow", contract);
    // Transport contracts are not completed from here; for them a tap collects only what already
    // waits to be closed.
    if (!contract->IsTransportContract())
        contract->Complete();
    // The state is read afresh after Complete, so a contract which that call moves to
    // WaitingForClose is collected by the same tap.
    if (contract->State() == ContractState::WaitingForClose)
        OnCompleteContract(contract, m_ContractButton);
}
