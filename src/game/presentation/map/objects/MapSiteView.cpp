/*
 * Shares between map views the change from a ruin to a built site: the stage decides which of two
 * objects shows, which anchor holds the shield and whether the forest around is cleared. A click
 * on the shield ends in the derived class's OnClick(). CreateShield() places a new shield by the
 * stage stored last and ShowStage() moves one that exists, so the two can run in either order.
 */
#include "game/presentation/map/objects/MapSiteView.h"

#include "engine/scene/Fields.h"
#include "game/gui/controls/UIBaseControl.h"
#include "game/gui/controls/display/TimeLabel.h"
#include "game/presentation/map/ForestMapSprite.h"
#include "game/presentation/map/objects/MapShield.h"

REGISTER_CLASS(MapSiteView);

void MapSiteView::Describe(Fields<MapSiteView>& fields)
{
    fields.Optional("m_UnbuildedShieldPosition", &MapSiteView::m_UnbuildedShieldPosition);
    fields.Optional("m_BuildedShieldPosition", &MapSiteView::m_BuildedShieldPosition);
    fields.Optional("m_TimeLabel", &MapSiteView::m_TimeLabel);
    fields.Optional("m_BrokenObject", &MapSiteView::m_BrokenObject);
    fields.Optional("m_WorkingObject", &MapSiteView::m_WorkingObject);
    fields.Message("OnClick", &MapSiteView::OnClick);
}

Ref<SceneObject> MapSiteView::ShieldPosition() const
{
    const auto anchor = m_Stage == Stage::Built ? m_BuildedShieldPosition : m_UnbuildedShieldPosition;
    return anchor ? anchor : GetSceneObject();
}

void MapSiteView::CreateShield()
{
    m_Shield = MapShield::Create(*ShieldPosition());
    if (m_Shield)
        m_Shield->OnShieldClick.Add(this, &MapSiteView::OnClick);
}

void MapSiteView::ShowStage(Stage stage, Ref<GameTile> tile)
{
    using enum NeighborTile;
    // Stored first, because ShieldPosition() below reads it. Rising still uses the unbuilt anchor.
    m_Stage = stage;
    ShowPart(m_BrokenObject, stage != Stage::Built);
    ShowPart(m_WorkingObject, stage == Stage::Built);
    if (m_Shield)
        m_Shield->MoveTo(*ShieldPosition());
    if (stage != Stage::Ruin)
        ForestMapSprite::SetCleared(tile, {TopLeft, TopRight, Right, Left});
}

void MapSiteView::ShowTime(float seconds)
{
    if (m_TimeLabel)
        m_TimeLabel->SetTime(seconds);
}
