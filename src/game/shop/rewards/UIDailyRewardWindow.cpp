/*
 * Shows the daily bonus calendar and pays out today's reward when the player presses the close
 * button. OnOpened stores the context and starts the Open routine, which waits a frame, builds the
 * row of days and the strip of special days, binds the buttons and then scrolls to today. The
 * sorted m_Days is shared by the building and the scrolling, so the build must come first. However
 * the window closes, OnClosed decides whether a reward not yet taken is put off.
 */
#include "game/shop/rewards/UIDailyRewardWindow.h"

#include "base/Format.h"
#include "engine/render/Camera.h"
#include "game/common/ids/TextureIds.h"
#include "game/core/GameManager.h"
#include "game/core/rewards/ServerPendingRewardManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Tools.h"
#include "game/economy/drops/DropManager.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/controls/lists/UIListView.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/rewards/UIDailyRewardWindowContext.h"
#include "game/gui/windows/WindowKit.h"
#include "game/gui/windows/WindowsManager.h"

#include <algorithm>

namespace
{
/// What a cell shows of a day's reward: its first item, else gold, silver or experience.
struct ShownPart
{
    std::string name;
    int textureId = TextureIds::kEmpty;
    int amount = 0;
};

// Only one part is shown, even if the reward has several: an item with 100 gold beside it shows
// just the item. A reward with nothing in it gives an empty name, the empty texture and amount 0.
ShownPart ShownPartOf(const Pay& reward)
{
    if (!reward.m_Items.empty())
    {
        const ItemPrice& first = reward.m_Items.front();
        // An id that is not found costs the cell only its name; picture and amount come from the
        // price entry.
        const BaseItem* item = FindItem(first.m_ItemId);
        return {item ? item->Name() : std::string(), first.m_ItemId, first.m_Amount};
    }
    if (reward.m_RealMoney >= 1)
        return {LocMan::GetStr("money_real_label"), TextureIds::kGold, reward.m_RealMoney};
    if (reward.m_GameMoney >= 1)
        return {LocMan::GetStr("money_game_label"), TextureIds::kSilver, reward.m_GameMoney};
    if (reward.m_Experience >= 1)
        return {LocMan::GetStr("experience_label"), TextureIds::kExperience, reward.m_Experience};
    return {};
}

/// Three digits keep the cells of a row or a strip, which are laid out by name, in day order.
std::string CellName(std::size_t position)
{
    // Position 7 becomes "007" and sorts before "010"; unpadded, "10" would come before "7".
    return Format("{0:D3}", position);
}
} // namespace

void UIDailyRewardItem::Describe(Fields<UIDailyRewardItem>& fields)
{
    // All fields are optional: four templates use this class, for plain and special days and for
    // the strip and its last cell, and each may leave parts out.
    fields.Optional("m_DayLabel", &UIDailyRewardItem::m_DayLabel);
    fields.Optional("m_ItemLabel", &UIDailyRewardItem::m_ItemLabel);
    fields.Optional("m_AmountLabel", &UIDailyRewardItem::m_AmountLabel);
    fields.Optional("m_ItemImage", &UIDailyRewardItem::m_ItemImage);
    fields.Optional("m_HighlightContainer", &UIDailyRewardItem::m_HighlightContainer);
    fields.Optional("m_CompleteContainer", &UIDailyRewardItem::m_CompleteContainer);
    fields.Optional("m_AmountContainer", &UIDailyRewardItem::m_AmountContainer);
    fields.Optional("m_AlwaysShowAmount", &UIDailyRewardItem::m_AlwaysShowAmount);
}
REGISTER_CLASS(UIDailyRewardItem);

void UIDailyRewardItem::Display(const Pay& reward, int dayNumber, bool highlight, bool completed)
{
    ShowTextKey(m_DayLabel, "daily_window_day", dayNumber);
    ShowPart(m_HighlightContainer, highlight);
    ShowPart(m_CompleteContainer, completed);
    const ShownPart part = ShownPartOf(reward);
    ShowText(m_ItemLabel, part.name);
    if (m_ItemImage)
        m_ItemImage->SetTextureId(part.textureId);
    ShowText(m_AmountLabel, ToText(part.amount));
    // A single piece needs no number, so the amount appears from 2 upwards, unless the template
    // asks for it in every case.
    ShowPart(m_AmountContainer, part.amount >= 2 || m_AlwaysShowAmount);
}

void UIDailyRewardWindow::Describe(Fields<UIDailyRewardWindow>& fields)
{
    fields.Required("m_DayTemplate", &UIDailyRewardWindow::m_DayTemplate);
    fields.Required("m_SpecialDayTemplate", &UIDailyRewardWindow::m_SpecialDayTemplate);
    fields.Required("m_StripTemplate", &UIDailyRewardWindow::m_StripTemplate);
    fields.Required("m_LastStripTemplate", &UIDailyRewardWindow::m_LastStripTemplate);
    fields.Required("m_CloseButton", &UIDailyRewardWindow::m_CloseButton);
    fields.Optional("m_ScrollLeftButton", &UIDailyRewardWindow::m_ScrollLeftButton);
    fields.Optional("m_ScrollRightButton", &UIDailyRewardWindow::m_ScrollRightButton);
    fields.Required("m_RewardListView", &UIDailyRewardWindow::m_RewardListView);
    fields.Required("m_SpecialRewardGrid", &UIDailyRewardWindow::m_SpecialRewardGrid);
}
REGISTER_CLASS(UIDailyRewardWindow);

void UIDailyRewardWindow::OnOpened(const Any& context)
{
    m_ContextData = context.As<UIDailyRewardWindowContext>();
    StartRoutine(Open(), "UIDailyRewardWindow.Open");
    m_RewardListView->SetWindow(this);
}

Routine UIDailyRewardWindow::Open()
{
    // The row knows its size once the window has been laid out.
    co_await EndOfFrame();
    BuildCalendar();
    // The buttons are bound after the first wait, so a tap before that does nothing. They are
    // bound even if BuildCalendar found no valid context, so the window can still be closed.
    OnTap(this, m_CloseButton, &UIDailyRewardWindow::OnCloseButtonClicked);
    OnTap(this, m_ScrollLeftButton, &UIDailyRewardWindow::OnScrollLeftButtonClicked);
    OnTap(this, m_ScrollRightButton, &UIDailyRewardWindow::OnScrollRightButtonClicked);
    // Gives the new cells a frame before the list scrolls to one of them.
    co_await EndOfFrame();
    ScrollToToday();
}

void UIDailyRewardWindow::BuildCalendar()
{
    if (!m_ContextData || !m_ContextData->IsValid())
        return;
    const ServerPendingRewardDailyBonus::Metadata& meta = m_ContextData->m_ServerReward->Meta();
    const int today = meta.CurrentDayNumber;
    m_Days = meta.DailyRewards;
    // The cells are created in this order, and ScrollToToday uses a day's index here as its index
    // in the list. Entries with the same day number keep the order in which they came.
    std::ranges::stable_sort(m_Days, {}, &DailyReward::m_DayNumber);

    std::vector<Ref<SceneObject>> cells;
    for (const DailyReward& day : m_Days)
    {
        const Ref<UIDailyRewardItem> cell =
            Instantiate(day.m_Special ? m_SpecialDayTemplate : m_DayTemplate, m_RewardListView->ItemsContainer());
        cell->GetSceneObject().SetName(CellName(cells.size()));
        cell->SetActive(true);
        // Today is highlighted but not yet marked as completed; only earlier days are.
        cell->Display(day.m_Reward, day.m_DayNumber, day.m_DayNumber == today, day.m_DayNumber < today);
        cells.push_back(cell->GetSceneObject());
    }
    m_RewardListView->AddItemsRange(cells);
    FillStrip(m_Days, today);
}

void UIDailyRewardWindow::FillStrip(const std::vector<DailyReward>& days, int currentDay)
{
    // The last day before the current period, by integer division. With a period of P days, days 1
    // to P give 0 and day P + 1 gives P. The strip takes special days after it up to its limit,
    // even from a later period.
    const int periodStart = (currentDay - 1) / SPECIAL_REWARD_PERIOD * SPECIAL_REWARD_PERIOD;
    std::vector<const DailyReward*> strip;
    for (const DailyReward& day : days)
        if (day.m_Special && day.m_DayNumber > periodStart && std::ssize(strip) < SPECIAL_REWARDS_LIMIT)
            strip.push_back(&day);

    SceneObject& grid = m_SpecialRewardGrid->GetSceneObject();
    for (std::size_t i = 0; i < strip.size(); ++i)
    {
        const DailyReward& day = *strip[i];
        // The last cell has its own template, even when the strip is shorter than its limit; a
        // lone cell is the last one.
        const Ref<UIDailyRewardItem> cell =
            Instantiate(i + 1 == strip.size() ? m_LastStripTemplate : m_StripTemplate, grid);
        SceneObject& object = cell->GetSceneObject();
        object.SetName(CellName(i));
        object.SetLocalScale({1, 1, 1});
        object.SetLocalPosition({});
        cell->SetActive(true);
        cell->Display(day.m_Reward, day.m_DayNumber, day.m_DayNumber == currentDay, day.m_DayNumber < currentDay);
    }
    m_SpecialRewardGrid->Reposition();
}

void UIDailyRewardWindow::ScrollToToday()
{
    if (!m_ContextData || !m_ContextData->IsValid())
        return;
    const int today = m_ContextData->m_ServerReward->Meta().CurrentDayNumber;
    const auto found = std::ranges::find(m_Days, today, &DailyReward::m_DayNumber);
    // The calendar need not contain today; the list then stays where it is. Otherwise index 5
    // scrolls to 3, while index 1 would give -1 and is held at 0.
    if (found == m_Days.end())
        return;
    // Today is the third cell from the left where it can be.
    m_RewardListView->ScrollToItem(std::max(0, static_cast<int>(found - m_Days.begin()) - 2));
}

void UIDailyRewardWindow::GrantReward()
{
    if (!m_ContextData || !m_ContextData->IsValid())
        return;
    const ServerPendingRewardDailyBonus& reward = *m_ContextData->m_ServerReward;
    ServerPendingRewardManager& rewards = *ServerPendingRewardManager::Instance();
    // Checked before any drop is made, so a reward that cannot be accepted pays nothing.
    if (!rewards.IsRewardAccepable(reward.Id()))
        return;
    const std::vector<Ptr<Drop>> drops =
        Tools::CreateDropFromPay(reward.GetPay(), false, GameTransactionContextType::DailyReward, 0);
    const Vec3 centre = GameManager::Instance()->MainCamera()->GetSceneObject().Position();
    DropManager::Instance()->EmitDrop(centre, centre, drops, EMIT_DROP_PART_DIVISOR);
    rewards.AcceptServerPendingReward(reward);
}

void UIDailyRewardWindow::OnClosed()
{
    // Put away by the player without taking it, as by Escape: not to come back over his next click.
    ServerPendingRewardManager& rewards = *ServerPendingRewardManager::Instance();
    // Closing counts as putting off only if the reward can still be accepted and the windows
    // manager is not clearing the screen, which is not the player's doing.
    if (m_ContextData && m_ContextData->IsValid() && !WindowsManager::Instance()->IsClearingTheScreen() &&
        rewards.IsRewardAccepable(m_ContextData->m_ServerReward->Id()))
        rewards.PutOffDailyBonus();
}

void UIDailyRewardWindow::EachFrame()
{
    // A Collect that paid nothing would tell the player that he has had today's bonus.
    if (IsOpen() && ServerPendingRewardManager::Instance()->ProcessingLockEnabled())
        Close();
}

void UIDailyRewardWindow::OnCloseButtonClicked()
{
    // The grant goes first: OnClosed puts off a reward that is still acceptable, so closing first
    // could put off the very bonus being collected.
    GrantReward();
    Close();
}

void UIDailyRewardWindow::OnScrollLeftButtonClicked()
{
    // The list's up and down serve as left and right in this row.
    m_RewardListView->ScrollUp();
}

void UIDailyRewardWindow::OnScrollRightButtonClicked()
{
    m_RewardListView->ScrollDown();
}

bool UIDailyRewardWindow::CallEvent(ComponentId id, UIEventId event, int)
{
    if (id == ComponentId::ButtonClose)
        TestHook::Send(m_CloseButton, event);
    return false;
}

Ref<SceneObject> UIDailyRewardWindow::LocateWidget(std::string_view tag)
{
    return WidgetByTag(tag, {{"CLOSE", m_CloseButton}});
}
