/*
 * Builds the level-up announcement from one PlayerLevelData: the level's number, a reward row cut
 * to fit, and the best vehicle of exactly that level. OnOpened fills all the parts and keeps the
 * level in m_Level, since OnClosed gets no context and needs the number to mark the level as
 * announced.
 */
#include "game/gui/rewards/UILevelUpWindow.h"

#include "game/core/player/PlayerProfileManager.h"
#include "game/core/player/PlayerStartupData.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/FleetItems.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/PriceRow.h"
#include "game/gui/items/UIItemView.h"
#include "game/gui/windows/WindowKit.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/presentation/sound/SoundManager.h"

namespace
{
// Gold and silver take up one place each, just as an item does.
constexpr std::size_t kMostRewards = 6;

/// Of equal sort indices an engine wins, and then the earlier in the catalogue.
const DeviceItem* BestVehicleOf(int level)
{
    const DeviceItem* best = nullptr;
    const auto consider = [&](const DeviceItem* item) {
        // The level must match exactly, so vehicles of earlier levels do not come up again. The
        // strict comparison keeps the one found first: after an engine with sort index 5, a wagon
        // with 5 changes nothing, while a wagon with 6 takes its place.
        if (item->PlayerLevel() == level && !item->m_InventoryHide && !item->m_ShopHide && !item->m_Leasehold &&
            item->IsAvailable() && (!best || item->m_sortIndex > best->m_sortIndex))
            best = item;
    };
    std::ranges::for_each(ItemManager::Instance()->GetItems<TransportItem>(), consider);
    // Tenders are passed over, so a level that brings nothing but a tender counts as one without a
    // vehicle.
    for (const WagonItem* wagon : ItemManager::Instance()->GetItems<WagonItem>())
        if (!wagon->m_isTender)
            consider(wagon);
    return best;
}
} // namespace

void UILevelUpWindow::Describe(Fields<UILevelUpWindow>& fields)
{
    fields.Required("m_crossButton", &UILevelUpWindow::m_crossButton);
    fields.Required("m_acceptButton", &UILevelUpWindow::m_acceptButton);
    fields.Required("m_rewardsGrid", &UILevelUpWindow::m_rewardsGrid);
    fields.Required("m_availebleItem", &UILevelUpWindow::m_availebleItem);
    fields.Required("m_levelLabel", &UILevelUpWindow::m_levelLabel);
    fields.Required("m_AcceptButtonLabel", &UILevelUpWindow::m_AcceptButtonLabel);
    fields.Required("m_availabilityGroup", &UILevelUpWindow::m_availabilityGroup);
    fields.Optional("m_lever", &UILevelUpWindow::m_lever);
    fields.Message("OnSharingChange", &UILevelUpWindow::OnSharingChange);
}
REGISTER_CLASS(UILevelUpWindow);

void UILevelUpWindow::OnOpened(const Any& context)
{
    CloseOnTap(this, {m_crossButton, m_acceptButton});
    const PlayerLevelData& level = context.Get<PlayerLevelData>();
    m_Level = level.m_level;
    ShowText(m_levelLabel, ToText(level.m_level));
    OnSharingChange(false);
    ShowRewards(level);
    ShowNewVehicle(level.m_level);
}

void UILevelUpWindow::OnClosed()
{
    // Put away with every other window, it comes again once the screen is free.
    if (!WindowsManager::Instance()->IsClearingTheScreen())
        PlayerProfileManager::Instance()->SetLevelAnnounced(m_Level);
}

void UILevelUpWindow::OnSharingChange(bool)
{
    ShowTextKey(m_AcceptButtonLabel, "level_up_window_accept");
}

void UILevelUpWindow::ShowRewards(const PlayerLevelData& level)
{
    Pay reward{level.m_rewardGameMoney, level.m_rewardRealMoney, level.m_rewardItems};
    // With silver, no gold and eight items, the room is 6 - 1 = 5 and the last three items are
    // left out. The minimum keeps resize from padding a short list with blank items, and the cut
    // affects only this local copy.
    const std::size_t room = kMostRewards - (reward.m_GameMoney > 0 ? 1 : 0) - (reward.m_RealMoney > 0 ? 1 : 0);
    reward.m_Items.resize(std::min(reward.m_Items.size(), room));
    FillPriceRow(*m_rewardsGrid, reward, {.markLack = false});
}

void UILevelUpWindow::ShowNewVehicle(int level)
{
    const DeviceItem* vehicle = BestVehicleOf(level);
    // The pointer serves as the condition: null, when the level has no fitting vehicle, hides both
    // parts, and the item view is then left unfilled.
    ShowPart(m_availabilityGroup, vehicle);
    ShowPart(m_lever, vehicle);
    if (!vehicle)
        return;
    using enum UIItemView::BackgroundType;
    m_availebleItem->Init(vehicle->Name(), vehicle->m_itemId, "");
    m_availebleItem->SetBackgroundType(vehicle->m_InventoryBack == ItemInventoryBack::Gold ? Gold : Default);
}

void UILevelUpWindow::PlaySoundOnOpen()
{
    SoundManager::Instance()->PlaySound("sfx_009");
}

// Test scripts reach the cross button alone; it closes the window just as the accept button does.
bool UILevelUpWindow::CallEvent(ComponentId id, UIEventId event, int)
{
    return TestHook::Send(id, event, {{ComponentId::ButtonClose, m_crossButton}});
}
