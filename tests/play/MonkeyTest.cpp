// A player who taps, drags, quits and loses the server at random, against the game's own server with its shipped
// tables. TARNWICK_MONKEY_FRAMES makes the run longer, and TARNWICK_MONKEY_SEED picks another; the same seed plays the
// same game.

#include "EventMaps.h"

#include "base/Json.h"
#include "base/ObjectCensus.h"
#include "base/Ranges.h"
#include "base/Text.h"
#include "engine/Frame.h"
#include "engine/Lifecycle.h"
#include "engine/picking/BoxCollider.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/common/ids/LocationIds.h"
#include "game/content/device/RunOptions.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/save/JSONStorage.h"
#include "game/core/save/StorageController.h"
#include "game/economy/drops/DropManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/InventorySlot.h"
#include "game/fleet/research/Research.h"
#include "game/fleet/research/ResearchManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/shields/UIHUDShieldPanel.h"
#include "game/locations/LocationManager.h"
#include "game/presentation/camera/InputController.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/tutorial/engine/SkipTutorialButton.h"
#include "game/tutorial/engine/TutorialButtonController.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "game/tutorial/phases/GuardPhases.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"
#include "support/HudWidgets.h"
#include "support/LateGame.h"
#include "support/MapObjects.h"
#include "support/PlayTest.h"
#include "support/TestServer.h"
#include "toolkit/widgets/controls/UICamera.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>

using namespace std::chrono_literals;

namespace
{
/// The longest that the game may hold every input without showing a tutorial's mark to tap: a second of the loading
/// screen going away, a window sliding in, a camera that flies to its target.
constexpr int kLongestUnmarkedHold = 10 * 30;
/// A mark that has stood still this long has come to rest; one that goes on moving, as over a train, is tapped where it
/// is after the longer time.
constexpr float kSettling = 0.5f;
constexpr float kLongestSettling = 10;
/// Within this time a tap on a tutorial's mark must take the tutorial on.
constexpr float kLongestAnswerToMark = 5;
/// More marks than any tutorial has.
constexpr int kMostTutorialTaps = 100;

/// The commands whose answers FailServer() garbles, with the classes that send them.
constexpr std::pair<std::string_view, std::string_view> kGarbledCommands[] = {
    {"user.save", "SaveProfileCommand"},
    {"game.resume", "GameResumeCommand"},
    {"game.pending_reward", "ServerPendingRewardCommand"},
    {"metric.add", "AddMetricsCommand"},
    {"server.city_reputation", "CityReputationCommand"}};
/// What a command makes of those answers: an empty page with an error status, a page that is no JSON or cut short,
/// and a list where a dictionary belongs.
constexpr std::string_view kGarblings[] = {"HTTP 500", "Expected a value of kind Dictionary, got Null",
                                           "Expected a value of kind Dictionary, got List"};
/// What a command says when the server has kept it waiting for longer than the web client waits.
constexpr std::string_view kNoAnswer = "The server does not answer";

bool IsFailureReport(const LogEntry& entry, std::string_view command, std::string_view error)
{
    return entry.stack.empty() &&
           entry.message.starts_with(fmt::format("Command {} request failed with error: {}. URL: ", command, error));
}

/// Whether a line is one that the failing server is meant to cause: for a garbled answer, the exception caught in the
/// command's class or the command's own report of its failure; for the command that it holds, the report that it
/// waited in vain.
bool IsCausedByFailingServer(const LogEntry& entry, std::string_view heldCommand)
{
    return (!heldCommand.empty() && IsFailureReport(entry, heldCommand, kNoAnswer)) ||
           std::ranges::any_of(kGarbledCommands, [&](const auto& command) {
               return std::ranges::any_of(kGarblings, [&](std::string_view garbling) {
                   return (entry.stack == command.second && entry.message == garbling) ||
                          IsFailureReport(entry, command.first, garbling);
               });
           });
}

/// How much more a level may hold right after a restart than after the first on the same kind of screen: the counts
/// after restarts of one run stayed within half a percent of the first, and what a player builds and unlocks in a long
/// run adds a few hundred. A small screen has other looks (no cloud shadows: 426 sprites fewer on the shipped map).
constexpr std::size_t kRestartSlackPercent = 2;
/// How long the settled game is left alone at each rest.
constexpr float kRestSeconds = 5;
/// What all the rests of a run may add up to. A rest ends with a contract done or begun, a message shown or gone or a
/// command on its way, each a handful of objects either way; a leak of one object a rest passes it within a long run.
constexpr long kRestSlack = 200;

/// What the HUD leads to, by the names that a player knows, with the window that stands for each, or the HUD's button
/// where it opens none: help on a computer, which has no support platform, is a hint beside its button.
constexpr std::pair<std::string_view, std::string_view> kDestinations[] = {{"depot", "UIDepoWindow"},
                                                                           {"workshop", "UICraftWindow"},
                                                                           {"shop", "UIShopWindow"},
                                                                           {"research", "UIResearchWindow"},
                                                                           {"offers", "UIOfferWindow"},
                                                                           {"events", "UILocationsWindow"},
                                                                           {"contest", "UIReputationEventWindow"},
                                                                           {"friends", "UISelectFriendsWindow"},
                                                                           {"settings", "UISettingsWindow"},
                                                                           {"help", "Help"}};

/// The sections of the profile that hold the player's means and goods, which a store and a load at once must bring
/// back as they were, in any order.
constexpr const char* kComparedSections[] = {"PlayerProfileManager", "InventoryManager"};

using Census = std::map<std::string, std::size_t>;
using Change = std::map<std::string, long>;

/// The live objects, by class, once the frame has let go of what it dropped.
Census TakeCensus()
{
    CollectObjects();
    return LiveObjectCensus();
}

std::size_t Total(const Census& census)
{
    return SumOf(census, [](const auto& entry) { return entry.second; });
}

long Total(const Change& change)
{
    return SumOf(change, [](const auto& entry) { return entry.second; });
}

Change Difference(const Census& from, const Census& to)
{
    Change change;
    for (const auto& [name, count] : to)
        change[name] += static_cast<long>(count);
    for (const auto& [name, count] : from)
        change[name] -= static_cast<long>(count);
    std::erase_if(change, [](const auto& entry) { return entry.second == 0; });
    return change;
}

/// The classes that grew most, for a failure's message.
std::string Largest(const Change& change)
{
    std::vector<std::pair<long, std::string>> grown;
    for (const auto& [name, count] : change)
        grown.emplace_back(-count, name);
    std::ranges::sort(grown);
    grown.resize(std::min<std::size_t>(grown.size(), 8));
    return Text::Join(Mapped(grown, [](const auto& each) { return fmt::format(" {} {:+}", each.second, -each.first); }),
                      ",");
}

int Setting(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    return text ? Text::ParseInt(text).value() : fallback;
}

struct Witness final : Object
{};

class Monkey : public PlayTest
{
protected:
    Monkey()
    {
        // The failing server is meant to be logged, so this fixture judges the log by itself.
        Log::Written().Clear();
        Log::Written().Add(m_Witness.Get(), [this](const LogEntry& entry) { Judge(entry); });
    }
    ~Monkey() override { Log::Written().RemoveAll(m_Witness.Get()); }

    void Play()
    {
        const int frames = Setting("TARNWICK_MONKEY_FRAMES", 6000);
        std::cout << fmt::format("Seed {} for {} frames\n", m_Seed, frames);
        for (int actions = 1; FramesPlayed() < frames && !HasFailure(); ++actions)
        {
            Act();
            if (const auto windows = IsLevelReady() ? WindowsManager::Instance() : nullptr;
                windows && windows->ActiveWindow())
                m_Reached.insert(windows->ActiveWindow()->Name());
            if (IsLevelReady() && !Game().IsOnMainMap())
                m_EventMaps.insert(GameManager::LocationItemId());
            if (!IsLevelReady())
                WaitForLevel();
            ExpectNoDebt();
            WatchInput();
            if (actions % 150 == 0)
                ExpectCalm();
            // A long run tells how far it has come.
            if (FramesPlayed() / 100'000 > m_HundredThousandsTold)
            {
                m_HundredThousandsTold = FramesPlayed() / 100'000;
                std::cout << fmt::format(
                                 "{} frames in {:.0f} s\n", FramesPlayed(),
                                 std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Began).count())
                          << std::flush;
            }
        }
        m_GameServer.Release();
        m_HeldCommand.clear();
        ExpectCalm();
        ReloadAndCompare();
        std::cout << fmt::format("{} taps in {} frames ({:.0f} per 20,000), {} swallowed; {} targets reached\n", m_Taps,
                                 FramesPlayed(), 20'000.0 * m_Taps / FramesPlayed(), m_SwallowedTaps,
                                 m_TargetsReached.size());
        std::cout << fmt::format("{} tutorials finished, {} of their marks tapped to follow them; input held with "
                                 "nothing marked for {} frames at most\n",
                                 CountOf(TutorialManager::Instance()->CompletedTutorials()), m_MarksTapped,
                                 m_LongestHold);
        std::cout << fmt::format(
            "{} restarts, the most objects after one {:+.2f}% of the first on its kind of screen with its windows "
            "({}); "
            "{} rests, which added {:+} objects\n",
            m_Restarts, m_MostGrowthAfterRestart,
            Text::Join(
                Mapped(m_AfterFirstRestart, [](const auto& first) { return fmt::to_string(Total(first.second)); }),
                " and "),
            m_Rests, Total(m_GrowthAtRest));
        std::vector<std::string_view> missed;
        for (const auto& [what, window] : kDestinations)
            if (!m_Reached.contains(std::string(window)))
                missed.push_back(what);
        std::cout << fmt::format(
            "{} windows reached, of the HUD's {} all but: {}; {} maps besides the main map played; {} "
            "profiles stored, loaded at once and compared\n",
            m_Reached.size(), std::size(kDestinations), missed.empty() ? "none" : Text::Join(missed, ", "),
            m_EventMaps.size(), m_Reloads);
        Lifecycle::Quit();
        EXPECT_EQ(LiveObjectCount(), m_ObjectsBefore) << "Something owns itself";
    }

    const Ptr<Witness> m_Witness = Make<Witness>();
    const std::size_t m_ObjectsBefore = (CollectObjects(), LiveObjectCount());
    /// As a player's game plays by default, with the event maps' rota, the friends and the contest.
    TestServer& m_GameServer = UseGameServer();

    /// Closes these quests and those before them, as the quests' refresh then finds them. Closing them so is logged
    /// as an error, which here is none.
    void CloseTheQuestsUpTo(std::initializer_list<int> quests)
    {
        m_ClosingQuests = true;
        for (const int quest : quests)
            ForceCloseWithThoseBefore(quest);
        m_ClosingQuests = false;
        QuestManager::Instance()->RefreshActualQuests();
    }

    /// The late game, whose player has ended the lessons on the way by their skip.
    void ArrangeTheLateGame()
    {
        m_SkipTapped = true;
        ArrangeLateGame(*this);
    }

private:
    void Act()
    {
        if (!TutorialManager::Instance()->ActiveTutorial())
            m_SkipTapped = false;
        const std::initializer_list<std::pair<int, Action>> deeds = {
            {550, [&] { TapSomething(1); }},
            {100, [&] { TapTheHud(); }},
            {60, [&] { TapSomething(2); }},
            {50, [&] { Note("tap anywhere"), Tap(AnyPoint()); }},
            {90, [&] { Note("drag"), Drag(AnyPoint(), AnyPoint(), Roll(1, 8)); }},
            {20, [&] { Note("wheel"), MoveMouse(AnyPoint()), TurnWheel(static_cast<float>(Roll(-4, 4))); }},
            {50, [&] { Note("escape"), PressEscape(); }},
            {100, [&] { Note("wait"), Frames(Roll(1, 60)); }},
            {15, [&] { Note("pause"), PauseFor(AnyTimeAway()); }},
            {1, [&] { Note("clock set back"), m_Platform.now -= 1h; }},
            {1, [&] { Note("clock jumps ahead"), m_Platform.now += AnyTimeAway(); }},
            {1, [&] { Note("the server's clock jumps"), m_GameServer.secondsAhead = Roll(-7200, 7200); }},
            {4, [&] { FailServer(); }},
            {3, [&] { Resize(); }},
            {2, [&] { Restart(); }},
            {2, [&] { ReloadAndCompare(); }},
        };
        int draw = Roll(1, SumOf(deeds, [](const auto& deed) { return deed.first; }));
        std::ranges::find_if(deeds, [&](const auto& deed) { return (draw -= deed.first) <= 0; })->second();
        Frames(Roll(0, 8));
    }

    /// Aims at a collider on the screen; at one of the top window's when there is a window.
    void TapSomething(int times)
    {
        const auto window = WindowsManager::Instance()->ActiveWindow();
        std::vector<std::pair<Vec2, Ref<BoxCollider>>> targets;
        const auto cameras = Camera::All();
        for (const auto& collider : BoxCollider::Shown())
            if (collider && (!window || collider->GetSceneObject().IsChildOf(window->GetSceneObject())))
                for (const auto& camera : cameras)
                    if (const Vec2 point = camera->WorldToScreen(collider->WorldBounds().Center());
                        camera->Sees(collider->GetSceneObject().Layer()) && camera->PixelRect().Contains(point) &&
                        collider->GetSceneObject().Name() != "Background Close Button")
                        targets.emplace_back(point, collider);
        if (targets.empty())
            return;
        const auto [point, collider] = targets[Roll(0, CountOf(targets) - 1)];
        const std::string path = collider->GetSceneObject().Path();
        if (const auto skip = GUIManager::Instance()->TutorialButton()->SkipButton();
            skip && (&collider->GetSceneObject() == &skip->GetSceneObject() ||
                     collider->GetSceneObject().IsChildOf(skip->GetSceneObject())))
            m_SkipTapped = true;
        Note(fmt::format("tap {} x {}", times, path));
        while (times-- > 0)
        {
            Press(point);
            ++m_Taps;
            if (UICamera::TookPress(UIPointer::kMouse))
                m_TargetsReached.insert(path);
            // Only the second of a quick double tap may be lost, and only when something came or went.
            m_SwallowedInARow = UICamera::SwallowedPress(UIPointer::kMouse) ? m_SwallowedInARow + 1 : 0;
            m_SwallowedTaps += m_SwallowedInARow > 0;
            EXPECT_LT(m_SwallowedInARow, 10) << "Taps reach nothing" << History();
            Release();
        }
    }

    /// Taps one of the HUD's buttons, as a player who looks for what the game offers does. With a window open, the
    /// HUD beneath takes no tap, so the tap goes to the window.
    void TapTheHud()
    {
        if (WindowsManager::Instance()->ActiveWindow())
            return TapSomething(1);
        const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
        std::vector<HudWidget> buttons = HudTapAreas();
        std::erase_if(buttons, [&](const HudWidget& button) { return !screen.Contains(button.area.Center()); });
        if (buttons.empty())
            return;
        const HudWidget& button = buttons[Roll(0, CountOf(buttons) - 1)];
        Note(fmt::format("tap the HUD's {}", button.path));
        Press(button.area.Center());
        ++m_Taps;
        if (UICamera::TookPress(UIPointer::kMouse))
        {
            m_TargetsReached.insert(button.path);
            m_Reached.insert(button.path.substr(button.path.rfind('/') + 1));
        }
        Release();
    }

    /// Garbles the next answers, and now and then keeps one command waiting until the server next fails.
    void FailServer()
    {
        const HttpAnswer answers[] = {
            {500, ""}, {200, "<html>"}, {200, R"({"status": 100, "state": {"fla)"}, {200, "[]"}};
        const char* const commands[] = {"user.save", "game.resume", "game.pending_reward", "metric.add",
                                        "server.city_reputation"};
        for (const char* command : commands)
            m_GameServer.AnswerNext(command, answers[Roll(0, 3)]);
        m_GameServer.Release();
        const char* held = Roll(0, 3) == 0 ? commands[Roll(0, 4)] : nullptr;
        Note(held ? fmt::format("the server fails and holds {}", held) : "the server fails");
        m_HeldCommand = held ? held : "";
        if (held)
            m_GameServer.Hold(held);
    }

    /// What a player does by dragging the window's edge, while he plays.
    void Resize()
    {
        const glm::ivec2 sizes[] = {{1280, 720}, {1600, 900}, {2048, 1152}};
        const glm::ivec2 size = sizes[Roll(0, 2)];
        Note(fmt::format("resize to {} x {}", size.x, size.y));
        SetScreenSize(size.x, size.y);
    }

    void Restart()
    {
        const glm::ivec2 sizes[] = {{1600, 900}, {1280, 720}, {2048, 1536}, {1024, 768}, {2560, 1080}};
        const glm::ivec2 size = sizes[Roll(0, 4)];
        const bool isKill = Roll(0, 1) == 0;
        Note(fmt::format("{} and restart at {} x {}", isKill ? "kill" : "quit", size.x, size.y));
        m_FramesOfEarlierRuns += Time::FrameCount();
        SetScreenSize(size.x, size.y);
        isKill ? KillAndRestartAfter(AnyTimeAway()) : RestartAfter(AnyTimeAway());
        m_HeldSince.reset();
        EXPECT_TRUE(GameManager::RestoreSuccessFlag()) << History();
        ExpectNoGrowthSinceFirstRestart();
    }

    /// Quits, which stores the profile, and starts the game again from it at once, which loads it into the managers of
    /// a new level, and stores it again: it loads, and the player's means and goods come back as they were. Only while
    /// the profile is written, which a lesson holds back.
    void ReloadAndCompare()
    {
        if (!IsLevelReady() || !Game().HasStorageController() ||
            !Game().GetStorageController()->AllowStoreProfileFlag() || TutorialManager::Instance()->ActiveTutorial())
            return;
        Note("quit and start again at once");
        m_FramesOfEarlierRuns += Time::FrameCount();
        m_ReadsProfileAtStop = true;
        RestartAfter({});
        m_HeldSince.reset();
        ++m_Reloads;
        ASSERT_TRUE(GameManager::RestoreSuccessFlag()) << History();
        Game().GetStorageController()->StoreImmediate();
        const Value before(std::exchange(m_ProfileAtStop, {}));
        const Value after(StoredProfile());
        for (const char* section : kComparedSections)
            EXPECT_EQ(InAnyOrder(after[section]), InAnyOrder(before[section]))
                << "The profile's " << section << " comes back otherwise" << History();
        ExpectNoGrowthSinceFirstRestart();
    }

    /// The value as JSON, with the entries of each list in the order of their texts.
    [[nodiscard]] static std::string InAnyOrder(const Value& value)
    {
        if (const List* list = value.IfList())
        {
            std::vector<std::string> entries = Mapped(*list, &InAnyOrder);
            std::ranges::sort(entries);
            return "[" + Text::Join(entries, ",") + "]";
        }
        if (const Dictionary* dictionary = value.IfDictionary())
            return "{" +
                   Text::Join(Mapped(*dictionary,
                                     [](const auto& entry) {
                                         return Json::Write(Value(entry.first)) + ":" + InAnyOrder(entry.second);
                                     }),
                              ",") +
                   "}";
        return Json::Write(value);
    }

    [[nodiscard]] static Dictionary StoredProfile()
    {
        std::optional<Dictionary> profile = JSONStorage::Restore(Application::DataFolder() / "gameData.json");
        EXPECT_TRUE(profile) << "The stored profile cannot be read";
        return std::move(profile).value_or(Dictionary());
    }

    void ExpectNoDebt() const
    {
        const PlayerProfileManager& player = Player();
        EXPECT_TRUE(player.MoneyGame() >= 0 && player.MoneyReal() >= 0 && player.PurchasedMoneyReal() >= 0 &&
                    player.Experience() >= 0 && player.Glory() >= 0)
            << History();
        for (const auto& slot : InventoryManager::Instance()->GetSlots())
            if (slot->Amount() < 0)
                ADD_FAILURE() << "A negative stock" << History();
    }

    /// The player can reach nothing: neither the window on top nor, with none open, the map and the HUD.
    [[nodiscard]] static bool IsInputHeld()
    {
        const GUIManager& gui = *GUIManager::Instance();
        if (gui.WindowsInputLock.Active() || gui.TopHudInputLock.Active())
            return true;
        return !WindowsManager::Instance()->ActiveWindow() &&
               (gui.InterfaceInputLock.Active() || gui.MapInputLock.Active() ||
                !InputController::Instance()->m_isEnabled);
    }

    /// Where a running tutorial shows what it wants tapped: its first click catcher that stands on the screen, else
    /// its skip button once it has slid into sight.
    [[nodiscard]] static std::optional<std::pair<Vec2, Ref<SceneObject>>> TutorialMark()
    {
        if (!TutorialManager::Instance()->ActiveTutorial())
            return std::nullopt;
        const auto& overlay = *GUIManager::Instance()->TutorialButton();
        std::vector<Ref<SceneObject>> marks;
        for (const Ref<UITutorialButton>& catcher : overlay.ActiveButtons())
            if (catcher && !catcher->TrackingObject && catcher->IsActiveInHierarchy())
                // One that tracks nothing covers the whole screen, wherever it was left: a tap anywhere is on it.
                return std::pair(Screen::Size() / 2.0f, Ref<SceneObject>(catcher->GetSceneObject()));
            else if (catcher)
                marks.emplace_back(catcher->GetSceneObject());
        if (overlay.SkipButtonVisibile() && overlay.SkipButton())
            marks.emplace_back(overlay.SkipButton()->Button()->GetSceneObject());
        const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
        for (const Ref<SceneObject>& mark : marks)
            try
            {
                if (const Spot spot(*mark); mark->IsActiveInHierarchy() && screen.Contains(spot.point))
                    return std::pair(spot.point, mark);
            }
            catch (const std::runtime_error&) // NOLINT(bugprone-empty-catch): a mark that no camera shows is not seen
            {}
        return std::nullopt;
    }

    /// A tutorial may hold the input, but only while it shows what to tap.
    void WatchInput()
    {
        if (!IsLevelReady() || !IsInputHeld() || TutorialMark())
            return m_HeldSince.reset();
        if (!m_HeldSince)
            m_HeldSince = FramesPlayed();
        m_LongestHold = std::max(m_LongestHold, FramesPlayed() - *m_HeldSince);
        EXPECT_LT(FramesPlayed() - *m_HeldSince, kLongestUnmarkedHold)
            << "The input stays held with nothing marked to tap" << History();
    }

    /// Taps each mark of the running tutorial, as a player who follows it, until it ends: each shows within the
    /// time, nothing lies over it, and the tutorial moves on from it.
    void FollowTutorial()
    {
        const auto manager = TutorialManager::Instance();
        for (int taps = 0; manager->ActiveTutorial(); ++taps)
        {
            ASSERT_LT(taps, kMostTutorialTaps) << "The tutorial never ends" << History();
            std::optional<std::pair<Vec2, Ref<SceneObject>>> mark;
            for (int frames = 0; manager->ActiveTutorial() && !(mark = TutorialMark()); ++frames)
            {
                ASSERT_LT(frames, kLongestUnmarkedHold)
                    << "The tutorial shows nothing to tap in " << PhaseOf(*manager->ActiveTutorial()) << History();
                Frames();
            }
            // As a player, who waits for the mark to stop before tapping it, as when the camera flies to it.
            for (float still = 0, waited = 0; mark && still < kSettling && waited < kLongestSettling;
                 waited += kFrameTime)
            {
                const auto before = *mark;
                Frames();
                mark = TutorialMark();
                still = mark && mark->second == before.second && glm::distance(mark->first, before.first) < 0.5f
                            ? still + kFrameTime
                            : 0;
            }
            if (!mark)
                continue;
            const auto [point, target] = *mark;
            const Ref<SceneObject> hit = UICamera::Raycast(point).object;
            ASSERT_TRUE(hit && hit->IsChildOf(*target)) << "A tap on the tutorial's mark " << target->Path()
                                                        << " reaches " << (hit ? hit->Path() : "nothing") << History();
            const Ref<Tutorial> tutorial = manager->ActiveTutorial();
            const Ref<TutorialPhase> phase = tutorial->CurrentPhase();
            Note(fmt::format("follow the tutorial to {}", target->Path()));
            Tap(point);
            ++m_MarksTapped;
            const auto movedOn = [&] {
                return !tutorial || manager->ActiveTutorial() != tutorial || tutorial->CurrentPhase() != phase ||
                       !target->IsActiveInHierarchy() || TutorialMark().value_or(*mark) != *mark;
            };
            for (float waited = 0; !movedOn(); waited += kFrameTime)
            {
                ASSERT_LT(waited, kLongestAnswerToMark)
                    << "The tutorial's mark takes no tap in " << PhaseOf(*tutorial) << History();
                Frames();
            }
        }
    }

    /// Left alone with no window, the game hands every control back and keeps no heap of leftovers.
    void ExpectCalm()
    {
        Note("calm down");
        const auto isCalm = [] {
            const GUIManager& gui = *GUIManager::Instance();
            const bool isLocked = gui.BackKeyHandleLock.Counter() || gui.InterfaceInputLock.Counter() ||
                                  gui.TopHudInputLock.Counter() || gui.MapInputLock.Counter() ||
                                  gui.WindowsInputLock.Counter();
            const auto camera = MapCameraController::Current();
            return !isLocked && InputController::Instance()->m_isEnabled &&
                   (!camera->IsActiveInHierarchy() || camera->State() == CameraControllerState::Free);
        };
        for (int second = 0; !isCalm(); ++second)
        {
            if (!IsLevelReady())
                return;
            FollowTutorial();
            if (HasFatalFailure())
                return;
            ASSERT_LT(second, 20) << "Input stays locked" << History();
            // As a player, who closes the top window, folds the HUD's panels or leaves the town by Escape, and skips
            // a story's conversation, in which Escape asks whether to quit.
            if (IsOnTop("UIDialogWindow") && Shows("Skip"))
                TapButton("Skip");
            else
                PressEscape();
            RunFor(1);
        }
        EXPECT_LT(Scenes::FindAll<Component>(Inactive::Include).size(), 40'000u) << History();
        Settle();
        ExpectNoGrowthAtRest();
    }

    /// Brings the level to the state in which its objects are counted: the map with no window, and nothing dropped
    /// that waits or flies to its counter.
    void Settle()
    {
        if (Game().GetMainCameraMode() == MainCameraMode::City)
            PressEscape();
        const DropManager& drops = *DropManager::Instance();
        for (float waited = 0; waited < 10 && !(drops.DropRegistry().empty() && drops.DropViewRegistry().empty());
             waited += kFrameTime)
        {
            DropManager::Instance()->CollectRegisteredDrop();
            Frames();
        }
        RunFor(1);
    }

    /// Whatever the level holds right after a restart comes from the stored profile, the kind of screen, which
    /// chooses the looks, and the windows that greet the start, as the day's bonus after a night away. So it must not
    /// climb from one restart to the next with the same screen and windows by more than a profile gains in play.
    void ExpectNoGrowthSinceFirstRestart()
    {
        ++m_Restarts;
        const Census now = TakeCensus();
        const Census& first =
            m_AfterFirstRestart.try_emplace({PlatformManager::CurrentPlatform(), Greeting()}, now).first->second;
        m_MostGrowthAfterRestart =
            std::max(m_MostGrowthAfterRestart,
                     100.0 * static_cast<double>(Total(now)) / static_cast<double>(Total(first)) - 100);
        EXPECT_LE(Total(now), Total(first) * (100 + kRestartSlackPercent) / 100)
            << "The level holds more after each restart:" << Largest(Difference(first, now)) << History();
    }

    /// The windows open and those that wait for their turn, which a start may bring.
    [[nodiscard]] static std::string Greeting()
    {
        const WindowsManager& windows = *WindowsManager::Instance();
        std::vector<std::string> names = windows.GetAllWindowsNames();
        for (const auto* queue : {&windows.TopWindowQueue(), &windows.BottomWindowsQueue()})
            for (const PendingWindowProfile& waiting : *queue)
                names.push_back("then " + waiting.m_Name);
        return Text::Join(names, ", ");
    }

    /// Left alone, the settled level runs for a while. Over the run, what such rests add must stay near zero: a
    /// rest in which a window came up is not counted, since a window's first opening loads its layout for good, nor one
    /// in which a card came to or went from the HUD's side, as the offers of the server's rota do: they may come in a
    /// rest, and go as well at a pause or a restart, which no rest counts.
    void ExpectNoGrowthAtRest()
    {
        const std::vector<Ref<UIHUDShieldView>> cards = Cards();
        const Census before = TakeCensus();
        bool sawWindow = false;
        for (float idle = 0; idle < kRestSeconds; idle += kFrameTime)
        {
            Frames();
            sawWindow = sawWindow || WindowsManager::Instance()->ActiveWindow() ||
                        !WindowsManager::Instance()->TopWindowQueue().empty() ||
                        Game().GetMainCameraMode() == MainCameraMode::City;
        }
        Settle();
        // A window may also come while the game settles, as the day's bonus does at the server's next answer.
        if (sawWindow || Cards() != cards || WindowsManager::Instance()->IsAnyWindowExistsOrEqueued() ||
            TutorialManager::Instance()->ActiveTutorial())
            return;
        const Census after = TakeCensus();
        ++m_Rests;
        for (const auto& [name, count] : Difference(before, after))
            m_GrowthAtRest[name] += count;
        EXPECT_LE(Total(m_GrowthAtRest), kRestSlack)
            << "The live objects grow while the game is left alone:" << Largest(m_GrowthAtRest) << History();
    }

    /// The cards at the HUD's side: offers, event maps, quests and the contest's rewards.
    [[nodiscard]] static std::vector<Ref<UIHUDShieldView>> Cards()
    {
        const Ref<UIHUDShieldPanel> panel = UIHUDShieldPanel::Current();
        return panel ? panel->ShieldViews() : std::vector<Ref<UIHUDShieldView>>();
    }

    void WhenStopped() override
    {
        if (std::exchange(m_ReadsProfileAtStop, false))
            m_ProfileAtStop = StoredProfile();
        CollectObjects();
        EXPECT_EQ(LiveObjectCount(), m_ObjectsBefore) << "Something outlives the level" << History();
    }

    void Judge(const LogEntry& entry) const
    {
        // A mine's administrator slot writes an error-level line each time that it refreshes, and the contest one at
        // each change of its week.
        const bool isAdministratorSlot = entry.type == LogType::Error && entry.message.starts_with("refresshing. ");
        const bool isWeekChange =
            entry.type == LogType::Error && entry.message.starts_with("ReputationEventManager:RESET_WEEK ");
        // A lesson that the skip ends fails its step.
        const bool isSkippedStep = m_SkipTapped && entry.message.starts_with("TutorialPhase::Complete ") &&
                                   entry.message.ends_with(" success=False");
        // A lesson whose opening check finds the game otherwise than it teaches lets itself go by, and its check fails
        // as it is meant to: the administrator's lesson for an iron mine that has its foreman, and the research lesson
        // for a firebox researched or a Puffin busy before its quest comes, whose check also writes why.
        const bool isDeclinedLesson =
            entry.message.starts_with("PhaseResearchTutorialStartCheck::CheckStartConditions ") ||
            ((entry.message.starts_with("TutorialPhase::Complete type=PhaseCheckStart") ||
              entry.message.starts_with("TutorialPhase::Complete type=PhaseResearchTutorialStartCheck ")) &&
             entry.message.ends_with(" success=False"));
        if ((m_ClosingQuests && entry.message.starts_with("ForceClose ")) || isSkippedStep || isDeclinedLesson)
            return;
        if (entry.type != LogType::Info && entry.type != LogType::Warning &&
            !IsCausedByFailingServer(entry, m_HeldCommand) && !isAdministratorSlot && !isWeekChange)
            ADD_FAILURE() << entry.message << " (in " << entry.stack << ")" << History();
    }

    void Note(std::string deed)
    {
        m_History.push_back(fmt::format("{}: {}", FramesPlayed(), deed));
        if (m_History.size() > 12)
            m_History.pop_front();
    }
    [[nodiscard]] std::string History() const { return "\n  " + Text::Join(m_History, "\n  "); }

    [[nodiscard]] static std::string PhaseOf(const Tutorial& tutorial)
    {
        return tutorial.CurrentPhase() ? tutorial.CurrentPhase()->ClassName() : "no phase";
    }
    [[nodiscard]] static bool IsLevelReady() { return GameManager::Instance() && Game().IsInitialized(); }
    [[nodiscard]] int FramesPlayed() const { return m_FramesOfEarlierRuns + Time::FrameCount(); }
    int Roll(int lowest, int highest) { return std::uniform_int_distribution(lowest, highest)(m_Dice); }
    Vec2 AnyPoint() { return Vec2{Roll(0, Screen::Width() - 1), Roll(0, Screen::Height() - 1)}; }
    std::chrono::seconds AnyTimeAway() { return std::chrono::seconds(1 << Roll(0, 18)); }

    const unsigned m_Seed = static_cast<unsigned>(Setting("TARNWICK_MONKEY_SEED", 1));
    std::mt19937 m_Dice{m_Seed};
    std::deque<std::string> m_History;
    int m_FramesOfEarlierRuns = 0;
    std::optional<int> m_HeldSince;
    /// The command that the server keeps waiting, if any.
    std::string m_HeldCommand;
    bool m_ClosingQuests = false;
    /// Whether the monkey has tapped a lesson's skip since the last lesson began.
    bool m_SkipTapped = false;
    /// By the kind of screen.
    std::map<std::pair<RunPlatform, std::string>, Census> m_AfterFirstRestart;
    /// In percent of the first.
    double m_MostGrowthAfterRestart = 0;
    int m_Restarts = 0;
    /// What the level gained, class by class, in the rests that saw no window, added up.
    Change m_GrowthAtRest;
    int m_Rests = 0;
    int m_MarksTapped = 0;
    int m_LongestHold = 0;
    int m_Taps = 0;
    int m_SwallowedTaps = 0;
    int m_SwallowedInARow = 0;
    std::set<std::string> m_TargetsReached;
    /// The windows that came up on top, and the HUD's buttons that took a tap.
    std::set<std::string> m_Reached;
    /// The maps other than the main map that the monkey played on.
    std::set<int> m_EventMaps;
    int m_Reloads = 0;
    /// Whether the next stop keeps the profile that it stored, and that profile.
    bool m_ReadsProfileAtStop = false;
    Dictionary m_ProfileAtStop;
    int m_HundredThousandsTold = 0;
    const std::chrono::steady_clock::time_point m_Began = std::chrono::steady_clock::now();
};
} // namespace

TEST_F(Monkey, FromAFreshProfile)
{
    // As a new player's first start: the films, the opening, the first tutorial and the quest bubbles.
    KeepIntro();
    KeepFirstTutorial();
    KeepQuestBubbles();
    LaunchGame();
    Play();
}

TEST_F(Monkey, FromALateProfile)
{
    KeepQuestBubbles();
    StartPlaying();
    ArrangeTheLateGame();
    Play();
}

TEST_F(Monkey, AmidTheLessonsOfTheMainMap)
{
    // A player of level 8 with the whole map open and the iron mine built, who has just closed the quests before the
    // administrator's, the airship's and the wear lesson's: each comes up in turn, and the depot's when he opens it.
    KeepDepotTutorial();
    StartPlaying();
    ReachLevel(8);
    for (const Ref<GlobalMapZone>& zone : GlobalMapZoneManager::Instance()->Zones())
        zone->OpenInstant();
    BuildMineWithItsLine(10);
    CloseTheQuestsUpTo({20100, 20330, 20370});
    WaitUntil([] { return TutorialManager::Instance()->ActiveTutorial() != nullptr; }, 5);
    ASSERT_TRUE(TutorialManager::Instance()->ActiveTutorial());
    Play();
}

TEST_F(Monkey, AfterTheResearchThatALessonTeaches)
{
    // A player of level 6 who has researched the firebox before the quest that brings the research lesson: the lesson
    // lets itself go by at its opening check, and the game plays on.
    KeepTutorial(TutorialBuilder::RESEARCH_TUTORIAL_ID);
    StartPlaying();
    ReachLevel(6);
    ResearchManager::Instance()->FindResearch(PhaseResearchTutorialStartCheck::RESEARCH_ITEM_ID)->Grant();
    // The Ashcombe brickworks' quest, the one before the lesson's.
    CloseTheQuestsUpTo({20230});
    WaitUntil([] { return TutorialManager::Instance()->IsTutorialCompleted(TutorialBuilder::RESEARCH_TUTORIAL_ID); },
              5);
    ASSERT_TRUE(TutorialManager::Instance()->IsTutorialCompleted(TutorialBuilder::RESEARCH_TUTORIAL_ID));
    Play();
}

TEST_F(Monkey, OnARaceMap)
{
    // The granite cup, paid and started as by its button, with its rival on the way.
    constexpr int kGraniteCup = 41002;
    StartPlaying();
    ReachLevel(8);
    Give(LocationManager::Instance()->FindLocation(kGraniteCup)->GetStartPrice().m_Items);
    LocationManager::Instance()->StartLocation(kGraniteCup);
    WaitUntil([] { return GameManager::Instance() && GameManager::LocationItemId() == kGraniteCup; }, 10);
    WaitForLevel();
    Play();
}

TEST_F(Monkey, OnAnEventMap)
{
    // The winter fair with its lesson, started by its card once the server's rota runs it, as a player does.
    KeepTutorial(TutorialBuilder::SNOW_EVENT_TUTORIAL_ID);
    StartPlaying();
    EventMaps::LeaveOutTheDailyBonus(m_GameServer);
    RunFor(6);
    CloseWindows();
    EventMaps::ComeBackWhenItRuns(*this, LocationIds::kChristmas);
    EventMaps::TapItsCard(*this, LocationIds::kChristmas);
    WaitUntil([] { return EventMaps::IsPlayedOn(LocationIds::kChristmas); }, 20);
    Play();
}
