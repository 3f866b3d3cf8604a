// How a bridge looks and answers the pointer.

#include "game/world/bridges/Bridge.h"

#include "engine/scene/Fields.h"
#include "game/core/GameManager.h"
#include "game/gui/controls/display/TimeLabel.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/UIMapObjectShield.h"
#include "game/presentation/map/FrameController.h"
#include "game/presentation/map/MapLook.h"
#include "toolkit/sprites/Sprite.h"
#include "toolkit/widgets/controls/UIEventListener.h"

REGISTER_CLASS(Bridge);

namespace
{
// An unbuilt bridge is drawn at 30 per cent opacity.
constexpr float kUnbuiltAlpha = 0.3f;
}

void Bridge::Describe(Fields<Bridge>& fields)
{
    fields.Optional("m_bottomSprite", &Bridge::m_bottomSprite);
    fields.Optional("m_topSprite", &Bridge::m_topSprite);
    fields.Optional("m_ShieldPosition", &Bridge::m_ShieldPosition);
    fields.Optional("m_TieLayerPrefab", &Bridge::m_TieLayerPrefab);
    fields.Optional("m_TieLayerPosition", &Bridge::m_TieLayerPosition);
    fields.Optional("m_Frame", &Bridge::m_Frame);
    fields.Optional("m_additionalTiles", &Bridge::m_additionalTiles);
    fields.Message("OnClick", &Bridge::OnClick);
}

// Derives the bridge's whole look from its state, its zone and the camera mode, so it has to run
// again after a change in one of them.
void Bridge::UpdateState()
{
    const bool isShown = !IsInClosedZone();
    SetActive(isShown);
    ShowBuildFrame(isShown && m_State == BridgeState::Building);
    // Kept apart from the sprites because a hover repaints them; OnHover() goes back to this
    // colour when the pointer leaves.
    m_Color = Colors::kWhite.WithAlpha(m_State == BridgeState::WaitingForBuild ? kUnbuiltAlpha : 1);
    Paint(m_Color);
    const auto game = GameManager::Instance();
    const bool onMap = !game || game->GetMainCameraMode() == MainCameraMode::Map;
    // The shield hides in a closed zone, off the map view, or once the bridge works. Without a
    // GameManager the map view is assumed.
    if (m_Shield && (!isShown || !onMap || m_State == BridgeState::Working))
        m_Shield->SetState(ShieldState::Hiden);
    else if (m_Shield)
        m_Shield->SetState(m_State == BridgeState::Building ? ShieldState::Building : ShieldState::UnbuildedMine);
}

// Can be called repeatedly: a second call with true keeps the layer that is there, and false
// without a layer does nothing.
void Bridge::ShowBuildFrame(bool show)
{
    if (!show && m_tieLayer)
        std::exchange(m_tieLayer, nullptr)->Destroy();
    if (!show || m_tieLayer || !m_TieLayerPrefab)
        return;

    // With no position object set, the layer hangs on the bridge itself.
    m_tieLayer = Instantiate(m_TieLayerPrefab, m_TieLayerPosition ? m_TieLayerPosition : GetSceneObject());
    m_tieLayer->SetLocalPosition(Vec3(0));
    m_tieLayer->GetOrAddComponent<UIEventListener>()->OnClick.Add(this, &Bridge::OnClick);
    if (const auto frames = m_tieLayer->GetComponent<FrameController>())
        frames->SetFrame(m_Frame);
    // The label is looked for among inactive children too, so a hidden one still gets its time.
    m_timer = m_tieLayer->GetComponentInChildren<TimeLabelDHMS>(Inactive::Include);
}

void Bridge::Paint(const Color& color)
{
    for (const auto& sprite : {m_bottomSprite, m_topSprite})
        if (sprite)
            sprite->SetColor(color);
}

void Bridge::EachFrame()
{
    if (m_timer)
        m_timer->SetTime(m_RemainingTime);
    m_Guide.HideWhenDue();
}

void Bridge::OnClick()
{
    // A tap on the tie layer comes through here as well; the shield calls OpenWindow() directly,
    // without the zone test.
    if (!IsInClosedZone())
        OpenWindow();
}

void Bridge::OpenWindow()
{
    // A working bridge has no window, so a tap on it does nothing.
    if (m_State != BridgeState::Working)
        WindowsManager::Instance()->OpenWindow(
            m_State == BridgeState::Building ? "UIRapidWindow" : "UIBridgeBuildWindow", this, true);
}

void Bridge::OnHover(bool hover)
{
    // A working bridge does not light up. For one waiting to be built, leaving restores the faded
    // colour.
    Paint(hover && m_State != BridgeState::Working ? MapLook::HoverColor() : m_Color);
}

void Bridge::CreateShield()
{
    const auto shield = MapLook::PinToMap("Prefabs/GUI/MapObjectShield",
                                          (m_ShieldPosition ? *m_ShieldPosition : GetSceneObject()).Position());
    m_Shield = shield ? shield->GetComponent<UIMapObjectShield>() : nullptr;
    if (!m_Shield)
        return;
    // A starting look, which the next UpdateState() replaces.
    m_Shield->SetState(ShieldState::UnbuildedMine);
    m_Shield->OnClick.Add(this, &Bridge::OpenWindow);
}

void Bridge::ShowGuideBuildBridge()
{
    m_Guide.Show(GetSceneObject().Position());
}

bool Bridge::CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId)
{
    return TestHook::Send(componentIdentifier, eventIdentifier, {{ComponentId::Own, this}});
}
