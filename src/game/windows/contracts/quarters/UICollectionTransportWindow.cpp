/*
 * Shows what the first contract of a map quarter needs, yields and takes in time, and starts it on
 * a tap. OnOpened takes the quarter from the context and picks the contract; the two members it
 * sets, QuarterLogic and m_Contract, may stay null, so later handlers test what they use. A tap on
 * a needed item leaves the window for the guide's search, and a tap on the start button runs the
 * payment and then the start. Coming back into focus closes the window once the quarter has
 * stopped working.
 */
#include "game/windows/contracts/quarters/UICollectionTransportWindow.h"

#include "base/Format.h"
#include "base/Ranges.h"
#include "game/content/DynamicContentProvider.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/MapItems.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractStart.h"
#include "game/gui/controls/display/UITexturePlus.h"
#include "game/gui/controls/display/UITimer.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/UILargeItemPanel.h"
#include "game/gui/windows/PaidAction.h"
#include "game/gui/windows/WindowKit.h"
#include "game/quests/guide/ActionQueue.h"
#include "game/quests/guide/Guide.h"
#include "game/quests/guide/GuideAnswers.h"
#include "game/quests/guide/HighlightContractInWindowData.h"
#include "game/world/buildings/MapQuarterLogic.h"

void UICollectionTransportWindow::Describe(Fields<UICollectionTransportWindow>& fields)
{
    fields.Required("m_CloseButton", &UICollectionTransportWindow::m_CloseButton);
    fields.Required("m_StartButton", &UICollectionTransportWindow::m_StartButton);
    fields.Required("m_WindowCaption", &UICollectionTransportWindow::m_WindowCaption);
    fields.Required("m_WindowLabel", &UICollectionTransportWindow::m_WindowLabel);
    fields.Required("m_WindowText", &UICollectionTransportWindow::m_WindowText);
    fields.Required("m_ButtonText", &UICollectionTransportWindow::m_ButtonText);
    fields.Required("m_Timer", &UICollectionTransportWindow::m_Timer);
    fields.Required("m_Grid", &UICollectionTransportWindow::m_Grid);
    fields.Required("m_Texture", &UICollectionTransportWindow::m_Texture);
    fields.Message("ShowContractGuide", &UICollectionTransportWindow::ShowContractGuide);
}
REGISTER_CLASS(UICollectionTransportWindow);

void UICollectionTransportWindow::OnOpened(const Any& context)
{
    CancelGuideAndCloseOnTap(this, m_CloseButton);
    OnTap(this, m_StartButton, &UICollectionTransportWindow::StartContract);
    ShowTextKey(m_WindowText, "airship_hangar_window_details_needed");
    ShowTextKey(m_WindowCaption, "item_name_3162");
    ShowTextKey(m_WindowLabel, "airship_hangar_window_time_needed");
    ShowTextKey(m_ButtonText, "airship_hangar_window_start");

    // A context of another type gives null here, and the lines below carry that null on to
    // m_Contract instead of reading the quarter.
    QuarterLogic = context.As<MapQuarterLogic>();
    const std::vector<int>* offered = QuarterLogic ? &QuarterLogic->ItemData()->m_contracts : nullptr;
    // Only the front of the list counts, so further contracts of the quarter do not appear in this
    // window.
    m_Contract = offered && !offered->empty() ? FindItem<ContractItem>(offered->front()) : nullptr;
    // Another context shows the empty window, whose start does nothing.
    if (!m_Contract)
        return;
    ShowStartItems();
    // The picture is named after the first reward's item id, padded to six digits: id 3162 gives
    // "Textures/Dynamic/003162". Without rewards the texture is left as it is.
    if (const auto& rewards = m_Contract->m_rewardItems; !rewards.empty())
        m_Texture->SetTextureName(Format("Textures/Dynamic/{0:D6}", rewards.front().m_ItemId));
    m_Timer->UpdateTime(static_cast<float>(m_Contract->m_duration));
}

void UICollectionTransportWindow::ShowStartItems()
{
    const auto original =
        DynamicContentProvider::Load<UILargeItemPanel>("prefabs/GUI/Windows/GridItems/UILargeItemPanel");
    // The tiles are made anew from the contract's start items, so the tap handler has to be added
    // to each tile here.
    RebuildChildren(m_Grid->GetSceneObject(), original, m_Contract->m_startItems,
                    [this](UILargeItemPanel& tile, const ItemPrice& needed) {
                        tile.Init(needed.m_ItemId, needed.m_Amount, true);
                        tile.OnButtonClick.Add(this, &UICollectionTransportWindow::OnTileClick);
                    });
}

void UICollectionTransportWindow::OnFocused()
{
    // Without a quarter there is no state to ask about, so the empty window stays open until the
    // player closes it.
    if (QuarterLogic && QuarterLogic->State() != MapQuarterState::Working)
        Close();
}

void UICollectionTransportWindow::OnTileClick(int itemId)
{
    // This window is among those being closed, so nothing after this line may touch its members;
    // itemId is a copy and remains valid.
    WindowsManager::Instance()->CloseAllWindows();
    Guide::FindItem(itemId);
}

void UICollectionTransportWindow::StartContract()
{
    if (!m_Contract || !QuarterLogic)
        return;
    // No storage is named, so the whole price falls to the player. The contract is built anew for
    // each attempt, including the retry after a purchase.
    const ContractStart start{.contract = Make<Contract>(ContractData(*QuarterLogic, *m_Contract))};
    // A contract that runs already under the quarter's id is neither paid for nor started again.
    PaidAction{.price = start.Shares().inventoryPay,
               .shopPurpose = start.Purpose(),
               .retry = [this] { StartContract(); },
               .check = [start](OptionalOut<GameError> error) { return ContractStarts::CheckInQuarter(start, error); },
               .refuse = [this](const Ptr<GameError>&) { Close(); },
               .act = [start] { ContractStarts::InQuarter(start); }}
        .Run(*this);
}

void UICollectionTransportWindow::ShowContractGuide(const Any& argument)
{
    const auto* wanted = argument.As<HighlightContractInWindowData>();
    // The guide has to name a contract of this quarter explicitly. Unlike in ChooseGuidedContract,
    // an empty list matches nothing here and ends the guide.
    const bool meant = wanted && QuarterLogic && std::ranges::any_of(wanted->m_ContractItemIds, [&](int id) {
                           return Contains(QuarterLogic->ItemData()->m_contracts, id);
                       });
    if (meant)
        Guide::ShowShield(m_StartButton);
    else
        ActionQueue::CancelActionQueue();
}

bool UICollectionTransportWindow::CallEvent(ComponentId id, UIEventId event, int itemId)
{
    // The test hook answers only for the contract on show; other buttons and item ids return false
    // without a tap being sent.
    if (id != ComponentId::ButtonExecuteContract || !m_Contract || itemId != m_Contract->m_itemId)
        return false;
    return TestHook::Send(m_StartButton, event);
}
