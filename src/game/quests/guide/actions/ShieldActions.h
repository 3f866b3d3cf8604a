#pragma once

// The steps of a guide that put shields on the map or in a city.

#include "game/quests/guide/actions/BaseAction.h"

class BaseGuide;
class CityMapSprite;
class CityScreen;
class GlobalMapZone;
class MineLogic;

/// Keeps the guides of the views that it marks, and hides them when the queue moves on.
class ShieldAction : public BaseAction
{
protected:
    using BaseAction::BaseAction;

    bool CheckEvent(GlobalEvent event, const Any&) const override { return event == m_GlobalEvent; }
    void OnTerminated() override;

    std::vector<Ref<BaseGuide>> m_GuideObjects;
};

class ActionHighlightMines final : public ShieldAction
{
public:
    std::vector<Ref<MineLogic>> m_Mines;

private:
    void OnStarted(GlobalEvent event, const Any& context) override;
};

class ActionHighlightCity final : public ShieldAction
{
public:
    Ref<CityMapSprite> m_cityView;

private:
    void OnStarted(GlobalEvent event, const Any& context) override;
};

/// The zone's shield has a timer of its own, and outlasts the guide.
class ActionHighlightZone final : public ShieldAction
{
public:
    Ref<GlobalMapZone> m_Area;

private:
    void OnStarted(GlobalEvent event, const Any& context) override;
};

class ActionHIghlightPlace final : public ShieldAction
{
public:
    std::vector<Vec3> m_Places;

private:
    void OnStarted(GlobalEvent event, const Any& context) override;
    void OnTerminated() override;

    std::vector<Ref<SceneObject>> m_Shields;
};

/// Waits for the screen of one city.
class CityShieldAction : public ShieldAction
{
public:
    /// Its item.
    int m_cityId = 0;

protected:
    CityShieldAction() : ShieldAction(GlobalEvent::ShowCityScreen) {}

    bool CheckEvent(GlobalEvent event, const Any& context) const override;
    /// What its guides mark: the pins that their arrows point at, else the places.
    void BringClearOfTheHud(CityScreen& screen) const;
};

class ActionHighlightBuildingZones final : public CityShieldAction
{
public:
    /// Their items.
    std::vector<int> m_buildingZoneIds;

private:
    void OnStarted(GlobalEvent event, const Any& context) override;
};

class ActionHighlightQuarter final : public CityShieldAction
{
public:
    int m_quarterId = 0;

private:
    void OnStarted(GlobalEvent event, const Any& context) override;
};
