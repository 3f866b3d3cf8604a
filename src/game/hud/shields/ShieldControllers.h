#pragma once

#include "game/hud/shields/UIHUDShieldView.h"

class ConnectToSocialManager;
class Location;
class NewOffer;
class Quest;
class UIHUDShieldViewLocation;
class UIHUDShieldViewOffer;
class UIHUDShieldViewSocial;

/// A card whose timer is redrawn once a second.
class TimedShieldController : public UIHUDShieldController
{
public:
    static constexpr float UPDATE_DELAY = 1;

private:
    void EachFrame() override;
    virtual void RefreshTimer() = 0;

    float m_UpdateCounter = 0;
};

/// A time-limited offer. A tap opens its window.
class UIHUDShieldControllerOffer final : public TimedShieldController
{
public:
    void Init(UIHUDShieldViewOffer& view, NewOffer& offer);

private:
    void RefreshTimer() override;

    Ref<UIHUDShieldViewOffer> m_View;
    Ref<NewOffer> m_Offer;
};

/// The laboratory's promotion. The card shows what its template does.
class UIHudShieldControllerLaboratoryPromo final : public UIHUDShieldController
{
public:
    void Init(UIHUDShieldView& view);
};

/// An event location that is running or can be started.
class UIHUDShieldControllerLocation final : public TimedShieldController
{
public:
    void Init(UIHUDShieldViewLocation& view, Location& location);
    void UpdateTimer(double seconds);

private:
    void RefreshTimer() override;
    void WarnOfExpiredContract();

    Ref<UIHUDShieldViewLocation> m_View;
    Ref<Location> m_Location;
};

/// Contest rewards that wait to be taken.
class UIHUDShieldControllerReward final : public UIHUDShieldController
{
public:
    void Init(UIHUDShieldViewOffer& view);
    void OpenRewardWindows();
};

/// A tutorial quest. It points at itself after each step, once no window is in the way.
class UIHUDShieldControllerQuest final : public UIHUDShieldController
{
public:
    static constexpr int UPDATE_20_TUTORIAL_QUEST = 3670;
    static constexpr int UPDATE_21_TUTORIAL_QUEST = 4015;

    void Init(UIHUDShieldViewSocial& view, Quest& quest);
    void Remove() override;
    void ShowPointer();
    void HidePointer();
    [[nodiscard]] std::string_view GetSpriteName() const;

private:
    void EachFrame() override;
    void OnShieldClicked();

    Ref<Quest> m_Quest;
    bool m_ShowPointerFlag = true;
};

/// The social-connect offer: the time left to join the social network, and once joined the mark that its reward
/// waits. A tap is the offer's own button.
class UIHUDShieldControllerSocial final : public UIHUDShieldController
{
public:
    void Init(UIHUDShieldViewSocial& view, ConnectToSocialManager& offer);

private:
    void ShowTimeLeft(float seconds);
    void ShowConnected();

    Ref<UIHUDShieldViewSocial> m_View;
};
