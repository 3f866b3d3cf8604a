#pragma once

#include "game/tutorial/phases/PhaseClick.h"

#include <vector>

class RouteSegment;
class TransportEngine;

// Steps that show the player something without making him use it: some move a camera or scroll a list and complete
// at once, some lay the overlay on a target like a click step but swallow the tap, so that the player only confirms
// that he has seen it.

/// Points at a widget that the open window hands out for a tag; a tap on the catcher only completes the step.
class PhaseFocusWindowWidget final : public PhaseClickWindowWidget
{
public:
    using PhaseClickWindowWidget::PhaseClickWindowWidget;

private:
    void ClickAction() override {}
};

/// Points at the middle of a railway, after moving the map camera there.
class PhaseFocusMapRoutes final : public PhaseClick
{
public:
    PhaseFocusMapRoutes(int routeId, float buttonSize, float focusSize, TutorialArrowStyle arrowStyle,
                        Vec2 arrowOffset = {}, Vec2 focusOffset = {})
        : m_RouteId(routeId), m_ButtonSize(buttonSize), m_FocusSize(focusSize), m_ArrowStyle(arrowStyle),
          m_ArrowOffset(arrowOffset), m_FocusOffset(focusOffset)
    {}

private:
    void StartAction() override;
    void ClickAction() override {}
    [[nodiscard]] TutorialArrowStyle GetArrowStyle() const override { return m_ArrowStyle; }
    [[nodiscard]] Vec2 GetArrowViewportOffset() const override { return m_ArrowOffset; }
    [[nodiscard]] Vec2 GetFocusViewportOffset() const override { return m_FocusOffset; }
    [[nodiscard]] float GetFocusSize() const override { return m_FocusSize; }
    [[nodiscard]] float GetButtonSize() const override { return m_ButtonSize; }
    [[nodiscard]] Ref<SceneObject> FindTarget() override;
    [[nodiscard]] Ref<Camera> FindCamera() override;

    int m_RouteId;
    float m_ButtonSize;
    float m_FocusSize;
    TutorialArrowStyle m_ArrowStyle;
    Vec2 m_ArrowOffset;
    Vec2 m_FocusOffset;
};

/// Points at the middle of a mine's first working railway, darkening nothing; a tap anywhere completes it.
class PhaseFocusMapTrainRoute final : public PhaseClick
{
public:
    explicit PhaseFocusMapTrainRoute(int mineGroupId) : m_MineGroupId(mineGroupId) {}

private:
    void StartAction() override;
    void ClickAction() override {}
    [[nodiscard]] float GetFocusSize() const override { return LARGE_FOCUS_SIZE; }
    [[nodiscard]] float GetButtonSize() const override { return LARGE_BUTTON_SIZE; }
    [[nodiscard]] Ref<SceneObject> FindTarget() override;
    [[nodiscard]] Ref<Camera> FindCamera() override;

    int m_MineGroupId;
};

/// Moves the map camera to a city and completes; fails when the city is missing.
class PhaseFocusMapCity final : public TutorialPhase
{
public:
    explicit PhaseFocusMapCity(int cityId) : m_CityId(cityId) {}

private:
    void OnStarted() override;

    int m_CityId;
};

/// Moves the map camera to a group's active mine and completes; fails without one.
class PhaseFocusMapMine final : public TutorialPhase
{
public:
    explicit PhaseFocusMapMine(int mineGroupId) : m_MineGroupId(mineGroupId) {}

private:
    void OnStarted() override;

    int m_MineGroupId;
};

/// Moves the map camera to a map quarter and completes; fails when it is missing.
class PhaseFocusMapQuarter final : public TutorialPhase
{
public:
    explicit PhaseFocusMapQuarter(int quarterId) : m_QuarterId(quarterId) {}

private:
    void OnStarted() override;

    int m_QuarterId;
};

/// Points at several mines at once and completes on a tap anywhere, which reaches none of them.
class PhaseFocusMapMines final : public TutorialPhase
{
public:
    explicit PhaseFocusMapMines(std::vector<int> mineGroupIds) : m_MineGroupIds(std::move(mineGroupIds)) {}

private:
    void OnStarted() override;
    void OnCompleted() override;
    void OnTutorialButtonClicked(const Any& userdata);

    std::vector<int> m_MineGroupIds;
};

/// Scrolls the research tree to a node when the research window is on top, and completes in any case.
class PhaseFocusResearchWindowItem final : public TutorialPhase
{
public:
    explicit PhaseFocusResearchWindowItem(int researchItemId) : ResearchItemId(researchItemId) {}

    int ResearchItemId;

private:
    void OnStarted() override;
};

/// Scrolls the depot to an engine and completes once the engine's card is there. Made with an engine that has gone
/// since, it fails; made with an item, it looks for the engine as it starts.
class PhaseScrollDepoWindowToEngine final : public TutorialPhase
{
public:
    PhaseScrollDepoWindowToEngine(int engineItemId, int modificationLevel)
        : EngineItemId(engineItemId), ModificationLevel(modificationLevel)
    {}
    explicit PhaseScrollDepoWindowToEngine(Ref<TransportEngine> engine) : Engine(engine), m_GivenEngine(true) {}

    Ref<TransportEngine> Engine;
    int EngineItemId = 0;
    int ModificationLevel = 0;

private:
    void OnStarted() override;

    bool m_GivenEngine = false;
};

/// Zooms the city camera fully out when a city is shown, and completes in any case.
class PhaseZoomOutCityView final : public TutorialPhase
{
private:
    void OnStarted() override;
};
