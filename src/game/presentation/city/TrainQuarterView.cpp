/*
 * Gives the station one train at a time. Setup draws a random wait, the frames count it down, and
 * then the train is created and sent along the track to its stop. A change of sprite draws a new
 * wait if the quarter works and removes the train if it does not. A finished upgrade destroys the
 * view and creates another, so Disable undoes the subscription made in Setup.
 */
#include "game/presentation/city/TrainQuarterView.h"

#include "base/Random.h"
#include "engine/Frame.h"
#include "engine/scene/Fields.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/gui/controls/display/UITexturePlus.h"
#include "game/presentation/city/CityScreen.h"
#include "game/presentation/city/CityTrain.h"
#include "game/presentation/map/MapLook.h"

namespace
{
// Seconds before a train comes.
constexpr float m_trainCreateDelayMin = 1, m_trainCreateDelayMax = 5;
/// In the world: in front of the track where the train appears.
constexpr float kStartDepth = -3.8f;
/// In the view: between its two pictures.
constexpr float kStopDepth = -0.3f;
} // namespace

void TrainQuarterView::Describe(Fields<TrainQuarterView>& fields)
{
    fields.Required("m_frontTexture", &TrainQuarterView::m_frontTexture);
    fields.Required("m_cityTrainAnchor", &TrainQuarterView::m_cityTrainAnchor);
    fields.Optional("m_cityTrainStartPos", &TrainQuarterView::m_cityTrainStartPos);
    fields.Optional("m_cityTrainStopPos", &TrainQuarterView::m_cityTrainStopPos);
}
REGISTER_CLASS(TrainQuarterView);

void TrainQuarterView::Setup(BaseQuarterLogic& quarter, CityScreen& screen)
{
    QuarterView::Setup(quarter, screen);
    quarter.OnFinishUpgrading.Add(this, &TrainQuarterView::RecreateView);
    ShelduleCityTrainCreation();
}

void TrainQuarterView::Disable()
{
    if (Quarter())
        Quarter()->OnFinishUpgrading.RemoveAll(this);
    RemoveCityTrain();
    ShowPicture(*m_frontTexture, {});
    QuarterView::Disable();
}

void TrainQuarterView::RecreateView()
{
    // Destroying the view makes it forget both.
    const auto screen = m_cityScreen;
    const auto quarter = Quarter();
    screen->DestroyQuarter(*quarter);
    screen->CreateQuarter(*quarter);
}

void TrainQuarterView::ChangeSprite()
{
    QuarterView::ChangeSprite();
    ShowPicture(*m_frontTexture, PictureId() + "_top_512");
    // A train that already stands here stays: EachFrame ignores the new wait while m_cityTrain is
    // set.
    if (Quarter()->IsWorking())
        ShelduleCityTrainCreation();
    else
        RemoveCityTrain();
}

void TrainQuarterView::ShelduleCityTrainCreation()
{
    m_trainCreateDelay = Random::Range(m_trainCreateDelayMin, m_trainCreateDelayMax);
}

void TrainQuarterView::EachFrame()
{
    if (m_cityTrain || !m_cityScreen || !m_cityScreen->IsCurrentScreen())
        return;
    // A wait of 1 s at 0.25 s a frame is used up in four frames, and the fifth creates the train.
    // If that yields none, m_cityTrain stays empty and the next frame tries again.
    if (m_trainCreateDelay > 0)
        m_trainCreateDelay -= Time::DeltaTime();
    else if (Quarter()->IsWorking() || Quarter()->State() == QuarterState::NeedClick)
        CreateCityTrain();
}

void TrainQuarterView::CreateCityTrain()
{
    SceneObject& station = GetSceneObject();
    m_cityTrain = MapLook::Create<CityTrain>("Prefabs/CityScreenAnimatedObjects/CityTrain", station);
    if (!m_cityTrain)
        return;
    const Vec2 start = m_cityTrainStartPos - station.LocalPosition();
    const Vec2 along = normalize(Vec2(m_cityTrainStopPos - m_cityTrainStartPos));
    // Drops a perpendicular from the anchor onto the track. With the default points, a station at
    // (1000, 1000) and an anchor at (0, 0), start is (1048, 273), the distance along the track
    // about 1082, and stop about (-11, 51). The two track points must differ, or there is no
    // direction.
    const Vec2 stop = start + along * dot(along, Vec2(m_cityTrainAnchor->LocalPosition()) - start);
    // The start depth is given in the world, so the station's own is taken off: at z = 2 it
    // becomes -5.8.
    m_cityTrain->AnimateTrain({start, kStartDepth - station.Position().z}, {stop, kStopDepth});
}

void TrainQuarterView::RemoveCityTrain()
{
    if (const auto train = std::exchange(m_cityTrain, nullptr))
        train->DestroyObject();
}
