// The panels that fold out of the HUD: the list of resources under the top bar and the settings drawer. The back key
// folds them before it asks to quit, and a window that opens folds the list.
#include "engine/platform/Application.h"
#include "engine/platform/Java.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/common/ids/CrateIds.h"
#include "game/content/device/RunOptions.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Tools.h"
#include "game/economy/inventory/LimitedPurchasesManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/messages/MessageManager.h"
#include "game/gui/messages/PushMessage.h"
#include "game/gui/messages/UIMessageItem.h"
#include "game/hud/HudFrame.h"
#include "game/hud/UILeftHud.h"
#include "game/hud/bottom/BottomHUDView.h"
#include "game/hud/bottom/BottomLeftPanel.h"
#include "game/hud/bottom/BottomRightPanel.h"
#include "game/hud/bottom/SettingsPanel.h"
#include "game/hud/top/UIHudResource.h"
#include "game/hud/top/UITopHud.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "game/world/zones/GlobalMapZone.h"
#include "play/RunningContracts.h"
#include "support/HudWidgets.h"
#include "support/LayoutTest.h"
#include "support/PlayTest.h"
#include "toolkit/widgets/UIWidget.h"
#include "toolkit/widgets/controls/UICamera.h"

#include <map>

namespace
{
UIHudResourceDropDownPanel& ResourceList()
{
    return *GUIManager::Instance()->TopHud()->ResourcesPanel()->DropDownPanel();
}

SettingsPanel& SettingsDrawer()
{
    return *GUIManager::Instance()->BottomHudPanel()->LeftPanel()->m_SettingsPanel;
}

class HudPanelsTest : public PlayTest
{
protected:
    void SetUp() override
    {
        // The player says no each time.
        m_Platform.android.Define(Java::kTools, "showAlert", [this](const JavaCall& call) -> JavaValue {
            ++m_QuitQuestions;
            Java::PostMessage(call.Text(3), call.Text(4), "0");
            return {};
        });
        StartPlaying();
    }

    int m_QuitQuestions = 0;
};
} // namespace

TEST_F(HudPanelsTest, TheBackKeyFoldsAnOpenPanelBeforeItAsksToQuit)
{
    const std::pair<std::string, std::function<bool()>> panels[] = {
        {"ResourceToggle", [] { return ResourceList().Opened(); }},
        {"Menu", [] { return SettingsDrawer().IsOpened(); }},
    };
    for (const auto& [button, isOpen] : panels)
    {
        SCOPED_TRACE(button);
        m_QuitQuestions = 0;
        TapButton(button);
        RunFor(1);
        ASSERT_TRUE(isOpen());
        PressEscape();
        RunFor(1);
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(m_QuitQuestions, 0) << "the back key asked to quit over an open panel";
        PressEscape();
        RunFor(1);
        EXPECT_EQ(m_QuitQuestions, 1) << "with nothing left to fold the back key asks to quit";
    }
}

TEST_F(HudPanelsTest, AWindowThatOpensFoldsTheResourceList)
{
    TapButton("ResourceToggle");
    RunFor(1);
    ASSERT_TRUE(ResourceList().Opened());
    const MineLogic& mine = *MineManager::Instance()->Mines().front();
    MapCameraController::Current()->HardUpdateCameraPosition(mine.GetSceneObject().Position());
    Frames(2);
    Tap(mine);
    Window();
    RunFor(1);
    ScreenshotIfAsked("HudPanels-MineWindowOverTheResourceList");
    EXPECT_FALSE(ResourceList().Opened()) << "the list stands over " << OpenWindows().back();
    CloseWindows();
    RunFor(1);
    EXPECT_FALSE(ResourceList().Opened()) << "nor does it come back by itself";
}

// A free crate waits in the shop from the start: once the workshop's lesson has shown it, the Shop button carries a
// mark until it is taken.
TEST_F(HudPanelsTest, TheShopButtonCarriesAMarkWhileTheFreeCrateWaits)
{
    ASSERT_TRUE(LimitedPurchasesManager::Instance()
                    ->GetFreeDetailsCrateTrackingController()
                    ->AnyLimitedDetailsCrateAvailableForPurchase());
    RunFor(1);
    EXPECT_FALSE(Shows("ShopMark")) << "before the workshop's lesson";
    QuestManager::Instance()->GetQuest(TutorialBuilder::CRAFT_TUTORIAL_QUEST_ITEM_ID)->ForceClose();
    ExpectError("ForceClose");
    QuestManager::Instance()->RefreshActualQuests();
    RunFor(1);
    EXPECT_TRUE(Shows("ShopMark"));
    Tools::PurchaseItem(FindItem(CrateIds::kBasicParts), GameTransactionContextType::shop, "shop");
    CloseWindows();
    RunFor(1);
    EXPECT_FALSE(Shows("ShopMark"));
}

namespace
{
/// As on the desktop, where the system's dialog would be a plain box unlike the game.
class QuitQuestion : public PlayTest
{
protected:
    void SetUp() override
    {
        m_Platform.questionsInTheGame = true;
        StartPlaying();
    }
};
} // namespace

TEST_F(QuitQuestion, IsPutInTheGamesOwnWindowAndQuitsOnlyOnItsYes)
{
    PressEscape();
    Window("UIConfirmationWindow");
    EXPECT_THAT(TextOf(), testing::HasSubstr("Leave Tarnwick for now?"));
    EXPECT_EQ(TextOf("Ok"), "Quit");
    EXPECT_EQ(TextOf("Cancel"), "Stay");
    EXPECT_THAT(m_Platform.questions, testing::IsEmpty()) << "the system's dialog came up too";
    TapButton("Cancel");
    RunFor(1);
    EXPECT_THAT(OpenWindows(), testing::IsEmpty());
    EXPECT_FALSE(Application::IsQuitRequested());

    // Asked again, Escape closes the question as it closes any window, and the next one may still quit.
    PressEscape();
    Window("UIConfirmationWindow");
    PressEscape();
    RunFor(1);
    EXPECT_THAT(OpenWindows(), testing::IsEmpty());
    EXPECT_FALSE(Application::IsQuitRequested());
    PressEscape();
    Window("UIConfirmationWindow");
    TapButton("Ok");
    RunFor(1);
    EXPECT_TRUE(Application::IsQuitRequested());
}

namespace
{
/// A part of the HUD, or the message strip, with the group that lays it out.
struct HudPart
{
    std::string path, group;
    Rect area;
};

/// "TopHud/Player" of "Interface/TopHudLayer/TopHud/Player/PlayerCorner/Glory".
std::string GroupOf(const std::string& path)
{
    const std::size_t root = path.find("Hud/");
    return root == std::string::npos ? path : path.substr(0, path.find('/', root + 4));
}

/// What the HUD draws on the screen, or where it takes taps, by group, with the message strip while it is up. The
/// folded list of resources, which its clip hides under the bar, and the top bar, which runs behind the groups of its
/// row, are left out.
std::vector<HudPart> PartsOfTheHud(bool taps)
{
    const Rect screen = Rect::FromCorners({0, 0}, Vec2(Screen::Size()));
    std::vector<HudPart> parts;
    const auto add = [&](const std::string& path, const Rect& area) {
        if (area.Overlaps(screen) && path.find("/DropDown/") == std::string::npos &&
            !GroupOf(path).ends_with("TopHud/Middle"))
            parts.push_back({path, GroupOf(path), Intersection(area, screen)});
    };
    for (const HudWidget& part : taps ? HudTapAreas() : HudWidgets())
        add(part.path, part.area);
    if (const Ref<UIMessageItem> strip = Scenes::Find<UIMessageItem>();
        strip && strip->State() == UIMessageItem::MessageState::Visible && !strip->IsHeldBack())
        parts.push_back({"MessageStrip", "MessageStrip",
                         OnScreen(strip->GetSceneObject(), *HudCameraFor(strip->GetSceneObject()))});
    return parts;
}

/// Each group that the HUD lays out on its own, as the screen's rectangle round what it draws there.
std::map<std::string, Rect> GroupsOfTheHud()
{
    std::map<std::string, Rect> groups;
    for (const HudPart& part : PartsOfTheHud(false))
        if (const auto [place, isNew] = groups.emplace(part.group, part.area); !isNew)
            place->second = Rect::FromCorners(glm::min(place->second.Min(), part.area.Min()),
                                              glm::max(place->second.Max(), part.area.Max()));
    return groups;
}

/// How far apart two rectangles stand, in pixels along the axis on which they are apart; 0 or less where they meet.
float Gap(const Rect& one, const Rect& other)
{
    return std::max({other.Min().x - one.Max().x, one.Min().x - other.Max().x, other.Min().y - one.Max().y,
                     one.Min().y - other.Max().y});
}

class BiggerInterface : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        GUIManager::Instance()->m_QuestBubblesLock = true;
    }

    /// Where a tap lands on the HUD, by path, in pixels: its buttons and tap areas that stand whole on the screen. So
    /// the bar along the top, which only keeps taps off the map, and whatever waits off the screen are left out.
    static std::map<std::string, Rect> Targets()
    {
        const Rect screen = Rect::FromCorners({0, 0}, Vec2(Screen::Size()));
        std::map<std::string, Rect> targets;
        for (const auto& [path, area] : HudTapAreas())
            if (screen.Contains(area.Min()) && screen.Contains(area.Max()))
                targets.emplace(path, area);
        return targets;
    }

    void TurnOnTheBiggerInterface()
    {
        OpenWindow("UISettingsWindow");
        TapButton("BiggerInterface");
        Window("UIActionWindow");
        TapButton("Ok");
        WaitForLevel();
        GUIManager::Instance()->m_QuestBubblesLock = true;
        CloseWindows();
        RunFor(2);
    }
};

INSTANTIATE_TEST_SUITE_P(, BiggerInterface,
                         testing::Values(ScreenCase{1600, 900}, ScreenCase{1024, 768}, ScreenCase{2048, 1536},
                                         ScreenCase{1280, 1024}, ScreenCase{1600, 1200}, ScreenCase{1920, 1080}),
                         ScreenCase::Name);
} // namespace

// The switch in the settings makes the whole HUD bigger with the windows. Where the rows along the top and the bottom
// would meet, they stand in two lines: no group of the HUD lies over another, and every button is larger and can be
// tapped.
TEST_P(BiggerInterface, MakesEveryButtonOfTheHudBiggerAndKeepsItsGroupsApart)
{
    RunFor(2);
    const std::map<std::string, Rect> before = Targets();
    ASSERT_GT(before.size(), 10);

    TurnOnTheBiggerInterface();
    ASSERT_GT(RunOptions::Container().HUDScale.GetValue(), 1);
    const std::map<std::string, Rect> after = Targets();
    for (const auto& [path, area] : before)
    {
        SCOPED_TRACE(path);
        const auto grown = after.find(path);
        ASSERT_NE(grown, after.end()) << "it left the screen";
        EXPECT_GT(grown->second.width, area.width * 1.05f);
        EXPECT_GT(grown->second.height, area.height * 1.05f);
        const Ref<SceneObject> hit = UICamera::Raycast(grown->second.Center()).object;
        EXPECT_TRUE(hit && hit->Path().starts_with(path)) << "a tap reaches " << (hit ? hit->Path() : "nothing");
    }
    const std::map<std::string, Rect> groups = GroupsOfTheHud();
    for (auto one = groups.begin(); one != groups.end(); ++one)
        for (auto other = std::next(one); other != groups.end(); ++other)
            EXPECT_FALSE(one->second.Overlaps(other->second)) << one->first << " and " << other->first;
}

namespace
{
class HudGroups : public QuietBiggerScreenTest
{
protected:
    /// What is drawn of two groups of the HUD, the quest column and the message strip among them, never overlaps, and
    /// their tap areas stand a finger's margin apart: 12 units of the screen's 1536.
    void CheckApart(std::string_view view)
    {
        RunFor(1.5f);
        ScreenshotIfAsked(fmt::format("HudGroups-{}x{}{}-{}", GetParam().width, GetParam().height,
                                      GetParam().bigger ? "-Bigger" : "", view));
        SCOPED_TRACE(view);
        const float margin = 12 * static_cast<float>(Screen::Size().y) / 1536;
        const std::vector<HudPart> drawn = PartsOfTheHud(false), tapped = PartsOfTheHud(true);
        ASSERT_GT(tapped.size(), 10);
        for (const auto& [parts, least] : {std::pair(&drawn, 0.0f), std::pair(&tapped, margin)})
            for (auto one = parts->begin(); one != parts->end(); ++one)
                for (auto other = std::next(one); other != parts->end(); ++other)
                    if (one->group != other->group)
                        EXPECT_GE(Gap(one->area, other->area), least) << one->path << " and " << other->path;
    }

    static void ShowAMessage()
    {
        MessageManager::Instance()->EnqueueMessage(Make<PushMessage>(1, "Old Tarn colliery has been upgraded."));
    }
};
} // namespace

INSTANTIATE_TEST_SUITE_P(, HudGroups,
                         testing::Values(BiggerScreenCase{1024, 768, false}, BiggerScreenCase{1024, 768, true},
                                         BiggerScreenCase{1280, 1024, false}, BiggerScreenCase{1280, 1024, true},
                                         BiggerScreenCase{1600, 1200, false}, BiggerScreenCase{1600, 1200, true},
                                         BiggerScreenCase{1280, 720, true}, BiggerScreenCase{1920, 1080, false},
                                         BiggerScreenCase{1920, 1080, true}),
                         BiggerScreenCase::Name);

// With the settings drawer out or in, on the map and in a town that is ready to grow, and with a message up.
TEST_P(HudGroups, StandApartWithTheDrawerOutOrIn)
{
    ASSERT_EQ(RunOptions::Container().HUDScale.GetValue() > 1, GetParam().bigger);
    // As while a friend's request waits.
    GUIManager::Instance()
        ->BottomHudPanel()
        ->RightPanel()
        ->GetSceneObject()
        .FindChild("FriendRequests")
        ->SetActive(true);
    CheckApart("map");
    ShowAMessage();
    CheckApart("map-message");
    TapButton("Menu");
    CheckApart("map-drawer");
    // Where the strip made way for the drawer, it comes back once the drawer has closed.
    const UIMessageItem& strip = *Scenes::Find<UIMessageItem>();
    const bool madeWay = strip.IsHeldBack();
    TapButton("Menu");
    RunFor(1);
    if (madeWay)
        EXPECT_EQ(strip.State(), UIMessageItem::MessageState::Visible);
    EXPECT_FALSE(strip.IsHeldBack());

    ReachLevel(10);
    CityScreenLogic& city = RunningContracts::FirstCity();
    city.GetCityLogic()->MapZone()->OpenInstant();
    CloseWindows();
    RunFor(1);
    Tap(city.GetCityLogic()->GetComponent<CityMapSprite>());
    RunFor(1);
    ASSERT_EQ(CityScreenManager::Instance()->ShownCity(), &city);
    city.AddReputation(city.MaxReputationForCurrentLevel());
    CloseWindows();
    RunFor(1);
    ASSERT_TRUE(Shows("CityPanel/Grow"));
    CheckApart("town");
    TapButton("Menu");
    CheckApart("town-drawer");
}
