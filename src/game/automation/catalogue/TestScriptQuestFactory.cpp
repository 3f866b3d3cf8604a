/*
 * Builds two fixed lists around the quest column without reading any game state, so what they find
 * is settled only when they run.
 */
#include "game/automation/catalogue/TestScriptQuestFactory.h"

#include "game/automation/catalogue/CatalogueSteps.h"
#include "game/gui/rewards/UILevelUpWindow.h"
#include "game/quests/Quest.h"
#include "game/windows/city/map/MapEventWindows.h"

using namespace CatalogueSteps;
using AutoTests::ScriptSteps;

namespace TestScriptQuestFactory
{
ScriptSteps StepsAcceptQuest(const QuestItem& quest)
{
    // Closing comes first, so that a window left open earlier is not on top when the quest is
    // tapped.
    return {Make<CloseAllWindows>(), Wait(1), Make<ClickOnQuestItemStep>(QuestState::Active, &quest),
            WindowClick<UIMapEventInfoWindow>(ComponentId::ButtonOk, true), Wait(1)};
}

ScriptSteps StepsCompleteAllQuests()
{
    return {Wait(1), Make<ClickOnAllQuestItemsStep>(QuestState::Completed),        Make<CollectAllDropStep>(),
            Wait(1), WindowClick<UILevelUpWindow>(ComponentId::ButtonClose, true), Wait(1)};
}
} // namespace TestScriptQuestFactory
