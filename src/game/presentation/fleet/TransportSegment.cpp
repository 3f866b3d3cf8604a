/*
 * Keeps one vehicle picture on its route: the transport's progress plus the segment's own offset
 * gives a route point, and heading, fade, depth and particle emission all come from that point.
 * Initialize has to come first, since RefreshPosition reads the transport it stores; the frame
 * update waits for it and for the game to be ready. The route's view switches the segment and its
 * particles on and off with itself.
 */
#include "game/presentation/fleet/TransportSegment.h"
#include "game/presentation/fleet/TransportView.h"

#include "base/Maths.h"
#include "base/Ranges.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/picking/BoxCollider.h"
#include "engine/scene/Fields.h"
#include "game/core/GameManager.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/transport/TransportLogic.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/presentation/map/FrameController.h"
#include "game/presentation/map/routes/RouteView.h"
#include "game/world/grid/GameGrid.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"
#include "toolkit/sprites/Sprite.h"

REGISTER_CLASS(TransportSegment);

void TransportSegment::Describe(Fields<TransportSegment>& fields)
{
    fields.Optional("m_Particles", &TransportSegment::m_Particles);
    fields.Optional("m_MinEmit", &TransportSegment::m_MinEmit);
    fields.Message("OnClick", &TransportSegment::OnClick);
}

void TransportSegment::WhenCreated()
{
    const auto sprites = GetComponentsInChildren<FrameController>();
    const auto empty = FindBy(sprites, &FrameController::m_Mode, FrameController::FramesType::Wagon);
    // Without a controller in Wagon mode, as on an engine, the first one found is used, so a
    // template needs at least one.
    m_SpriteBase = empty ? empty : sprites.at(0);
    // Only a wagon with an empty look has a loaded one.
    if (empty)
        m_SpriteAdditional = FindBy(sprites, &FrameController::m_Mode, FrameController::FramesType::WagonFilled);
    // The template's rates are kept by particle index, because RefreshEmission overwrites the live
    // ones. Scaling those again each frame would make them dwindle.
    m_ParticlesMaxEmit = Mapped(m_Particles, &ParticleSystem::EmissionRate);
}

void TransportSegment::Initialize(TransportLogic& transport, float offset)
{
    m_Transport = transport;
    m_Offset = offset;
    m_UseAccurateAngle = transport.Engine()->Type() != TransportType::Train;
    transport.OnStateChange.Add(this, [this](TransportState state) {
        if (state == TransportState::WaitingForContractClose)
            GetComponent<BoxCollider>()->SetEnabled(false);
    });
    if (const auto track = RouteView::Of(*transport.Route()))
        track->VisibilityChanged.Add(this, [this](Ref<RouteView>, bool visible) { OnRouteVisibilityChanged(visible); });
    // Places the segment at once, as TransportView reads its position and alpha right after
    // creating it.
    RefreshPosition();
}

void TransportSegment::EachFrame()
{
    if (m_Transport && GameManager::Instance()->IsInitialized())
        RefreshPosition();
}

void TransportSegment::RefreshPosition()
{
    // The clamp holds a wagon at the start until the head is far enough along: an advance of 0.02
    // with an offset of -0.05 gives -0.03, which becomes 0.
    const RoutePoint point =
        m_Transport->Route()->GetPoint(Clamp01(m_Transport->Advance() + m_Offset), m_Transport->Reverse());
    FrameController& sprite = SelectSprite();
    sprite.SetHeading(point.m_Angle);
    m_Alpha = point.m_Alpha;
    sprite.SetColorAlpha(point.m_Alpha);
    RefreshEmission(point.m_Alpha >= 0.5f);

    const Vec2 place = point.m_Position;
    GetSceneObject().SetPosition({place, GameGrid::GetStandingDepth(place)});
    if (m_UseAccurateAngle)
    {
        // Turns the frame back into the heading it depicts, where frame 0 is -90 degrees. With 36
        // frames, a heading of 13 picks frame 10, which depicts 10, so the rotation covers the
        // remaining 3 degrees. SetHeading must run before this, since it updates the frame number
        // immediately.
        const float pictured =
            360.0f * static_cast<float>(sprite.GetFrame()) / static_cast<float>(sprite.GetFramesCount()) - 90;
        GetSceneObject().SetLocalRotation(DeltaAngle(point.m_Angle, pictured));
    }
}

FrameController& TransportSegment::SelectSprite()
{
    // Only the returned controller receives heading and alpha, so the choice is made before they
    // are set.
    if (!m_SpriteAdditional)
        return *m_SpriteBase;
    const bool loaded = m_Transport->Reverse();
    m_SpriteBase->SetActive(!loaded);
    m_SpriteAdditional->SetActive(loaded);
    return loaded ? *m_SpriteAdditional : *m_SpriteBase;
}

void TransportSegment::RefreshEmission(bool emit)
{
    // Effort is the current speed as a share of AdvanceSpeed, but at least m_MinEmit. With 0.25 as
    // the minimum, a tenth of the speed still gives 0.25, so a template rate of 20 becomes 5.
    const float effort =
        std::max(m_MinEmit, InverseLerp(0, m_Transport->AdvanceSpeed(), m_Transport->CurrentMoveSpeed()));
    for (int index = 0; index < CountOf(m_Particles); ++index)
    {
        m_Particles[index]->SetEmissionRate(m_ParticlesMaxEmit[index] * effort);
        m_Particles[index]->SetEmitting(emit);
    }
}

void TransportSegment::OnRouteVisibilityChanged(bool visible)
{
    SetEnabled(visible);
    for (const auto& particles : m_Particles)
        particles->SetEnabled(visible);
}

std::vector<Ref<Sprite>> TransportSegment::BodySprites() const
{
    // Includes the look that is switched off, so a tint is already on it when the wagon changes
    // looks.
    std::vector sprites{m_SpriteBase->GetComponent<Sprite>()};
    if (m_SpriteAdditional)
        sprites.push_back(m_SpriteAdditional->GetComponent<Sprite>());
    return sprites;
}

void TransportSegment::OnHover(bool hover)
{
    // The whole train lights up.
    if (const auto view = GetComponentInParents<TransportView>())
        view->Hover(hover);
}

void TransportSegment::OnClick()
{
    const auto contract = m_Transport->GetContract();
    if (contract->State() == ContractState::Executing && !RouteManager::Instance()->SelectionModeActive())
        WindowsManager::Instance()->OpenWindow("UIRapidContractWindow", contract, true, false);
}
