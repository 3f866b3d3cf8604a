/*
 * Finds the HUD widgets that tutorial taps point at and holds back the tap's effect where a phase
 * asks for that. Each lookup goes from the GUI manager down through panels that may be absent and
 * gives null at the first gap. The two quest phases share one lookup of the first plot quest's
 * row: the info button phase does it once in InitAction and keeps the row for its later steps,
 * while the card phase repeats it on each call. Every target here is paired with the interface
 * camera.
 */
#include "game/tutorial/phases/HudClickPhases.h"

#include "engine/scene/SceneObject.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/hud/UILeftHud.h"
#include "game/hud/bottom/BottomCityNamePanel.h"
#include "game/hud/bottom/BottomHUDView.h"
#include "game/hud/bottom/BottomLeftPanel.h"
#include "game/hud/bottom/BottomRightPanel.h"
#include "game/hud/quests/UIQuestItem.h"
#include "game/hud/quests/UIQuestList.h"
#include "game/hud/quests/UIQuestPanel.h"
#include "game/tutorial/phases/PhaseTargets.h"

using namespace PhaseTargets;

namespace
{
Ref<BottomHUDView> BottomHud()
{
    return GUIManager::Instance()->BottomHudPanel();
}

Ref<UIQuestItem> FirstPlotQuestRow()
{
    const auto hud = GUIManager::Instance()->LeftHud();
    const auto panel = hud ? hud->QuestPanel() : nullptr;
    const auto list = panel ? panel->PlotQuestList() : nullptr;
    // Calling front() on an empty list is undefined, so a list without quests has to give null
    // before it is reached.
    return list && !list->Items().empty() ? list->Items().front() : nullptr;
}
} // namespace

Ref<SceneObject> PhaseClickHudButton::FindTarget()
{
    const auto hud = BottomHud();
    if (!hud)
        return nullptr;
    const auto left = hud->LeftPanel();
    const auto right = hud->RightPanel();
    switch (Button)
    {
    // Each side is checked on its own: without the left panel Researches, Craft and Shop give
    // null, while Map and Depot still resolve through the right one.
    case ButtonType::Researches: return left ? ObjectOf(left->m_ResearchButton) : nullptr;
    case ButtonType::Map: return right ? ObjectOf(right->m_GlobalMapButton) : nullptr;
    case ButtonType::Craft: return left ? ObjectOf(left->m_CraftButton) : nullptr;
    case ButtonType::Depot: return right ? ObjectOf(right->m_DepoButton) : nullptr;
    case ButtonType::Shop: return left ? ObjectOf(left->m_ShopButton) : nullptr;
    }
    // Every case above returns, so only a value outside the enumerators, such as a 5 cast to
    // ButtonType, gets here.
    return nullptr;
}

Ref<Camera> PhaseClickHudButton::FindCamera()
{
    return InterfaceCamera();
}

void PhaseClickHudButton::ClickAction()
{
    if (!SupressClickAction)
        PhaseClick::ClickAction();
}

void PhaseClickHudPlotQuestInfoButton::InitAction()
{
    // Kept for the whole phase, so that the pulsation is switched off on the row where it was
    // switched on, even if another quest has come first in the list meanwhile.
    m_QusetItem = FirstPlotQuestRow();
    // The quest button folds the rows' words away, and the info button with them, when it closes the side quests: a
    // player who did so before the tutorial came would find nothing to tap. The words stand in place before the
    // arrow does.
    if (m_QusetItem)
    {
        m_QusetItem->SetVisualMainInfo(true);
        m_QusetItem->ShowMainInfo(true, true, false);
    }
}

Ref<SceneObject> PhaseClickHudPlotQuestInfoButton::FindTarget()
{
    return m_QusetItem ? ObjectOf(m_QusetItem->InfoButton()) : nullptr;
}

Ref<Camera> PhaseClickHudPlotQuestInfoButton::FindCamera()
{
    return InterfaceCamera();
}

void PhaseClickHudPlotQuestInfoButton::StartAction()
{
    if (m_QusetItem)
        m_QusetItem->SetInfoButtonPulsationEnabled(true);
}

void PhaseClickHudPlotQuestInfoButton::CompleteAction()
{
    if (m_QusetItem)
        m_QusetItem->SetInfoButtonPulsationEnabled(false);
}

Ref<SceneObject> PhaseClickHudPlotQuestMainButton::FindTarget()
{
    // The whole card takes the tap, as it does in play: the picture with the plate of words beside it, which stand
    // together round the picture's middle.
    const auto row = FirstPlotQuestRow();
    const Ref<SceneObject> picture = row ? ObjectOf(row->MainButton()) : nullptr;
    return picture ? picture->Parent() : nullptr;
}

Ref<SceneObject> PhaseClickHudPlotQuestMainButton::FindMessageTarget()
{
    // The picture's button itself, not the parent that FindTarget gives: the area to tap is wider
    // than the object named here.
    const auto row = FirstPlotQuestRow();
    return row ? ObjectOf(row->MainButton()) : nullptr;
}

Ref<Camera> PhaseClickHudPlotQuestMainButton::FindCamera()
{
    return InterfaceCamera();
}

void PhaseClickHudPlotQuestMainButton::ClickAction()
{
    if (!m_SupressClick)
        PhaseClick::ClickAction();
}

Ref<SceneObject> PhaseClickHudReputation::FindTarget()
{
    const auto hud = BottomHud();
    const auto panel = hud ? hud->CityPanel() : nullptr;
    return panel ? ObjectOf(panel->m_ReputationButton) : nullptr;
}

Ref<Camera> PhaseClickHudReputation::FindCamera()
{
    return InterfaceCamera();
}

Ref<SceneObject> PhaseClickHudRoute::FindTarget()
{
    const auto hud = BottomHud();
    const auto panel = hud ? hud->RightPanel() : nullptr;
    return panel ? ObjectOf(panel->m_BuildRoadButton) : nullptr;
}

Ref<Camera> PhaseClickHudRoute::FindCamera()
{
    return InterfaceCamera();
}
