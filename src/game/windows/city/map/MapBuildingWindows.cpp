/*
 * Five windows share one building logic object or its contract: building, upgrading, starting an
 * exchange, watching it run, and listing what may drop. OnOpened takes that object from the
 * context, binds the taps and fills the parts, and the methods behind the taps read state and
 * price again, as both can change while a window is open. Payments run through PaidAction, whose
 * act tells the building to start. The exchange and rapid windows lead to the upgrade window with
 * the same building, and the rapid window leads to the drop window with the contract item.
 */
#include "game/windows/city/map/MapBuildingWindows.h"

#include "base/Ranges.h"
#include "game/economy/GameErrorHandler.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/MapItems.h"
#include "game/fleet/contracts/Contract.h"
#include "game/gui/controls/UIBaseControl.h"
#include "game/gui/controls/display/UITimer.h"
#include "game/gui/dialogs/UIInfoWindowContext.h"
#include "game/gui/items/ResourceLists.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/PaidAction.h"
#include "game/gui/windows/WindowKit.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/quests/guide/ActionQueue.h"
#include "game/quests/guide/GuideAnswers.h"
#include "game/world/buildings/MapBuildingLogic.h"
#include "toolkit/widgets/UISprite.h"

// OpenWindow is given class names as strings further down, such as "UIMapBuildingUpgradeWindow",
// so renaming a class means changing those strings as well.
REGISTER_CLASS(UIMapBuildingWorkWindow);
REGISTER_CLASS(UIMapBuildingBuildWindow);
REGISTER_CLASS(UIMapBuildingUpgradeWindow);
REGISTER_CLASS(UIMapBuildingExchangeWindow);
REGISTER_CLASS(UIMapBuildingRapidWindow);
REGISTER_CLASS(UIMapBuildingDropWindow);

namespace
{
/// The picture of the local position where the upgrade button leaves room.
constexpr Vec3 kPictureWithoutUpgrade{172, -234, -1};

// Keeps the sound id in one place for the build, exchange, rapid and drop windows. The upgrade
// window does not override PlaySoundOnOpen and so does not come here.
void PlayOpeningSound()
{
    SoundManager::Instance()->PlaySound("sfx_016");
}

// True as soon as one level of the building's chain is among the ids: a chain of 5, 6, 7 matches
// the ids 7, 9. An empty list matches nothing.
bool IsInChain(const MapBuildingLogic& building, const std::vector<int>& ids)
{
    return std::ranges::any_of(building.UpgradesItemData(),
                               [&](const MapBuildingItem* item) { return Contains(ids, item->m_itemId); });
}

/// The first part of a price or reward that it holds, as one cell. A cell of nothing keeps its look.
void ShowOnePart(UIResourceItem& cell, const Pay& pay, bool withExperience)
{
    const auto show = [&](int id, int amount) { cell.Init(id, amount, true); };
    // The order decides what is seen when several parts are set: 100 silver with 5 gold shows only
    // the 100 silver. Experience counts only if the caller asks for it, so a price passes false
    // and falls through to its first item.
    if (pay.m_GameMoney != 0)
        show(UIResourceItem::SILVER, pay.m_GameMoney);
    else if (pay.m_RealMoney != 0)
        show(UIResourceItem::GOLD, pay.m_RealMoney);
    else if (withExperience && pay.m_Experience != 0)
        show(UIResourceItem::EXPERIENCE, pay.m_Experience);
    else if (!pay.m_Items.empty())
        show(pay.m_Items.front().m_ItemId, pay.m_Items.front().m_Amount);
}

/// What one run of the contract pays for certain, or, where it pays only in what it finds, the note that says so.
void ShowReward(const Contract& contract, const Ref<UIResourceItem>& cell, const Ref<UILabel>& onlyLuck)
{
    const Pay reward = contract.GetFixedReward();
    // Both lines test the same emptiness, so cell and note exclude each other.
    ShowPart(cell, !reward.IsEmpty());
    ShowPart(onlyLuck, reward.IsEmpty());
    // The cell is optional in the build and upgrade windows. With an empty reward ShowOnePart
    // changes nothing, which does no harm, as the cell has just been hidden.
    if (cell)
        ShowOnePart(*cell, reward, true);
}

/// The work of a level of the building, which the build and upgrade windows show before it exists.
Ptr<Contract> WorkOf(MapBuildingLogic& building, const MapBuildingItem& level)
{
    // Null when the level's contract id finds no ContractItem, which the caller must test. The
    // contract made here is read for its reward and is not the building's active one.
    const auto* item = FindItem<ContractItem>(level.m_contractId);
    return item ? Make<Contract>(ContractData(building, *item)) : nullptr;
}
} // namespace

void UIMapBuildingWorkWindow::Describe(Fields<UIMapBuildingWorkWindow>& fields)
{
    // A layout may leave out either part, which is why ShowReward tests the cell before it fills
    // it.
    fields.Optional("m_EarningsItem", &UIMapBuildingWorkWindow::m_EarningsItem);
    fields.Optional("m_RandomRewardLabel", &UIMapBuildingWorkWindow::m_RandomRewardLabel);
}

// The level is passed in rather than read from the building, because the build window means the
// current item and the upgrade window the next one.
void UIMapBuildingWorkWindow::ShowEarnings(MapBuildingLogic& building, const MapBuildingItem& level)
{
    if (const Ptr<Contract> work = WorkOf(building, level))
        return ShowReward(*work, m_EarningsItem, m_RandomRewardLabel);
    // Reached only for a level without a contract, since the return above ends the method. Without
    // these two lines, such a level would show whatever the layout holds.
    ShowPart(m_EarningsItem, false);
    ShowPart(m_RandomRewardLabel, false);
}

// Building

void UIMapBuildingBuildWindow::Describe(Fields<UIMapBuildingBuildWindow>& fields)
{
    fields.Optional("m_CloseBackground", &UIMapBuildingBuildWindow::m_CloseBackground);
    // The string, not the method's own name, is what a message is matched by, so the two have to
    // be changed together with whoever sends it.
    fields.Message("ShowBuildGuide", &UIMapBuildingBuildWindow::ShowBuildGuide);
}

void UIMapBuildingBuildWindow::OnOpened(const Any& context)
{
    Logic = context.As<MapBuildingLogic>();
    // The null test comes first so that State is not asked of a missing building. A building that
    // is past waiting closes the window before a tap is bound, so Build is not offered for it.
    if (!Logic || Logic->State() != MapBuildingState::WaitingForBuilding)
        return Close();
    OnTap(this, m_StartButton, &UIMapBuildingBuildWindow::Build);
    // Leaving by either of these also cancels the guide, whereas the upgrade window's close button
    // uses the plain CloseOnTap.
    CancelGuideAndCloseOnTap(this, m_closeButton);
    CancelGuideAndCloseOnTap(this, m_CloseBackground);
    // While the building waits, ItemData is already the level about to be built, so no next item
    // is asked for here.
    const MapBuildingItem& item = *Logic->ItemData();
    ShowPicture(item.m_itemId);
    ShowText(m_WindowCaption, item.Name());
    ShowPrice(item.GetPrice(), item.m_deliveryTime);
    ShowEarnings(*Logic, item);
}

void UIMapBuildingBuildWindow::PlaySoundOnOpen()
{
    PlayOpeningSound();
}

void UIMapBuildingBuildWindow::Build()
{
    // The price is read at the tap. A retry enters Build from the top and so reads it once more,
    // and StartBuilding sits in act so that it runs only when PaidAction lets it.
    PaidAction{
        .price = Logic->ItemData()->GetPrice(), .retry = [this] { Build(); }, .act = [this] { Logic->StartBuilding(); }}
        .Run(*this);
}

void UIMapBuildingBuildWindow::ShowBuildGuide(const std::vector<int>& ids)
{
    // If the guide means another building, the whole queue is cancelled instead of pointing at a
    // button that would not fulfil its step.
    if (IsInChain(*Logic, ids))
        Guide::ShowShield(m_StartButton);
    else
        ActionQueue::CancelActionQueue();
}

bool UIMapBuildingBuildWindow::CallEvent(ComponentId id, UIEventId event, int)
{
    return TestHook::Send(id, event, {{ComponentId::ButtonBuild, m_StartButton}});
}

// Upgrading

void UIMapBuildingUpgradeWindow::Describe(Fields<UIMapBuildingUpgradeWindow>& fields)
{
    fields.Message("ShowUpgradeGuide", &UIMapBuildingUpgradeWindow::ShowUpgradeGuide);
}

void UIMapBuildingUpgradeWindow::OnOpened(const Any& context)
{
    m_MapBuilding = context.As<MapBuildingLogic>();
    // Null both for a missing building and for one at the end of its chain, so a single test
    // covers the two cases.
    const MapBuildingItem* next = m_MapBuilding ? m_MapBuilding->NextItemData() : nullptr;
    if (!next)
        return Close();
    CloseOnTap(this, {m_closeButton});
    OnTap(this, m_StartButton, &UIMapBuildingUpgradeWindow::Upgrade);
    // Upgrading is open only to a working building, so the window is tied to the state change and
    // goes when the building leaves that state.
    CloseUnless(
        this, [this] { return m_MapBuilding->State() == MapBuildingState::Working; }, m_MapBuilding->OnStateChange);
    ShowPicture(next->m_itemId);
    // The caption names the level that stands now, while picture, price, time and earnings are
    // those of the next.
    ShowTextKey(m_WindowCaption, "map_building_upgrade_caption", m_MapBuilding->ItemData()->Name());
    ShowPrice(next->GetPrice(), next->m_deliveryTime);
    ShowEarnings(*m_MapBuilding, *next);
}

void UIMapBuildingUpgradeWindow::Upgrade()
{
    // Looked up again, because this method also runs as a retry, when the item found in OnOpened
    // may no longer be the next one.
    const MapBuildingItem* next = m_MapBuilding->NextItemData();
    if (!next)
        return;
    // Shared by both ways to be turned down, the locked level and the price, so either leads back
    // through all the checks.
    const Action again = [this] { Upgrade(); };
    // Otherwise the building would refuse, and the window close as though it had started.
    if (Ptr<GameError> error; !next->CheckUnlock(&error))
        return HandleRefusal(*this, error, again);
    PaidAction{.price = next->GetPrice(), .retry = again, .act = [this] { m_MapBuilding->StartUpgrading(); }}.Run(
        *this);
}

void UIMapBuildingUpgradeWindow::ShowUpgradeGuide(const std::vector<int>& ids)
{
    if (IsInChain(*m_MapBuilding, ids))
        Guide::ShowShield(m_StartButton);
    else
        ActionQueue::CancelActionQueue();
}

// The exchange

void UIMapBuildingExchangeWindow::Describe(Fields<UIMapBuildingExchangeWindow>& fields)
{
    fields.Required("m_CloseButton", &UIMapBuildingExchangeWindow::m_CloseButton);
    fields.Required("m_StartButton", &UIMapBuildingExchangeWindow::m_StartButton);
    fields.Required("m_UpgradeButton", &UIMapBuildingExchangeWindow::m_UpgradeButton);
    fields.Optional("m_WindowCaption", &UIMapBuildingExchangeWindow::m_WindowCaption);
    fields.Required("m_Image", &UIMapBuildingExchangeWindow::m_Image);
    fields.Required("m_ExchangeFromItem", &UIMapBuildingExchangeWindow::m_ExchangeFromItem);
    fields.Required("m_ExchangeToItem", &UIMapBuildingExchangeWindow::m_ExchangeToItem);
    // OnOpened tests the timer before use, but it dereferences the image and the cells directly,
    // so those have to stay required.
    fields.Optional("m_Timer", &UIMapBuildingExchangeWindow::m_Timer);
    fields.Optional("m_RandomRewardLabel", &UIMapBuildingExchangeWindow::m_RandomRewardLabel);
}

void UIMapBuildingExchangeWindow::OnOpened(const Any& context)
{
    Logic = context.As<MapBuildingLogic>();
    if (!Logic)
        return Close();
    OnTap(this, m_StartButton, &UIMapBuildingExchangeWindow::Start);
    CloseOnTap(this, {m_CloseButton});
    OnTap(this, m_UpgradeButton, &UIMapBuildingExchangeWindow::OpenUpgrade);
    m_Image->SetTextureId(Logic->ItemData()->m_itemId);
    ShowText(m_WindowCaption, Logic->ItemData()->Name());
    // The pointer serves as the condition: at the end of the chain there is no next item and the
    // button is hidden.
    ShowPart(m_UpgradeButton, Logic->NextItemData());
    CloseUnless(this, [this] { return Logic->State() == MapBuildingState::Working; }, Logic->OnStateChange);

    // Made only to read price, reward and duration. Without one the window stays open with its
    // picture, caption and buttons, and the cells are left alone.
    const Ptr<Contract> preview = Logic->CreateContract();
    if (!preview)
        return;
    ShowReward(*preview, m_ExchangeToItem, m_RandomRewardLabel);
    // False leaves experience out, as it is a reward and not something to pay with.
    ShowOnePart(*m_ExchangeFromItem, preview->GetStartPrice(), false);
    if (m_Timer)
    {
        m_Timer->UpdateTime(preview->Duration());
        // Highlighted only when the duration is shortened: a factor of 0.8 is, a factor of 1 is
        // not.
        m_Timer->UpdateHighlight(preview->Factors().GetResultDurationFactor() < 1);
    }
}

void UIMapBuildingExchangeWindow::PlaySoundOnOpen()
{
    PlayOpeningSound();
}

void UIMapBuildingExchangeWindow::Start()
{
    // A fresh preview, so the price is the one that holds at the tap. It supplies nothing but the
    // price, since StartContract is called on the building without it.
    const Ptr<Contract> preview = Logic->CreateContract();
    if (!preview)
        return;
    PaidAction{
        .price = preview->GetStartPrice(), .retry = [this] { Start(); }, .act = [this] { Logic->StartContract(); }}
        .Run(*this);
}

void UIMapBuildingExchangeWindow::OpenUpgrade()
{
    // Checked at the tap as well, because the button's visibility was settled once, when the
    // window opened.
    if (Logic->State() == MapBuildingState::Working && Logic->NextItemData())
        WindowsManager::Instance()->OpenWindow("UIMapBuildingUpgradeWindow", Logic);
}

bool UIMapBuildingExchangeWindow::CallEvent(ComponentId id, UIEventId event, int)
{
    return TestHook::Send(id, event, {{ComponentId::ButtonExchange, m_StartButton}});
}

// The exchange under way

void UIMapBuildingRapidWindow::Describe(Fields<UIMapBuildingRapidWindow>& fields)
{
    fields.Required("m_CloseButton", &UIMapBuildingRapidWindow::m_CloseButton);
    fields.Optional("m_CloseBackground", &UIMapBuildingRapidWindow::m_CloseBackground);
    fields.Required("m_DropItem", &UIMapBuildingRapidWindow::m_DropItem);
    fields.Required("m_UpgradeButton", &UIMapBuildingRapidWindow::m_UpgradeButton);
    fields.Optional("m_WindowCaption", &UIMapBuildingRapidWindow::m_WindowCaption);
    fields.Required("m_Image", &UIMapBuildingRapidWindow::m_Image);
    fields.Required("m_Resource", &UIMapBuildingRapidWindow::m_Resource);
    fields.Required("m_Timer", &UIMapBuildingRapidWindow::m_Timer);
    fields.Required("m_UpgradeButtonSprite", &UIMapBuildingRapidWindow::m_UpgradeButtonSprite);
    fields.Message("ShowUpgradeGuidePointerIDs", &UIMapBuildingRapidWindow::ShowUpgradeGuidePointerIDs);
}

void UIMapBuildingRapidWindow::OnOpened(const Any& context)
{
    Logic = context.As<MapBuildingLogic>();
    if (!Logic)
        return Close();
    CloseOnTap(this, {m_CloseButton, m_CloseBackground});
    // The drop window expects a ContractItem, not the building, and the item is fetched at the tap
    // rather than when this window opens.
    OnTap(this, m_DropItem,
          [this] { WindowsManager::Instance()->OpenWindow("UIMapBuildingDropWindow", Logic->GetContractItem()); });
    OnTap(this, m_UpgradeButton, &UIMapBuildingRapidWindow::Upgrade);
    m_Image->SetTextureId(Logic->ItemData()->m_itemId);
    const Ref<Contract> contract = Logic->ActiveContract();
    if (!Logic->NextItemData())
    {
        // Switching the button off also tells ShowUpgradeGuidePointerIDs, which tests whether it
        // is active, that there is nothing to point at.
        m_UpgradeButton->GetSceneObject().SetActive(false);
        m_Image->GetSceneObject().SetLocalPosition(kPictureWithoutUpgrade);
    }
    else if (contract)
        // Upgrading would end a contract that was paid for.
        m_UpgradeButtonSprite->SetSpriteName(contract->GetStartPrice().IsEmpty() ? "blue_button" : "grey_button");
    ShowText(m_WindowCaption, Logic->ItemData()->Name());
    // ShowContract needs a contract to refer to, so the method ends here without one. Buttons,
    // picture and caption are set by then.
    if (!contract)
        return Log::Error("Cannot init window. Active Contract is null");
    CloseUnless(this, [this] { return Logic->State() == MapBuildingState::Working; }, Logic->OnStateChange);
    ShowContract(*contract);
}

void UIMapBuildingRapidWindow::PlaySoundOnOpen()
{
    PlayOpeningSound();
}

void UIMapBuildingRapidWindow::ShowContract(const Contract& contract)
{
    const Pay reward = contract.GetFixedReward();
    // Work with no fixed reward gets the button that opens the list of drops, and other work gets
    // its reward cell. The two are never shown together.
    ShowPart(m_DropItem, reward.IsEmpty());
    ShowPart(m_Resource, !reward.IsEmpty());
    if (!reward.IsEmpty())
        ShowOnePart(*m_Resource, reward, true);
}

void UIMapBuildingRapidWindow::EachFrame()
{
    if (Logic)
    {
        // Fetched anew every frame, since the contract can end while the window is open; the timer
        // then reads 0. Logic is null as long as no building was given.
        const Ref<Contract> contract = Logic->ActiveContract();
        m_Timer->UpdateTime(contract ? contract->RemainingTime() : 0);
    }
}

void UIMapBuildingRapidWindow::Upgrade()
{
    if (Logic->State() != MapBuildingState::Working || !Logic->NextItemData())
        return;
    // The null test must stay first, as the second test dereferences the contract. No contract, or
    // one that cost nothing, leads to the upgrade; one started for 50 silver brings the message
    // instead. The grey button therefore still takes taps.
    if (const Ref<Contract> contract = Logic->ActiveContract(); !contract || contract->GetStartPrice().IsEmpty())
        WindowsManager::Instance()->OpenWindow("UIMapBuildingUpgradeWindow", Logic);
    else
        WindowsManager::Instance()->OpenWindow(
            "UIInfoWindowEx",
            UIInfoWindowExContext{.m_Message = LocMan::GetStr("cannot_upgrade_objects_contract_started")}, true);
}

void UIMapBuildingRapidWindow::ShowUpgradeGuidePointerIDs(const std::vector<int>& ids)
{
    // Stricter than IsInChain: the current level itself must be listed. At level 6 of the chain 5,
    // 6, 7, the id 5 alone cancels the queue.
    if (Contains(ids, Logic->ItemData()->m_itemId) && m_UpgradeButton->GetSceneObject().IsActive())
        Guide::ShowShield(m_UpgradeButton);
    else
        ActionQueue::CancelActionQueue();
}

// What may drop

void UIMapBuildingDropWindow::Describe(Fields<UIMapBuildingDropWindow>& fields)
{
    fields.Required("m_CloseButton", &UIMapBuildingDropWindow::m_CloseButton);
    fields.Optional("m_WindowCaption", &UIMapBuildingDropWindow::m_WindowCaption);
    fields.Required("m_ResourceList", &UIMapBuildingDropWindow::m_ResourceList);
}

void UIMapBuildingDropWindow::OnOpened(const Any& context)
{
    // Bound before the context is looked at, so the window can be closed even when it has no
    // contract to list.
    CloseOnTap(this, {m_CloseButton});
    ShowTextKey(m_WindowCaption, "drop_window_caption");
    const Ref<ContractItem> contract = context.As<ContractItem>();
    if (!contract)
        return;
    // A Pay serves as the carrier for the list, with only its items filled in. An entry is kept if
    // its group is available and its item exists, is unlocked and is available. Amounts are not
    // summed here: 3 and 5 of one item in two groups go in as two entries.
    Pay drops;
    for (const RewardContainerGroup& group : contract->m_completeRewards.m_Groups)
        if (group.Available())
            for (const RewardContainerItem& entry : group.m_Items)
                if (const BaseItem* item = FindItem(entry.m_ItemId); item && item->CheckUnlock() && item->IsAvailable())
                    drops.m_Items.push_back({entry.m_ItemId, entry.Amount()});
    m_ResourceList->Init(drops);
}

void UIMapBuildingDropWindow::PlaySoundOnOpen()
{
    PlayOpeningSound();
}
