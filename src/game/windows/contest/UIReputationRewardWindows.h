#pragma once

#include "game/common/ReputationEventData.h"
#include "game/gui/windows/UIBaseWindow.h"

class ServerPendingRewardReputationLeaderboard;
class UIBaseButton;
class UIGridPlus;
class UILabel;
class UIPlayerProfileCityItem;
class UISharePanel;
class UITexturePlus;

/// Hands over one contest reward that the server has granted for a place in a town's leaderboard. Accepting it, its
/// close button and the screen around it all take the reward, which then flies to the counters; Escape only closes,
/// and the reward stays on its shield. The context is a UIReputationRewardWindowContext.
class UIReputationRewardWindow final : public UIBaseWindow
{
public:
    static void Describe(Fields<UIReputationRewardWindow>& fields);

    [[nodiscard]] Ref<UIBaseButton> AcceptButton() const { return m_AcceptButton; }

private:
    void OnOpened(const Any& context) override;
    void OnClosed() override;
    void ShowAcceptCaption();
    void ShowCity(int cityItemId);
    /// Takes the reward, shares the story when `share`, then closes.
    void Accept(bool share);

    Ref<UILabel> m_TopLabel, m_AcceptButtonLabel;
    Ref<UIBaseButton> m_closeButton, m_screenPlane, m_AcceptButton;
    Ref<UIGridPlus> m_ItemsGrid;
    Ref<UITexturePlus> m_PlaceTexture;
    /// The town's card, made from the template under its place.
    Ref<SceneObject> m_CityPlace;
    Ref<UIPlayerProfileCityItem> m_CityTemplate;
    Ref<UISharePanel> m_SharePanel;
    Ptr<ServerPendingRewardReputationLeaderboard> m_Reward;
    /// What this window's accept paid, which is what flies.
    bool m_Paid = false;
};

/// Shows what a place of a town's leaderboard pays; it changes nothing. The context is a ReputationEventRevardData.
class UIReputationRevardInfoWindow final : public UIBaseWindow
{
public:
    static void Describe(Fields<UIReputationRevardInfoWindow>& fields);

private:
    void OnOpened(const Any& context) override;

    Ref<UILabel> m_contractDescriptionLabel;
    Ref<UIBaseButton> m_closeButton, m_screenPlane;
    Ref<UIGridPlus> m_ItemsGrid;
};
