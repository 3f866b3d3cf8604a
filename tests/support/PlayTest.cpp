/*
 * Drives the whole game frame by frame from a test: it prepares what must be in place before the
 * start, waits for the level, then acts through windows and taps. Parts are searched in the active
 * window or, without one, under the interface root, and taps go through the same search. The
 * constructor takes tutorial scripts out of a store that outlives the test, and the destructor
 * puts back those still missing. Managers are asked for anew at each use, because a restart or a
 * map switch can replace them.
 */
#include "support/PlayTest.h"

#include <ranges>

#include "base/Files.h"
#include "engine/Lifecycle.h"
#include "engine/assets/Archive.h"
#include "engine/assets/ValueAsset.h"
#include "server/LocalServer.h"

#include "base/Ranges.h"
#include "base/Text.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/player/PlayerStartupData.h"
#include "game/gui/GUIManager.h"
#include "game/gui/windows/WindowContext.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/quests/GlobalEventManager.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "support/TestCatalogue.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/controls/UICamera.h"

#include <fmt/ranges.h>

namespace
{
// Counted in frame times of the game, not by the wall clock.
constexpr float kWindowPatience = 10;

/// What a request carries to be turned down when its turn comes, as one that went stale in the queue.
class StaleContext final : public WindowContext
{
public:
    [[nodiscard]] bool IsValid() const override { return false; }
};

/// Holds the harness's subscriptions.
class Catcher final : public Object
{};

/// The nearest shown descendant of that name.
Ref<SceneObject> FindShown(SceneObject& root, std::string_view name)
{
    // A breadth-first search: the list grows at its end while the index walks it, so a shallower
    // match wins over a deeper one.
    std::vector<Ref<SceneObject>> candidates = root.Children();
    for (std::size_t i = 0; i < candidates.size(); ++i)
    {
        // Held by value, since appending the children below may move the list's storage.
        const Ref<SceneObject> candidate = candidates[i];
        // Skipping here also leaves out everything below a hidden or dying object, as its children
        // are never added.
        if (!candidate->IsActive() || candidate->IsDying())
            continue;
        if (candidate->Name() == name)
            return candidate;
        std::ranges::copy(candidate->Children(), std::back_inserter(candidates));
    }
    return nullptr;
}

Ref<SceneObject> FindPart(std::string_view path)
{
    const Ref<UIBaseWindow> window = WindowsManager::Instance()->ActiveWindow();
    Ref<SceneObject> part = window ? window->GetSceneObject() : *Scenes::FindObject("Interface");
    // "Card/Buy" takes the nearest shown Card, then the nearest shown Buy below it; it does not go
    // back to try another Card. Empty steps are skipped, so an empty path gives the window itself.
    for (const auto& step : Text::Split(path, '/'))
        if (part && !step.empty())
            part = FindShown(*part, step);
    return part;
}
} // namespace

PlayTest::PlayTest() : m_BubbleCatcher(Make<Catcher>())
{
    using namespace TutorialBuilder;
    // Setting an empty script hands back the one it replaces; only a script that was really there
    // is remembered, so nothing empty is put back later.
    for (const int tutorialId : {FIRST_TUTORIAL_ID, NEW_DEPO_TUTORIAL_ID, AIR_EVENT_TUTORIAL_ID, SNOW_EVENT_TUTORIAL_ID,
                                 COFFEE_EVENT_TUTORIAL_ID})
        if (Script script = SetScript(tutorialId, {}))
            m_TakenOutScripts.emplace(tutorialId, std::move(script));
}

PlayTest::~PlayTest()
{
    // Each call removes its entry from the map, which is what ends this loop.
    while (!m_TakenOutScripts.empty())
        KeepTutorial(m_TakenOutScripts.begin()->first);
}

TestServer& PlayTest::UseGameServer()
{
    UsePackage();
    const std::unique_ptr<Archive> package = Archive::OpenFile(Files::PackageFolder() / Lifecycle::kResourcesFile);
    return m_Server.emplace(
        m_Platform, ValueAsset::Load(LocalServer::kTablesPath),
        LocalServer::FriendPictures(package->Names(), [&](std::size_t entry) { return package->Read(entry); }));
}

void PlayTest::KeepTutorial(int tutorialId)
{
    // Extracting makes a second call for the same tutorial, or one for a tutorial never taken out,
    // do nothing.
    if (const auto node = m_TakenOutScripts.extract(tutorialId))
        TutorialBuilder::SetScript(tutorialId, node.mapped());
}

void PlayTest::StartPlaying()
{
    LaunchGame();
    CloseWindows();
}

void PlayTest::LaunchGame()
{
    if (!m_KeepsIntro)
    {
        // Both must be in place before the game starts: the preference marks the intro as seen,
        // and a movie without shots stands in for the logo.
        Preferences::SetInt("FirstTimeSeeIntro", 1);
        AddAsset("Movies/QF_Logo HD.asset", R"({"type": "Movie", "font": "Fonts/Body", "shots": []})");
    }
    StartGame();
    WaitForLevel();
}

void PlayTest::WaitForLevel()
{
    Frames(2);
    // The instance is checked first, as Game() dereferences it.
    WaitUntil([] {
        return GameManager::Instance() && Game().IsInitialized() && WindowsManager::Instance()->IsProcessingWindows();
    });
    // Subscribed on each load, since restarts come through here too.
    LeaveOutQuestBubbles();
    Frames();
}

void PlayTest::RestartPastTheFirstTutorial()
{
    TutorialManager::Instance()->Restore(Dictionary{{"completed", List{TutorialBuilder::FIRST_TUTORIAL_ID}}});
    RestartAfter();
    ASSERT_TRUE(TutorialManager::Instance()->IsFirstTutorialCompleted());
}

void PlayTest::QuietenTheMap()
{
    // Locked before the three seconds run, so that no bubble comes up meanwhile.
    GUIManager::Instance()->m_QuestBubblesLock = true;
    RunFor(3);
    CloseWindows();
}

void PlayTest::LeaveOutQuestBubbles()
{
    if (m_KeepsQuestBubbles)
        return;
    // The bubble window is asked for by name once the plot list has opened, and its request is announced before it is
    // served: turned down there, it leaves the screen as if the window did not exist.
    GlobalEventManager::Instance()->RegisterCallBack(
        GlobalEvent::CreatingWindow, m_BubbleCatcher.Get(), [](GlobalEvent, const Any& context) {
            // Only this window's request gets a context that reports itself invalid; other
            // requests pass unchanged.
            if (const auto request = context.As<PendingWindowProfile>();
                request && request->m_Name == "UIQuestBubbleWindow")
                context.Get<PendingWindowProfile>().m_Context = Any(Make<StaleContext>());
        });
}

GameManager& PlayTest::Game()
{
    return *GameManager::Instance();
}

PlayerProfileManager& PlayTest::Player()
{
    return *PlayerProfileManager::Instance();
}

void PlayTest::RequestWindow(const std::string& name, Any context, bool clearScreen)
{
    WindowsManager::Instance()->OpenWindow(name, std::move(context), clearScreen);
}

// Polls once a frame until the wanted window is on top, focused, not drawn into a texture, and no
// further window is queued.
UIBaseWindow& PlayTest::AwaitWindow(const std::function<bool(UIBaseWindow&)>& isWanted, std::string_view wanted)
{
    for (float waited = 0; waited < kWindowPatience; waited += kFrameTime)
    {
        const Ref<UIBaseWindow> window = WindowsManager::Instance()->ActiveWindow();
        const bool isThere = window && isWanted(*window) && window->IsFocused() && !window->RenderTargetTexture() &&
                             WindowsManager::Instance()->TopWindowQueue().empty();
        // One frame more in any case, in which new controls first run.
        Frames();
        // Asked again because that frame may have closed the window or taken its focus; the loop
        // then goes on waiting.
        if (isThere && window && window->IsFocused())
            return *window;
    }
    throw std::runtime_error(fmt::format("Waited for {} in vain; open are {}", wanted, OpenWindows()));
}

std::vector<std::string> PlayTest::OpenWindows()
{
    Frames(3);
    return WindowsManager::Instance()->GetAllWindowsNames();
}

void PlayTest::CloseWindows()
{
    // The announcements that keep their place come up one by one, and go the same way: closed one by one, as the
    // player closes them, since the game's clearing of the screen only puts them away. A window that goes to another
    // map as it closes takes the windows' manager with the level, so each round asks for the current one.
    for (int round = 0; round < 50; ++round)
    {
        const Ref<WindowsManager> windows = WindowsManager::Instance();
        // The first round runs even while windows are not being processed; later ones stop once
        // nothing is open. The limit of 50 ends the loop if windows keep coming.
        if (!windows || (round > 0 && (!windows->IsProcessingWindows() || windows->Windows().empty())))
            break;
        // Walks a copy, since closing a window may change the manager's own list.
        for (const Ref<UIBaseWindow>& window : std::vector(windows->Windows()))
            if (window)
                window->Close();
        if (const Ref<WindowsManager> still = WindowsManager::Instance())
            still->CloseAllWindows();
        Frames();
    }
}

bool PlayTest::IsOnTop(std::string_view window)
{
    const Ref<UIBaseWindow> top = WindowsManager::Instance()->ActiveWindow();
    return top && top->Name() == window;
}

void PlayTest::ReadTheDialog()
{
    for (int phrase = 0; IsOnTop("UIDialogWindow"); ++phrase)
    {
        // Forty phrases may be read; a dialog still open after them fails the test.
        ASSERT_LT(phrase, 40) << "a conversation never ends";
        // The dialog may close by itself while Next is awaited, hence the second look before
        // tapping.
        WaitUntil([] { return !IsOnTop("UIDialogWindow") || Shows("Next"); }, 10);
        if (IsOnTop("UIDialogWindow"))
            TapButton("Next");
        Frames(3);
    }
}

SceneObject& PlayTest::Part(std::string_view name)
{
    if (const Ref<SceneObject> part = FindPart(name))
        return *part;
    throw std::runtime_error(fmt::format("Nothing named {} is shown", name));
}

bool PlayTest::Shows(std::string_view name)
{
    return FindPart(name) != nullptr;
}

void PlayTest::TapButton(std::string_view name)
{
    const SceneObject& button = Part(name);
    const Spot spot(button);
    // What the ray meets at the tap's point must belong to the button, so a covered button throws
    // instead of tapping whatever lies over it.
    if (const Ref<SceneObject> hit = UICamera::Raycast(spot.point).object; !hit || !hit->IsChildOf(button))
        throw std::runtime_error(fmt::format("A tap on {} reaches {}", button.Path(), hit ? hit->Path() : "nothing"));
    Tap(spot);
}

std::string PlayTest::TextOf(std::string_view name)
{
    std::vector<std::string> texts = Mapped(Part(name).GetComponentsInChildren<TextBlock>(), &TextBlock::Text);
    // Without this, "Buy", "" and "20" would give "Buy||20" rather than "Buy|20".
    std::erase(texts, "");
    return fmt::to_string(fmt::join(texts, "|"));
}

int PlayTest::Stock(int itemId)
{
    return TestCatalogue::Stock(itemId);
}

void PlayTest::Give(int itemId, int amount)
{
    TestCatalogue::Give(itemId, amount);
}

void PlayTest::Give(const std::vector<ItemPrice>& items)
{
    TestCatalogue::Give(items);
}

int PlayTest::Silver()
{
    return Player().MoneyGame();
}

int PlayTest::Gold()
{
    return Player().MoneyReal();
}

void PlayTest::SetMoney(int silver, int gold)
{
    // Everything is spent first, so the amounts are absolute: with 300 silver in hand,
    // SetMoney(50, 0) leaves 50.
    Player().SpendMoney(Silver(), Gold());
    Player().AddMoney(silver, gold);
}

void PlayTest::GiveWhatItCosts(const Pay& price)
{
    SetMoney(price.m_GameMoney, price.m_RealMoney);
    // Unlike the money, goods come on top of the present stock.
    Give(price.m_Items);
}

// Goes depth first, so parents close before the quests that depend on them. A parent already
// closed is passed over along with its own ancestors, and one the manager does not know is
// skipped; the quest asked for must exist.
void PlayTest::ForceCloseWithThoseBefore(int questId)
{
    const Ref<Quest> quest = QuestManager::Instance()->GetQuest(questId);
    for (const int parent : quest->ItemData()->m_ParentQuestItemIds)
        if (const Ref<Quest> before = QuestManager::Instance()->GetQuest(parent); before && !before->IsClosed())
            ForceCloseWithThoseBefore(parent);
    if (!quest->IsClosed())
        quest->ForceClose();
}

void PlayTest::ReachLevel(int level)
{
    const PlayerLevelData* data = Player().FindPlayerLevelDataForLevel(level);
    ASSERT_TRUE(data) << "There is no level " << level;
    // The level's figure is a total, so only the difference is added: 500 needed with 320 in hand
    // adds 180, and a player already beyond it gets 0.
    Player().AddExperience(std::max(0, data->m_experience - Player().Experience()));
    CloseWindows();
}
