#pragma once

#include "game/automation/AbstractTestScript.h"

class QuestItem;

/// Steps that take quests from the quest column of the HUD.
namespace TestScriptQuestFactory
{
/// Opens the active quest of that item from its column and passes the event map's note, if one comes.
[[nodiscard]] AutoTests::ScriptSteps StepsAcceptQuest(const QuestItem& quest);
/// Taps every completed quest, gathers what it drops and closes the new level's window, if one comes.
[[nodiscard]] AutoTests::ScriptSteps StepsCompleteAllQuests();
} // namespace TestScriptQuestFactory
