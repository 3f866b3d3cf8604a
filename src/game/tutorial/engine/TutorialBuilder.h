#pragma once

#include "engine/Frame.h"
#include "game/tutorial/engine/Tutorial.h"

#include <functional>

/// The table of tutorials: each id with its script and its flags.
namespace TutorialBuilder
{
inline constexpr int FIRST_TUTORIAL_ID = 408;
inline constexpr int MINE_EMPLOYE_TUTORIAL_ID = 543;
inline constexpr int AIR_TUTORIAL_ID = 585;
inline constexpr int CRAFT_TUTORIAL_ID = 10004;
inline constexpr int RESEARCH_TUTORIAL_ID = 10005;
inline constexpr int DURABILITY_TUTORIAL_ID = 10008;
inline constexpr int NEW_DEPO_TUTORIAL_ID = 10003;
inline constexpr int AIR_EVENT_TUTORIAL_ID = 10002;
inline constexpr int SNOW_EVENT_TUTORIAL_ID = 10006;
inline constexpr int COFFEE_EVENT_TUTORIAL_ID = 10007;
inline constexpr int NEW_RESIDENT_QUARTER_TUTORIAL_ID = 10001;
inline constexpr int OLD_RESEARCH_TUTORIAL_ID = 3672;
inline constexpr int OLD_CRAFT_TUTORIAL_ID = 3685;
inline constexpr int OLD_DISMANTLE_TUTORIAL_ID = 3686;
inline constexpr int OLD_DURABILITY_TUTORIAL_ID = 4013;
inline constexpr int OLD_QUARTER_WINDOW_TUTORIAL_ID = 4014;
inline constexpr int UPDATE_22_MAX_UPGRADE_TUTORIAL_ID = 4093;
inline constexpr int UPDATE_22_AUTOHEAL_TUTORIAL_ID = 4094;
inline constexpr int UPDATE_22_CHEST_TUTORIAL_ID = 4095;

inline constexpr int FIRST_TUTORIAL_QUEST_ITEM_ID = 408;
inline constexpr int MINE_EMPLOYE_TUTORIAL_QUEST_ITEM_ID = 543;
inline constexpr int AIR_TUTORIAL_QUEST_ITEM_ID = 585;
inline constexpr int CRAFT_TUTORIAL_QUEST_ITEM_ID = 3680;
inline constexpr int RESEARCH_TUTORIAL_QUEST_ITEM_ID = 491;
inline constexpr int DURABILITY_TUTORIAL_QUEST_ITEM_ID = 756;
inline constexpr int AIR_EVENT_QUEST_ITEM_ID = 3207;
inline constexpr int SNOW_EVENT_TUTORIAL_QUEST_ITEM_ID = 2716;
inline constexpr int COFFEE_EVENT_TUTORIAL_QUEST_ITEM_ID = 4038;
inline constexpr const char* NEW_DEPO_TUTORIAL_WINDOW_NAME = "UIDepoWindow";

// The ids under which a script reports its steps.
inline constexpr int STAT_FIRST_TUTORIAL_ID = 1;
inline constexpr int STAT_CRAFT_TUTORIAL_ID = 2;
inline constexpr int STAT_RESEARCH_TUTORIAL_ID = 3;
inline constexpr int STAT_MINE_EMPLOYE_TUTORIAL_ID = 4;
inline constexpr int STAT_AIR_TUTORIAL_ID = 5;
inline constexpr int STAT_SNOW_EVENT_TUTORIAL_ID = 6;
inline constexpr int STAT_COFFEE_EVENT_TUTORIAL_ID = 7;

/// A tutorial's phases, given the id under which it reports its steps (0 for none).
using Script = std::function<PhaseSource(int statisticsId)>;

/// A row of the table.
struct TutorialInfo
{
    int m_Id;
    bool m_Skipable;
    /// Whether the start closes every window and leaves the city screen.
    bool m_CloseWindowsAndCityScreen;
    int m_StatisticsId;
};

/// Null for an id outside the table.
[[nodiscard]] const TutorialInfo* FindTutorial(int tutorialId);
/// Null for an id outside the table, and for one whose script this game does not have yet.
[[nodiscard]] Ptr<Tutorial> CreateTutorial(int tutorialId);
/// Whether CreateTutorial makes one for the id.
[[nodiscard]] bool HasScript(int tutorialId);
/// Gives an id of the table its script, as each script's file does with REGISTER_TUTORIAL_SCRIPT, and answers the one
/// that it replaces. An empty script takes the id's away.
Script SetScript(int tutorialId, Script script);
} // namespace TutorialBuilder

/// In the file of a script: `REGISTER_TUTORIAL_SCRIPT(TutorialBuilder::FIRST_TUTORIAL_ID, FirstTutorialPhases);`.
#define REGISTER_TUTORIAL_SCRIPT(tutorialId, script)                                                                   \
    TARNWICK_AT_STARTUP((TutorialBuilder::SetScript(tutorialId, script), true))
