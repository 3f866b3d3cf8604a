#include "game/hud/UIDropView.h"

#include "base/Format.h"
#include "base/Random.h"
#include "engine/Frame.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "game/common/ToolsScene.h"
#include "game/content/DynamicContentProvider.h"
#include "game/content/LocMan.h"
#include "game/content/device/RunOptions.h"
#include "game/core/GameManager.h"
#include "game/economy/drops/Drop.h"
#include "game/economy/drops/DropManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/hud/UIDropPopup.h"
#include "game/presentation/sound/SoundManager.h"
#include "toolkit/tweens/Tween.h"

namespace
{
constexpr float kAutocollectSpread = 2;
constexpr float kSecondsToMapPoint = 1;
/// Nearer than the HUD's panels under the interface's camera.
constexpr float kOverHudZ = -500;
} // namespace

void UIDropView::Describe(Fields<UIDropView>& fields)
{
    fields.Required("m_Image", &UIDropView::m_Image);
    fields.Message("OnClick", &UIDropView::PickUp);
    fields.Message("OnHover", &UIDropView::PickUp);
}
REGISTER_CLASS(UIDropView);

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

void UIDropView::Bind(const Ptr<Drop>& drop)
{
    if (m_State == DropViewState::WaitingForEmit)
        m_Drop = drop;
}

void UIDropView::Emit(Vec2 startPosition, Vec2 deltaPosition, float animationDelay)
{
    if (m_State != DropViewState::WaitingForEmit || !m_Drop)
        return;
    SetState(DropViewState::Emiting);
    m_StartPosition = startPosition;
    m_DeltaPosition = deltaPosition;
    Tweens::Field(this, m_DistanceAdvance, 1, EMIT_ANIMATION_DURATION).SetDelay(animationDelay).SetEase(Ease::OutQuad);
    Tweens::Field(this, m_AltitudeAdvance, 1, EMIT_ANIMATION_DURATION)
        .SetDelay(animationDelay)
        .SetEase(m_EmitAltitudeAnimationCurve)
        .OnComplete(this, &UIDropView::Land);

    m_Image->SetTextureId(m_Drop->GetTextureId());
    m_Drop->Collected.Add(this, &UIDropView::Vanish);
    m_Drop->Discarded.Add(this, &UIDropView::Vanish);
}

void UIDropView::Collect()
{
    if (m_State != DropViewState::WaitingForCollect || IsDying())
        return;
    SetState(DropViewState::Collecting);
    UIDropPopup::Create()->Emit({m_StartPosition + m_DeltaPosition, 0},
                                Format("+{0} {1}", m_Drop->Amount(), LocMan::GetStr(m_Drop->GetLocalizationKey())));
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
    if (const Ref<DropManager> drops = DropManager::Instance())
        drops->UnregisterDropView(this);
    Tweens::Kill(this);
}

void UIDropView::AfterLateFrame()
{
    if (m_State == DropViewState::WaitingForCollect && DropManager::Instance()->AutocollectEnabled())
    {
        m_AutocollectCountdown -= Time::DeltaTime();
        if (m_AutocollectCountdown <= 0)
            Collect();
    }

    if (m_State == DropViewState::Emiting || m_State == DropViewState::WaitingForCollect)
        PlaceOverMap(PlaceOnArc());
    else if (m_State == DropViewState::Collecting && m_Drop->IsCollectPointInWorldSpace())
        PlaceOverMap(m_WorldPosition);
    else if (m_State == DropViewState::Collecting)
        GetSceneObject().SetXY(m_StartPosition + m_DeltaPosition * m_DistanceAdvance);
}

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
    m_WorldPosition =
        Tools::ConvertFromOneCameraToAnother(*m_InterfaceCamera, *m_MapCamera, GetSceneObject().Position());
    Tweens::Field(this, m_WorldPosition, Vec2(m_Drop->CollectPointInWorldSpace()), kSecondsToMapPoint)
        .SetEase(Ease::InQuad)
        .OnComplete(this, &UIDropView::Arrive);
}

void UIDropView::FlyToCounter()
{
    // Its counter is over every window, and so is its way there.
    if (const Ref<Camera> top = GUIManager::Instance()->m_TopHudCamera)
    {
        GetSceneObject().SetParent(top->GetSceneObject());
        GetSceneObject().SetLocalZ(0);
    }
    m_StartPosition = GetSceneObject().Position();
    m_DeltaPosition = Vec2(GUIManager::Instance()->GetDropCollectionPoint(m_Drop->GetCollectionPointId())->Position()) -
                      m_StartPosition;
    m_DistanceAdvance = 0;
    Tweens::Field(this, m_DistanceAdvance, 1, glm::length(m_DeltaPosition) / COLLECT_ANIMATION_SPEED)
        .SetEase(Ease::InQuad)
        .OnComplete(this, &UIDropView::Arrive);
}

void UIDropView::Arrive()
{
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
    Collect();
    SoundManager::Instance()->PlaySound("sfx_013");
}

Vec2 UIDropView::PlaceOnArc() const
{
    return m_StartPosition + m_DeltaPosition * m_DistanceAdvance + Vec2(0, EMIT_ALTITUDE_DELTA * m_AltitudeAdvance);
}

void UIDropView::PlaceOverMap(Vec2 point)
{
    GetSceneObject().SetXY(Tools::ConvertFromOneCameraToAnother(*m_MapCamera, *m_InterfaceCamera, {point, 0}));
}
