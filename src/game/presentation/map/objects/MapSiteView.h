#pragma once

#include "engine/scene/Component.h"

class GameTile;
class MapShield;
class TimeLabelDHMS;

/// What the views of map buildings and map quarters share: a ruin that becomes a building, a shield and a timer.
class MapSiteView : public Component
{
public:
    static void Describe(Fields<MapSiteView>& fields);

    /// Where guides point.
    [[nodiscard]] Ref<SceneObject> ShieldPosition() const;
    /// Null when its template is missing.
    [[nodiscard]] Ref<MapShield> GetShield() const { return m_Shield; }

    virtual void OnClick() = 0;

protected:
    enum class Stage
    {
        Ruin,
        /// Still a ruin to look at, on cleared ground.
        Rising,
        Built
    };

    void CreateShield();
    void ShowStage(Stage stage, Ref<GameTile> tile);
    /// 0 hides the timer.
    void ShowTime(float seconds);

    Ref<SceneObject> m_BrokenObject, m_WorkingObject;
    Ref<MapShield> m_Shield;

private:
    Ref<SceneObject> m_UnbuildedShieldPosition, m_BuildedShieldPosition;
    Ref<TimeLabelDHMS> m_TimeLabel;

    Stage m_Stage = Stage::Ruin;
};
