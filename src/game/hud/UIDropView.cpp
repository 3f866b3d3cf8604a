/*
 * Shows a drop that leaps out over the map, waits to be picked up and then flies to a counter or
 * to a point of the map. Bind must come before Emit; from there the state runs through Emiting,
 * WaitingForCollect and Collecting, and Arrive hands the drop over by calling its Collect. The
 * tweens change only the progress values or the map position, and AfterLateFrame turns these into
 * the object's place every frame. The view destroys itself once the drop reports that it was
 * collected or discarded.
 */
#include "game/hud/UIDropView.h"

#include "base/Format.h"
#include "base/Maths.h"
#include "base/Random.h"
#include "engine/Frame.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/common/ToolsScene.h"
#include "game/content/DynamicContentProvider.h"
#include "game/content/LocMan.h"
#include "game/content/device/RunOptions.h"
#include "game/core/GameManager.h"
#include "game/economy/drops/Drop.h"
#include "game/economy/drops/DropManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/hud/HudFrame.h"
#include "game/hud/UIDropPopup.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/quests/guide/ActionQueue.h"
#include "game/quests/guide/BaseGuide.h"
#include "game/tutorial/engine/TutorialMessage.h"
#include "game/tutorial/engine/TutorialMessagePanel.h"
#include "toolkit/tweens/Tween.h"
#include "toolkit/widgets/CameraViews.h"
#include "toolkit/widgets/UIWidget.h"

namespace
{
// Upper bound of the random part of the wait, so that drops landing together are not all collected
// in the same instant.
constexpr float kAutocollectSpread = 2;
constexpr float kSecondsToMapPoint = 1;
/// Nearer than the HUD's panels under the interface's camera.
constexpr float kOverHudZ = -500;
/// The search for a free landing spot goes out in rings this many pixels apart, looking in so many directions on each.
constexpr float kLandingSearchStep = 12;
constexpr int kLandingSearchDirections = 16;
} // namespace

void UIDropView::Describe(Fields<UIDropView>& fields)
{
    fields.Required("m_Image", &UIDropView::m_Image);
    fields.Message("OnClick", &UIDropView::PickUp);
    // Hovering picks up just as a click does, so a sweep over several drops gathers them.
    fields.Message("OnHover", &UIDropView::PickUp);
}
REGISTER_CLASS(UIDropView);

// Returns null while there is no interface camera, so the caller has to check the result.
Ref<UIDropView> UIDropView::Create()
{
    const Ref<Camera> camera = GUIManager::Instance()->m_InterfaceCamera;
    if (!camera)
        return nullptr;
    // On the map it is under the windows, as the map is, but in front of the HUD that it may land on.
    const Ref<UIDropView> view =
        Instantiate(DynamicContentProvider::Load<UIDropView>("Prefabs/GUI/DropView"), camera->GetSceneObject());
    view->GetSceneObject().SetLocalZ(kOverHudZ);
    view->GetSceneObject().SetLocalScale(Vec3(RunOptions::Container().ShieldScale.GetValue()));
    return view;
}

// Ignored once the view has been emitted: Emit subscribes to the events of the bound drop, and a
// later swap would leave the view listening to the old one.
void UIDropView::Bind(const Ptr<Drop>& drop)
{
    if (m_State == DropViewState::WaitingForEmit)
        m_Drop = drop;
}

// Both positions are in the map's space. Does nothing without a bound drop or on a second call.
void UIDropView::Emit(Vec2 startPosition, Vec2 deltaPosition, float animationDelay)
{
    if (m_State != DropViewState::WaitingForEmit || !m_Drop)
        return;
    SetState(DropViewState::Emiting);
    m_StartPosition = startPosition;
    // The landing may be moved, so the delta is derived again: from start (10, 0) with delta (5,
    // 0), a landing moved to (18, 2) gives (8, 2).
    m_DeltaPosition = ClearLanding(startPosition + deltaPosition) - startPosition;
    Tweens::Field(this, m_DistanceAdvance, 1, EMIT_ANIMATION_DURATION).SetDelay(animationDelay).SetEase(Ease::OutQuad);
    // Shares delay and duration with the distance tween, so Land, hung on this one alone, runs
    // when both are through.
    Tweens::Field(this, m_AltitudeAdvance, 1, EMIT_ANIMATION_DURATION)
        .SetDelay(animationDelay)
        .SetEase(m_EmitAltitudeAnimationCurve)
        .OnComplete(this, &UIDropView::Land);

    m_Image->SetTextureId(m_Drop->GetTextureId());
    m_Drop->Collected.Add(this, &UIDropView::Vanish);
    m_Drop->Discarded.Add(this, &UIDropView::Vanish);
}

// The state check lets a click, a hover and the autocollect countdown all call this: the first one
// wins and the rest do nothing during the flight.
void UIDropView::Collect()
{
    if (m_State != DropViewState::WaitingForCollect || IsDying())
        return;
    SetState(DropViewState::Collecting);
    UIDropPopup::Create()->Emit({m_StartPosition + m_DeltaPosition, 0},
                                Format("+{0} {1}", m_Drop->Amount(), LocMan::GetStr(m_Drop->GetLocalizationKey())));
    // Either flight ends in Arrive; they differ in the space in which the target is given.
    if (m_Drop->IsCollectPointInWorldSpace())
        FlyToMapPoint();
    else
        FlyToCounter();
    Collecting(this);
}

void UIDropView::WhenCreated()
{
    m_MapCamera = GameManager::Instance()->MainCamera();
    m_InterfaceCamera = GUIManager::Instance()->m_InterfaceCamera;
    DropManager::Instance()->RegisterDropView(this);
}

void UIDropView::WhenDestroyed()
{
    // The manager may already be gone when the view is destroyed.
    if (const Ref<DropManager> drops = DropManager::Instance())
        drops->UnregisterDropView(this);
    // The tweens write into fields of this view, so they must not outlive it.
    Tweens::Kill(this);
}

void UIDropView::AfterLateFrame()
{
    // The countdown runs only while autocollect is enabled and otherwise keeps what is left of it.
    if (m_State == DropViewState::WaitingForCollect && DropManager::Instance()->AutocollectEnabled())
    {
        m_AutocollectCountdown -= Time::DeltaTime();
        if (m_AutocollectCountdown <= 0)
            Collect();
    }

    // Places on the map are converted anew each frame, so the drop stays over its spot when the
    // map's camera moves. The flight to a counter is already in the space of the camera that draws
    // it and needs no conversion.
    if (m_State == DropViewState::Emiting || m_State == DropViewState::WaitingForCollect)
        PlaceOverMap(PlaceOnArc());
    else if (m_State == DropViewState::Collecting && m_Drop->IsCollectPointInWorldSpace())
        PlaceOverMap(m_WorldPosition);
    else if (m_State == DropViewState::Collecting)
        GetSceneObject().SetXY(m_StartPosition + m_DeltaPosition * m_DistanceAdvance);
}

// Every change of state goes through here, which keeps the collider on only while the drop can be
// picked up.
void UIDropView::SetState(DropViewState state)
{
    m_State = state;
    GetComponent<BoxCollider>()->SetEnabled(state == DropViewState::WaitingForCollect);
}

void UIDropView::Land()
{
    SetState(DropViewState::WaitingForCollect);
    m_AutocollectCountdown = AUTOCOLLECT_DELAY + kAutocollectSpread * Random::Unit();
}

void UIDropView::FlyToMapPoint()
{
    // Takes the flight's start from where the drop is seen now, arc included, so that it does not
    // jump.
    m_WorldPosition =
        Tools::ConvertFromOneCameraToAnother(*m_InterfaceCamera, *m_MapCamera, GetSceneObject().Position());
    Tweens::Field(this, m_WorldPosition, Vec2(m_Drop->CollectPointInWorldSpace()), kSecondsToMapPoint)
        .SetEase(Ease::InQuad)
        .OnComplete(this, &UIDropView::Arrive);
}

void UIDropView::FlyToCounter()
{
    // Its counter is over every window, and its way there over the tutorial's speaker too, as the rewards that fly
    // from a window go.
    const GUIManager& gui = *GUIManager::Instance();
    Vec3 counter = gui.GetDropCollectionPoint(m_Drop->GetCollectionPointId())->Position();
    if (const Ref<Camera> top = gui.m_TopLayerCamera)
    {
        // Both ends are converted before the object changes its parent, as its position is still
        // the one under the interface camera.
        const Vec3 here = Tools::ConvertFromOneCameraToAnother(*m_InterfaceCamera, *top, GetSceneObject().Position());
        counter = Tools::ConvertFromOneCameraToAnother(*m_InterfaceCamera, *top, counter);
        GetSceneObject().SetParent(top->GetSceneObject());
        GetSceneObject().SetXY(Vec2(here));
        GetSceneObject().SetLocalZ(0);
    }
    // From here on start and delta are no longer in the map's space, so PlaceOnArc must not be
    // used for this flight.
    m_StartPosition = GetSceneObject().Position();
    m_DeltaPosition = Vec2(counter) - m_StartPosition;
    // The leap left this at 1; without the reset the drop would stand at the counter at once.
    m_DistanceAdvance = 0;
    // The time grows with the distance, so a drop twice as far away flies twice as long.
    Tweens::Field(this, m_DistanceAdvance, 1, glm::length(m_DeltaPosition) / COLLECT_ANIMATION_SPEED)
        .SetEase(Ease::InQuad)
        .OnComplete(this, &UIDropView::Arrive);
}

void UIDropView::Arrive()
{
    // Leaves Collecting first, so that AfterLateFrame no longer places the view, whatever the
    // drop's listeners do.
    SetState(DropViewState::WaitingForEmit);
    m_Drop->Collect();
}

void UIDropView::Vanish()
{
    DestroyObject();
    Destroying(this);
}

void UIDropView::PickUp()
{
    // Asked before Collect, which changes the state and may move the object away from the mark.
    const bool onTheGuidesMark = m_State == DropViewState::WaitingForCollect && LiesOnAGuidesMark();
    Collect();
    SoundManager::Instance()->PlaySound("sfx_013");
    // It took the tap that the guide's arrow asks for: the arrow marks its place again, for the tap that goes in.
    if (onTheGuidesMark)
        ActionQueue::RestartCurrentStep();
}

// Compares in screen pixels, since a mark may be drawn by another camera than the drop. Hidden
// marks do not count.
bool UIDropView::LiesOnAGuidesMark() const
{
    const Bounds bounds = GetComponent<BoxCollider>()->WorldBounds();
    const Rect area = m_InterfaceCamera->WorldToScreen(bounds);
    const CameraViews views;
    const auto isUnder = [&](const SceneObject& mark) {
        const Ref<Camera> camera = views.NearestTo(mark);
        return mark.IsActiveInHierarchy() && camera && area.Contains(Vec2(camera->WorldToScreen(mark.Position())));
    };
    if (const auto pointers = GUIManager::Instance()->m_Pointer)
        for (const auto& pointer : pointers->Pointers())
            if (pointer->m_PointerTransform && isUnder(*pointer->m_PointerTransform))
                return true;
    return std::ranges::any_of(Scenes::FindAll<GuidePointer>(),
                               [&](const Ref<GuidePointer>& arrow) { return isUnder(arrow->GetSceneObject()); });
}

// Adds the height to a straight path: halfway along a delta of (10, 4), with the altitude at 1,
// the drop is at the start plus (5, 2 + EMIT_ALTITUDE_DELTA).
Vec2 UIDropView::PlaceOnArc() const
{
    return m_StartPosition + m_DeltaPosition * m_DistanceAdvance + Vec2(0, EMIT_ALTITUDE_DELTA * m_AltitudeAdvance);
}

void UIDropView::PlaceOverMap(Vec2 point)
{
    GetSceneObject().SetXY(Tools::ConvertFromOneCameraToAnother(*m_MapCamera, *m_InterfaceCamera, {point, 0}));
}

// Takes the size from the collider where it is now but the centre from the given landing, so it
// also answers for a drop that is still in the air.
Rect UIDropView::TapAreaOnScreen(Vec2 landing) const
{
    const Bounds area = GetComponent<BoxCollider>()->WorldBounds();
    const Vec2 size =
        glm::abs(Vec2(m_InterfaceCamera->WorldToScreen(area.max) - m_InterfaceCamera->WorldToScreen(area.min)));
    const Vec2 middle(m_MapCamera->WorldToScreen({landing, 0}));
    return Rect::FromCorners(middle - size / 2.0f, middle + size / 2.0f);
}

Vec2 UIDropView::ClearLanding(Vec2 landing) const
{
    if (!m_MapCamera || !m_InterfaceCamera)
        return landing;
    const Vec2 screen = m_MapCamera->PixelRect().Size();
    // A drop under a counter or a button could be neither seen nor picked up apart from it, nor one under the
    // tutorial's speaker, who tells the player to sweep it up.
    std::vector<Rect> taken = HudPieces();
    if (const Ref<TutorialMessage> message = GUIManager::Instance()->GetTutorialMessage())
        if (const Ref<TutorialMessagePanel> card = message->Panel();
            card && card->GetSceneObject().IsActiveInHierarchy())
            if (const Ref<Camera> overlay = card->GetComponentInParents<Camera>(); overlay && overlay->IsEnabled())
                taken.push_back(overlay->WorldToScreen(AbsoluteWidgetBounds(*card->Content())));
    // Drops in the air count where they will land. Those not yet emitted hold no place, and those
    // being collected are giving theirs up.
    for (const Ref<UIDropView>& other : DropManager::Instance()->DropViewRegistry())
        if (other && other != this && other->m_State != DropViewState::WaitingForEmit &&
            other->m_State != DropViewState::Collecting)
            taken.push_back(other->TapAreaOnScreen(other->m_StartPosition + other->m_DeltaPosition));
    const Rect here = TapAreaOnScreen(landing);
    // Tests the tap area moved by so many pixels: it must lie wholly on the screen and overlap
    // nothing that is taken.
    const auto isClearBy = [&](Vec2 shift) {
        const Rect box{here.x + shift.x, here.y + shift.y, here.width, here.height};
        return box.x >= 0 && box.y >= 0 && box.XMax() <= screen.x && box.YMax() <= screen.y &&
               std::ranges::none_of(taken, [&](const Rect& other) { return other.Overlaps(box); });
    };
    if (isClearBy({}))
        return landing;
    // Goes outwards, so the first clear spot is on the nearest ring that has one. On the first
    // ring direction 0 tries the shift (12, 0) and direction 4, a quarter turn on, (0, 12). The
    // screen's diagonal bounds the search.
    for (float reach = kLandingSearchStep; reach < glm::length(screen); reach += kLandingSearchStep)
        for (int direction = 0; direction < kLandingSearchDirections; ++direction)
        {
            const float angle = 2 * kPi * static_cast<float>(direction) / kLandingSearchDirections;
            // The shift is in pixels, so the spot found is turned back into a point of the map.
            if (const Vec2 shift = reach * Vec2(std::cos(angle), std::sin(angle)); isClearBy(shift))
                return Vec2(m_MapCamera->ScreenToWorld(here.Center() + shift));
        }
    // With no clear spot on any ring, the drop lands where it was asked to, overlap and all.
    return landing;
}
