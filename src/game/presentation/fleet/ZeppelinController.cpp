/*
 * Flies an airship by its contract's remaining time. Create copies the engine's template and hands
 * route and contract to Initialize; from then on each frame counts a smooth timer down, and
 * PlaceByTimer turns it into a route point, a heading and a height. The object itself stays at the
 * route point, while SetHeight moves the body, tap area and shadows relative to it. The blades
 * follow the frame controller's event, so they turn together with the picture.
 */
#include "game/presentation/fleet/ZeppelinController.h"

#include "base/Maths.h"
#include "base/Ranges.h"
#include "engine/picking/BoxCollider.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/common/ToolsScene.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/transport/AirTransportLogic.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/presentation/map/FrameController.h"
#include "game/presentation/map/MapLook.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"
#include "toolkit/sprites/Sprite.h"

REGISTER_CLASS(ZeppelinController);

namespace
{
constexpr float kFlightDepth = -6200;
/// Seconds by which the smooth timer may stray from the contract's.
constexpr float kTimerTolerance = 2;
} // namespace

void ZeppelinController::Describe(Fields<ZeppelinController>& fields)
{
    fields.Required("m_frameController", &ZeppelinController::m_frameController);
    fields.Required("m_shadow", &ZeppelinController::m_shadow);
    fields.Required("m_shadowBlured", &ZeppelinController::m_shadowBlured);
    fields.Optional("m_bladesSprites", &ZeppelinController::m_bladesSprites);
    fields.Optional("m_maxHeight", &ZeppelinController::m_maxHeight);
    fields.Optional("m_shadowDir", &ZeppelinController::m_shadowDir);
    fields.Optional("m_detailedShadowHeight", &ZeppelinController::m_detailedShadowHeight);
    fields.Optional("m_scaleFactor", &ZeppelinController::m_scaleFactor);
    fields.Message("OnClick", &ZeppelinController::OnClick);
}

Ref<ZeppelinController> ZeppelinController::Create(AirTransportLogic& transport)
{
    const auto model = Tools::CreateTransportPrefab(transport.Engine()->ID(), "default");
    const auto original = model ? model->GetComponent<ZeppelinController>() : nullptr;
    if (!original)
        return nullptr;
    const Ref<ZeppelinController> airship = Instantiate(original);
    airship->m_Transport = transport;
    airship->Initialize(transport.Route(), transport.GetContract());
    transport.OnDestroy.Add(airship.Get(), &ZeppelinController::DestroyObject);
    return airship;
}

Ref<ZeppelinController> ZeppelinController::Of(const AirTransportLogic& transport)
{
    return FindFirst(Scenes::FindAll<ZeppelinController>(),
                     [&](const Ref<ZeppelinController>& airship) { return airship->m_Transport == &transport; });
}

void ZeppelinController::WhenCreated()
{
    m_frameController->OnFrameChanged.Add(this, &ZeppelinController::TurnBlades);
}

void ZeppelinController::Initialize(Ref<RouteLogic> route, Ref<Contract> contract)
{
    m_route = route;
    m_Contract = contract;
    // Starting from the contract's own time puts an airship that is created in mid-contract where
    // it belongs, not at the start of the route.
    m_RemainingTime = contract ? contract->RemainingTime() : 0;
    PlaceByTimer();
}

void ZeppelinController::EachFrame()
{
    m_RemainingTime = std::max(m_RemainingTime - Time::DeltaTime(), 0.0f);
    // Small differences are left alone so that the motion stays even: 57.4 against 58 is kept. A
    // jump, such as the contract dropping from 58 to 30, is taken over at once.
    if (m_Contract && std::abs(m_RemainingTime - m_Contract->RemainingTime()) > kTimerTolerance)
        m_RemainingTime = m_Contract->RemainingTime();
    PlaceByTimer();
}

void ZeppelinController::PlaceByTimer()
{
    // Initialize accepts a null contract; the airship then stays where it is.
    if (!m_route || !m_Contract)
        return;
    // A route of 600 units takes 20 seconds each way. For a contract of 300 seconds, 290 remaining
    // means 10 flown, halfway out; 100 remaining means 200 flown, which the clamp turns into
    // waiting at the far end; 5 remaining means 15 flown of the way back, or 0.75 of it.
    const float legTime = m_route->Length() / MOTION_SPEED;
    const bool homeward = m_RemainingTime <= legTime;
    const float flown = (homeward ? legTime : m_Contract->Duration()) - m_RemainingTime;
    const RoutePoint point = m_route->GetPoint(Clamp01(flown / legTime), homeward);
    GetSceneObject().SetPosition({Vec2(point.m_Position), kFlightDepth});
    m_frameController->SetHeading(point.m_Angle);
    // The route's alpha serves as height here: 0.25 of a maximum of 400 lifts the airship by 100.
    // The position has to be set earlier, because SetHeight measures the shadows' place from it.
    SetHeight(Clamp01(point.m_Alpha) * m_maxHeight);
}

void ZeppelinController::SetHeight(float height)
{
    // m_height is empty at first, so even a height of 0 is applied once.
    if (std::exchange(m_height, height) == height)
        return;
    // The map is seen at 2:1.
    const Vec2 lift{0, height / 2};
    SceneObject& body = m_frameController->GetSceneObject();
    body.SetLocalXY(lift);
    // With a scale factor of 0.3 the body is drawn at 0.7 on the ground, 0.85 at half height and
    // full size at the top.
    body.SetLocalScaleXY(Vec2(Lerp(1 - Clamp01(m_scaleFactor), 1, InverseLerp(0, m_maxHeight, height))));
    // Keeps the lower edge of the tap area at the lifted body's origin.
    if (const auto tapArea = GetComponent<BoxCollider>())
        tapArea->SetCenter({lift.x, lift.y + tapArea->Size().y / 2, 0});

    const Vec2 ground = Vec2(GetSceneObject().Position()) + height * m_shadowDir;
    m_shadow->GetSceneObject().SetXY(ground);
    m_shadowBlured->GetSceneObject().SetXY(ground);
    // Crossfades the shadows: with a limit of 100, a height of 25 gives the sharp one an alpha of
    // 0.75 and the blurred one 0.25. Above the limit the sharp one is disabled.
    const float blur = InverseLerp(0, m_detailedShadowHeight, height);
    m_shadow->SetEnabled(height <= m_detailedShadowHeight);
    m_shadow->SetAlpha(1 - blur);
    m_shadowBlured->SetAlpha(blur);
}

// The width follows the cosine of the turn. With 36 frames, frame 0 gives 0.9 + 0.1 = 1 and frame
// 18 gives -1, which mirrors the blades; around frame 9 the added 0.1 keeps them from vanishing.
void ZeppelinController::TurnBlades(int frame)
{
    // Seen from the side they keep a little width.
    const float facing =
        0.9f * std::cos(2 * kPi * static_cast<float>(frame) / static_cast<float>(m_frameController->GetFramesCount()));
    for (const auto& blades : m_bladesSprites)
        blades->GetSceneObject().SetLocalScale({facing + (facing > 0 ? 0.1f : -0.1f), 1, 1});
}

void ZeppelinController::OnHover(bool hover)
{
    MapLook::TintUnlessSelecting(GetComponentsInChildren<Sprite>(), hover);
}

void ZeppelinController::OnClick()
{
    if (m_Contract && !RouteManager::Instance()->SelectionModeActive())
        WindowsManager::Instance()->OpenWindow("UIRapidContractWindow", m_Contract, true, false);
}
