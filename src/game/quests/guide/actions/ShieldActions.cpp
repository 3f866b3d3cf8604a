/*
 * Marks mines, cities, zones, places, plots and quarters with guide shields. The map steps move
 * the camera and show their marks; the city steps wait for the screen of one city and have it
 * bring the marks clear of the HUD. Guides that a step has to hide later go into m_GuideObjects,
 * which OnTerminated() empties. Where a target is missing, the step still starts its timer, so the
 * guide moves on.
 */
#include "game/quests/guide/actions/ShieldActions.h"

#include "game/common/ToolsScene.h"
#include "game/presentation/city/BuildingZoneView.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/presentation/city/CityScreen.h"
#include "game/presentation/city/QuarterView.h"
#include "game/presentation/map/MapLook.h"
#include "game/presentation/map/ZoneBaloon.h"
#include "game/presentation/map/ZoneView.h"
#include "game/presentation/map/objects/MapShield.h"
#include "game/presentation/map/objects/MineMapSprite.h"
#include "game/quests/guide/BaseGuide.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/zones/GlobalMapZone.h"

void ShieldAction::OnTerminated()
{
    // What ShowGuide() returns is stored unchecked, hence the null test here. The exchange leaves
    // the list empty, so terminating again does nothing.
    for (const auto& guide : std::exchange(m_GuideObjects, {}))
        if (guide)
            guide->HideGuide();
}

// The view is sent first: an arrow beside a sign takes its side where the HUD leaves it free once the view is there.

void ActionHighlightMines::OnStarted(GlobalEvent, const Any&)
{
    std::vector<Ref<MineMapSprite>> views;
    std::vector<Vec3> places;
    // Mines without a sprite are left out of both lists, so the camera is not sent to a mine that
    // gets no shield.
    for (const auto& mine : m_Mines)
        if (const auto view = mine ? mine->GetComponent<MineMapSprite>() : nullptr)
        {
            views.push_back(view);
            places.push_back(view->GetSceneObject().Position());
        }
    FocusOnNearest(places);
    for (const auto& view : views)
        m_GuideObjects.push_back(view->ShowGuide(kStepTime));
    StartAutoFinish();
}

void ActionHighlightCity::OnStarted(GlobalEvent, const Any&)
{
    if (m_cityView)
    {
        MapLook::FocusOn(m_cityView->GetSceneObject().Position());
        m_GuideObjects.push_back(m_cityView->ShowGuide(kStepTime));
    }
    StartAutoFinish();
}

void ActionHighlightZone::OnStarted(GlobalEvent, const Any&)
{
    if (m_Area)
    {
        const auto view = ZoneView::Of(*m_Area);
        if (view)
        {
            // Hidden first so that a shield still showing from an earlier step starts afresh. The
            // guide is not added to m_GuideObjects, so OnTerminated() leaves it standing.
            view->HideGuide();
            view->ShowGuide();
        }
        // The balloon is the better spot to look at; without a view or a balloon, the camera goes
        // to the zone's own object.
        const auto balloon = view ? view->Baloon() : nullptr;
        MapLook::FocusOn((balloon ? balloon->GetSceneObject() : m_Area->GetSceneObject()).Position());
    }
    StartAutoFinish();
}

void ActionHIghlightPlace::OnStarted(GlobalEvent, const Any&)
{
    // These pins are given no duration, unlike the guides shown for kStepTime, so they stay until
    // OnTerminated() destroys them.
    for (const Vec3& place : m_Places)
        m_Shields.push_back(MapLook::PinToMap(GuidePointer::kTemplate, place));
    FocusOnNearest(m_Places);
    StartAutoFinish();
}

void ActionHIghlightPlace::OnTerminated()
{
    for (const auto& shield : std::exchange(m_Shields, {}))
        Tools::Destroy(shield);
}

bool CityShieldAction::CheckEvent(GlobalEvent event, const Any& context) const
{
    // Null when the context holds something other than a city screen, which makes the event
    // refused rather than read wrongly.
    const auto screen = context.As<CityScreen>();
    return event == m_GlobalEvent && screen && screen->CityItemId() == m_cityId;
}

void CityShieldAction::BringClearOfTheHud(CityScreen& screen) const
{
    std::vector<Ref<SceneObject>> marks;
    // Reads the guides already shown, so callers add theirs first. Guides that are null or have no
    // shield are passed over.
    for (const Ref<BaseGuide>& guide : m_GuideObjects)
        if (const Ref<GuidePointer> shield = guide ? guide->Shield() : nullptr)
        {
            // A pin shown at the guide's position stands for the mark; otherwise the shield itself
            // does.
            const Ref<MapShield> pin = MapShield::ShownAt(guide->GetGuidePosition());
            marks.push_back(pin ? &pin->GetSceneObject() : &shield->GetSceneObject());
        }
    screen.BringClearOfTheHud(marks);
}

void ActionHighlightBuildingZones::OnStarted(GlobalEvent event, const Any& context)
{
    // Checked again because a MultiActions also starts this step for an event that only a sibling
    // accepted, when the context may hold no screen or that of another city.
    if (CheckEvent(event, context))
    {
        CityScreen& screen = context.Get<CityScreen>();
        // Plots that have no view on this screen are skipped, and the others are still marked.
        for (const int id : m_buildingZoneIds)
            if (const auto view = screen.GetBuildingZoneView(id))
                m_GuideObjects.push_back(view->ShowGuide(kStepTime));
        BringClearOfTheHud(screen);
    }
    StartAutoFinish();
}

void ActionHighlightQuarter::OnStarted(GlobalEvent event, const Any& context)
{
    if (CheckEvent(event, context))
    {
        CityScreen& screen = context.Get<CityScreen>();
        // If the quarter has no view, no guide is added, and the screen is handed an empty list of
        // marks unless earlier guides remain.
        if (const auto view = screen.GetQuarterView(m_quarterId))
            m_GuideObjects.push_back(view->ShowGuide(kStepTime));
        BringClearOfTheHud(screen);
    }
    StartAutoFinish();
}
