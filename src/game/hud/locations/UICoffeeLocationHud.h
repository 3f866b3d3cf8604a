#pragma once

#include "engine/scene/Component.h"
#include "game/core/util/Timing.h"

#include <optional>

class Location;
class UIBaseButton;
class UIBaseImage;
class UILabel;
class UILocationLevelRewardProgress;
class UIResourceWidget;
class UITimer;

/// The bottom HUD's panel on the coffee event: the time left, the level's reward thresholds with the beans gathered,
/// and a button to the event's information. It only reads the location, once the game has started.
class UICoffeeLocationHud final : public Component
{
public:
    static void Describe(Fields<UICoffeeLocationHud>& fields);

    void OnInitialize();
    void Refresh();
    void RefreshTimer();
    void RefreshProgress();
    /// Only while the event runs.
    void OpenLocationWindow();

private:
    void WhenFirstRun() override;
    void EachFrame() override;

    Ref<UILabel> m_CaptionLabel;
    Ref<UITimer> m_Timer;
    Ref<UIBaseImage> m_CharacterImage, m_ResourceImage;
    Ref<UILocationLevelRewardProgress> m_RewardProgress;
    Ref<UIBaseButton> m_MainButton;

    Ref<Location> m_Location;
    std::optional<PeriodicAction> m_RefreshAction;
};

/// The start window's block for the coffee event while it runs: the time left, the beans gathered and the reward
/// thresholds.
class UICoffeLocationProgress final : public Component
{
public:
    static void Describe(Fields<UICoffeLocationProgress>& fields);

    /// None stops the refresh.
    void Display(Ref<Location> location);
    void RefreshTimer();
    void RefreshProgress();

private:
    void WhenFirstRun() override;
    void EachFrame() override;

    Ref<UITimer> m_Timer;
    Ref<UILocationLevelRewardProgress> m_RewardProgress;
    Ref<UIResourceWidget> m_Resource;

    Ref<Location> m_Location;
    std::optional<PeriodicAction> m_UpdateAction;
};
