#pragma once

#include "game/common/ITestScriptEntity.h"
#include "game/gui/windows/UIBaseWindow.h"

class Location;
class UIBaseButton;
class UICoffeLocationProgress;
class UILabel;
class UILocationProgressCondition;
class UILocationStartCondition;
class UILocationVictoryConditionProgress1;
class UILocationVictoryCondition1;
struct UILocationStartWindowContext;

/// The door into one event map: its character, name and description, what it asks of the player before and while it
/// runs, and one button that starts it or, when it runs, goes to its map. It never changes the location itself. The
/// context is the UILocationStartWindowContext.
class UILocationStartWindow final : public UIBaseWindow, public ITestScriptEntity
{
public:
    enum class ContentBackgroundType
    {
        Light = 0,
        Dark = 1
    };

    static void Describe(Fields<UILocationStartWindow>& fields);

    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

    [[nodiscard]] Ref<SceneObject> LightContentBackground() const { return m_LightContentBackground; }
    [[nodiscard]] Ref<SceneObject> DarkContentBackground() const { return m_DarkContentBackground; }
    [[nodiscard]] Ref<UICoffeLocationProgress> CoffeeEventProgress() const { return m_CoffeeEventProgress; }
    [[nodiscard]] Ref<SceneObject> ResizeTransform() const { return m_ResizeTransform; }
    [[nodiscard]] Ref<SceneObject> MoveTransform() const { return m_MoveTransform; }
    [[nodiscard]] Ref<Location> GetLocation() const { return m_Location; }

private:
    void OnOpened(const Any& context) override;
    void ShowCharacter(int characterItemId);
    void ShowCondition(const Location& location);
    void SetBackground(ContentBackgroundType type);
    void SetContentHeight(float height);
    void UpdateAcceptLabel();
    void OnAccept();
    void OnLocationClose(Ref<Location> location);

    Ref<SceneObject> m_CharacterContainer;
    Ref<UILabel> m_CharacterLabel, m_OpponentLabel, m_NameLabel, m_DescriptionLabel, m_AcceptButtonLabel;
    Ref<UIBaseButton> m_CloseButton, m_AcceptButton;
    Ref<SceneObject> m_Snow, m_SharePanel;
    Ref<UILocationVictoryCondition1> m_VictoryConditionWidget;
    Ref<UILocationVictoryConditionProgress1> m_VictoryConditionProgressWidget;
    Ref<UILocationProgressCondition> m_ProgressConditionWidget;
    Ref<UILocationStartCondition> m_StartConditionWidget;
    Ref<UICoffeLocationProgress> m_CoffeeEventProgress;
    Ref<SceneObject> m_ResizeTransform, m_MoveTransform;
    Ref<SceneObject> m_LightContentBackground, m_DarkContentBackground;

    Ref<Location> m_Location;
    bool m_UseSnow = false;
    /// An event map that has not started yet.
    bool m_EnableSocialSharing = false;
};
