#include "game/hud/bottom/BottomHUDView.h"

#include "engine/scene/Fields.h"
#include "game/city/CityScreenManager.h"
#include "game/content/DynamicContentProvider.h"
#include "game/core/GameManager.h"
#include "game/hud/HudAnchor.h"
#include "game/hud/bottom/BottomCityNamePanel.h"
#include "game/hud/bottom/BottomEnginesPanel.h"
#include "game/hud/bottom/BottomLeftPanel.h"
#include "game/hud/bottom/BottomRightPanel.h"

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
}

void BottomHUDView::WhenCreated()
{
    GameManager::Instance()->Started.Add(this, &BottomHUDView::OnGameStarted);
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
    if (GameManager::IsOnMainMap())
        m_EnginesPanel->ShowPanel();
}

void BottomHUDView::SetShown(bool shown, bool immediate)
{
    MovePart(GetSceneObject(), shown ? VISIBLE_POSITION : HIDDEN_POSITION, immediate);
}
