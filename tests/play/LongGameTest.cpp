// A stranger's long game on the shipped content: from a fresh profile through the films, the opening and the first
// tutorial, then along the plot, always taking the top quest of the quest column, asking it for its guide and tapping
// only what the guide or a tutorial marks on the screen. Each new plot quest says its piece in a bubble, which the
// player reads and taps on, or now and then closes. Now and then he also taps a side quest's row to see what it wants.
// Waits pass as a player's time away, and now and then the game is quit and started again. No money or goods are
// given. TARNWICK_LONG_GAME_SERVER=1 plays it against the game's own server with its shipped tables, as a player
// plays by default.

#include "base/Random.h"
#include "base/Ranges.h"
#include "engine/Frame.h"
#include "engine/assets/ValueAsset.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/common/ids/ResourceIds.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/items/QuestTaskItems.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/views/TransportView.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/messages/DialogMessage.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/hud/UILeftHud.h"
#include "game/hud/quests/UIQuestItem.h"
#include "game/hud/quests/UIQuestList.h"
#include "game/hud/quests/UIQuestPanel.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/quests/QuestTask.h"
#include "game/quests/guide/BaseGuide.h"
#include "game/quests/windows/UIQuestBubbleWindow.h"
#include "game/quests/windows/UIQuestTaskPanel.h"
#include "game/quests/windows/UIQuestWindow.h"
#include "game/tutorial/engine/TutorialButtonController.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "server/LocalServer.h"
#include "support/PlayTest.h"
#include "support/TestServer.h"
#include "toolkit/text/TextBlock.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/controls/UICamera.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdlib>
#include <map>
#include <optional>

using namespace std::chrono_literals;

namespace
{
/// How far the guides must take a new player: past level 10, whose last quest opens Redmarsh for a trading post.
constexpr int kTargetLevel = 11;
/// The longest a player is away in one go.
constexpr auto kLongestAbsence = 8h;
/// Time away that changes nothing at a quest, added up, after which it counts as one that cannot be done.
constexpr auto kHopelessWait = 48h;
/// The game is quit and started again after each so many closed quests.
constexpr int kQuestsBetweenRestarts = 3;
/// Game seconds of play, time away aside, that the whole run may take.
constexpr float kPlayBudget = 4 * 3600;
/// The player closes every so many bubbles without reading on.
constexpr int kBubblesBetweenCloses = 6;
/// He looks at a side quest after each so many closed quests.
constexpr int kQuestsBetweenSideLooks = 3;

bool IsOnTop(std::string_view window)
{
    const Ref<UIBaseWindow> top = WindowsManager::Instance()->ActiveWindow();
    return top && top->Name() == window;
}

/// The rows of the quest column, top first: the plot above the side quests.
std::vector<Ref<UIQuestItem>> QuestColumn()
{
    const Ref<UIQuestPanel> panel = GUIManager::Instance()->LeftHud()->QuestPanel();
    std::vector<Ref<UIQuestItem>> rows;
    for (const Ref<UIQuestList>& list : {panel->PlotQuestList(), panel->RegularQuestList()})
        if (list)
            for (const Ref<UIQuestItem>& row : list->Items())
                if (row && row->GetQuest() && row->GetSceneObject().IsActiveInHierarchy())
                    rows.push_back(row);
    return rows;
}

/// The side quests' rows, top first.
std::vector<Ref<UIQuestItem>> SideQuestRows()
{
    const Ref<UIQuestList> list = GUIManager::Instance()->LeftHud()->QuestPanel()->RegularQuestList();
    return Filtered(list ? list->Items() : std::vector<Ref<UIQuestItem>>(), [](const Ref<UIQuestItem>& row) {
        return row && row->GetQuest() && row->GetSceneObject().IsActiveInHierarchy();
    });
}

/// What a quest has come to, to tell whether anything moved.
std::string ProgressOf(const Quest& quest)
{
    std::vector<std::string> tasks;
    for (const Ptr<QuestTask>& task : quest.Tasks())
    {
        tasks.push_back(fmt::format("{}{}", task->ShownValue(), task->IsDone() ? "+" : ""));
        // A city's reputation shows in its bar long before the task counts it.
        if (const auto* wooing = dynamic_cast<const GetMaxCityReputationTaskItem*>(task->ItemData()))
            if (const auto city = CityScreenManager::Instance()->GetCity(wooing->m_TargetCityId))
                tasks.back() += fmt::format("({}:{})", city->Level(), city->Reputation());
    }
    return fmt::format("{}:{}:{}", quest.ItemId(), static_cast<int>(quest.State()), fmt::join(tasks, ","));
}

class LongGame : public PlayTest
{
protected:
    void SetUp() override
    {
        // A new player's first start: the logo, the intro film, the opening and the first tutorial.
        KeepIntro();
        KeepFirstTutorial();
        KeepQuestBubbles();
        // Another run of luck: drops, breakdowns and map events.
        if (const char* seed = std::getenv("TARNWICK_LONG_GAME_SEED"))
            Random::Seed(std::strtoull(seed, nullptr, 10));
        if (std::getenv("TARNWICK_LONG_GAME_SERVER"))
        {
            UsePackage();
            m_Server.emplace(m_Platform, ValueAsset::Load(LocalServer::kTablesPath));
        }
        LaunchGame();
    }

    /// A mine's staff slots log each refresh at error level; that line is the game's own and no fault, so that a
    /// failure names only its own cause.
    void TearDown() override
    {
        if (Logged("refresshing. "))
            ExpectError("refresshing. ");
    }

    /// The game seconds played so far, over all restarts.
    [[nodiscard]] float Played() const
    {
        return static_cast<float>(m_FramesOfEarlierRuns + Time::FrameCount()) * kFrameTime;
    }

    /// A pointer of the interface, else a shield that stands on the map, a screen or a window.
    [[nodiscard]] static std::optional<Spot> Marked()
    {
        // Only what stands on the screen counts.
        const auto seen = [](const SceneObject& mark) -> std::optional<Spot> {
            try
            {
                const Spot spot(mark);
                if (spot.point.x >= 0 && spot.point.y >= 0 && spot.point.x < Screen::Width() &&
                    spot.point.y < Screen::Height())
                    return spot;
            }
            catch (const std::runtime_error&) // NOLINT(bugprone-empty-catch): a mark that has gone is not seen
            {}
            return std::nullopt;
        };
        for (const auto& pointer : GUIManager::Instance()->m_Pointer->Pointers())
            if (pointer->m_PointerTransform)
                if (const auto spot = seen(*pointer->m_PointerTransform))
                    return spot;
        // Under a window only the window's own shields can be seen.
        const Ref<UIBaseWindow> window = WindowsManager::Instance()->ActiveWindow();
        for (const Ref<GuidePointer>& shield : Scenes::FindAll<GuidePointer>())
            if (shield->GetSceneObject().IsActiveInHierarchy() &&
                (!window || shield->GetSceneObject().IsChildOf(window->GetSceneObject())))
                if (const auto spot = seen(shield->GetSceneObject()))
                    return spot;
        return std::nullopt;
    }

    /// Where a tutorial's click catcher stands once it has come to rest over its target; the middle of the screen for
    /// one that covers the whole screen.
    [[nodiscard]] std::optional<Spot> Catcher()
    {
        const auto current = [] {
            const auto& catchers = GUIManager::Instance()->TutorialButton()->ActiveButtons();
            return TutorialManager::Instance()->ActiveTutorial() && !catchers.empty() ? catchers.front() : nullptr;
        };
        const Ref<UITutorialButton> catcher = current();
        if (!catcher)
            return std::nullopt;
        const auto target = [&]() -> std::optional<Vec2> {
            if (!catcher->TrackingObject || !catcher->TrackingCamera || catcher->TrackingCamera->TargetTexture())
                return std::nullopt;
            return Vec2(catcher->TrackingCamera->WorldToScreen(catcher->TrackingObject->Position()));
        };
        if (!catcher->TrackingObject)
        {
            RunFor(0.5f);
            return current() == catcher ? std::optional<Spot>(Vec2(Screen::Width(), Screen::Height()) / 2.0f)
                                        : std::nullopt;
        }
        // An arrow over a train goes on moving: the player follows it for a moment and taps where it is.
        const bool overTrain = catcher->TrackingObject->GetComponentInParents<TransportView>() != nullptr;
        std::optional<Vec2> last;
        for (float still = 0, waited = 0; still < 0.5f && !(overTrain && waited > 2); waited += kFrameTime)
        {
            if (waited > 10 || current() != catcher)
                return std::nullopt;
            const std::optional<Vec2> now = target();
            still = now && last && glm::distance(*now, *last) < 0.5f ? still + kFrameTime : 0;
            last = now;
            Frames();
        }
        return current() == catcher ? std::optional<Spot>(*catcher) : std::nullopt;
    }

    /// Until it has stood still on the screen for a moment, as the column moves up after a quest has gone.
    void WaitUntilStill(const Ref<Component>& part)
    {
        std::optional<Vec2> last;
        for (float still = 0, waited = 0; part && still < 0.3f && waited < 5; waited += kFrameTime)
        {
            std::optional<Vec2> now;
            try
            {
                now = Spot(*part).point;
            }
            catch (const std::runtime_error&) // NOLINT(bugprone-empty-catch): a mark that has gone stands nowhere
            {}
            still = now && last && glm::distance(*now, *last) < 0.5f ? still + kFrameTime : 0;
            last = now;
            Frames();
        }
    }

    /// What the player sees, for a failure's message.
    std::string WhatIsShown()
    {
        std::vector<std::string> rows;
        for (const Ref<UIQuestItem>& row : QuestColumn())
            rows.push_back(ProgressOf(*row->GetQuest()));
        const std::vector<std::string> windows = OpenWindows();
        return fmt::format(
            "windows [{}], quest column [{}], level {}, {} silver, {} gold, {} coal, {} contracts running",
            fmt::join(windows, ", "), fmt::join(rows, " "), Player().PlayerLevel(), Silver(), Gold(),
            Stock(ResourceIds::kCoal), ContractManager::Instance()->Contracts().size());
    }

    void Picture(std::string_view what)
    {
        if (std::getenv("TARNWICK_SCREENSHOTS"))
            Screenshot(fmt::format("LongGame-{:03}-{}", ++m_Pictures, what));
    }

    /// Leaves the game for that long, as a player who puts it aside or quits it; the game catches up on return.
    void GoAway(std::chrono::seconds away)
    {
        if (m_QuestsSinceRestart >= kQuestsBetweenRestarts)
        {
            m_QuestsSinceRestart = 0;
            ++m_Restarts;
            // The clocks start again with the game.
            m_FramesOfEarlierRuns += Time::FrameCount();
            RestartAfter(away);
            CloseAnnouncements();
        }
        else
            PauseFor(away);
        m_Away += away;
        RunFor(2);
    }

    /// Reads a conversation to its end by its Next button.
    void ReadTheDialog()
    {
        for (int phrase = 0; IsOnTop("UIDialogWindow"); ++phrase)
        {
            ASSERT_LT(phrase, 40) << "a conversation never ends";
            WaitUntil([] { return !IsOnTop("UIDialogWindow") || Shows("Next"); }, 10);
            if (IsOnTop("UIDialogWindow"))
                TapButton("Next");
            Frames(3);
        }
    }

    /// Whether the bubble window is there or next in line.
    static bool BubblesWaiting()
    {
        const WindowsManager& windows = *WindowsManager::Instance();
        const Ref<UIBaseWindow> top = windows.TopWindow();
        return top ? top->Name() == "UIQuestBubbleWindow" : windows.IsWindowExistsOrEqueued("UIQuestBubbleWindow");
    }

    /// Reads the bubbles of the new plot quests and taps on each to go on; every so often he closes them instead.
    void ReadTheBubbles()
    {
        // The row whose bubble is up.
        const auto speaker = []() -> Ref<UIQuestItem> {
            const auto window = WindowsManager::Instance()->ActiveWindow().As<UIQuestBubbleWindow>();
            return window ? window->ActiveQuestItem() : nullptr;
        };
        // The bubbles are asked for once new rows have come in.
        const auto atRest = [](const Ref<UIQuestList>& list) {
            return !list || list->State() == UIQuestListState::Opened || list->State() == UIQuestListState::Closed;
        };
        const Ref<UIQuestPanel> panel = GUIManager::Instance()->LeftHud()->QuestPanel();
        WaitUntil([&] { return atRest(panel->PlotQuestList()) && atRest(panel->RegularQuestList()); }, 10);
        Frames(2);
        for (int read = 0; BubblesWaiting(); ++read)
        {
            ASSERT_LT(read, 10) << "the quest bubbles never end; " << WhatIsShown();
            // It may close by itself when it finds nothing to say; else its bubble grows in.
            WaitUntil([&] { return !BubblesWaiting() || (speaker() && speaker()->IsBubbleShowing()); }, 5);
            RunFor(0.6f);
            const Ref<UIQuestItem> row = speaker();
            if (!row)
                continue;
            const Ref<DialogMessage> bubble = row->GetComponentInChildren<DialogMessage>();
            ASSERT_TRUE(bubble && bubble->IsActiveInHierarchy()) << "a bubble says nothing; " << WhatIsShown();
            const Spot spot(*bubble->GetComponentInChildren<UILabel>());
            EXPECT_EQ(bubble->GetComponentInChildren<UILabel>()->Text(), row->GetQuest()->ItemData()->Description());
            EXPECT_TRUE(spot.point.x > 0 && spot.point.y > 0 && spot.point.x < Screen::Width() &&
                        spot.point.y < Screen::Height())
                << "the bubble of quest " << row->GetQuest()->ItemId() << " stands off the screen";
            Picture(fmt::format("{}-bubble", row->GetQuest()->ItemId()));
            if (++m_Bubbles % kBubblesBetweenCloses == 0)
            {
                PressEscape();
                RunFor(1);
                ASSERT_FALSE(IsOnTop("UIQuestBubbleWindow")) << "Escape does not close the quest bubbles";
                ++m_BubblesClosed;
            }
            else
                Tap(spot);
            RunFor(0.6f);
        }
        RunFor(0.5f);
        // Unless another quest has come meanwhile.
        EXPECT_TRUE(BubblesWaiting() || std::ranges::none_of(QuestColumn(), &UIQuestItem::IsBubbleShowing))
            << "a bubble stays after its window has gone; " << WhatIsShown();
    }

    /// How many rows of the quest column have said their piece.
    static int SpokenRows()
    {
        return static_cast<int>(std::ranges::count_if(QuestColumn(), &UIQuestItem::WasBubbleShown));
    }

    /// A tap on a button of the quest column. A bubble that comes up just then takes the tap, as it takes a player's:
    /// he reads it and taps again.
    void TapInTheColumn(const Ref<UIBaseButton>& button)
    {
        for (int tries = 0; tries < 3; ++tries)
        {
            ReadTheBubbles();
            if (HasFatalFailure() || !button)
                return;
            // The row's text slides back once a bubble has gone.
            WaitUntilStill(button);
            const int spoken = SpokenRows();
            Tap(button);
            Frames(2);
            if (!BubblesWaiting() && SpokenRows() <= spoken)
                return;
        }
        ADD_FAILURE() << "the quest bubbles take every tap on the column; " << WhatIsShown();
    }

    /// Follows a running tutorial to its end by taps on its catchers.
    void FollowTheTutorial()
    {
        for (float waited = 0; TutorialManager::Instance()->ActiveTutorial(); waited += kFrameTime)
        {
            ASSERT_LT(waited, 900) << "a tutorial is stuck; " << WhatIsShown();
            if (const std::optional<Spot> catcher = Catcher())
            {
                if (++m_TutorialTaps % 5 == 1)
                    Picture(fmt::format("tutorial-tap-{}", m_TutorialTaps));
                Tap(*catcher);
            }
            else
                Frames();
        }
    }

    /// Closes what opens by itself: level ups, rewards, news. A window that a guide leads through is left alone.
    void CloseAnnouncements()
    {
        for (int tries = 0; tries < 10; ++tries)
        {
            // A window may go by itself while the player looks.
            const std::vector<std::string> open = OpenWindows();
            if (open.empty())
                return;
            if (IsOnTop("UIDialogWindow"))
            {
                ReadTheDialog();
                continue;
            }
            if (IsOnTop("UIQuestBubbleWindow"))
            {
                ReadTheBubbles();
                continue;
            }
            Picture(fmt::format("announcement-{}", open.back()));
            if (IsOnTop("UIInfoWindow") && Shows("Message"))
                ++m_Messages[TextOf("Message")];
            if (Shows("Close"))
                TapButton("Close");
            else
                PressEscape();
            RunFor(1);
        }
    }

    /// Where the game offers what a purchase lacks, the player buys it with the gold he has earned, so that the run
    /// goes on. Gold that runs out fails the test at once, and any purchase at the end.
    void BuyWhatIsShort(const Quest& quest)
    {
        if (!IsOnTop("UITinyShopWindow"))
            return;
        Picture(fmt::format("{}-short", quest.ItemId()));
        // A card that has been bought is ticked off.
        const auto isOpen = [](const SceneObject& card) {
            const Ref<SceneObject> tick = card.FindChild("Covered");
            return card.IsActiveInHierarchy() && !(tick && tick->IsActive());
        };
        for (const Ref<SceneObject>& card : Part("Requests").Children())
        {
            const Ref<SceneObject> buy = card->FindChild("Buy");
            if (!buy || !isOpen(*card) || !IsOnTop("UITinyShopWindow"))
                continue;
            const int gold = Gold();
            std::vector<std::string> offer = Mapped(card->GetComponentsInChildren<TextBlock>(), &TextBlock::Text);
            std::erase(offer, "");
            Tap(*buy);
            RunFor(1);
            ASSERT_LT(Gold(), gold) << "at quest " << quest.ItemId() << " the player runs short and cannot pay with "
                                    << gold << " gold; " << WhatIsShown();
            m_GoldForShortages += gold - Gold();
            m_Shortages.push_back(fmt::format("{} [{}] {} gold", quest.ItemId(), fmt::join(offer, " "), gold - Gold()));
        }
        RunFor(1);
    }

    /// Taps what the guide marks until it marks nothing more. Returns how many taps it took.
    int FollowTheGuide(const Quest& quest)
    {
        int taps = 0;
        std::optional<std::pair<Vec2, std::string>> last;
        int repeats = 0;
        for (; taps < 20; ++taps)
        {
            RunFor(1);
            if (TutorialManager::Instance()->ActiveTutorial())
                FollowTheTutorial();
            BuyWhatIsShort(quest);
            if (BubblesWaiting())
            {
                // A new quest speaks while the player follows the guide: he reads it, and the guide waits for him.
                const bool wasMarked = Marked().has_value();
                ++m_BubblesInGuides;
                ReadTheBubbles();
                EXPECT_TRUE(!wasMarked || Marked()) << "the quest bubbles end the guide of quest " << quest.ItemId();
            }
            if (HasFatalFailure())
                break;
            const std::optional<Spot> mark = Marked();
            if (!mark)
                break;
            // A player taps a mark twice, perhaps three times, before he gives up on one that changes nothing.
            const auto here = std::pair(mark->point, WhatIsShown());
            repeats =
                last && glm::distance(last->first, here.first) < 2 && last->second == here.second ? repeats + 1 : 0;
            last = here;
            // Say a train still has to come in: the player leaves it for now.
            if (repeats == 2)
                break;
            if (taps == 0 || !OpenWindows().empty())
                Picture(fmt::format("{}-guide-{}", quest.ItemId(), taps));
            Tap(*mark);
        }
        RunFor(1);
        return taps;
    }

    /// The top quest of the column, once: collects it when it is done, else asks its first open task for its guide
    /// and follows it. When the guide has already been followed and nothing has moved since, the player goes away.
    void PlayTopQuest()
    {
        // A row that comes or goes slides; the player waits until it stands still.
        WaitUntil(
            [] {
                return std::ranges::none_of(QuestColumn(), [](const Ref<UIQuestItem>& row) {
                    return row->State() == UIQuestPanelItemState::Opening ||
                           row->State() == UIQuestPanelItemState::Closing;
                });
            },
            10);
        RunFor(0.5f);
        ReadTheBubbles();
        if (HasFatalFailure())
            return;
        const std::vector<Ref<UIQuestItem>> rows = QuestColumn();
        if (rows.empty())
        {
            ASSERT_LT(m_Stalled, kHopelessWait) << "no quest is offered; " << WhatIsShown();
            GoAway(1h);
            m_Stalled += 1h;
            return;
        }
        const Ref<UIQuestItem> row = rows.front();
        WaitUntilStill(row);
        // It went while the column moved.
        if (!row || !row->GetQuest())
            return;
        const Ref<Quest> quest = row->GetQuest();
        const std::string progress = ProgressOf(*quest);
        if (progress != m_Progress)
        {
            if (quest->ItemId() != m_QuestId)
                Picture(fmt::format("{}-comes", quest->ItemId()));
            m_Progress = progress;
            m_QuestId = quest->ItemId();
            m_Stalled = {};
            m_Guided = false;
        }

        if (quest->Category() == QuestCategory::Dialog)
        {
            // It plays by itself after a moment.
            RunFor(3);
            ReadTheDialog();
            if (quest->State() == QuestState::Active && !IsOnTop("UIDialogWindow"))
            {
                ASSERT_LT(m_Stalled, 1h) << "dialog quest " << quest->ItemId() << " never plays; " << WhatIsShown();
                m_Stalled += 10min;
                RunFor(10);
            }
            return;
        }
        if (quest->State() == QuestState::Completed)
        {
            TapInTheColumn(row->MainButton());
            RunFor(4);
            if (quest->IsClosed())
            {
                ++m_QuestsClosed;
                ++m_QuestsSinceRestart;
                m_Closed.push_back(quest->ItemId());
            }
            return;
        }
        ASSERT_EQ(quest->State(), QuestState::Active) << WhatIsShown();

        if (m_Guided)
        {
            // The guide has led to all it could: the rest is waiting.
            ASSERT_LT(m_Stalled, kHopelessWait)
                << "quest " << quest->ItemId() << " (" << TaskText(*quest)
                << ") cannot be done: nothing on the screen leads on; " << WhatIsShown();
            const std::chrono::seconds away =
                std::min<std::chrono::seconds>(kLongestAbsence, std::max<std::chrono::seconds>(10min, m_Stalled));
            GoAway(away);
            m_Stalled += away;
            m_Guided = false;
            return;
        }

        if (const Ref<UIBaseButton> info = row->InfoButton(); info && info->IsActiveInHierarchy())
        {
            TapInTheColumn(info);
            const auto& panels = Window<UIQuestWindow>("UIQuestWindow").TaskPanels();
            const auto open = std::ranges::find_if(panels, [](const Ref<UIQuestTaskPanel>& panel) {
                return panel && panel->Task() && !panel->Task()->IsDone();
            });
            if (open == panels.end())
            {
                // The last task was done meanwhile: the reward waits in the column.
                ASSERT_EQ(quest->State(), QuestState::Completed)
                    << "quest " << quest->ItemId() << " shows no open task; " << WhatIsShown();
                CloseAnnouncements();
                return;
            }
            Picture(fmt::format("{}-window", quest->ItemId()));
            Tap((*open)->GuideButton());
        }
        else
        {
            // A side quest's row leads to its task by itself.
            Picture(fmt::format("{}-row", quest->ItemId()));
            TapInTheColumn(row->MainButton());
        }
        const int taps = FollowTheGuide(*quest);
        m_GuideTaps += taps;
        m_Guided = true;
        if (HasFatalFailure())
            return;
        // A guide leaves no window open; what is left came by itself.
        CloseAnnouncements();
    }

    /// The player taps a side quest's row to see what it wants, and sees its guide or a window. He takes the rows in
    /// turn, of those that the column shows unscrolled, goes no further, and leaves their rewards uncollected, so that
    /// the plot keeps its books alone.
    void LookAtASideQuest()
    {
        const auto reachable = [](const Ref<UIQuestItem>& row) {
            try
            {
                const Ref<SceneObject> hit = UICamera::Raycast(Spot(*row->MainButton()).point).object;
                return hit && hit->IsChildOf(row->GetSceneObject());
            }
            catch (const std::runtime_error&)
            {
                return false;
            }
        };
        if (const std::vector<Ref<UIQuestItem>> coming = SideQuestRows(); !coming.empty())
            WaitUntilStill(coming.back());
        const std::vector<Ref<UIQuestItem>> rows = SideQuestRows();
        if (rows.empty())
            return;
        const std::vector<Ref<UIQuestItem>> shown = Filtered(rows, [&](const Ref<UIQuestItem>& row) {
            return row->GetQuest()->State() == QuestState::Active && reachable(row);
        });
        ASSERT_TRUE(std::ranges::any_of(rows, reachable)) << "no side quest's row takes a tap; " << WhatIsShown();
        if (shown.empty())
            return;
        const Ref<UIQuestItem> row = shown[m_SideLooks.size() % shown.size()];
        const Ref<Quest> quest = row->GetQuest();
        TapInTheColumn(row->MainButton());
        bool shows = false;
        for (float waited = 0; waited < 3 && !shows; waited += kFrameTime)
        {
            shows = Marked() || WindowsManager::Instance()->ActiveWindow();
            Frames();
        }
        EXPECT_TRUE(shows) << "the row of side quest " << quest->ItemId() << " (" << TaskText(*quest)
                           << ") shows nothing; " << WhatIsShown();
        Picture(fmt::format("{}-side-look", quest->ItemId()));
        m_SideLooks.push_back(quest->ItemId());
        CloseAnnouncements();
    }

    static std::string TaskText(const Quest& quest)
    {
        const Ref<QuestTask> task = quest.PrimaryTask();
        return task ? fmt::format("task {}, {} of {}", task->ItemId(), task->ShownValue(), task->TargetValue())
                    : "no task";
    }

    std::optional<TestServer> m_Server;
    int m_FramesOfEarlierRuns = 0;
    int m_Pictures = 0;
    int m_Bubbles = 0;
    int m_BubblesClosed = 0;
    /// How often bubbles came up while the player followed a guide.
    int m_BubblesInGuides = 0;
    std::vector<int> m_SideLooks;
    int m_QuestsAtLastLook = 0;
    int m_TutorialTaps = 0;
    int m_GuideTaps = 0;
    int m_QuestsClosed = 0;
    int m_QuestsSinceRestart = 0;
    int m_Restarts = 0;
    int m_GoldForShortages = 0;
    std::vector<std::string> m_Shortages;
    std::vector<int> m_Closed;
    std::chrono::seconds m_Away{};
    /// How often each message met the player, mostly a refusal of what he tapped.
    std::map<std::string, int> m_Messages;

    // The quest at work, and how long the player has been away since it last moved.
    int m_QuestId = 0;
    std::string m_Progress;
    std::chrono::seconds m_Stalled{};
    bool m_Guided = false;
};
} // namespace

TEST_F(LongGame, TheGuidesLeadANewPlayerAlongThePlot)
{
    Window("UIDialogWindow");
    ReadTheDialog();
    WaitUntil([] { return TutorialManager::Instance()->ActiveTutorial() != nullptr; }, 5);
    FollowTheTutorial();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(TutorialManager::Instance()->IsFirstTutorialCompleted());
    CloseAnnouncements();

    while (Player().PlayerLevel() < kTargetLevel)
    {
        ASSERT_LT(Played(), kPlayBudget) << "the plot takes too long; " << WhatIsShown();
        try
        {
            PlayTopQuest();
            if (!HasFatalFailure() && TutorialManager::Instance()->ActiveTutorial())
                FollowTheTutorial();
            if (!HasFatalFailure())
                CloseAnnouncements();
            if (!HasFatalFailure() && m_QuestsClosed >= m_QuestsAtLastLook + kQuestsBetweenSideLooks)
            {
                m_QuestsAtLastLook = m_QuestsClosed;
                LookAtASideQuest();
            }
        }
        catch (const std::exception& error)
        {
            ADD_FAILURE() << error.what() << "; " << WhatIsShown();
        }
        if (HasFailure())
        {
            Picture("stuck");
            return;
        }
    }
    Picture("target");
    // The quest before a build brings its materials.
    EXPECT_EQ(m_GoldForShortages, 0) << "the plot asks for more than it brings: "
                                     << fmt::to_string(fmt::join(m_Shortages, "; "));
    EXPECT_GT(m_Bubbles, 0) << "no quest bubble met the player";
    std::cout << fmt::format("Level {} after {} closed quests, {} guide taps, {} restarts, {:.1f} hours away, {:.0f} "
                             "minutes of play and {} gold for shortages: {}\n",
                             Player().PlayerLevel(), m_QuestsClosed, m_GuideTaps, m_Restarts, m_Away.count() / 3600.0,
                             Played() / 60, m_GoldForShortages, fmt::join(m_Closed, " "))
              << fmt::format("{} quest bubbles read, {} of them closed, {} times during a guide; side quests looked "
                             "at: {}\n",
                             m_Bubbles, m_BubblesClosed, m_BubblesInGuides, fmt::join(m_SideLooks, " "))
              << "At the end: " << WhatIsShown() << "\n";
    if (m_Server)
        std::cout << fmt::format("The server answered {} commands\n", m_Server->History().size());
    for (const auto& [message, count] : m_Messages)
        std::cout << fmt::format("Met {} times: {}\n", count, message);
}
