/*
 * Keeps the look of a bridge in step with its state. BindLogic stores the bridge, makes the shield
 * and subscribes UpdateState, which works out visibility, crew, opacity and shield afresh from the
 * current state whichever event called it. It can therefore run any number of times. Between
 * events, the frame step only feeds the timer and the guide's mark.
 */
#include "game/presentation/map/objects/BridgeView.h"

#include "engine/scene/Fields.h"
#include "game/core/GameManager.h"
#include "game/gui/controls/display/TimeLabel.h"
#include "game/hud/UIMapObjectShield.h"
#include "game/presentation/map/FrameController.h"
#include "game/presentation/map/MapLook.h"
#include "game/world/bridges/Bridge.h"
#include "toolkit/sprites/Sprite.h"
#include "toolkit/widgets/controls/UIEventListener.h"

REGISTER_CLASS(BridgeView);

namespace
{
// Used only while the bridge waits to be built; in the other states it is drawn at 1.
constexpr float kUnbuiltAlpha = 0.3f;
}

void BridgeView::Describe(Fields<BridgeView>& fields)
{
    fields.Optional("m_bottomSprite", &BridgeView::m_bottomSprite);
    fields.Optional("m_topSprite", &BridgeView::m_topSprite);
    fields.Optional("m_ShieldPosition", &BridgeView::m_ShieldPosition);
    fields.Optional("m_TieLayerPrefab", &BridgeView::m_TieLayerPrefab);
    fields.Optional("m_TieLayerPosition", &BridgeView::m_TieLayerPosition);
    fields.Optional("m_Frame", &BridgeView::m_Frame);
}

Ref<BridgeView> BridgeView::Of(const Bridge& bridge)
{
    const auto view = bridge.GetComponent<BridgeView>();
    // A view that is not bound yet, or is bound to another bridge, counts as none.
    return view && view->m_Bridge == &bridge ? view : nullptr;
}

void BridgeView::BindLogic(Bridge& bridge)
{
    // The order matters: UpdateState dereferences m_Bridge and sets the shield, so both must exist
    // first. Each call makes another shield and adds more handlers, so a view is to be bound once.
    m_Bridge = bridge;
    CreateShield();
    UpdateState();
    bridge.OnStateChange.Add(this, &BridgeView::UpdateState);
    bridge.OnAvailabilityChange.Add(this, &BridgeView::UpdateState);
    // The shield stands on the interface over the map, so it goes while a town is shown.
    if (const auto game = GameManager::Instance())
        game->OnMainCameraModeChange.Add(this, &BridgeView::UpdateState);
}

void BridgeView::UpdateState()
{
    const Bridge& bridge = *m_Bridge;
    const bool isShown = !bridge.IsInClosedZone();
    SetActive(isShown);
    ShowBuildFrame(isShown && bridge.State() == BridgeState::Building);
    m_Color = Colors::kWhite.WithAlpha(bridge.State() == BridgeState::WaitingForBuild ? kUnbuiltAlpha : 1);
    Paint(m_Color);
    const auto game = GameManager::Instance();
    // Without a game manager the map counts as shown.
    const bool onMap = !game || game->GetMainCameraMode() == MainCameraMode::Map;
    // The reasons to hide come first and win over the state: a bridge in Building has its shield
    // hidden while a town is shown and gets the Building shield back on return to the map.
    if (m_Shield && (!isShown || !onMap || bridge.State() == BridgeState::Working))
        m_Shield->SetState(ShieldState::Hiden);
    else if (m_Shield)
        m_Shield->SetState(bridge.State() == BridgeState::Building ? ShieldState::Building
                                                                   : ShieldState::UnbuildedMine);
}

void BridgeView::ShowBuildFrame(bool show)
{
    // The member is emptied as the crew is destroyed, so a later call with show set makes a new
    // one.
    if (!show && m_tieLayer)
        std::exchange(m_tieLayer, nullptr)->Destroy();
    // A crew already standing is kept, so repeated updates do not stack copies. Without a template
    // there is neither crew nor timer.
    if (!show || m_tieLayer || !m_TieLayerPrefab)
        return;

    m_tieLayer = Instantiate(m_TieLayerPrefab, m_TieLayerPosition ? m_TieLayerPosition : GetSceneObject());
    m_tieLayer->SetLocalPosition(Vec3(0));
    m_tieLayer->GetOrAddComponent<UIEventListener>()->OnClick.Add(this, [this] { m_Bridge->OnClick(); });
    if (const auto frames = m_tieLayer->GetComponent<FrameController>())
        frames->SetFrame(m_Frame);
    // The label is found even if the template has it switched off.
    m_timer = m_tieLayer->GetComponentInChildren<TimeLabelDHMS>(Inactive::Include);
}

void BridgeView::Paint(const Color& color)
{
    for (const auto& sprite : {m_bottomSprite, m_topSprite})
        if (sprite)
            sprite->SetColor(color);
}

void BridgeView::EachFrame()
{
    if (m_timer && m_Bridge)
        m_timer->SetTime(m_Bridge->RemainingTime());
    m_Guide.HideWhenDue();
}

void BridgeView::OnHover(bool hover)
{
    // Hovering never changes m_Color, so leaving brings back the state's own colour, such as the
    // 0.3 opacity of an unbuilt bridge. A working bridge gets no highlight.
    Paint(hover && m_Bridge && m_Bridge->State() != BridgeState::Working ? MapLook::HoverColor() : m_Color);
}

void BridgeView::CreateShield()
{
    const auto shield = MapLook::PinToMap("Prefabs/GUI/MapObjectShield", ShieldPosition());
    m_Shield = shield ? shield->GetComponent<UIMapObjectShield>() : nullptr;
    // The view works without a shield; UpdateState checks for it each time.
    if (!m_Shield)
        return;
    m_Shield->SetState(ShieldState::UnbuildedMine);
    m_Shield->OnClick.Add(this, [this] { m_Bridge->OpenWindow(); });
}

void BridgeView::ShowGuideBuildBridge()
{
    m_Guide.Show(GetSceneObject().Position());
}
