#pragma once

#include "game/common/ReputationEventData.h"
#include "game/gui/windows/UIBaseWindow.h"

class CityLogic;
class UIAsyncImage;
class UIBaseButton;
class UICheckbox;
class UICustomDraggablePanel;
class UILabel;
class UISprite;

/// One row of a leaderboard: place, picture, name, points, the change of place and the reward of the place.
class ReputationEventItem final : public Component
{
public:
    static void Describe(Fields<ReputationEventItem>& fields);

    void Init(const ReputationEventPlayerData& player_data, int city_id, int place, bool show_diff);
    /// Null for a place that pays nothing.
    void AddReward(const ReputationEventRevardData* rewardData);

    [[nodiscard]] const ReputationEventPlayerData& PlayerData() const { return m_PlayerData; }
    [[nodiscard]] Ref<UIBaseButton> RewardButton() const { return m_RewardButton; }
    [[nodiscard]] Ref<UIBaseButton> InfoButton() const { return m_InfoButton; }
    [[nodiscard]] int Place() const { return m_Place; }

    /// Into the list that the window shows, from 0.
    int m_DataItemPosition = 0;

private:
    void WhenCreated() override;
    void OnRewardButtonClick();
    /// Opens the player's public profile, which the server then sends.
    void OnInfoButtonClick();

    Ref<UILabel> m_NameTextLabel, m_PointsTextLabel, m_PlaceTextLabel, m_ShiftTextLabel;
    Ref<SceneObject> m_GreenArrow, m_RedArrow, m_Equal, m_Crown, m_RevardItem;
    Ref<UISprite> m_Background;
    Ref<UIAsyncImage> m_FBUserImage;
    Ref<UIBaseButton> m_InfoButton, m_RewardButton;
    ReputationEventPlayerData m_PlayerData;
    std::optional<ReputationEventRevardData> m_RewardData;
    int m_Place = 0;
};

/// A place in the virtual list, which holds a row only while it is near the view.
class UIReputationEventWindowSlot final : public Object
{
public:
    /// Whenever its visibility changes.
    Event<Ref<UIReputationEventWindowSlot>> RefreshSlot;

    void SetIndex(int index);
    [[nodiscard]] int GlobalIndex() const { return m_GlobalIndex; }
    [[nodiscard]] Vec3 Position() const { return m_Position; }
    [[nodiscard]] bool Visible() const { return m_Visible; }
    void SetVisible(bool visible);
    void SetGridTransform(Ref<SceneObject> grid) { m_GridTransform = std::move(grid); }
    /// Puts the row under the grid at the slot's place; null lets go of it.
    void SetContent(Ref<ReputationEventItem> row);
    [[nodiscard]] Ref<ReputationEventItem> Content() const { return m_ReputationEventItem; }
    void Refresh() { RefreshSlot(Ref(this)); }

private:
    int m_GlobalIndex = 0;
    Vec3 m_Position{0, 0, 0};
    bool m_Visible = false;
    Ref<ReputationEventItem> m_ReputationEventItem;
    Ref<SceneObject> m_GridTransform;
};

/// The leaderboard's list, which makes only the rows within nine places of the one at the top of the view, however
/// long the board is, and moves them on as the list is dragged.
class UIReputationEventWindowMoveContent final : public Component
{
public:
    static constexpr float ITEM_HEIGHT = 140;
    /// Rows exist for the places less than this far from the current one.
    static constexpr int VISIBLE_REACH = 10;

    static void Describe(Fields<UIReputationEventWindowMoveContent>& fields);

    void InstantAddComponent(Ptr<UIReputationEventWindowSlot> slot);
    /// Every slot lets go of its row, and the list is emptied.
    void PushAllSlots();
    void ResetPosition();
    void UpdateVisible();
    [[nodiscard]] bool CheckVisibleIndex(int index) const;
    void UpdateCustomDraggablePanelSize();
    void Scroll(float delta);

    [[nodiscard]] const std::vector<Ptr<UIReputationEventWindowSlot>>& Slots() const { return m_Slots; }
    [[nodiscard]] int CurrentIndex() const { return m_CurrentIndex; }
    [[nodiscard]] Ref<UICustomDraggablePanel> Panel() const { return m_CustomDraggablePanel; }

private:
    void EachFrame() override;

    Ref<SceneObject> m_ItemsGrid;
    Ref<UICustomDraggablePanel> m_CustomDraggablePanel;
    std::vector<Ptr<UIReputationEventWindowSlot>> m_Slots;
    float m_SavePos = 0;
    int m_CurrentIndex = 0;
    float m_CustomDraggablePanelStartPosition = 0;
};

/// The weekly contest of one town: this week's board with the reward and the change of each place, last week's with
/// its rewards, the player's own place and points, the time left, and a refresh that is locked while the board is
/// fresh. The context is the town's CityLogic.
class ReputationEventWindow final : public UIBaseWindow
{
public:
    enum class WindowState
    {
        CurrentWeek,
        PastWeek,
        Friends
    };
    enum class WindowRefreshState
    {
        CanRefresh,
        CantRefresh,
        DontHaveData,
        None
    };

    static void Describe(Fields<ReputationEventWindow>& fields);

    [[nodiscard]] WindowState State() const { return m_WindowState; }
    [[nodiscard]] WindowRefreshState RefreshState() const { return m_WindowRefreshState; }
    [[nodiscard]] Ref<UIReputationEventWindowMoveContent> List() const { return m_UIReputationEventWindowMoveContent; }
    [[nodiscard]] Ref<UIBaseButton> RefreshButton() const { return m_RefreshButton; }
    /// The rows that exist, in use or not.
    [[nodiscard]] std::size_t RowCount() const
    {
        return m_ReputationEventItemPool.size() + m_ReputationEventItemPoolActive.size();
    }
    [[nodiscard]] std::vector<Ref<ReputationEventItem>> ActiveRows() const { return m_ReputationEventItemPoolActive; }

private:
    void OnOpened(const Any& context) override;
    void EachFrame() override;
    void HideFriendsTab();
    void UpdateRefreshButton();
    void OnRefreshButtonClick();
    void OnTabClick(WindowState tab, bool checked);
    void HandleOnRemainingEventTimeChange(float seconds);
    void HandleOnEventDataUpdatedChange(int cityId);
    void Refresh();
    void RefreshWeekObject();
    void FillEventData();
    void CreateSlot(int index);
    void RefreshSlot(Ref<UIReputationEventWindowSlot> slot);
    Ref<ReputationEventItem> PullReputationEventItem();
    void InitReputationItem(ReputationEventItem& row);
    void UpdatePlayerInfo(const std::vector<ReputationEventPlayerData>* rows, bool currentWeek);
    void OffPlayerInfo();

    Ref<CityLogic> m_City;
    Ptr<ReputationEventCityData> m_CityReputationData;
    WindowState m_WindowState = WindowState::CurrentWeek;
    WindowRefreshState m_WindowRefreshState = WindowRefreshState::None;
    std::vector<ReputationEventPlayerData> m_CurrentReputationList;
    std::vector<Ref<ReputationEventItem>> m_ReputationEventItemPool, m_ReputationEventItemPoolActive;

    Ref<SceneObject> m_PoolTransgorm;
    Ref<ReputationEventItem> m_ItemTemplate;
    Ref<UIReputationEventWindowMoveContent> m_UIReputationEventWindowMoveContent;
    Ref<SceneObject> m_CurrentWeekReputationItemsGrid;
    Ref<UICheckbox> m_CurrentWeekCheckBox, m_PastWeekCheckBox, m_FriendsCheckBox;
    Ref<UIBaseButton> m_RefreshButton, m_CloseButton, m_ScrollUpButton, m_ScrollDownButton, m_LoginButton;
    /// The refresh button's face: blue while a refresh may be asked for, grey while the board is fresh.
    Ref<UISprite> m_RefreshCheckBox;
    Ref<UILabel> m_RefreshLabel, m_RefreshTimeLabel, m_DonHaveSharedID, m_WindowLabel, m_TimeLeft;
    Ref<SceneObject> m_RefreshTimeObject;
    Ref<UILabel> m_PlayerNameLabel, m_PlayerInfoLabel, m_PlayerScore, m_PlayerPlace;
    Ref<UIAsyncImage> m_FBUserImage;
    Ref<SceneObject> m_PlayerInfoObject, m_PlayerObject, m_ScoreObject, m_PlayerScoreObject, m_PlayerNotInTopObject,
        m_PlayerCrownObject, m_TimerObject;
    Vec3 m_PlayerBasePos{0, 0, 0}, m_PlayerFriendPos{0, 0, 0};
};
