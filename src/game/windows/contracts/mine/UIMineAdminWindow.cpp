/*
 * Fills the posts of a mine and sets it to work when none is empty. On opening, the window goes
 * from the mine to its resource and on to the administrator that suits it, then builds a slot for
 * each required post: accepted friends first, then administrators in stock, then empty ones. A
 * slot that is bought or earned raises OnChange, and the window either applies the staff or
 * refreshes the other slots. Applying sorts the slots into friend ids and a count of items, hands
 * them to FacebookMineAdminManager and closes the window.
 */
#include "game/windows/contracts/mine/UIMineAdminWindow.h"

#include "base/Ranges.h"
#include "game/core/util/DelayedActionController.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Tools.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/MapItems.h"
#include "game/economy/items/ResourceItem.h"
#include "game/economy/items/SimpleItems.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/WindowKit.h"
#include "game/presentation/pictures/UIAsyncImage.h"
#include "game/quests/guide/ActionQueue.h"
#include "game/quests/guide/Guide.h"
#include "game/quests/guide/GuideAnswers.h"
#include "game/services/RIDuzVideoAdsManager.h"
#include "game/social/FacebookManager.h"
#include "game/social/FacebookMineAdminManager.h"
#include "game/social/UICallFriendsWindowContext.h"
#include "game/world/mines/MineAdministrators.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "toolkit/widgets/UILabel.h"

REGISTER_CLASS(UIMineAdminItem);
REGISTER_CLASS(UIMineAdminWindow);

namespace
{
/// Shortly, once the windows have gone.
void HighlightMinesThatDrop(const AdministratorItem& item)
{
    // True for a contract whose completion rewards include the administrator.
    const auto dropsIt = [&](const ContractItem* haul) { return haul->m_completeRewards.ContainsItem(item.m_itemId); };
    // One matching contract is enough, but the mine must also be available and working.
    const auto mines = Filtered(MineManager::Instance()->Mines(), [&](const Ref<MineLogic>& mine) {
        return mine->IsAvailable() && mine->State() == MineState::Working &&
               std::ranges::any_of(mine->GetAvailableContractsData(), dropsIt);
    });
    // The list is captured by value because the action outlives this call. The item itself is not
    // needed by then.
    DelayedActionController::Instance()->SetDelayedAction([mines] { Guide::HiglightMines(mines); });
}
} // namespace

// A layout may lack any of these parts, so those that Refresh dereferences are tested there first.
void UIMineAdminItem::Describe(Fields<UIMineAdminItem>& fields)
{
    fields.Optional("m_buttonPriceLabel", &UIMineAdminItem::m_buttonPriceLabel);
    fields.Optional("m_NameLabel", &UIMineAdminItem::m_NameLabel);
    fields.Optional("m_buyButton", &UIMineAdminItem::m_buyButton);
    fields.Optional("m_AdButton", &UIMineAdminItem::m_AdButton);
    fields.Optional("m_infoButton", &UIMineAdminItem::m_infoButton);
    fields.Optional("m_adminTexture", &UIMineAdminItem::m_adminTexture);
    fields.Optional("m_emptyTexture", &UIMineAdminItem::m_emptyTexture);
    fields.Optional("m_friendTexture", &UIMineAdminItem::m_friendTexture);
    fields.Optional("m_FilledMark", &UIMineAdminItem::m_FilledMark);
}

void UIMineAdminItem::WhenCreated()
{
    OnTap(this, m_buyButton, &UIMineAdminItem::OnBuyButtonClick);
    OnTap(this, m_infoButton, &UIMineAdminItem::OnInfoButtonClick);
    OnTap(this, m_AdButton, &UIMineAdminItem::OnAdButtonClick);
}

// The item may be null when the mine's resource has no administrator. The post can then be neither
// bought nor earned, because IsVacant asks for an item.
void UIMineAdminItem::Init(Ref<MineLogic> mine, const AdministratorItem* adminItem, std::string friendId, State state)
{
    m_Mine = mine;
    m_AdminItem = adminItem;
    m_FriendAdmin = std::move(friendId);
    m_State = state;
    Refresh();
}

void UIMineAdminItem::Refresh()
{
    Log::Error("refresshing. {0} {1} {2}", EnumName(m_State), m_AdminItem ? m_AdminItem->m_itemId : 0, m_FriendAdmin);
    // A state counts as filled only together with its data: a friend needs an id, and an
    // administrator needs an item. Otherwise the post is drawn as open, though GetState still
    // returns the stored state. The window creates no InGameAdmin slot without an item, since it
    // then takes the stock as 0.
    const bool byFriend = m_State == State::FriendAdmin && !m_FriendAdmin.empty();
    const bool byItem = m_State == State::InGameAdmin && m_AdminItem;
    const bool open = !byFriend && !byItem;
    RIDuzVideoAdsManager& videos = *RIDuzVideoAdsManager::GetInstance();
    // Availability is asked only for an open post that has the button, so the report to the ads
    // manager below is made only for an offer on show.
    const bool offersVideo =
        open && m_AdButton && videos.canShowVideo(RIDuzVideoAdsManager::SLOT_NAME_MINE_ADMIN_OFFER_ID);

    ShowPart(m_buyButton, open);
    ShowPart(m_infoButton, open && m_AdminItem);
    ShowPart(m_AdButton, offersVideo);
    ShowPart(m_emptyTexture, open);
    ShowPart(m_FilledMark, !open);
    ShowPart(m_friendTexture, byFriend);
    ShowPart(m_adminTexture, byItem);
    ShowTextKey(m_buttonPriceLabel, "bank_buy_button", m_AdminItem ? m_AdminItem->m_priceReal : 0);
    ShowText(m_NameLabel, HolderName(byFriend));
    if (offersVideo)
        videos.VideoAdSlotShown(RIDuzVideoAdsManager::SLOT_NAME_MINE_ADMIN_OFFER_ID);
    if (byFriend && m_friendTexture)
        PlayerPictureExtension::DisplayPlayerPicture(*m_friendTexture, m_FriendAdmin, {});
    if (byItem && m_adminTexture)
        m_adminTexture->SetTextureId(m_AdminItem->m_itemId);
}

// A friend who is not in the loaded list falls back to the administrator's name, and a missing
// administrator gives an empty text.
std::string UIMineAdminItem::HolderName(bool byFriend) const
{
    if (byFriend)
        if (const FacebookUser* user = FindBy(FacebookManager::Instance()->Friends(), &FacebookUser::Id, m_FriendAdmin))
            return user->Name;
    return m_AdminItem ? m_AdminItem->Name() : "";
}

void UIMineAdminItem::OnBuyButtonClick()
{
    // These tests also matter when the purchase is tried again through the callback below, because
    // the post may have been filled or the window closed by then. IsVacant also guarantees the
    // item that is dereferenced next.
    if (!IsVacant() || !IsActiveInHierarchy())
        return;
    // On a refusal nothing is bought. The method hands itself over as the callback, so a later
    // attempt passes through every test again.
    if (!Tools::CheckWithdraw(m_AdminItem->GetPrice(), {"shop_purpose_create_contract", m_AdminItem->m_itemNameKey},
                              Bind(this, &UIMineAdminItem::OnBuyButtonClick)))
        return;
    // The post changes only if the purchase went through.
    if (MineAdministrators::Buy(*m_Mine, *m_AdminItem))
        Fill();
}

void UIMineAdminItem::OnAdButtonClick()
{
    if (!IsVacant())
        return;
    // The player has earned the administrator even when the window has closed meanwhile.
    const auto reward = [slot = Ref<UIMineAdminItem>(this), item = m_AdminItem] {
        // Done before the slot is looked at, so a destroyed slot or one filled in the meantime
        // does not cost the player the administrator. The item pointer is captured on its own for
        // the same reason, and IsVacant has already shown it is not null.
        MineAdministrators::HandOver(*item);
        if (slot && slot->IsVacant())
            slot->Fill();
    };
    RIDuzVideoAdsManager::GetInstance()->ShowVideoAd(RIDuzVideoAdsManager::SLOT_NAME_MINE_ADMIN_OFFER_ID, {}, {},
                                                     reward, {}, {});
    // The video's start may change whether another can be shown. This slot asks again here, and
    // OnChange makes the window refresh the others.
    Refresh();
    OnChange(this);
}

void UIMineAdminItem::Fill()
{
    // The state has to change before OnChange, because the window counts empty slots in its
    // handler. That handler may close the window, so the event is raised last.
    m_State = State::InGameAdmin;
    Refresh();
    OnChange(this);
}

void UIMineAdminItem::OnInfoButtonClick()
{
    if (!m_AdminItem)
        return;
    WindowsManager::Instance()->CloseAllWindows();
    HighlightMinesThatDrop(*m_AdminItem);
}

bool UIMineAdminItem::CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId)
{
    return TestHook::Send(componentIdentifier, eventIdentifier, {{ComponentId::ButtonBuyAdministrator, m_buyButton}});
}

void UIMineAdminWindow::Describe(Fields<UIMineAdminWindow>& fields)
{
    fields.Required("m_closeButton", &UIMineAdminWindow::m_closeButton);
    fields.Required("m_applyButton", &UIMineAdminWindow::m_applyButton);
    fields.Required("m_facebookButton", &UIMineAdminWindow::m_facebookButton);
    fields.Required("m_WindowLabel", &UIMineAdminWindow::m_WindowLabel);
    fields.Required("m_adminList", &UIMineAdminWindow::m_adminList);
    fields.Required("m_SlotTemplate", &UIMineAdminWindow::m_SlotTemplate);
    fields.Required("m_ApplyContainer", &UIMineAdminWindow::m_ApplyContainer);
    fields.Required("m_InviteContainer", &UIMineAdminWindow::m_InviteContainer);
    fields.Required("m_SocialPanel", &UIMineAdminWindow::m_SocialPanel);
    fields.Required("m_SocialReplacementPanel", &UIMineAdminWindow::m_SocialReplacementPanel);
    // Reached by name as a message, so OnOpened wires no tap to it.
    fields.Message("OnInfoButtonClick", &UIMineAdminWindow::OnInfoButtonClick);
    fields.Message("ShowStaffingGuide", &UIMineAdminWindow::ShowStaffingGuide);
}

void UIMineAdminWindow::OnOpened(const Any& context)
{
    m_Mine = &context.Get<MineLogic>();
    const ResourceItem* resource = FindItem<ResourceItem>(m_Mine->ItemData()->m_resourceItemId);
    // Null when the resource is unknown or names no administrator. The code below then works with
    // a stock of 0 and an item id of 0.
    m_AdministratorItem = resource ? FindItem<AdministratorItem>(resource->m_AdministartorItemid) : nullptr;
    m_RequiredAdministratorsNumber = MineManager::Instance()->EvaluateRequiredMineAdministratorsNumber(resource);
    // The slots must exist before IsFullyStaffed is asked below, since an empty list counts as
    // fully staffed.
    CreateAdminList();
    ShowTextKey(m_WindowLabel, "mine_admin_window_caption", m_Mine->ItemData()->Name());

    CloseOnTap(this, {m_closeButton});
    OnTap(this, m_facebookButton, &UIMineAdminWindow::OnFacebookButtonClick);
    Listen(this, m_applyButton->OnButtonClick, &UIMineAdminWindow::ApplyAdministartors);
    m_ApplyContainer->SetActive(IsFullyStaffed());
    m_InviteContainer->SetActive(!IsFullyStaffed());
    m_SocialPanel->SetActive(FacebookManager::AVAILABLE_ON_CURRENT_PLATFORM);
    m_SocialReplacementPanel->SetActive(!FacebookManager::AVAILABLE_ON_CURRENT_PLATFORM);
}

// A mine that needs no staff has nothing to choose here, so its wait ends at once and the window
// closes.
void UIMineAdminWindow::OnFocused()
{
    if (m_RequiredAdministratorsNumber > 0)
        return;
    m_Mine->FinishWaitingForAdministrator();
    Close();
}

void UIMineAdminWindow::CreateAdminList()
{
    using enum UIMineAdminItem::State;
    const auto stock =
        m_AdministratorItem ? InventoryManager::Instance()->GetSlot(m_AdministratorItem->m_itemId) : nullptr;
    const int owned = stock ? stock->Amount() : 0;
    // Requests accepted for other mines are left out.
    const auto friends = Filtered(FacebookMineAdminManager::Instance()->AcceptedOutcomeRequests(),
                                  [&](const auto& request) { return request.MineId == m_Mine->Id(); });
    // The lower bound of 0 matters because iota must not be given an end below its start. Slots
    // are only ever appended to m_mineAdminItems, so this method may run just once for a window.
    RebuildChildren(
        m_adminList->GetSceneObject(), m_SlotTemplate, std::views::iota(0, std::max(m_RequiredAdministratorsNumber, 0)),
        [&](UIMineAdminItem& slot, int i) {
            // With 5 posts, 2 friends and 1 administrator in stock, slots 0 and 1 go to the
            // friends. Slot 2 gives 0 < 1 and is filled from stock, while slots 3 and 4 give 1 and
            // 2 and stay empty. Friends beyond the number of posts get no slot.
            if (i < CountOf(friends))
                slot.Init(m_Mine, m_AdministratorItem, friends[i].FacebookUserId, FriendAdmin);
            else
                slot.Init(m_Mine, m_AdministratorItem, {}, i - CountOf(friends) < owned ? InGameAdmin : Empty);
            Listen(this, slot.OnChange, &UIMineAdminWindow::OnItemChanged);
            m_mineAdminItems.emplace_back(&slot);
        });
}

bool UIMineAdminWindow::IsFullyStaffed() const
{
    return std::ranges::count(m_mineAdminItems, UIMineAdminItem::State::Empty, &UIMineAdminItem::GetState) == 0;
}

void UIMineAdminWindow::OnItemChanged(Ref<UIMineAdminItem> sender)
{
    // Filling the last post starts the mine without a tap on the apply button.
    if (IsFullyStaffed())
        return ApplyAdministartors();
    // The sender has already refreshed itself. Refresh raises no OnChange, so this loop cannot
    // call itself again.
    for (const Ref<UIMineAdminItem>& slot : m_mineAdminItems)
        if (slot != sender)
            slot->Refresh();
}

void UIMineAdminWindow::ApplyAdministartors()
{
    RetainMineAdminProfile staff{m_Mine->Id(), m_AdministratorItem ? m_AdministratorItem->m_itemId : 0};
    // For 3 posts with 1 friend the profile holds one id and an amount of 2. Empty posts would be
    // counted as items too, but the profile is used only if there are none.
    for (const Ref<UIMineAdminItem>& slot : m_mineAdminItems)
        if (slot->GetState() == UIMineAdminItem::State::FriendAdmin)
            staff.m_AdministratorFacebookUserIds.push_back(slot->FriendAdmin());
        else
            ++staff.m_AdministratorItemsAmount;
    // With a post still empty the window just closes, and nothing is started.
    if (IsFullyStaffed())
        FacebookMineAdminManager::Instance()->StartRetainingMine(staff);
    Close();
}

void UIMineAdminWindow::OnFacebookButtonClick()
{
    // A sign-in may answer after the player has closed the window, and then opens nothing.
    FacebookManager::Instance()->EnsureFriendsPermissionGranted(WhileOpen(this, [mineId = m_Mine->Id()](bool granted) {
        // Permission alone is not enough: with no friends loaded there is nobody to call.
        if (granted && !FacebookManager::Instance()->Friends().empty())
            WindowsManager::Instance()->OpenWindow("UICallFriendsWindow", UICallFriendsWindowContext{mineId}, true);
    }));
}

void UIMineAdminWindow::OnInfoButtonClick()
{
    if (!m_AdministratorItem)
        return;
    // Closes only this window, while the slot's own find button closes all of them.
    Close();
    HighlightMinesThatDrop(*m_AdministratorItem);
}

void UIMineAdminWindow::ShowStaffingGuide(int mineId)
{
    // Only staff that the player has already can be put to work by a tap; buying it is his own choice.
    if (m_Mine && m_Mine->Id() == mineId && IsFullyStaffed() && m_applyButton->IsActiveAndEnabled())
        Guide::ShowPointer(*this, m_applyButton);
    else
        ActionQueue::CancelActionQueue();
}

bool UIMineAdminWindow::CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId)
{
    if (componentIdentifier != ComponentId::ButtonBuyAdministrator)
        return false;
    // An active apply button takes the press in place of the slots. Otherwise the event goes to
    // each slot, and the answer is true whether or not one of them used it.
    if (m_applyButton->IsActiveAndEnabled())
        TestHook::Send(m_applyButton, eventIdentifier);
    else
        for (const Ref<UIMineAdminItem>& slot : m_mineAdminItems)
            slot->CallEvent(componentIdentifier, eventIdentifier, itemId);
    return true;
}
