#pragma once

#include "support/PlayTest.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class Quest;
class UIBaseButton;
class UIQuestItem;

/// The rows of the quest column that show a quest, top first: the plot above the side quests.
[[nodiscard]] std::vector<Ref<UIQuestItem>> QuestColumn();
/// The side quests' rows among them, top first.
[[nodiscard]] std::vector<Ref<UIQuestItem>> SideQuestRows();
/// What a quest has come to, to tell whether anything moved.
[[nodiscard]] std::string ProgressOf(const Quest& quest);
/// Its main task and how far it has come, for a failure's message.
[[nodiscard]] std::string TaskText(const Quest& quest);

/// The shipped game in the hands of a player who taps only what the game marks for him: he reads the conversations and
/// the quest bubbles, follows the tutorials and the guides, closes what announces itself, and buys with the gold he has
/// earned what a purchase lacks. TARNWICK_SCREENSHOTS=1 keeps a picture of each step in build/screenshots.
class GuidedPlayer : public PlayTest
{
protected:
    /// He meets the depot's lesson as a player does, the first time that he opens the depot.
    GuidedPlayer() { KeepDepotTutorial(); }

    /// What the player met on his way, for the figures at the end.
    struct Tally
    {
        int bubbles = 0;
        int bubblesClosed = 0;
        /// How often bubbles came up while the player followed a guide.
        int bubblesInGuides = 0;
        int tutorialTaps = 0;
        int goldForShortages = 0;
        std::vector<std::string> shortages;
        /// The loads that found no room and were sold at the guide's mark, by quest.
        std::vector<std::string> sales;
        /// How often each message met the player, mostly a refusal of what he tapped.
        std::map<std::string, int> messages;
    };

    /// Whether the bubble window is there or next in line.
    [[nodiscard]] static bool BubblesWaiting();

    /// Waits until the part has stood still on the screen for a moment, as the column moves up after a quest has gone.
    void WaitUntilStill(const Ref<Component>& part);
    /// Reads the bubbles of the new plot quests and taps on each to go on; every so often he closes them instead.
    void ReadTheBubbles();
    /// A tap on a button of the quest column. A bubble that comes up just then takes the tap, as it takes a player's:
    /// he reads it and taps again.
    void TapInTheColumn(const Ref<UIBaseButton>& button);
    /// Follows a running tutorial to its end by taps on its catchers, checking at each step that he sees what he is to
    /// tap and what the tutorial tells him (TutorialSteps).
    void FollowTheTutorial();
    /// Reads the conversation that greets a new profile and follows the first tutorial, which it starts, to its end.
    void PlayTheFirstTutorial();
    /// Taps what the guide marks until it marks nothing more, reading and buying on the way what comes up. Returns how
    /// many taps it took.
    int FollowTheGuide(const Quest& quest);
    /// Closes what opens by itself: level ups, rewards, news. A window that a guide leads through is left alone.
    void CloseAnnouncements();

    /// What the player sees, for a failure's message.
    std::string WhatIsShown();
    /// A picture of the screen, when they are asked for.
    void Picture(std::string_view what);

    Tally m_Tally;
    /// Whether FollowTheTutorial checks each step as the lessons' own play tests do.
    bool m_ChecksTutorialSteps = true;
    /// Whether, while it checks them, the player presses Escape at each step and stays: the step goes on, with what it
    /// showed to click and the speaker's words as they were.
    bool m_EscapesAtEachStep = false;

private:
    /// Escape at the step that shows its catchers, and Stay.
    void EscapeAndStay();
    /// Where the game offers what a purchase lacks, the player buys it with the gold he has earned, so that the run
    /// goes on. Gold that runs out fails the test at once.
    void BuyWhatIsShort(const Quest& quest);

    int m_Pictures = 0;
};
