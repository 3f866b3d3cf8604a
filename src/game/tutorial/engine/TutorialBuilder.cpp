/*
 * Makes tutorials by joining a fixed table of flags with a map of scripts registered by id. An id
 * needs an entry in both, or CreateTutorial answers null.
 */
#include "game/tutorial/engine/TutorialBuilder.h"

#include "base/Ranges.h"

#include <array>
#include <map>

namespace
{
using namespace TutorialBuilder;

// The size must match the rows: a missing row would leave a zeroed one, which FindTutorial(0)
// would find. Ids must be unique, as the first match wins.
constexpr std::array<TutorialInfo, 19> kTable{{
    {FIRST_TUTORIAL_ID, false, true, STAT_FIRST_TUTORIAL_ID},
    {MINE_EMPLOYE_TUTORIAL_ID, true, true, STAT_MINE_EMPLOYE_TUTORIAL_ID},
    {AIR_TUTORIAL_ID, true, true, STAT_AIR_TUTORIAL_ID},
    {CRAFT_TUTORIAL_ID, true, true, STAT_CRAFT_TUTORIAL_ID},
    {RESEARCH_TUTORIAL_ID, true, true, STAT_RESEARCH_TUTORIAL_ID},
    {DURABILITY_TUTORIAL_ID, false, true, 0},
    {NEW_DEPO_TUTORIAL_ID, true, false, 0},
    {AIR_EVENT_TUTORIAL_ID, false, true, 0},
    {SNOW_EVENT_TUTORIAL_ID, false, true, STAT_SNOW_EVENT_TUTORIAL_ID},
    {COFFEE_EVENT_TUTORIAL_ID, false, true, STAT_COFFEE_EVENT_TUTORIAL_ID},
    {NEW_RESIDENT_QUARTER_TUTORIAL_ID, true, false, 0},
    {OLD_RESEARCH_TUTORIAL_ID, false, true, 0},
    {OLD_CRAFT_TUTORIAL_ID, false, true, 0},
    {OLD_DISMANTLE_TUTORIAL_ID, false, true, 0},
    {OLD_DURABILITY_TUTORIAL_ID, false, true, 0},
    {OLD_QUARTER_WINDOW_TUTORIAL_ID, false, true, 0},
    {UPDATE_22_MAX_UPGRADE_TUTORIAL_ID, true, true, 0},
    {UPDATE_22_AUTOHEAL_TUTORIAL_ID, true, true, 0},
    {UPDATE_22_CHEST_TUTORIAL_ID, true, true, 0},
}};

/// Filled before the game starts, like the table of classes.
std::map<int, Script>& Scripts()
{
    // Made on first use, so scripts can register during static initialisation whatever the order
    // of the files.
    static std::map<int, Script> scripts;
    return scripts;
}
} // namespace

const TutorialInfo* TutorialBuilder::FindTutorial(int tutorialId)
{
    const auto found = std::ranges::find(kTable, tutorialId, &TutorialInfo::m_Id);
    return found == kTable.end() ? nullptr : &*found;
}

Ptr<Tutorial> TutorialBuilder::CreateTutorial(int tutorialId)
{
    const TutorialInfo* info = FindTutorial(tutorialId);
    const auto script = Scripts().find(tutorialId);
    if (!info || script == Scripts().end())
        return nullptr;
    // The script gets its report id here: 2 for CRAFT_TUTORIAL_ID, 0 for DURABILITY_TUTORIAL_ID.
    const Ptr<Tutorial> tutorial = Make<Tutorial>(tutorialId, script->second(info->m_StatisticsId));
    tutorial->SetSkipable(info->m_Skipable);
    tutorial->SetCloseAllWindows(info->m_CloseWindowsAndCityScreen);
    tutorial->SetCloseCityScreen(info->m_CloseWindowsAndCityScreen);
    return tutorial;
}

bool TutorialBuilder::HasScript(int tutorialId)
{
    return FindTutorial(tutorialId) && Scripts().contains(tutorialId);
}

Script TutorialBuilder::SetScript(int tutorialId, Script script)
{
    // The index operator adds an empty entry for a new id. If the given script is empty too, the
    // entry is erased below, so that HasScript, which looks only for the key, answers false.
    Script replaced = std::exchange(Scripts()[tutorialId], std::move(script));
    if (!Scripts()[tutorialId])
        Scripts().erase(tutorialId);
    return replaced;
}
