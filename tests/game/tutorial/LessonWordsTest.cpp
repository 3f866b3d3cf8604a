// What the lessons say, on the shipped game: each through its own character, and each message in words of its own.
#include "game/common/ids/CharacterIds.h"
#include "game/tutorial/TutorialKit.h"
#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "game/tutorial/phases/MessagePhases.h"
#include "support/PlayTest.h"

#include <map>

namespace
{
using namespace TutorialBuilder;

class LessonWords : public PlayTest
{
protected:
    void SetUp() override
    {
        StartPlaying();
        if (DiscardShippedTutorial())
            ExpectError("success=False");
        // The lessons that the other play tests leave out are read here too; no frame passes in which they could start.
        for (const int id : {FIRST_TUTORIAL_ID, NEW_DEPO_TUTORIAL_ID, AIR_EVENT_TUTORIAL_ID, SNOW_EVENT_TUTORIAL_ID,
                             COFFEE_EVENT_TUTORIAL_ID})
            KeepTutorial(id);
    }
};
} // namespace

// A key without its text would show the player the key itself. The scripts of lessons that are yet to come are left
// out until they are there; an update lesson that finds nothing to show says nothing.
TEST_F(LessonWords, EveryMessageOfEveryLessonHasItsWordsAndItsLessonsCharacter)
{
    using namespace CharacterIds;
    const std::map<int, int> speakers{
        {FIRST_TUTORIAL_ID, kAdviser},
        {MINE_EMPLOYE_TUTORIAL_ID, kAdviser},
        {AIR_TUTORIAL_ID, kAdviser},
        {CRAFT_TUTORIAL_ID, kAdviser},
        {RESEARCH_TUTORIAL_ID, kAdviser},
        {DURABILITY_TUTORIAL_ID, kAdviser},
        {NEW_DEPO_TUTORIAL_ID, kAdviser},
        {NEW_RESIDENT_QUARTER_TUTORIAL_ID, kAdviser},
        {AIR_EVENT_TUTORIAL_ID, kPilot},
        {SNOW_EVENT_TUTORIAL_ID, kWinterStationmaster},
        {COFFEE_EVENT_TUTORIAL_ID, kMerchant},
        {OLD_RESEARCH_TUTORIAL_ID, kProfessor},
        {OLD_CRAFT_TUTORIAL_ID, kProfessor},
        {OLD_DISMANTLE_TUTORIAL_ID, kProfessor},
        {OLD_DURABILITY_TUTORIAL_ID, kAdviser},
        {OLD_QUARTER_WINDOW_TUTORIAL_ID, kAdviser},
        {UPDATE_22_MAX_UPGRADE_TUTORIAL_ID, kAdviser},
        {UPDATE_22_AUTOHEAL_TUTORIAL_ID, kAdviser},
        {UPDATE_22_CHEST_TUTORIAL_ID, kAdviser},
    };
    int lessons = 0;
    for (const auto& [id, speaker] : speakers)
    {
        if (!HasScript(id))
            continue;
        SCOPED_TRACE(fmt::format("lesson {}", id));
        ++lessons;
        const Script script = SetScript(id, {});
        SetScript(id, script);
        PhaseSource run = script(FindTutorial(id)->m_StatisticsId);
        int steps = 0;
        int messages = 0;
        while (const std::optional<Ptr<TutorialPhase>> phase = run.Next())
        {
            if (++steps > 200)
                break;
            const auto* message = dynamic_cast<const PhaseShowMessage*>(phase->Get());
            if (!message)
                continue;
            ++messages;
            EXPECT_EQ(message->CharacterId(), speaker) << "step " << steps;
            EXPECT_FALSE(message->Message().empty() || message->Message().starts_with('&'))
                << "step " << steps << " shows " << message->Message();
        }
        if (steps > 0)
            EXPECT_GT(messages, 0);
    }
    EXPECT_GE(lessons, 13);
}
