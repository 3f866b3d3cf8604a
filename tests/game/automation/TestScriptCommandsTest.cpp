/*
 * Checks how test scripts are named on the command line: CheckName answers a good name with an
 * empty text and a bad one with the reason, and Build throws for what CheckName refuses.
 */
#include "game/automation/TestScriptCommands.h"

#include <gtest/gtest.h>

TEST(TestScriptCommandsTest, TheCommandLineNamesEachScriptWithTheArgumentItNeeds)
{
    for (const char* good : {"skip-dialog", "phase-tutorial", "complete-quests", "make-screenshot", "accept-quest=12",
                             "add-administrator=3", "prepare-repair-case"})
        EXPECT_EQ(TestScriptCommands::CheckName(good), "") << good;

    // The second text need only occur somewhere in the reason, so a few telling words are enough.
    const std::pair<const char*, const char*> refused[]{
        {"skip", "unknown test script \"skip\"; expected one of skip-dialog, "},
        {"Skip-Dialog", "unknown test script"},
        {"", "unknown test script"},
        {"skip-dialog=1", "the test script skip-dialog takes nothing after \"=\""},
        {"accept-quest", "the test script accept-quest needs a QUEST after \"=\""},
        {"accept-quest=", "needs a QUEST"},
        {"add-administrator", "needs a GROUP"},
    };
    for (const auto& [text, reason] : refused)
    {
        EXPECT_NE(TestScriptCommands::CheckName(text).find(reason), std::string::npos)
            << TestScriptCommands::CheckName(text);
        // One bad name makes Build throw, even after a good one.
        EXPECT_THROW((void)TestScriptCommands::Build({"make-screenshot", text}), std::invalid_argument) << text;
    }
}
