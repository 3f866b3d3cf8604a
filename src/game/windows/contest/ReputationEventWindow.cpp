/*
 * Shows a city's reputation rankings, with a panel for the player's own standing.
 * RefreshWeekObject copies the rows of the chosen tab, FillEventData makes one light slot for
 * each, and only slots near the scroll position hold a real row object. The move content decides
 * which slots are visible; the window's RefreshSlot, subscribed to each slot, lends a row from the
 * pool or takes it back. Tab taps, fresh data and the end of the contest all lead to
 * RefreshWeekObject. Slots must be hidden before they are dropped, or their rows do not return to
 * the pool.
 */
#include "game/windows/contest/ReputationEventWindow.h"

#include "base/Maths.h"
#include "base/Ranges.h"
#include "engine/platform/WallClock.h"
#include "game/city/CityLogic.h"
#include "game/common/ToolsFormat.h"
#include "game/common/ToolsPlatform.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/items/CityItems.h"
#include "game/gui/controls/scrolling/UICustomDraggablePanel.h"
#include "game/gui/windows/WindowKit.h"
#include "game/locations/ReputationEventManager.h"
#include "game/presentation/pictures/UIAsyncImage.h"
#include "game/social/profiles/RemotePlayerProfile.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/controls/UICheckbox.h"

namespace
{
/// Places past this are not shown as the player's.
constexpr int kShownPlaces = 100;
constexpr float kScrollStep = 1.5f;

// The rows and the player's own panel share this, so a score reads the same in both.
std::string Points(std::int64_t points)
{
    return Tools::NumberToShortSymbolString(points, 6);
}

/// The 1-based place of the player's last row; 0 without one.
int PlayerPlace(const std::vector<ReputationEventPlayerData>& rows)
{
    // The walk from the end stops at the first match. With the id at indexes 2 and 7 it stops at 7
    // and gives place 8.
    const std::string userId = PlayerProfileManager::UserId();
    for (int index = CountOf(rows) - 1; index >= 0; --index)
        if (rows[index].m_UserID == userId)
            return index + 1;
    return 0;
}
} // namespace

// The row

void ReputationEventItem::Describe(Fields<ReputationEventItem>& fields)
{
    fields.Required("m_NameTextLabel", &ReputationEventItem::m_NameTextLabel);
    fields.Required("m_PointsTextLabel", &ReputationEventItem::m_PointsTextLabel);
    fields.Required("m_PlaceTextLabel", &ReputationEventItem::m_PlaceTextLabel);
    fields.Required("m_ShiftTextLabel", &ReputationEventItem::m_ShiftTextLabel);
    fields.Required("m_GreenArrow", &ReputationEventItem::m_GreenArrow);
    fields.Required("m_RedArrow", &ReputationEventItem::m_RedArrow);
    fields.Required("m_Equal", &ReputationEventItem::m_Equal);
    fields.Required("m_Crown", &ReputationEventItem::m_Crown);
    fields.Required("m_RevardItem", &ReputationEventItem::m_RevardItem);
    fields.Required("m_Background", &ReputationEventItem::m_Background);
    fields.Required("m_FBUserImage", &ReputationEventItem::m_FBUserImage);
    fields.Optional("m_InfoButton", &ReputationEventItem::m_InfoButton);
    fields.Required("m_RewardButton", &ReputationEventItem::m_RewardButton);
}
REGISTER_CLASS(ReputationEventItem);

// The taps are hooked here and not in Init, because a pooled row goes through Init again for each
// place it comes to show.
void ReputationEventItem::WhenCreated()
{
    OnTap(this, m_RewardButton, &ReputationEventItem::OnRewardButtonClick);
    OnTap(this, m_InfoButton, &ReputationEventItem::OnInfoButtonClick);
}

// Fills a row that may have shown another player before. Each part is therefore set in both
// directions, shown or hidden, so that nothing of the former player stays behind.
void ReputationEventItem::Init(const ReputationEventPlayerData& player_data, int city_id, int place, bool show_diff)
{
    m_PlayerData = player_data;
    m_Place = place;
    // Another player's name is his own text, never markup.
    m_NameTextLabel->SetMarkup(false);
    m_NameTextLabel->SetText(player_data.m_Nickname);
    m_PointsTextLabel->SetText(Points(player_data.m_Score));

    // A shift of 3 gives "+3" with the green arrow, and -2 gives "-2" with the red one. A shift of
    // 0 shows the equal sign without a number. With show_diff off, all four parts are hidden.
    const int diff = player_data.m_Diff;
    m_ShiftTextLabel->SetText(diff > 0 ? "+" + ToText(diff) : ToText(diff));
    ShowPart(m_ShiftTextLabel, show_diff && diff != 0);
    ShowPart(m_GreenArrow, show_diff && diff > 0);
    ShowPart(m_RedArrow, show_diff && diff < 0);
    ShowPart(m_Equal, show_diff && diff == 0);

    m_PlaceTextLabel->SetText(ToText(place));
    ShowPart(m_Crown, place == 1);
    m_Background->SetSpriteName(place == 1 ? "gold_plate" : "bronze_plate");
    PlayerPictureExtension::DisplayPlayerPicture(*m_FBUserImage, player_data.m_FacebookUserID,
                                                 player_data.m_SharedUserID);
}

// Keeps its own copy of the reward, so the pointer need not outlive the call. Null clears the
// reward of the row's former place and hides the button.
void ReputationEventItem::AddReward(const ReputationEventRevardData* rewardData)
{
    m_RewardData = rewardData ? std::optional(*rewardData) : std::nullopt;
    ShowPart(m_RewardButton, rewardData != nullptr);
    // Only x depends on the reward, 200 with one and 300 without; y and z stay as they are.
    // Setting an absolute x keeps repeated calls on a reused row from adding up.
    const Vec3 marker = m_RevardItem->LocalPosition();
    m_RevardItem->SetLocalPosition({rewardData ? 200.f : 300.f, marker.y, marker.z});
}

void ReputationEventItem::OnInfoButtonClick()
{
    // The row knows the player by his network's id, else by his game service's.
    const bool facebook = !m_PlayerData.m_FacebookUserID.empty(), shared = !m_PlayerData.m_SharedUserID.empty();
    // The id and the network type are picked by the same two flags and must stay in step. With
    // both ids present Facebook wins; with neither, the profile gets an empty id and the type
    // None.
    const auto profile = Make<RemotePlayerProfile>(
        m_PlayerData.m_Nickname, facebook ? m_PlayerData.m_FacebookUserID : (shared ? m_PlayerData.m_SharedUserID : ""),
        facebook ? SocialNetworkType::Facebook : (shared ? SocialNetworkType::GooglePlay : SocialNetworkType::None));
    profile->SyncWithMiniProfile(m_PlayerData.m_UserID);
    WindowsManager::Instance()->OpenWindow("UIPlayerProfileWindow", profile);
}

void ReputationEventItem::OnRewardButtonClick()
{
    if (!m_RewardData)
        return;
    // The place is written into the row's own copy, which leaves the city's reward data untouched.
    m_RewardData->m_Place = m_Place;
    WindowsManager::Instance()->OpenWindow("UIReputationRevardInfoWindow", *m_RewardData, false, false);
}

// The slots

void UIReputationEventWindowSlot::SetIndex(int index)
{
    m_GlobalIndex = index;
    // Rows run downwards, so index 0 lies at the top of the grid and index 3 three row heights
    // below it. SetContent applies this position later, so the index must be set before a row
    // arrives.
    m_Position = {0, -UIReputationEventWindowMoveContent::ITEM_HEIGHT * static_cast<float>(index), 0};
}

// Refreshes only when the value changes, so calling this for every slot on each scroll step is
// cheap. To make a visible slot fetch its row afresh, it has to be hidden and shown again, as
// ResetPosition does.
void UIReputationEventWindowSlot::SetVisible(bool visible)
{
    if (std::exchange(m_Visible, visible) != visible)
        Refresh();
}

// Null only makes the slot forget its row. Switching the row off and returning it to the pool is
// the work of the window's RefreshSlot.
void UIReputationEventWindowSlot::SetContent(Ref<ReputationEventItem> row)
{
    m_ReputationEventItem = row;
    if (!row)
        return;
    SceneObject& object = row->GetSceneObject();
    // The parent comes first, because the local scale and position that follow are relative to it.
    // The grid must have been given to the slot by then, which InstantAddComponent sees to.
    object.SetParent(m_GridTransform);
    object.SetLocalScale({1, 1, 1});
    object.SetLocalPosition(m_Position);
    object.SetActive(true);
}

// The list

void UIReputationEventWindowMoveContent::Describe(Fields<UIReputationEventWindowMoveContent>& fields)
{
    fields.Required("m_ItemsGrid", &UIReputationEventWindowMoveContent::m_ItemsGrid);
    fields.Required("m_CustomDraggablePanel", &UIReputationEventWindowMoveContent::m_CustomDraggablePanel);
}
REGISTER_CLASS(UIReputationEventWindowMoveContent);

// The slot needs its grid before it becomes visible, as showing it may attach a row there at once.
// Visibility is judged by the current scroll index, which can still stem from the former list
// until ResetPosition runs.
void UIReputationEventWindowMoveContent::InstantAddComponent(Ptr<UIReputationEventWindowSlot> slot)
{
    slot->SetGridTransform(m_ItemsGrid);
    const bool visible = CheckVisibleIndex(slot->GlobalIndex());
    m_Slots.push_back(slot);
    slot->SetVisible(visible);
    UpdateCustomDraggablePanelSize();
}

// Hiding the slots first sends their rows back to the pool. Clearing the list alone would leave
// those rows on the screen and in the window's active list.
void UIReputationEventWindowMoveContent::PushAllSlots()
{
    for (const Ptr<UIReputationEventWindowSlot>& slot : m_Slots)
        slot->SetVisible(false);
    m_Slots.clear();
}

void UIReputationEventWindowMoveContent::ResetPosition()
{
    m_CurrentIndex = 0;
    m_CustomDraggablePanel->ResetPosition();
    // The start is measured after the panel has been reset, since EachFrame counts the scrolled
    // rows from it.
    m_CustomDraggablePanelStartPosition = m_CustomDraggablePanel->GetSceneObject().LocalPosition().y;
    m_SavePos = m_CustomDraggablePanelStartPosition;
    // Slots shown earlier are hidden first so that UpdateVisible sees a change and fetches their
    // rows anew. Otherwise they would keep what they were given while the list was still being
    // filled.
    for (const Ptr<UIReputationEventWindowSlot>& slot : m_Slots)
        slot->SetVisible(false);
    UpdateVisible();
}

void UIReputationEventWindowMoveContent::UpdateVisible()
{
    // A slot's refresh may hand its row to another, so the list is walked over a copy.
    for (const Ptr<UIReputationEventWindowSlot>& slot : std::vector(m_Slots))
        slot->SetVisible(CheckVisibleIndex(slot->GlobalIndex()));
}

// Both ends are exclusive. Were the reach 5, index 10 would make slots 6 to 14 visible, and index
// 0 would make 0 to 4 visible.
bool UIReputationEventWindowMoveContent::CheckVisibleIndex(int index) const
{
    return m_CurrentIndex - VISIBLE_REACH < index && index < m_CurrentIndex + VISIBLE_REACH;
}

// The height counts all slots, including those that hold no row at the moment, so the panel can be
// dragged through the whole list.
void UIReputationEventWindowMoveContent::UpdateCustomDraggablePanelSize()
{
    m_CustomDraggablePanel->SetSize({100, ITEM_HEIGHT * static_cast<float>(m_Slots.size())});
}

void UIReputationEventWindowMoveContent::Scroll(float delta)
{
    m_CustomDraggablePanel->Scroll(delta);
}

// Visibility is worked out again only after the panel has moved by more than one row height since
// the last update, not on each frame.
void UIReputationEventWindowMoveContent::EachFrame()
{
    const float position = m_CustomDraggablePanel->GetSceneObject().LocalPosition().y;
    if (std::abs(position - m_SavePos) <= ITEM_HEIGHT)
        return;
    // The saved position moves only here, so small drags add up until they pass one row height.
    m_SavePos = position;
    // Were a row 80 high, a panel 250 away from its start would give 250 / 80, rounded down to
    // index 3.
    m_CurrentIndex = FloorToInt(std::abs(position - m_CustomDraggablePanelStartPosition) / ITEM_HEIGHT);
    UpdateVisible();
}

// The window

void ReputationEventWindow::Describe(Fields<ReputationEventWindow>& fields)
{
    fields.Required("m_PoolTransgorm", &ReputationEventWindow::m_PoolTransgorm);
    fields.Required("m_ItemTemplate", &ReputationEventWindow::m_ItemTemplate);
    fields.Required("m_UIReputationEventWindowMoveContent",
                    &ReputationEventWindow::m_UIReputationEventWindowMoveContent);
    fields.Required("m_CurrentWeekReputationItemsGrid", &ReputationEventWindow::m_CurrentWeekReputationItemsGrid);
    fields.Required("m_CurrentWeekCheckBox", &ReputationEventWindow::m_CurrentWeekCheckBox);
    fields.Required("m_PastWeekCheckBox", &ReputationEventWindow::m_PastWeekCheckBox);
    fields.Required("m_FriendsCheckBox", &ReputationEventWindow::m_FriendsCheckBox);
    fields.Required("m_RefreshButton", &ReputationEventWindow::m_RefreshButton);
    fields.Required("m_RefreshCheckBox", &ReputationEventWindow::m_RefreshCheckBox);
    fields.Required("m_RefreshLabel", &ReputationEventWindow::m_RefreshLabel);
    fields.Required("m_RefreshTimeObject", &ReputationEventWindow::m_RefreshTimeObject);
    fields.Required("m_RefreshTimeLabel", &ReputationEventWindow::m_RefreshTimeLabel);
    fields.Required("m_CloseButton", &ReputationEventWindow::m_CloseButton);
    fields.Required("m_ScrollUpButton", &ReputationEventWindow::m_ScrollUpButton);
    fields.Required("m_ScrollDownButton", &ReputationEventWindow::m_ScrollDownButton);
    fields.Required("m_LoginButton", &ReputationEventWindow::m_LoginButton);
    fields.Required("m_DonHaveSharedID", &ReputationEventWindow::m_DonHaveSharedID);
    fields.Required("m_WindowLabel", &ReputationEventWindow::m_WindowLabel);
    fields.Required("m_TimeLeft", &ReputationEventWindow::m_TimeLeft);
    fields.Required("m_PlayerInfoObject", &ReputationEventWindow::m_PlayerInfoObject);
    fields.Required("m_PlayerObject", &ReputationEventWindow::m_PlayerObject);
    fields.Required("m_PlayerBasePos", &ReputationEventWindow::m_PlayerBasePos);
    fields.Required("m_PlayerFriendPos", &ReputationEventWindow::m_PlayerFriendPos);
    fields.Required("m_PlayerNameLabel", &ReputationEventWindow::m_PlayerNameLabel);
    fields.Required("m_FBUserImage", &ReputationEventWindow::m_FBUserImage);
    fields.Required("m_PlayerInfoLabel", &ReputationEventWindow::m_PlayerInfoLabel);
    fields.Required("m_ScoreObject", &ReputationEventWindow::m_ScoreObject);
    fields.Required("m_PlayerScore", &ReputationEventWindow::m_PlayerScore);
    fields.Required("m_PlayerScoreObject", &ReputationEventWindow::m_PlayerScoreObject);
    fields.Required("m_PlayerPlace", &ReputationEventWindow::m_PlayerPlace);
    fields.Required("m_PlayerNotInTopObject", &ReputationEventWindow::m_PlayerNotInTopObject);
    fields.Required("m_PlayerCrownObject", &ReputationEventWindow::m_PlayerCrownObject);
    fields.Required("m_TimerObject", &ReputationEventWindow::m_TimerObject);
}
REGISTER_CLASS(ReputationEventWindow);

void ReputationEventWindow::OnOpened(const Any& context)
{
    m_City = context.As<CityLogic>();
    // Without a city there is nothing to rank, and the code below uses m_City without further
    // checks.
    if (!m_City)
        return Close();
    ReputationEventManager& contest = *ReputationEventManager::Instance();
    const bool involved = contest.m_PlayerInvolvedInEvent();
    m_PlayerInfoObject->SetActive(involved);
    // The social network's login is not offered here.
    ShowPart(m_LoginButton, false);
    ShowPart(m_DonHaveSharedID, false);
    if (!involved)
        ShowTextKey(m_DonHaveSharedID, "reputation_event_window_label_7");
    HideFriendsTab();

    ShowTextKey(m_WindowLabel, "reputation_event_window_label_1", m_City->ItemData()->Name());
    m_PlayerCrownObject->SetActive(false);
    m_PlayerScoreObject->SetActive(false);
    m_PlayerNameLabel->SetMarkup(false);
    ShowText(m_PlayerNameLabel, PlayerProfileManager::UserName());
    PlayerPictureExtension::DisplayPlayerPicture(*m_FBUserImage, PlayerProfileManager::UserFacebookId(),
                                                 PlayerProfileManager::SharedUserId());
    // A contest that is already over shows zero time left and not a negative one.
    ShowText(m_TimeLeft, Tools::GetTimeFormat2(std::max(contest.RemainingEventTime(), 0.f)));

    Listen(this, contest.OnRemainingEventTimeChange, &ReputationEventWindow::HandleOnRemainingEventTimeChange);
    Listen(this, contest.OnEventDataUpdatedChange, &ReputationEventWindow::HandleOnEventDataUpdatedChange);
    m_CurrentWeekReputationItemsGrid->DestroyChildren();
    m_CityReputationData = contest.GetPlayerDataByCityID(m_City->CityItemId());
    UpdateRefreshButton();

    CloseOnTap(this, {m_CloseButton});
    OnTap(this, m_RefreshButton, &ReputationEventWindow::OnRefreshButtonClick);
    // Both buttons use the same step; its sign gives the direction, positive for up.
    OnTap(this, m_ScrollUpButton, [this] { m_UIReputationEventWindowMoveContent->Scroll(kScrollStep); });
    OnTap(this, m_ScrollDownButton, [this] { m_UIReputationEventWindowMoveContent->Scroll(-kScrollStep); });
    for (const auto& [checkbox, tab] :
         {std::pair{m_CurrentWeekCheckBox, WindowState::CurrentWeek},
          std::pair{m_PastWeekCheckBox, WindowState::PastWeek}, std::pair{m_FriendsCheckBox, WindowState::Friends}})
        checkbox->OnCheckboxClick.Add(this, [this, tab](Ref<UICheckbox>, bool checked) { OnTabClick(tab, checked); });
    // The first fill of the list is put off to the end of the frame, while the refresh button
    // already got its state above.
    After(EndOfFrame(), [this] { RefreshWeekObject(); });
}

// Finds the tabs by their names in the window's scene. If one of them is missing, the method
// leaves the layout as it was, so renaming these objects brings the friends tab back.
void ReputationEventWindow::HideFriendsTab()
{
    const Ref<SceneObject> mover = GetSceneObject().FindDescendant("Mover");
    const Ref<SceneObject> grid = mover ? mover->FindChild("MainGroup/ButtonGrid") : nullptr;
    if (!grid)
        return;
    const Ref<SceneObject> friends = grid->FindChild("3-Friends"), current = grid->FindChild("1-CurrentWeek"),
                           past = grid->FindChild("2-PastWeek");
    if (!friends || !current || !past)
        return;
    friends->SetActive(false);
    // The two tabs that remain sit centred where the three were.
    const float x = friends->Position().x, first = current->Position().x, second = past->Position().x;
    const Vec3 position = grid->Position();
    // Takes the grid's origin to be where its first tab stands. Tabs at 100, 200 and 300 give
    // ((300 + 100) - (200 - 100)) * 0.5 = 150, so the two left stand at 150 and 250, around the
    // old middle of 200.
    grid->SetPosition({((x + first) - (second - first)) * 0.5f, position.y, position.z});
}

// The button has to be checked on each frame because the data expires by the clock, without an
// event.
void ReputationEventWindow::EachFrame()
{
    UpdateRefreshButton();
}

void ReputationEventWindow::UpdateRefreshButton()
{
    WindowRefreshState state = WindowRefreshState::DontHaveData;
    if (m_CityReputationData)
    {
        // Data that expires at 1000 leaves 60 seconds at 940 and keeps the button locked. From
        // 1000 on the difference is held at 0, which unlocks it.
        const std::int64_t seconds =
            std::max<std::int64_t>(m_CityReputationData->m_ExpirationTime - WallClock::UnixSeconds(), 0);
        state = seconds == 0 ? WindowRefreshState::CanRefresh : WindowRefreshState::CantRefresh;
        if (seconds > 0)
            m_RefreshTimeLabel->SetText(Tools::GetHHMMSStime(static_cast<float>(seconds)));
    }
    // The sprite and the labels are touched only when the state changes. The countdown text is set
    // before this exit because it changes while the state stays the same.
    if (std::exchange(m_WindowRefreshState, state) == state)
        return;
    const bool locked = state == WindowRefreshState::CantRefresh;
    m_RefreshCheckBox->SetSpriteName(locked ? "grey_button" : "blue_button");
    m_RefreshLabel->GetSceneObject().SetActive(!locked);
    m_RefreshTimeObject->SetActive(locked);
}

void ReputationEventWindow::OnRefreshButtonClick()
{
    // Only a running countdown blocks the tap. A window that has no data yet may ask for it.
    if (Tools::CheckInternetConnection() && m_WindowRefreshState != WindowRefreshState::CantRefresh)
        Refresh();
}

void ReputationEventWindow::OnTabClick(WindowState tab, bool checked)
{
    // A tab that loses its check also reports here; only the one that gains it may choose the
    // list.
    if (!checked)
        return;
    m_WindowState = tab;
    RefreshWeekObject();
}

// The event carries the id of the city whose data changed; other cities' updates do not rebuild
// this list.
void ReputationEventWindow::HandleOnEventDataUpdatedChange(int cityId)
{
    if (m_City && cityId == m_City->CityItemId())
        Refresh();
}

void ReputationEventWindow::HandleOnRemainingEventTimeChange(float seconds)
{
    ShowText(m_TimeLeft, Tools::GetTimeFormat2(seconds));
    // When the time runs out the city's data is fetched again and the shown list is rebuilt.
    if (seconds <= 0)
        Refresh();
}

// The data must be replaced first, since both the button and the list read it from
// m_CityReputationData.
void ReputationEventWindow::Refresh()
{
    m_CityReputationData = ReputationEventManager::Instance()->GetPlayerDataByCityID(m_City->CityItemId());
    UpdateRefreshButton();
    RefreshWeekObject();
}

void ReputationEventWindow::RefreshWeekObject()
{
    const ReputationEventCityData* data = m_CityReputationData.Get();
    // Stays null without city data. The list is then not refilled, and UpdatePlayerInfo treats the
    // player as having no place.
    const std::vector<ReputationEventPlayerData>* rows = nullptr;
    switch (m_WindowState)
    {
    case WindowState::CurrentWeek: rows = data ? &data->m_TopDataList : nullptr; break;
    case WindowState::PastWeek: rows = data ? &data->m_TopDataListPastWeek : nullptr; break;
    case WindowState::Friends: rows = data ? &data->m_TopFriendsList : nullptr; break;
    }
    if (rows)
    {
        // A copy is kept because slots that scroll into view later read their row from it by
        // index.
        m_CurrentReputationList = *rows;
        FillEventData();
    }
    UpdatePlayerInfo(rows, m_WindowState == WindowState::CurrentWeek);
    m_CurrentWeekCheckBox->SetChecked(m_WindowState == WindowState::CurrentWeek);
    m_PastWeekCheckBox->SetChecked(m_WindowState == WindowState::PastWeek);
    m_FriendsCheckBox->SetChecked(m_WindowState == WindowState::Friends);
}

void ReputationEventWindow::UpdatePlayerInfo(const std::vector<ReputationEventPlayerData>* rows, bool currentWeek)
{
    m_PlayerObject->SetLocalPosition(currentWeek ? m_PlayerBasePos : m_PlayerFriendPos);
    m_TimerObject->SetActive(currentWeek);
    const char* caption = currentWeek                             ? "reputation_event_window_label_3"
                          : m_WindowState == WindowState::Friends ? "reputation_event_window_label_friends"
                                                                  : "reputation_event_window_label_past";
    ShowTextKey(m_PlayerInfoLabel, caption);

    const int place = rows ? PlayerPlace(*rows) : 0;
    std::int64_t points = 0;
    // This week's points come from the contest manager, so they are shown even for a player who is
    // not in the rows. On the other tabs they come from his row, and a place above 0 proves that
    // the rows exist.
    if (currentWeek)
        points = ReputationEventManager::Instance()->GetReputationByCityID(m_City->CityItemId());
    else if (place > 0)
        points = (*rows)[place - 1].m_Score;
    // On the other tabs a score of 0 is hidden, which also covers a player without a row.
    m_ScoreObject->SetActive(currentWeek || points != 0);
    ShowText(m_PlayerScore, Points(points));

    // Place 0 means no row. Place 100 is still shown, while 101 counts as outside the top.
    if (place < 1 || place > kShownPlaces)
        return OffPlayerInfo();
    ShowText(m_PlayerPlace, ToText(place));
    m_PlayerScoreObject->SetActive(true);
    m_PlayerNotInTopObject->SetActive(false);
    m_PlayerCrownObject->SetActive(place == 1);
}

// Sets the same three objects as the end of UpdatePlayerInfo. Both ways must cover all of them,
// because the panel keeps its state from tab to tab.
void ReputationEventWindow::OffPlayerInfo()
{
    m_PlayerScoreObject->SetActive(false);
    m_PlayerNotInTopObject->SetActive(true);
    m_PlayerCrownObject->SetActive(false);
}

// The order matters: the old slots give back their rows, the new slots then reuse them, and the
// reset at the end scrolls to the top and settles which slots are visible.
void ReputationEventWindow::FillEventData()
{
    m_UIReputationEventWindowMoveContent->PushAllSlots();
    for (int index = 0; index < CountOf(m_CurrentReputationList); ++index)
        CreateSlot(index);
    m_UIReputationEventWindowMoveContent->ResetPosition();
}

// The handler and the index have to be in place before the slot is added, because adding it may
// show it at once, and showing it calls for the row of that index.
void ReputationEventWindow::CreateSlot(int index)
{
    const Ptr<UIReputationEventWindowSlot> slot = Make<UIReputationEventWindowSlot>();
    slot->RefreshSlot.Add(this, &ReputationEventWindow::RefreshSlot);
    slot->SetIndex(index);
    m_UIReputationEventWindowMoveContent->InstantAddComponent(slot);
}

// Gives back the row the slot holds, then takes one if the slot is visible. A slot that is being
// hidden stops after the first half.
void ReputationEventWindow::RefreshSlot(Ref<UIReputationEventWindowSlot> slot)
{
    if (const Ref<ReputationEventItem> row = slot->Content())
    {
        // Only a row found in the active list goes to the pool, so the same row cannot be pooled
        // twice and lent to two slots.
        if (std::erase(m_ReputationEventItemPoolActive, row) > 0)
        {
            row->GetSceneObject().SetActive(false);
            row->GetSceneObject().SetParent(m_PoolTransgorm);
            m_ReputationEventItemPool.push_back(row);
        }
        // The slot must let go of the row, which another slot may hold by the next refresh.
        slot->SetContent(nullptr);
    }
    if (!slot->Visible())
        return;
    const Ref<ReputationEventItem> row = PullReputationEventItem();
    slot->SetContent(row);
    row->m_DataItemPosition = slot->GlobalIndex();
    InitReputationItem(*row);
}

// Reuses the row that has waited longest and creates one only when the pool is empty, so the
// number of row objects follows the visible slots and not the length of the list. The row is
// entered in the active list, without which RefreshSlot would not pool it again.
Ref<ReputationEventItem> ReputationEventWindow::PullReputationEventItem()
{
    Ref<ReputationEventItem> row;
    if (!m_ReputationEventItemPool.empty())
    {
        row = m_ReputationEventItemPool.front();
        m_ReputationEventItemPool.erase(m_ReputationEventItemPool.begin());
    }
    else
        row = Instantiate(m_ItemTemplate, m_PoolTransgorm);
    row->GetSceneObject().SetActive(true);
    m_ReputationEventItemPoolActive.push_back(row);
    return row;
}

void ReputationEventWindow::InitReputationItem(ReputationEventItem& row)
{
    const int position = row.m_DataItemPosition;
    // Without data, or with an index past the end of the list, the row stays with its slot but is
    // switched off.
    if (!m_CityReputationData || position >= CountOf(m_CurrentReputationList))
        return row.GetSceneObject().SetActive(false);
    const int place = position + 1;
    // Stays null on the friends tab, and AddReward then hides the reward button.
    const ReputationEventRevardData* reward = nullptr;
    if (m_WindowState == WindowState::CurrentWeek)
        reward = m_CityReputationData->GetRewardByPlace(place);
    else if (m_WindowState == WindowState::PastWeek)
        reward = m_CityReputationData->GetOldRewardByPlace(place);
    // The past week's rows show no shift in place, as that list is final.
    row.Init(m_CurrentReputationList[position], m_City->CityItemId(), place, m_WindowState != WindowState::PastWeek);
    row.AddReward(reward);
    row.GetSceneObject().SetActive(true);
}
