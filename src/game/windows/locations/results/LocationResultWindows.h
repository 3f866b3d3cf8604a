#pragma once

#include "game/common/ITestScriptEntity.h"
#include "game/gui/windows/UIBaseWindow.h"

#include <memory>
#include <optional>

class Location;
class UIBaseButton;
class UIDraggablePanel;
class UIGridPlus;
class UILabel;
class UITexturePlus;
struct LocationCompletedWindowContext;

/// What the result windows of an event map share. The location manager opens them as assured windows with the
/// result as text, so that a window comes back, also after a restart, until the player has used its close or accept
/// button; a window may be given the result itself too. A window closed on the map of the ended location takes the
/// player to the main map.
class UILocationResultWindow : public UIBaseWindow
{
public:
    static void Describe(Fields<UILocationResultWindow>& fields);

    UILocationResultWindow();
    ~UILocationResultWindow() override;

    /// Seen, then closed.
    void OnCloseButtonClicked();
    /// Seen, shared where the player shares, then closed.
    void OnAcceptButtonClicked();
    void OnSharingChange(bool sharing);

protected:
    /// Shows the result of a known location; the context has been read.
    virtual void DisplayContent() = 0;

    [[nodiscard]] const LocationCompletedWindowContext& Context() const { return *m_Context; }
    [[nodiscard]] const Location& GetLocation() const { return *m_Location; }
    /// The player's and the rival's scores of a race, as the location's condition counts them; else the layout's.
    void ShowScores() const;
    void ShowOpponentName() const;
    /// "Tell friends" where the game may share and the player does, else the plain accept.
    void RefreshAcceptButtonLabel() const;

    Ref<UIBaseButton> m_CloseButton, m_AcceptButton;
    Ref<UILabel> m_MessageLabel, m_AcceptButtonLabel;
    Ref<UILabel> m_PlayerScoreLabel, m_OpponentScoreLabel, m_OpponentNameLabel;

private:
    void OnOpened(const Any& context) final;
    void OnClosed() override;
    /// The result of the context, if it holds one of a location that the game knows.
    [[nodiscard]] bool ExtractContext(const Any& context);
    void ReportAssuredWindowView() const;
    void ReturnToMainLocation() const;

    std::unique_ptr<LocationCompletedWindowContext> m_Context;
    std::optional<int> m_AssuredWindowRequestId;
    Ref<Location> m_Location;
};

/// The victory on a race: the rival, both scores and the reward's tiles.
class UILocationVictoryWindow final : public UILocationResultWindow, public ITestScriptEntity
{
public:
    static void Describe(Fields<UILocationVictoryWindow>& fields);

    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

private:
    void DisplayContent() override;
    void CreateRewardPanel();

    Ref<SceneObject> m_CharacterContainer;
    Ref<UIGridPlus> m_RewardGrid;
    Ref<UIDraggablePanel> m_RewardDraggablePanel;
    Ref<UIBaseButton> m_ScrollLeftButton, m_ScrollRightButton;
};

/// The victory on the winter or the air event: a picture of the event's own, without scores.
class UILocationVictoryWinterWindow final : public UILocationResultWindow
{
public:
    static void Describe(Fields<UILocationVictoryWinterWindow>& fields);

private:
    void DisplayContent() override;

    Ref<SceneObject> m_CharacterAnchor, m_Snow;
    Ref<UITexturePlus> m_BackgroundTexture;
};

/// Every defeat: the rival who won and, for a race, both scores.
class UILocationDefeatWindow final : public UILocationResultWindow
{
public:
    static void Describe(Fields<UILocationDefeatWindow>& fields);

private:
    void DisplayContent() override;

    Ref<SceneObject> m_CharacterContainer, m_ResultsPanel;
    Ref<UILabel> m_CharacterLabel;
};
