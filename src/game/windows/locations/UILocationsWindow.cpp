/*
 * Lists the available locations of the Multi type, one row each, and starts or enters the one
 * whose button is tapped. OnOpened filters the locations and rebuilds the rows; each row's Init
 * fills its texts, price, reward preview, condition and progress strip from its location. A row
 * does not start anything itself: it raises OnStartButtonClicked with itself as the argument, and
 * the window decides by the location's state. The rows live only as children of the grid, where
 * Rows finds them, and are destroyed when the window closes.
 */
#include "game/windows/locations/UILocationsWindow.h"

#include "game/common/ids/TextureIds.h"
#include "game/core/GameManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/SimpleItems.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/PriceRow.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/items/UIResourceInfo.h"
#include "game/gui/items/UIResourceItem.h"
#include "game/gui/windows/WindowKit.h"
#include "game/locations/Location.h"
#include "game/locations/LocationManager.h"
#include "game/locations/LocationVictoryCondition.h"
#include "game/windows/locations/UIConditionWidget.h"
#include "game/windows/locations/UILocationProgress.h"
#include "toolkit/widgets/scrolling/UIDraggablePanel.h"

namespace
{
constexpr float kScrollStep = 1.5f;

// Gives the first reward of the current level, or null when there is no current level or it has no
// rewards. The pointer leads into the location's own data, so callers use it at once and do not
// keep it.
[[nodiscard]] const LocationLevelReward* FirstReward(const Location& location)
{
    const LocationLevelParameters* level = location.CurrentLevelParameters();
    return level && !level->m_Rewards.empty() ? &level->m_Rewards.front() : nullptr;
}
} // namespace

// Returns the victories gained so far and the total needed to finish the current level, both
// counted from the first level. With levels of 5, 10 and 15 and three victories in the second,
// that is {5 + 3, 5 + 10} = {8, 15}.
std::pair<int, int> LocationDifficultyVictories(const Location& location)
{
    const std::vector<LocationLevelParameters>& levels = location.LevelParameters();
    const int count = static_cast<int>(levels.size());
    int passed = 0;
    for (int index = 0; index < count; ++index)
    {
        const int needed = levels[index].m_TransitionVictoryCount;
        // The level is matched by address, so CurrentLevelParameters must point into the same list
        // that LevelParameters returns.
        if (&levels[index] == location.CurrentLevelParameters())
        {
            // Once the index is past the end, the last level counts as fully won and the victory
            // count is not read: 5, 10 and 15 give {30, 30}.
            const bool allDone = location.CurrentLevelParametersIndex() >= count && index == count - 1;
            return {passed + (allDone ? needed : location.CurrentLevelVictoryCount()), passed + needed};
        }
        passed += needed;
    }
    // Reached when no level matched; both numbers are then the sum of all levels, or 0 when there
    // are none.
    return {passed, passed};
}

void UILocationItem::Describe(Fields<UILocationItem>& fields)
{
    fields.Optional("m_CharacterImage", &UILocationItem::m_CharacterImage);
    fields.Optional("m_CharacterName", &UILocationItem::m_CharacterName);
    fields.Required("m_LocationDescription", &UILocationItem::m_LocationDescription);
    fields.Required("m_StartResourceList", &UILocationItem::m_StartResourceList);
    fields.Required("m_LocationProgress", &UILocationItem::m_LocationProgress);
    fields.Required("m_ConditionContainer", &UILocationItem::m_ConditionContainer);
    fields.Required("m_TimeConditionTemplate", &UILocationItem::m_TimeConditionTemplate);
    fields.Required("m_ResourceConditionTemplate", &UILocationItem::m_ResourceConditionTemplate);
    fields.Required("m_StartButton", &UILocationItem::m_StartButton);
    fields.Optional("m_DropButton", &UILocationItem::m_DropButton);
    fields.Optional("m_StarsInfo", &UILocationItem::m_StarsInfo);
    fields.Required("m_RewardGrid", &UILocationItem::m_RewardGrid);
    fields.Optional("m_AnnouncementObject", &UILocationItem::m_AnnouncementObject);
    fields.Optional("m_LockMessageObject", &UILocationItem::m_LockMessageObject);
    fields.Optional("m_LockMessageLabel", &UILocationItem::m_LockMessageLabel);
    fields.Optional("m_ResourceInfoStars", &UILocationItem::m_ResourceInfoStars);
}
REGISTER_CLASS(UILocationItem);

void UILocationItem::Init(Ref<Location> location)
{
    // Stored first, because the preview, the condition and the tap handlers below all read it. The
    // location must not be null; its item may be.
    m_Location = location;
    OnTap(this, m_StarsInfo, &UILocationItem::OnStarsInfoClick);
    const LocationItem* item = location->Item();
    ShowCharacter(item ? item->m_CharacterItemId : 0);
    ShowText(m_LocationDescription, item ? item->Description() : std::string());
    // Without an item the markers and the Start button stay as the row template has them.
    if (item)
        ShowMarkers(*item);
    FillResourceRow(*m_StartResourceList, location->GetStartPrice().m_Items);
    ShowRewardPreview();
    ShowCondition();
    m_LocationProgress->Init(location);
    // The row only reports the tap and passes itself along, so that the listener can ask it for
    // its location.
    OnTap(this, m_StartButton, [this] { OnStartButtonClicked(Ref<UILocationItem>(this)); });
    OnTap(this, m_DropButton, &UILocationItem::OnDropButtonClick);
}

// Hides both picture and name when the id finds no character, as it does for the 0 that Init may
// pass; otherwise shows and fills them.
void UILocationItem::ShowCharacter(int characterItemId)
{
    const CharacterItem* character = FindItem<CharacterItem>(characterItemId);
    ShowPart(m_CharacterImage, character != nullptr);
    ShowPart(m_CharacterName, character != nullptr);
    if (!character)
        return;
    if (m_CharacterImage)
        m_CharacterImage->SetTextureId(character->m_itemId);
    ShowText(m_CharacterName, character->Name());
}

// Puts the row in one of three states: announced, locked or ready to start. An announcement wins
// over the lock, so an announced race that is also locked shows only the announcement. An item
// that is not a LocationItem cannot be announced, but can be locked.
void UILocationItem::ShowMarkers(const BaseItem& item)
{
    const auto* location = dynamic_cast<const LocationItem*>(&item);
    const bool announced = location && location->m_IsAnnouncement;
    const bool locked = !announced && !item.CheckUnlock();
    ShowPart(m_AnnouncementObject, announced);
    ShowPart(m_LockMessageObject, locked);
    if (locked)
        ShowTextKey(m_LockMessageLabel, "player_req_level", item.PlayerLevel());
    // A race that cannot start yet shows no Start to press; its plate stands in the button's place.
    ShowPart(m_StartButton, !announced && !locked);
}

void UILocationItem::ShowRewardPreview()
{
    SceneObject& grid = m_RewardGrid->GetSceneObject();
    // Clears whatever the grid already holds, so that only the icons added below are shown.
    grid.DestroyChildren();
    // Silver, gold and items are not previewed: the items are behind the drop button.
    if (const LocationLevelReward* reward = FirstReward(*m_Location))
    {
        if (!reward->m_Reputations.empty())
        {
            // Only the first city's reputation is previewed, even when the reward lists several.
            // If the city's item is not found, the text is formatted with an empty name.
            const CityReputation& first = reward->m_Reputations.front();
            const BaseItem* city = FindItem(first.m_CityItemId);
            const Ref<UIResourceItem> icon = Tools::CreateResourceItem(grid);
            icon->Init(LocMan::GetStrFormat("location_reputation_in_city", city ? city->Name() : std::string()),
                       TextureIds::kReputation, first.m_Amount);
        }
        if (reward->m_ExpReward > 0)
            Tools::CreateResourceItem(grid)->Init(UIResourceItem::EXPERIENCE, reward->m_ExpReward, true);
    }
    // Runs last, after every icon is in the grid, and also when none was added.
    m_RewardGrid->Reposition();
}

// Picks a template by the runtime type of the victory condition, then copies it into the row.
// AmountGreater takes the time template and AmountFaster the resource one. A missing condition or
// one of another type fails both casts, and the row shows no condition.
void UILocationItem::ShowCondition()
{
    const Ref<LocationVictoryCondition> condition = m_Location->VictoryCondition();
    Ref<UIConditionWidget> original;
    if (dynamic_cast<const LocationVictoryConditionResourceAmountGreater*>(condition.Get()))
        original = m_TimeConditionTemplate;
    else if (dynamic_cast<const LocationVictoryConditionResourceAmountFaster*>(condition.Get()))
        original = m_ResourceConditionTemplate;
    if (!original)
        return;
    const Ref<SceneObject> copy = Instantiate(&original->GetSceneObject(), m_ConditionContainer);
    // The copy and everything below it take the container's layer, and its position is reset so
    // that it sits at the container's origin and not at the template's offset.
    copy->SetLayerRecursively(m_ConditionContainer->Layer());
    copy->SetActive(true);
    copy->SetLocalPosition({});
    if (const Ref<UIConditionWidget> widget = copy->GetComponentInChildren<UIConditionWidget>())
        widget->Init(m_Location);
}

// Looks up the reward again at the tap, so it follows the level that is current then. Without
// items in that reward no window opens.
void UILocationItem::OnDropButtonClick()
{
    const LocationLevelReward* reward = FirstReward(*m_Location);
    if (reward && !reward->m_Items.empty())
        WindowsManager::Instance()->OpenWindow("UIRewardInfoWindow", reward->m_Items, false);
}

// The numbers are worked out at each tap, for example 8 and 15 for three victories in the second
// of levels that take 5 and 10.
void UILocationItem::OnStarsInfoClick()
{
    if (!m_ResourceInfoStars)
        return;
    const auto [gained, needed] = LocationDifficultyVictories(*m_Location);
    m_ResourceInfoStars->Init(LocMan::GetStrFormat("location_difficulty_lvl", gained, needed));
}

void UILocationsWindow::Describe(Fields<UILocationsWindow>& fields)
{
    fields.Required("m_LocationsGrid", &UILocationsWindow::m_LocationsGrid);
    fields.Optional("m_draggablePanel", &UILocationsWindow::m_draggablePanel);
    fields.Required("m_LocationItem", &UILocationsWindow::m_LocationItem);
    fields.Required("m_closeButton", &UILocationsWindow::m_closeButton);
    fields.Optional("m_scrollUpButton", &UILocationsWindow::m_scrollUpButton);
    fields.Optional("m_scrollDownButton", &UILocationsWindow::m_scrollDownButton);
}
REGISTER_CLASS(UILocationsWindow);

void UILocationsWindow::OnOpened(const Any&)
{
    std::vector<Ref<Location>> listed;
    // A location without an item, of another type or not available now gets no row.
    for (const Ptr<Location>& location : LocationManager::Instance()->Locations())
        if (const LocationItem* item = location->Item();
            item && item->m_LocationType == LocationType::Multi && item->IsAvailable())
            listed.push_back(location);
    // Each row is filled before the window subscribes to its button.
    RebuildChildren(m_LocationsGrid->GetSceneObject(), m_LocationItem, listed,
                    [this](UILocationItem& row, const Ref<Location>& location) {
                        row.Init(location);
                        row.OnStartButtonClicked.Add(this, &UILocationsWindow::OnStartButtonClicked);
                    });
    CloseOnTap(this, {m_closeButton});
    // Makes a handler for one scroll step. The panel is optional, so the handler tests for it at
    // the tap.
    const auto scroll = [this](float delta) {
        return [this, delta] {
            if (m_draggablePanel)
                m_draggablePanel->Scroll(delta);
        };
    };
    OnTap(this, m_scrollUpButton, scroll(kScrollStep));
    OnTap(this, m_scrollDownButton, scroll(-kScrollStep));
}

// The next opening builds new rows from the locations as they are then.
void UILocationsWindow::OnClosed()
{
    m_LocationsGrid->GetSceneObject().DestroyChildren();
}

// Collects the rows from the grid's children each time, so there is no second list to keep in
// step. Children without a UILocationItem are skipped.
std::vector<Ref<UILocationItem>> UILocationsWindow::Rows() const
{
    std::vector<Ref<UILocationItem>> rows;
    for (const Ref<SceneObject>& child : m_LocationsGrid->GetSceneObject().Children())
        if (const Ref<UILocationItem> row = child->GetComponent<UILocationItem>())
            rows.push_back(row);
    return rows;
}

void UILocationsWindow::OnStartButtonClicked(Ref<UILocationItem> row)
{
    const Ref<Location> location = row ? row->GetLocation() : nullptr;
    if (!location)
        return;
    // One that cannot start, as a race above the player's level whose row says so, takes no tap.
    if (location->State() == LocationState::Idle && LocationManager::Instance()->CheckStartLocation(*location))
        LocationManager::Instance()->StartLocation(location->ItemId());
    else if (location->State() == LocationState::Working)
        GameManager::Instance()->LoadLocation(location->ItemId());
}

// Sends a test script's event to the Start button of the row with that item id. The first matching
// row decides: if its button is hidden the answer is false, and later rows are not tried.
bool UILocationsWindow::CallEvent(ComponentId id, UIEventId event, int itemId)
{
    if (id != ComponentId::ButtonSelectEvent)
        return false;
    for (const Ref<UILocationItem>& row : Rows())
        // As for a player, a row that shows no Start has none to press.
        if (row->GetLocation() && row->GetLocation()->ItemId() == itemId)
            return row->StartButton()->GetSceneObject().IsActiveInHierarchy() &&
                   TestHook::Send(row->StartButton(), event);
    return false;
}
