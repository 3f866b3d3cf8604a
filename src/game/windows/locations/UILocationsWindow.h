#pragma once

#include "base/Event.h"
#include "game/common/ITestScriptEntity.h"
#include "game/gui/windows/UIBaseWindow.h"

class BaseItem;
class Location;
class UIBaseButton;
class UIBaseImage;
class UIConditionWidget;
class UIDraggablePanel;
class UIGridPlus;
class UILabel;
class UILocationProgress;
class UIResourceInfo;

/// One row of the locations list: a race map's character and description, its price, whether it is announced or
/// still locked, what its level pays, its victory condition and how far the player has come through its levels.
class UILocationItem final : public Component
{
public:
    static void Describe(Fields<UILocationItem>& fields);

    /// Fills the row once.
    void Init(Ref<Location> location);

    [[nodiscard]] Ref<Location> GetLocation() const { return m_Location; }
    [[nodiscard]] Ref<UIBaseButton> StartButton() const { return m_StartButton; }

    /// Raised by the start button.
    Event<Ref<UILocationItem>> OnStartButtonClicked;

private:
    void ShowCharacter(int characterItemId);
    void ShowMarkers(const BaseItem& item);
    void ShowRewardPreview();
    void ShowCondition();
    void OnDropButtonClick();
    void OnStarsInfoClick();

    Ref<Location> m_Location;
    Ref<UIBaseImage> m_CharacterImage;
    Ref<UILabel> m_CharacterName, m_LocationDescription;
    Ref<UIGridPlus> m_StartResourceList, m_RewardGrid;
    Ref<UILocationProgress> m_LocationProgress;
    Ref<SceneObject> m_ConditionContainer;
    Ref<UIConditionWidget> m_TimeConditionTemplate, m_ResourceConditionTemplate;
    Ref<UIBaseButton> m_StartButton, m_DropButton, m_StarsInfo;
    Ref<SceneObject> m_AnnouncementObject, m_LockMessageObject;
    Ref<UILabel> m_LockMessageLabel;
    Ref<UIResourceInfo> m_ResourceInfoStars;
};

/// The race maps that the player may choose from the main map, one row each; a row's button starts its map or, when
/// it runs, goes there. It takes no context.
class UILocationsWindow final : public UIBaseWindow, public ITestScriptEntity
{
public:
    static void Describe(Fields<UILocationsWindow>& fields);

    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

    [[nodiscard]] std::vector<Ref<UILocationItem>> Rows() const;

private:
    void OnOpened(const Any& context) override;
    void OnClosed() override;
    void OnStartButtonClicked(Ref<UILocationItem> row);

    Ref<UIGridPlus> m_LocationsGrid;
    Ref<UIDraggablePanel> m_draggablePanel;
    Ref<UILocationItem> m_LocationItem;
    Ref<UIBaseButton> m_closeButton, m_scrollUpButton, m_scrollDownButton;
};

/// "{0} / {1}" of the level count: the victories gained and needed, both across all levels.
[[nodiscard]] std::pair<int, int> LocationDifficultyVictories(const Location& location);
