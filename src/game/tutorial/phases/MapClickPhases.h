#pragma once

#include "game/tutorial/phases/PhaseClick.h"
#include "game/tutorial/phases/PhaseTargets.h"

#include <vector>

class BaseQuarterLogic;
class MineLogic;
class RouteLogic;
class TransportLogic;
class TransportView;
enum class QuarterState;

// Taps on the world map and on the city screen. The kinds that take a mine group work on its active mine; the map
// kinds move the map camera to their target as they start, and the overlay follows it there.

/// Taps a city on the map; suppressed, it only waits for a tap anywhere.
class PhaseClickMapCity final : public PhaseClick
{
public:
    PhaseClickMapCity(int cityId, bool supressClickAction) : m_CityId(cityId), m_SupressClickAction(supressClickAction)
    {}

private:
    void StartAction() override;
    void ClickAction() override;
    [[nodiscard]] Vec2 GetArrowViewportOffset() const override;
    [[nodiscard]] Vec2 GetFocusViewportOffset() const override { return GetArrowViewportOffset(); }
    [[nodiscard]] float GetFocusSize() const override;
    [[nodiscard]] float GetButtonSize() const override { return GetFocusSize(); }
    [[nodiscard]] Ref<SceneObject> FindTarget() override;
    [[nodiscard]] Ref<Camera> FindCamera() override;

    int m_CityId;
    bool m_SupressClickAction;
};

/// Taps a mine under its shield; in wait-for-click mode a tap anywhere completes it and opens nothing.
class PhaseClickMapMine final : public PhaseClick
{
public:
    PhaseClickMapMine(int mineGroupId, bool waitForClickMode)
        : m_MineGroupId(mineGroupId), m_WaitForClickMode(waitForClickMode)
    {}

private:
    void StartAction() override;
    void ClickAction() override;
    [[nodiscard]] Vec2 GetArrowViewportOffset() const override { return {0, 0.04f}; }
    [[nodiscard]] float GetFocusSize() const override { return m_WaitForClickMode ? LARGE_FOCUS_SIZE : 0.08f; }
    [[nodiscard]] float GetButtonSize() const override { return m_WaitForClickMode ? LARGE_BUTTON_SIZE : 0.14f; }
    [[nodiscard]] Ref<SceneObject> FindMessageTarget() override;
    [[nodiscard]] Ref<SceneObject> FindTarget() override;
    [[nodiscard]] Ref<Camera> FindCamera() override;

    int m_MineGroupId;
    bool m_WaitForClickMode;
};

/// Several mines at once, each to be tapped, in any order; each tap opens what a tap on that mine opens.
class PhaseClickMapMines final : public TutorialPhase
{
public:
    explicit PhaseClickMapMines(std::vector<int> mineGroupIds) : m_MineGroupIds(std::move(mineGroupIds)) {}

private:
    void OnStarted() override;
    void OnCompleted() override;
    void OnTutorialButtonClicked(const Any& userdata);

    std::vector<int> m_MineGroupIds;
};

/// Taps a map quarter under its shield; in wait-for-click mode a tap anywhere completes it and opens nothing.
class PhaseClickMapQuarter final : public PhaseClick
{
public:
    PhaseClickMapQuarter(int quarterId, bool waitForClickMode)
        : m_QuarterId(quarterId), m_WaitForClickMode(waitForClickMode)
    {}

private:
    void StartAction() override;
    void ClickAction() override;
    [[nodiscard]] Vec2 GetArrowViewportOffset() const override { return {0, 0.04f}; }
    [[nodiscard]] float GetFocusSize() const override { return m_WaitForClickMode ? LARGE_FOCUS_SIZE : 0.08f; }
    [[nodiscard]] float GetButtonSize() const override { return m_WaitForClickMode ? LARGE_BUTTON_SIZE : 0.08f; }
    [[nodiscard]] Ref<SceneObject> FindMessageTarget() override;
    [[nodiscard]] Ref<SceneObject> FindTarget() override;
    [[nodiscard]] Ref<Camera> FindCamera() override;

    int m_QuarterId;
    bool m_WaitForClickMode;
};

/// Taps the panel on the map that offers a mine's first route still to be built.
class PhaseClickMapRouteSelect final : public PhaseClick
{
public:
    explicit PhaseClickMapRouteSelect(int mineGroupId) : m_MineGroupId(mineGroupId) {}

private:
    void StartAction() override;
    [[nodiscard]] Ref<RouteLogic> FindRoute() const;
    [[nodiscard]] Ref<SceneObject> FindPanel() const;
    /// The sign's face, so that the hole and the catcher stand where the player sees it.
    [[nodiscard]] Ref<SceneObject> FindTarget() override;
    /// The sign itself, which answers the tap.
    [[nodiscard]] Ref<SceneObject> FindMessageTarget() override;
    [[nodiscard]] Ref<Camera> FindCamera() override;

    int m_MineGroupId;
};

/// Taps the track layer at work on a mine's railway.
class PhaseClickMapTielayer final : public PhaseClick
{
public:
    explicit PhaseClickMapTielayer(int mineGroupId) : m_MineGroupId(mineGroupId) {}

private:
    void StartAction() override;
    void CompleteAction() override { m_NamesAside.BringBack(); }
    [[nodiscard]] Ref<SceneObject> FindTarget() override;
    [[nodiscard]] Ref<Camera> FindCamera() override;

    int m_MineGroupId;
    PhaseTargets::NamesAside m_NamesAside;
};

/// Taps a transport on one of a mine's routes, which its engine passes on. The camera stays where it is. A train
/// moves and fades at the ends of its route, so the hole and the catcher follow what is drawn of it and are large
/// enough for the whole of it. Once the whole train is in sight it stops on its track until the tap, so that a tap
/// where the player saw the hole a moment before still finds it there.
class PhaseClickMapTransport final : public PhaseClick
{
public:
    explicit PhaseClickMapTransport(int mineGroupId) : m_MineGroupId(mineGroupId) {}

private:
    void StartAction() override;
    void CompleteAction() override;
    static Routine StopInSight(Ref<TransportLogic> transport);
    [[nodiscard]] Ref<TransportLogic> FindTransport() const;
    void InitAction() override;
    [[nodiscard]] Ref<SceneObject> FindTarget() override;
    [[nodiscard]] Ref<SceneObject> FindMessageTarget() override;
    [[nodiscard]] Ref<Camera> FindCamera() override;
    [[nodiscard]] float GetFocusSize() const override { return m_FocusSize; }
    [[nodiscard]] float GetButtonSize() const override { return m_ButtonSize; }

    int m_MineGroupId;
    PhaseTargets::NamesAside m_NamesAside;
    /// The train that waits for the tap, and how it sped up before.
    Ref<TransportLogic> m_Held;
    float m_Acceleration = 0;
    /// What the map's view stays on meanwhile.
    Ref<SceneObject> m_Followed;
    float m_FocusSize = DEFAULT_FOCUS_SIZE;
    float m_ButtonSize = DEFAULT_BUTTON_SIZE;
};

/// Taps a quarter of the city on the screen: a given one, or the first of an item in a state, also once it has been
/// upgraded along the item's chain.
class PhaseClickCityQuarter final : public PhaseClick
{
public:
    PhaseClickCityQuarter(int itemId, QuarterState state, bool shieldOffset, TutorialArrowStyle arrowStyle,
                          bool supressClickAction, float buttonSize, float focusSize);
    PhaseClickCityQuarter(Ref<BaseQuarterLogic> quarter, bool shieldOffset, TutorialArrowStyle arrowStyle,
                          bool supressClickAction, float buttonSize, float focusSize);

private:
    void ClickAction() override;
    [[nodiscard]] TutorialArrowStyle GetArrowStyle() const override { return m_ArrowStyle; }
    [[nodiscard]] Vec2 GetArrowViewportOffset() const override { return {0, 0.04f}; }
    [[nodiscard]] float GetFocusSize() const override { return m_FocusSize; }
    [[nodiscard]] float GetButtonSize() const override { return m_ButtonSize; }
    [[nodiscard]] Ref<BaseQuarterLogic> FindQuarter() const;
    [[nodiscard]] Ref<SceneObject> FindMessageTarget() override;
    [[nodiscard]] Ref<SceneObject> FindTarget() override;
    [[nodiscard]] Ref<Camera> FindCamera() override;

    int m_ItemId;
    QuarterState m_State;
    Ref<BaseQuarterLogic> m_Quarter;
    bool m_ShieldOffset;
    TutorialArrowStyle m_ArrowStyle;
    bool m_SupressClickAction;
    float m_ButtonSize;
    float m_FocusSize;
};

/// Taps a plot of the city on the screen and opens its build list, scrolled to the quarter.
class PhaseClickCityQuarterZone final : public PhaseClick
{
public:
    PhaseClickCityQuarterZone(int quarterItemId, int buildingZoneItemId)
        : m_QuarterItemId(quarterItemId), m_BuildingZoneItemId(buildingZoneItemId)
    {}

private:
    void ClickAction() override;
    [[nodiscard]] Vec2 GetArrowViewportOffset() const override { return {0, 0.04f}; }
    [[nodiscard]] float GetFocusSize() const override { return 0.08f; }
    [[nodiscard]] float GetButtonSize() const override { return 0.08f; }
    [[nodiscard]] Ref<SceneObject> FindMessageTarget() override;
    [[nodiscard]] Ref<SceneObject> FindTarget() override;
    [[nodiscard]] Ref<Camera> FindCamera() override;

    int m_QuarterItemId;
    int m_BuildingZoneItemId;
};
