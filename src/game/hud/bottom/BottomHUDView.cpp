/*
 * Chooses what the middle of the bottom strip shows and answers which screen area the strip takes.
 * Once the game has started, the main map gets the engines panel and another map a victory panel;
 * opening a city brings in the city panel and sends the engines away. WouldMeet works from the
 * widgets' current bounds, corrected for the strip's own slide.
 */
#include "game/hud/bottom/BottomHUDView.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/content/DynamicContentProvider.h"
#include "game/core/GameManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/UIBaseControl.h"
#include "game/gui/windows/WindowKit.h"
#include "game/hud/HudAnchor.h"
#include "game/hud/bottom/BottomCityNamePanel.h"
#include "game/hud/bottom/BottomEnginesPanel.h"
#include "game/hud/bottom/BottomLeftPanel.h"
#include "game/hud/bottom/BottomRightPanel.h"
#include "toolkit/widgets/UIWidget.h"

REGISTER_CLASS(BottomHUDView);

namespace
{
constexpr float kEventAnchorOffset = -0.045f;
}

void BottomHUDView::Describe(Fields<BottomHUDView>& fields)
{
    fields.Required("m_LeftPanel", &BottomHUDView::m_LeftPanel);
    fields.Required("m_RightPanel", &BottomHUDView::m_RightPanel);
    fields.Required("m_CityPanel", &BottomHUDView::m_CityPanel);
    fields.Required("m_EnginesPanel", &BottomHUDView::m_EnginesPanel);
    fields.Required("m_BottomAnchor", &BottomHUDView::m_BottomAnchor);
    fields.Optional("m_DemolishHint", &BottomHUDView::m_DemolishHint);
    fields.Optional("m_DemolishHintLabel", &BottomHUDView::m_DemolishHintLabel);
}

void BottomHUDView::WhenCreated()
{
    GameManager::Instance()->Started.Add(this, &BottomHUDView::OnGameStarted);
    CityScreenManager::Instance()->OnSelectionModeChanged.Add(this, &BottomHUDView::ShowDemolishHint);
    ShowDemolishHint(false);
}

void BottomHUDView::ShowDemolishHint(bool demolishing)
{
    ShowPart(m_DemolishHint, demolishing);
    const Ref<CityScreenLogic> city = CityScreenManager::Instance()->ShownCity();
    // Outside the mode, or with no city shown, there is no text to choose, so the label keeps its
    // last one.
    if (!demolishing || !city)
        return;
    const auto& quarters = city->GetQuarters();
    // A town without quarters gives false here and so gets the text for nothing to demolish.
    const bool any = std::ranges::any_of(quarters, [](const auto& quarter) { return quarter->Destroyable(); });
    ShowTextKey(m_DemolishHintLabel, any ? "hud_demolish_hint" : "hud_demolish_nothing");
}

void BottomHUDView::OnGameStarted()
{
    CityScreenManager::Instance()->OnEnableCityScreen.Add(this, &BottomHUDView::OnEnableCityScreen);
    if (GameManager::IsOnMainMap())
        return m_EnginesPanel->ShowPanel();
    m_EnginesPanel->HidePanel();
    m_BottomAnchor->relativeOffset = kEventAnchorOffset;
    LoadVictoryPanel();
}

void BottomHUDView::LoadVictoryPanel()
{
    // Tries the location's own panel first and returns with the first prefab that loads: for
    // location 12, VitoryPanel_12 and then VitoryPanel_default. If neither loads, nothing is
    // added.
    for (const std::string& name : {std::to_string(GameManager::LocationItemId()), std::string("default")})
        if (const auto panel =
                DynamicContentProvider::Load<SceneObject>("Prefabs/LocationVictoryPanels/VitoryPanel_" + name))
            return Instantiate(panel, m_BottomAnchor->GetSceneObject())->SetLocalPosition({});
}

void BottomHUDView::OnEnableCityScreen(Ref<CityScreenLogic> city, bool enabled)
{
    if (enabled)
    {
        m_CityPanel->ShowPanel(city);
        m_EnginesPanel->HidePanel();
        return;
    }
    m_CityPanel->HidePanel();
    // Off the main map the engines stay hidden after a city closes, as OnGameStarted left them.
    if (GameManager::IsOnMainMap())
        m_EnginesPanel->ShowPanel();
}

void BottomHUDView::SetShown(bool shown, bool immediate)
{
    MovePart(GetSceneObject(), shown ? VISIBLE_POSITION : HIDDEN_POSITION, immediate);
}

bool BottomHUDView::WouldMeet(const Rect& screenArea) const
{
    // The widgets' bounds are in world space while the strip's offset is local to its parent, so
    // the parent's transform turns the offset into a world vector. Fully hidden, the local offset
    // is (0, -1024, 0), and subtracting it lifts the bounds back to their shown place; halfway
    // through a slide, at y -512, the same step still works.
    const Ref<Camera> camera = GUIManager::Instance()->m_InterfaceCamera;
    const Ref<SceneObject> layer = GetSceneObject().Parent();
    if (!camera || !layer)
        return false;
    // While it is hidden, its parts stand this far from their places.
    const Vec3 away = layer->WorldTransform().Vector(GetSceneObject().LocalPosition() - VISIBLE_POSITION);
    const std::initializer_list<Ref<Component>> parts{m_LeftPanel, m_RightPanel, m_CityPanel, m_EnginesPanel};
    // Tests widget by widget instead of one box around each panel, so the gaps between widgets
    // don't count. Inactive widgets are skipped, and the first overlap ends the search.
    return std::ranges::any_of(parts, [&](const Ref<Component>& part) {
        return part && std::ranges::any_of(part->GetComponentsInChildren<UIWidget>(), [&](const Ref<UIWidget>& widget) {
                   if (!widget->IsActiveAndEnabled())
                       return false;
                   const Bounds bounds = AbsoluteWidgetBounds(widget->GetSceneObject());
                   const Vec3 low = camera->WorldToScreen(bounds.min - away);
                   const Vec3 high = camera->WorldToScreen(bounds.max - away);
                   return Rect::FromCorners(Vec2(low), Vec2(high)).Overlaps(screenArea);
               });
    });
}
