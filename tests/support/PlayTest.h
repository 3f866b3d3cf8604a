#pragma once

#include "game/common/Pay.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/tutorial/engine/TutorialBuilder.h"
#include "support/EngineTest.h"
#include "support/TestServer.h"

#include <map>
#include <optional>

class GameManager;
class PlayerProfileManager;

/// The shipped game with its interface, played by taps. A test may call SetScreenSize() first, and then StartPlaying().
/// After a restart or a map switch the game is again at the point where the player can act. The films of the first
/// start, the first tutorial, which would lock a fresh profile for a long while, the depot's lesson, which would take
/// the first depot that a test opens, the event maps' lessons, which would hold the first entry to each map, and the
/// quest bubbles, which would stand over the map after every new plot quest, are left out unless the test asks for
/// them.
class PlayTest : public EngineTest
{
public:
    PlayTest();
    ~PlayTest() override;

    /// Loads the game until windows are served. Whatever announces itself at the start is closed.
    void StartPlaying();
    /// The same, leaving the opening of a fresh profile on the screen.
    void LaunchGame();
    /// Puts the first tutorial back into the game, for this test and its restarts. Call it before the game starts.
    void KeepFirstTutorial() { KeepTutorial(TutorialBuilder::FIRST_TUTORIAL_ID); }
    /// The same for the depot's lesson.
    void KeepDepotTutorial() { KeepTutorial(TutorialBuilder::NEW_DEPO_TUTORIAL_ID); }
    /// The same for any of the lessons left out: the first tutorial, the depot's or an event map's.
    void KeepTutorial(int tutorialId);
    /// The same for a level that is loading already, as after a map switch; it closes nothing.
    void WaitForLevel();
    /// Lets the quest bubbles open, for this test and its restarts.
    void KeepQuestBubbles() { m_KeepsQuestBubbles = true; }
    /// Counts the first tutorial as done, and only it, as for a player past it, and starts the game again.
    void RestartPastTheFirstTutorial();
    /// Holds the quest bubbles of the HUD back, lets the start run for three seconds and closes what it opened, so that
    /// only the HUD stands on the map.
    void QuietenTheMap();
    /// Lets the logo and the intro film play, as on a player's first start. Call it before the game starts.
    void KeepIntro() { m_KeepsIntro = true; }
    /// Plays against the game's own server with its shipped tables, on the test's clock, as a player's game runs by
    /// default. Call it before the game starts.
    TestServer& UseGameServer();

    [[nodiscard]] static GameManager& Game();
    [[nodiscard]] static PlayerProfileManager& Player();

    // Windows

    /// Asks for a window as the game does, and waits until it is fully there.
    template <class T = UIBaseWindow>
    T& OpenWindow(const std::string& name, Any context = {}, bool clearScreen = false)
    {
        RequestWindow(name, std::move(context), clearScreen);
        return Window<T>(name);
    }
    /// Waits until the top window is a T, of that name if one is given, and is fully there. Throws if none comes.
    template <class T = UIBaseWindow>
    T& Window(std::string_view name = {})
    {
        return dynamic_cast<T&>(AwaitWindow(
            [&](UIBaseWindow& window) { return dynamic_cast<T*>(&window) && (name.empty() || window.Name() == name); },
            name.empty() ? ClassNameOf<T>() : name));
    }
    /// The names of the open windows, bottom first, once the waiting requests have been served.
    [[nodiscard]] std::vector<std::string> OpenWindows();
    void CloseWindows();
    /// Whether the window of that name takes the taps.
    [[nodiscard]] static bool IsOnTop(std::string_view window);
    /// Reads a conversation to its end by its Next button.
    void ReadTheDialog();

    // Parts of the top window or, when none is open, of the HUD. A name may be a path such as "Card/Buy", whose
    // steps need not be direct children. Only what is shown counts, unless said otherwise.

    /// Throws when there is none.
    [[nodiscard]] static SceneObject& Part(std::string_view name);
    [[nodiscard]] static bool Shows(std::string_view name);
    /// A real tap. Throws when something else lies over the button.
    void TapButton(std::string_view name);
    /// The texts of the labels at and below a part, joined by "|"; without a name, of the whole window.
    [[nodiscard]] static std::string TextOf(std::string_view name = {});

    // The player's means

    [[nodiscard]] static int Stock(int itemId);
    static void Give(int itemId, int amount);
    static void Give(const std::vector<ItemPrice>& items);
    [[nodiscard]] static int Silver();
    [[nodiscard]] static int Gold();
    static void SetMoney(int silver, int gold);
    /// Leaves the player with just the money of the price, and adds its goods.
    static void GiveWhatItCosts(const Pay& price);
    /// Gives the experience that the level takes, and closes the announcements.
    void ReachLevel(int level);
    /// As a player who has come so far: the quest closed with every quest before it, by force, which the quests log as
    /// an error. The caller refreshes the quests.
    static void ForceCloseWithThoseBefore(int questId);

protected:
    void WhenRestarted() override { WaitForLevel(); }

    /// Only once UseGameServer() has made it.
    std::optional<TestServer> m_Server;

private:
    static void RequestWindow(const std::string& name, Any context, bool clearScreen);
    /// Unless kept, drops the level's requests for the quest bubbles as they come up.
    void LeaveOutQuestBubbles();
    /// The scripts that this test took out, by tutorial id, until it puts them back.
    std::map<int, TutorialBuilder::Script> m_TakenOutScripts;
    bool m_KeepsQuestBubbles = false;
    bool m_KeepsIntro = false;
    Ptr<Object> m_BubbleCatcher;
    UIBaseWindow& AwaitWindow(const std::function<bool(UIBaseWindow&)>& isWanted, std::string_view wanted);
};
