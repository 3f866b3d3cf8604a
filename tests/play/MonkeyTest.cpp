// A player who taps, drags, quits and loses the server at random. TARNWICK_MONKEY_FRAMES makes the run longer, and
// TARNWICK_MONKEY_SEED picks another; the same seed plays the same game.

#include "base/Ranges.h"
#include "base/Text.h"
#include "engine/Frame.h"
#include "engine/Lifecycle.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/InventorySlot.h"
#include "game/gui/GUIManager.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/presentation/camera/InputController.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "support/LateGame.h"
#include "support/PlayTest.h"
#include "support/TestServer.h"
#include "toolkit/widgets/controls/UICamera.h"

#include <cstdlib>
#include <deque>
#include <iostream>
#include <random>
#include <set>

using namespace std::chrono_literals;

namespace
{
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
        for (int actions = 1; FramesPlayed() < frames && !HasFailure(); ++actions)
        {
            Act();
            if (!IsLevelReady())
                WaitForLevel();
            ExpectNoDebt();
            if (actions % 150 == 0)
                ExpectCalm();
        }
        m_Server.Release();
        ExpectCalm();
        std::cout << fmt::format("{} taps in {} frames ({:.0f} per 20,000), {} swallowed; {} targets reached\n", m_Taps,
                                 FramesPlayed(), 20'000.0 * m_Taps / FramesPlayed(), m_SwallowedTaps,
                                 m_TargetsReached.size());
        Lifecycle::Quit();
        EXPECT_EQ(LiveObjectCount(), m_ObjectsBefore) << "Something owns itself";
    }

    const Ptr<Witness> m_Witness = Make<Witness>();
    const std::size_t m_ObjectsBefore = (CollectObjects(), LiveObjectCount());
    TestServer m_Server{m_Platform};

private:
    void Act()
    {
        const std::initializer_list<std::pair<int, Action>> deeds = {
            {600, [&] { TapSomething(1); }},
            {60, [&] { TapSomething(2); }},
            {50, [&] { Note("tap anywhere"), Tap(AnyPoint()); }},
            {90, [&] { Note("drag"), Drag(AnyPoint(), AnyPoint(), Roll(1, 8)); }},
            {20, [&] { Note("wheel"), MoveMouse(AnyPoint()), TurnWheel(static_cast<float>(Roll(-4, 4))); }},
            {5,
             [&] {
                 Note("pinch"),
                     Pinch(Screen::Size() / 2.0f, static_cast<float>(Roll(50, 600)), static_cast<float>(Roll(50, 600)));
             }},
            {50, [&] { Note("escape"), PressEscape(); }},
            {100, [&] { Note("wait"), Frames(Roll(1, 60)); }},
            {15, [&] { Note("pause"), PauseFor(AnyTimeAway()); }},
            {1, [&] { Note("clock set back"), m_Platform.now -= 1h; }},
            {1, [&] { Note("clock jumps ahead"), m_Platform.now += AnyTimeAway(); }},
            {1, [&] { Note("the server's clock jumps"), m_Server.secondsAhead = Roll(-7200, 7200); }},
            {4, [&] { FailServer(); }},
            {2, [&] { Restart(); }},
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

    /// Garbles the next answers, and now and then keeps one command waiting until the server next fails.
    void FailServer()
    {
        const HttpAnswer answers[] = {
            {500, ""}, {200, "<html>"}, {200, R"({"status": 100, "state": {"fla)"}, {200, "[]"}};
        const char* const commands[] = {"user.save", "game.resume", "game.pending_reward", "metric.add",
                                        "server.city_reputation"};
        for (const char* command : commands)
            m_Server.AnswerNext(command, answers[Roll(0, 3)]);
        m_Server.Release();
        const char* held = Roll(0, 3) == 0 ? commands[Roll(0, 4)] : nullptr;
        Note(held ? fmt::format("the server fails and holds {}", held) : "the server fails");
        if (held)
            m_Server.Hold(held);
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
        EXPECT_TRUE(GameManager::RestoreSuccessFlag()) << History();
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
            if (TutorialManager::Instance()->ActiveTutorial() || !IsLevelReady())
                return;
            ASSERT_LT(second, 20) << "Input stays locked" << History();
            WindowsManager::Instance()->CloseAllWindows();
            RunFor(1);
        }
        EXPECT_LT(Scenes::FindAll<Component>(Inactive::Include).size(), 40'000u) << History();
        // What a level holds swings by a fifth with trains, drops and the zones open; a leak climbs.
        CollectObjects();
        if (m_ObjectsWhenFirstCalm == 0)
            m_ObjectsWhenFirstCalm = LiveObjectCount();
        EXPECT_LT(LiveObjectCount(), 2 * m_ObjectsWhenFirstCalm) << "The live objects grow" << History();
    }

    void WhenStopped() override
    {
        CollectObjects();
        EXPECT_EQ(LiveObjectCount(), m_ObjectsBefore) << "Something outlives the level" << History();
    }

    void Judge(const LogEntry& entry) const
    {
        const bool isAboutServer = entry.message.starts_with("Command ") || entry.stack.ends_with("Command");
        // A mine's administrator slot writes an error-level line each time that it refreshes.
        const bool isAdministratorSlot = entry.type == LogType::Error && entry.message.starts_with("refresshing. ");
        if (entry.type != LogType::Info && entry.type != LogType::Warning && !isAboutServer && !isAdministratorSlot)
            ADD_FAILURE() << entry.message << " (in " << entry.stack << ")" << History();
    }

    void Note(std::string deed)
    {
        m_History.push_back(fmt::format("{}: {}", FramesPlayed(), deed));
        if (m_History.size() > 12)
            m_History.pop_front();
    }
    [[nodiscard]] std::string History() const { return "\n  " + Text::Join(m_History, "\n  "); }

    [[nodiscard]] static bool IsLevelReady() { return GameManager::Instance() && Game().IsInitialized(); }
    [[nodiscard]] int FramesPlayed() const { return m_FramesOfEarlierRuns + Time::FrameCount(); }
    int Roll(int lowest, int highest) { return std::uniform_int_distribution(lowest, highest)(m_Dice); }
    Vec2 AnyPoint() { return Vec2{Roll(0, Screen::Width() - 1), Roll(0, Screen::Height() - 1)}; }
    std::chrono::seconds AnyTimeAway() { return std::chrono::seconds(1 << Roll(0, 18)); }

    std::mt19937 m_Dice{static_cast<unsigned>(Setting("TARNWICK_MONKEY_SEED", 1))};
    std::deque<std::string> m_History;
    int m_FramesOfEarlierRuns = 0;
    std::size_t m_ObjectsWhenFirstCalm = 0;
    int m_Taps = 0;
    int m_SwallowedTaps = 0;
    int m_SwallowedInARow = 0;
    std::set<std::string> m_TargetsReached;
};
} // namespace

TEST_F(Monkey, FromAFreshProfile)
{
    StartPlaying();
    Play();
}

TEST_F(Monkey, FromALateProfile)
{
    StartPlaying();
    ArrangeLateGame(*this);
    Play();
}
