#pragma once

#include "game/automation/steps/InstantScriptStep.h"
#include "game/common/ITestScriptEntity.h"

#include <functional>

class MineLogic;

// Clicks on the objects of the map and on the city screen, through their test hooks, in the frame in which the step
// starts. A step whose object is missing fails with its message and clicks nothing.

/// The shield of the first map building of that catalogue item.
class ClickBuildingOnceStep final : public AutoTests::InstantScriptStep
{
public:
    explicit ClickBuildingOnceStep(int buildingId) : m_BuildingId(buildingId) {}

    [[nodiscard]] std::string ToString() const override;

private:
    bool Apply() override;

    int m_BuildingId;
};

/// A component of the city screen that is shown, unless the skip condition holds.
class ClickCityScreenComponent final : public AutoTests::InstantScriptStep
{
public:
    ClickCityScreenComponent(ComponentId componentId, int param, std::function<bool()> skipCondition = {})
        : m_ComponentId(componentId), m_Param(param), m_SkipCondition(std::move(skipCondition))
    {}

    [[nodiscard]] std::string ToString() const override;

private:
    bool Apply() override;

    ComponentId m_ComponentId;
    int m_Param;
    std::function<bool()> m_SkipCondition;
};

/// The city of that catalogue item on the map.
class ClickCityStep final : public AutoTests::InstantScriptStep
{
public:
    explicit ClickCityStep(int cityItemId) : m_CityItemId(cityItemId) {}

    [[nodiscard]] std::string ToString() const override;

private:
    bool Apply() override;

    int m_CityItemId;
};

/// The shield of the active mine of a group, unless the skip condition holds for that mine (null when there is none).
class ClickMineShieldStep final : public AutoTests::InstantScriptStep
{
public:
    using SkipCondition = std::function<bool(Ref<MineLogic>)>;

    explicit ClickMineShieldStep(int mineGroupId, SkipCondition skipClickCondition = {})
        : m_MineGroupId(mineGroupId), m_SkipClickCondition(std::move(skipClickCondition))
    {}

    [[nodiscard]] std::string ToString() const override { return "[ClickMineShieldStep]"; }

private:
    bool Apply() override;

    int m_MineGroupId;
    SkipCondition m_SkipClickCondition;
};

/// The transport that carries a contract of that item, or the active mine of that group. It succeeds once it has
/// clicked, whatever the click answers.
class ClickOnActiveContract final : public AutoTests::InstantScriptStep
{
public:
    /// The id is a contract item's, or a mine group's when isMine is set.
    ClickOnActiveContract(int contractId, bool isMine) : m_ActiveContractId(contractId), m_IsMine(isMine) {}

    [[nodiscard]] std::string ToString() const override { return "[ClickOnActiveContract]"; }

private:
    bool Apply() override;

    int m_ActiveContractId;
    bool m_IsMine;
};

/// The first bridge of that catalogue item.
class ClickOnBridgeStep final : public AutoTests::InstantScriptStep
{
public:
    explicit ClickOnBridgeStep(int bridgeId) : m_BridgeId(bridgeId) {}

private:
    bool Apply() override;

    int m_BridgeId;
};

/// A map event on the map.
class ClickOnEvent final : public AutoTests::InstantScriptStep
{
public:
    [[nodiscard]] std::string ToString() const override { return "[ClickOnEvent]"; }

private:
    bool Apply() override;
};

/// The balloon of the map zone of that area item.
class ClickOnExpandTerritory final : public AutoTests::InstantScriptStep
{
public:
    explicit ClickOnExpandTerritory(int zoneId) : m_ZoneId(zoneId) {}

    [[nodiscard]] std::string ToString() const override;

private:
    bool Apply() override;

    int m_ZoneId;
};

/// The selecting panel of a route's view, of any route for 0. It succeeds once it has clicked.
class ClickOnRouteBuilder final : public AutoTests::InstantScriptStep
{
public:
    explicit ClickOnRouteBuilder(int routeBuilderId) : m_routeBuilderId(routeBuilderId) {}

    [[nodiscard]] std::string ToString() const override { return "[ClickOnRouteBuilder]"; }

private:
    bool Apply() override;

    int m_routeBuilderId;
};

/// The track layer that builds the route, else its boat. It succeeds once it has clicked.
class ClickOnRouteBuilderTransport final : public AutoTests::InstantScriptStep
{
public:
    explicit ClickOnRouteBuilderTransport(int route) : m_RouteId(route) {}

private:
    bool Apply() override;

    int m_RouteId;
};
