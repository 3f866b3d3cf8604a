/*
 * Drives the developers' debug windows through a played game and compares what their buttons do
 * with the game's managers. DeveloperWindows looks buttons up by label in DebugGui, which answers
 * for the latest drawn frame, so a test opens a window, lets frames pass and then reads or taps.
 * LocationDebugWindow adds the game's own server, money and level, so that an event map can be
 * started. The later tests leave ImGui: they open the crate and inventory windows, compare the map
 * photographer's picture with what the camera shows, and lift a test airship.
 */
#include "base/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "game/automation/debug/DebugGui.h"
#include "game/automation/debug/DeveloperComponents.h"
#include "game/automation/debug/UICrateTest.h"
#include "game/automation/debug/UILocationDebugWindow.h"
#include "game/common/GameError.h"
#include "game/common/ids/CrateIds.h"
#include "game/common/ids/LocationIds.h"
#include "game/common/ids/ResourceIds.h"
#include "game/content/DynamicContentProvider.h"
#include "game/core/GameManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/InventorySlot.h"
#include "game/economy/items/CrateItem.h"
#include "game/economy/items/RecipeItems.h"
#include "game/fleet/research/Research.h"
#include "game/fleet/research/ResearchManager.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/workshop/CraftController.h"
#include "game/fleet/workshop/TransportModificationController.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/UILargeItemPanel.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/locations/Location.h"
#include "game/locations/LocationManager.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/map/FrameController.h"
#include "play/EventMaps.h"
#include "support/LayoutTest.h"
#include "toolkit/sprites/Sprite.h"
#include "toolkit/widgets/UILabel.h"

#include <algorithm>

using testing::Contains;
using testing::ElementsAreArray;
using testing::Not;

namespace
{
// Shared by the layout check and the crate tests, which need a context that fills the window with
// rows.
const UICrateTest::Content kPartCrates{CrateIds::kBasicParts, 40};

/// Plays with the developers' windows, whose buttons ImGui draws.
class DeveloperWindows : public PlayTest
{
protected:
    void SetUp() override { StartPlaying(); }

    // The labels include the part after "##", which ImGui keeps for telling widgets apart and does
    // not display.
    [[nodiscard]] static std::vector<std::string> Buttons() { return DebugGui::Instance().Buttons(); }

    /// Taps a button that ImGui drew, after turning the wheel over its window until the button is in sight.
    void TapGui(std::string_view label)
    {
        // A window opened just before has no buttons on record until it is drawn, so callers may
        // tap directly after OpenWindow.
        Frames(2);
        // The bound turns a button that scrolling can't reach into an exception instead of an
        // endless loop.
        for (int turns = 0; turns < 200; ++turns)
        {
            // Asked anew on each turn, because the wheel moves the button.
            const std::optional<Rect> area = DebugGui::Instance().ButtonArea(label);
            if (!area)
                throw std::runtime_error(fmt::format("ImGui drew no button {}", label));
            // The lower half of it, at least, is in sight.
            if (area->y + area->height / 4 >= 0)
                return Tap(Vec2(area->Center().x, area->y + area->height * 0.75f));
            // A button 40 high passes the test above down to y = -10, where the tap lands at 20;
            // from y = -11 on the wheel turns. The pointer moves first, since ImGui scrolls the
            // window under it.
            MoveMouse(Vec2(area->Center().x, 450));
            TurnWheel(-2);
            // The wheel has to be taken in and the window drawn again before the next look at the
            // area.
            Frames(2);
        }
        throw std::runtime_error(fmt::format("The button {} stays out of sight", label));
    }

    /// The label of the button that the latest frame drew with that ending, as "##Start3001".
    [[nodiscard]] static std::string ButtonEnding(std::string_view ending)
    {
        // Serves buttons whose visible words change with the state, such as an error's name, while
        // the ending with the item's id stays. The first match wins, so the ending must be
        // specific enough to fit one button.
        for (const std::string& label : Buttons())
            if (label.ends_with(ending))
                return label;
        throw std::runtime_error(fmt::format("ImGui drew no button ending in {}", ending));
    }
};

/// The same on the game's own server, whose rota runs the winter fair on the tests' clock.
class LocationDebugWindow : public DeveloperWindows
{
protected:
    void SetUp() override
    {
        UseGameServer();
        StartPlaying();
        EventMaps::LeaveOutTheDailyBonus(*m_Server);
        // Windows that have opened by the end of this time are closed, so the tests begin with
        // none on top.
        RunFor(6);
        CloseWindows();
        SetMoney(50'000, 500);
        // The level is read from the map's own item, so the fixture follows the content when that
        // level changes.
        ReachLevel(EventMaps::EventMap(LocationIds::kChristmas)->Item()->PlayerLevel());
    }

    /// By the window's button, on the main map; the switch to the fair follows.
    void StartTheFair()
    {
        OpenWindow("UILocationDebugWindow");
        TapGui(fmt::format("Start location {}", LocationIds::kChristmas));
        // The tap only sets the switch going. The level has to be loaded as well before the state
        // is read.
        WaitUntil([] { return GameManager::LocationItemId() == LocationIds::kChristmas; }, 10);
        WaitForLevel();
        // A failed ASSERT here leaves this helper, not the test that called it.
        ASSERT_EQ(EventMaps::EventMap(LocationIds::kChristmas)->State(), LocationState::Working);
    }
};

/// The first recipe that can be crafted now, and one that cannot.
const RecipeItem* Recipe(bool craftable)
{
    // The answer depends on the money, stock and level at the moment of the call, so set those
    // first. Null means that no recipe answered as wanted, and the caller has to check for it.
    for (const RecipeItem* recipe : ItemManager::Instance()->GetItems<RecipeItem>())
        if (GameManager::Instance()->GetCraftController()->CheckCraftRecipe(recipe, 1) == craftable)
            return recipe;
    return nullptr;
}
} // namespace

WINDOW_LAYOUT(UIDebugCraftWindow);
WINDOW_LAYOUT(UIDebugEngineModWindow);
WINDOW_LAYOUT(UIDebugResearchWindow);
WINDOW_LAYOUT(UILocationDebugWindow);
// This window gets a context, because without crates it has no rows to lay out.
WINDOW_LAYOUT(UICrateTest, kPartCrates);
WINDOW_LAYOUT(UIOldInventoryWindow);

TEST_F(DeveloperWindows, ImGuiIsMadeWhenTheFirstWindowOpensAndDrawsOverTheGame)
{
    EXPECT_FALSE(DebugGui::Exists());
    Frames(5);
    // Playing on for five frames without a developer window must not make ImGui either.
    EXPECT_FALSE(DebugGui::Exists());

    OpenWindow("UIDebugCraftWindow");
    Frames(2);
    ASSERT_TRUE(DebugGui::Exists());
    EXPECT_THAT(Buttons(), Contains("Close"));
    // Its text is drawn, light on dark, over the map in the left third of the screen.
    const Image picture = Capture();
    // The area is 530 of the screen's 1600 pixels wide. More than one pixel in a hundred must be
    // nearly white.
    EXPECT_GT(NearlyWhiteShare(picture, 0, 530, 0, 900), 0.01f);
    // A second capture must give exactly the same share, so taking a picture neither adds to what
    // ImGui draws nor loses it.
    EXPECT_EQ(NearlyWhiteShare(picture, 0, 530, 0, 900), NearlyWhiteShare(Capture(), 0, 530, 0, 900));

    TapGui("Close");
    Frames(2);
    EXPECT_THAT(OpenWindows(), Not(Contains("UIDebugCraftWindow")));
    // The list belongs to the latest frame and does not gather older buttons, so it is empty once
    // nothing is drawn.
    EXPECT_TRUE(Buttons().empty());
}

TEST_F(DeveloperWindows, APressOnImGuiReachesNeitherTheInterfaceNorTheMap)
{
    // The player's badge at the top left opens his profile.
    const Ref<SceneObject> profile = &Part("Profile");
    // This shows that the badge reacts when no developer window lies over it. Without it, the
    // silence at the end of the test would prove nothing.
    Tap(Spot(*profile));
    Frames(5);
    EXPECT_EQ(OpenWindows().size(), 1);
    CloseWindows();

    // The plus beside the gold opens a window, also over a window that lies elsewhere.
    const Ref<SceneObject> plus = &Part("Gold/Plus");
    OpenWindow("UIDebugCraftWindow");
    Frames(2);
    Tap(Spot(*plus));
    Frames(5);
    // The craft window and the one that the plus opened: a press beside ImGui's window still goes
    // through to the game.
    EXPECT_EQ(OpenWindows().size(), 2);
    CloseWindows();

    // The craft window covers the left of the screen: a tap on the badge, where ImGui has no button, reaches nothing.
    OpenWindow("UIDebugCraftWindow");
    Frames(2);
    const Rect badge = OnScreen(*profile);
    std::optional<Vec2> spot;
    // Tries points on a grid of 4 pixels, 4 in from the edge, from the badge's top downwards and
    // from left to right. Both loops stop at the first point that lies on no button.
    for (float y = badge.YMax() - 4; y > badge.y && !spot; y -= 4)
        for (float x = badge.x + 4; x < badge.XMax() && !spot; x += 4)
            if (std::ranges::none_of(Buttons(), [&](const std::string& label) {
                    // The label comes from the same frame as the area, as no frame runs in
                    // between, so the optional holds a value.
                    return DebugGui::Instance().ButtonArea(label)->Contains({x, y});
                }))
                spot = Vec2(x, y);
    // If buttons covered the whole badge, the tap would hit one of them, so the test stops here
    // instead.
    ASSERT_TRUE(spot);
    // The integer division gives 533, the left third, which the craft window covers.
    ASSERT_LT(spot->x, 1600 / 3);
    Tap(*spot);
    Frames(5);
    // The exact list excludes both a profile opened by the tap and a craft window closed by it.
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{"UIDebugCraftWindow"});
}

TEST_F(DeveloperWindows, TheCraftWindowAddsPartsAndCraftsOrLogsWhyNot)
{
    OpenWindow("UIDebugCraftWindow");
    const int bolts = Stock(3282);
    TapGui("Add Ingredients +1000");
    // The slot's limit caps the gift: with 1500 in stock and a limit of 2000, the stock ends at
    // 2000 and not at 2500.
    EXPECT_EQ(Stock(3282), std::min(bolts + 1000, InventoryManager::Instance()->GetSlot(3282)->AmountLimit()));
    Frames(2);
    // Adding parts leaves the window open and drawn.
    EXPECT_THAT(Buttons(), Contains("Add Ingredients +1000"));

    ReachLevel(30);
    OpenWindow("UIDebugCraftWindow");
    const auto& recipes = ItemManager::Instance()->GetItems<RecipeItem>();
    // The search changes the game: each recipe tried is first given its price and then checked. A
    // recipe that still fails is held back by something other than its price, and its gift stays
    // in the stock.
    const auto found = std::ranges::find_if(recipes, [&](const RecipeItem* recipe) {
        GiveWhatItCosts(recipe->GetStartCraftPay());
        return GameManager::Instance()->GetCraftController()->CheckCraftRecipe(recipe, 1);
    });
    ASSERT_NE(found, recipes.end());
    const RecipeItem* craftable = *found;
    const int product = craftable->GetFirstRewardItemId();
    // Read after the search, whose gifts may have included this very product.
    const int before = Stock(product);
    // The buttons share their visible words, so the recipe's id after "##" picks the right one.
    TapGui(fmt::format("Start crafting##{}", craftable->m_itemId));
    // How many pieces a recipe yields is left to the content, so a rise is enough.
    EXPECT_GT(Stock(product), before);
    EXPECT_TRUE(Logged("Craft succeeded. result="));

    // Without money a recipe that costs some is refused. The change must come before Recipe looks
    // for one.
    SetMoney(0, 0);
    const RecipeItem* refused = Recipe(false);
    ASSERT_NE(refused, nullptr);
    Ptr<GameError> error;
    // Called for its error alone. The button of a refused recipe shows the error's code in place
    // of "Start crafting", so the code is needed to find it.
    GameManager::Instance()->GetCraftController()->CheckCraftRecipe(refused, 1, &error);
    TapGui(fmt::format("{}##{}", NameOf(error->Code()), refused->m_itemId));
    ExpectError("Craft failed. error=[GameError: Code=" + NameOf(error->Code()));
}

TEST_F(DeveloperWindows, TheEngineWindowUpgradesAnEngine)
{
    ReachLevel(30);
    // An engine whose next modification waits only for its research, which is granted.
    const auto engines = TransportManager::Instance()->Engines();
    // The predicate prepares each engine as it goes: it gives the price, asks what still stands in
    // the way, grants the research if that is the obstacle, and lets a second check decide. When
    // the first check leaves no error, the cast of null gives null and nothing is granted. Engines
    // with another obstacle are passed over but keep what they were given.
    const auto upgradable = std::ranges::find_if(engines, [&](const Ptr<TransportEngine>& engine) {
        GiveWhatItCosts(engine->Modification().GetUpgradePay());
        Ptr<GameError> error;
        TransportManager::Instance()->ModificationController().CheckUpgradeEngine(engine, &error);
        if (const auto* research = dynamic_cast<const RequireResearchError*>(error.Get()))
            if (const Ref<Research> needed = ResearchManager::Instance()->FindResearch(research->m_ResearchItemId))
                needed->Grant();
        return TransportManager::Instance()->ModificationController().CheckUpgradeEngine(engine);
    });
    ASSERT_NE(upgradable, engines.end());
    const Ref<TransportEngine> engine = *upgradable;
    // Taken before the tap, so that the test needs no fixed level.
    const int level = engine->Modification().Level();

    OpenWindow("UIDebugEngineModWindow");
    TapGui(fmt::format("Upgrade##{}", engine->Id()));
    EXPECT_EQ(engine->Modification().Level(), level + 1);
    EXPECT_TRUE(Logged("UpgradeEngine SUCCEEDED"));

    // The same button is tapped again without money. An engine that went from level 3 to 4 must
    // stay at 4, and the reason goes to the log.
    SetMoney(0, 0);
    TapGui(fmt::format("Upgrade##{}", engine->Id()));
    EXPECT_EQ(engine->Modification().Level(), level + 1);
    ExpectError("UpgradeEngine ERROR:[GameError: Code=");
}

TEST_F(DeveloperWindows, TheResearchWindowAddsPointsAndStartsAndFinishesAResearch)
{
    OpenWindow("UIDebugResearchWindow");
    const int points = Stock(ResourceIds::kResearchPoint);
    TapGui("Add points +10");
    TapGui("Add points +100");
    TapGui("Add points +1000");
    // The three buttons add up: 10 + 100 + 1000 = 1110.
    EXPECT_EQ(Stock(ResourceIds::kResearchPoint), points + 1110);

    SetMoney(1'000'000, 100'000);
    ReachLevel(30);
    OpenWindow("UIDebugResearchWindow");
    ResearchManager& researches = *ResearchManager::Instance();
    // A long research is wanted, since a short one could end by itself in the frames before the
    // finish button is tapped and leave that button untested.
    const auto startable = std::ranges::find_if(researches.Researches(), [&](const Ptr<Research>& research) {
        return researches.CheckStartResearching(research) && research->GetResearchingDuration() > 60;
    });
    ASSERT_NE(startable, researches.Researches().end());
    const Ref<Research> research = *startable;
    GiveWhatItCosts(research->GetStartResearchingPay());
    // Set again after the price was handed over, so that the start and the instant finish can both
    // be paid.
    SetMoney(1'000'000, 100'000);
    const int id = research->Item()->m_itemId;
    TapGui(fmt::format("Start##Start{}", id));
    EXPECT_EQ(research->State(), ResearchState::Researching);
    EXPECT_TRUE(Logged("Start researching succeeded"));
    // The research has just changed its state, and its buttons must be drawn anew before they are
    // looked up.
    Frames(2);
    // Looked up by its ending, as the test does not fix the words that stand before it.
    TapGui(ButtonEnding(fmt::format("##Instant Finish{}", id)));

    EXPECT_EQ(research->State(), ResearchState::Researched);
    EXPECT_TRUE(Logged("Instant finish researching succeeded"));

    // Both stay pressable when their checks fail, and log why the operation failed.
    Frames(2);
    Ptr<GameError> error;
    // A finished research can't be started again, so this check yields the error whose code the
    // start button now bears.
    researches.CheckStartResearching(research, &error);
    ASSERT_TRUE(error);
    EXPECT_EQ(ButtonEnding(fmt::format("##Start{}", id)), fmt::format("{}##Start{}", NameOf(error->Code()), id));
    // The button is tapped although it shows an error. The window must try the start and log the
    // failure rather than ignore the press.
    TapGui(ButtonEnding(fmt::format("##Start{}", id)));
    ExpectError("Start researching error: [GameError: Code=" + NameOf(error->Code()));
}

TEST_F(LocationDebugWindow, StartsAMapAndLoadsTheOthers)
{
    using namespace EventMaps;
    // The fair can be started only while the rota has it running, so the clock is brought there
    // first.
    ComeBackWhenItRuns(*this, LocationIds::kChristmas);
    OpenWindow("UILocationDebugWindow");
    Frames(2);
    // On the main map: no way to the map that is played.
    EXPECT_THAT(Buttons(), Not(Contains("Load Default")));
    // Maps that do not run have all four buttons too. The label patterns come from a loop
    // variable, which fmt accepts only through fmt::runtime.
    for (const Ptr<Location>& location : LocationManager::Instance()->Locations())
        for (const char* button : {"Start location {}", "Instant Defeat {}", "Instant Victory {}", "Load {}"})
            EXPECT_THAT(Buttons(), Contains(fmt::format(fmt::runtime(button), location->ItemId())));

    StartTheFair();
    OpenWindow("UILocationDebugWindow");
    Frames(2);
    // On the fair the offers change places: the way back to the main map appears, and the fair,
    // now the map being played, loses its Load button while others keep theirs.
    EXPECT_THAT(Buttons(), Contains("Load Default"));
    EXPECT_THAT(Buttons(), Not(Contains(fmt::format("Load {}", LocationIds::kChristmas))));
    EXPECT_THAT(Buttons(), Contains(fmt::format("Load {}", LocationIds::kAirEvent)));

    TapGui("Load Default");
    WaitUntil([] { return GameManager::IsOnMainMap(); }, 10);
    WaitForLevel();
    OpenWindow("UILocationDebugWindow");
    // The fair has been started already, so the way back to it is Load and not Start.
    TapGui(fmt::format("Load {}", LocationIds::kChristmas));
    WaitUntil([] { return GameManager::LocationItemId() == LocationIds::kChristmas; }, 10);
    WaitForLevel();
}

TEST_F(LocationDebugWindow, EndsAWorkingMapInDefeat)
{
    using namespace EventMaps;
    ComeBackWhenItRuns(*this, LocationIds::kChristmas);
    StartTheFair();
    OpenWindow("UILocationDebugWindow");
    // A map that does not run is left alone.
    TapGui(fmt::format("Instant Victory {}", LocationIds::kAirEvent));
    // An idle map must not be marked as won by the button.
    EXPECT_EQ(EventMap(LocationIds::kAirEvent)->State(), LocationState::Idle);
    TapGui(fmt::format("Instant Defeat {}", LocationIds::kChristmas));
    EXPECT_EQ(EventMap(LocationIds::kChristmas)->State(), LocationState::CompletedWithDefeat);
    // Its result comes over the window, which is then not drawn.
    WaitUntil([] { return !WindowsManager::Instance()->ActiveWindow().As<UILocationDebugWindow>(); }, 10);
    // The buttons on record are those of the latest frame, so frames must pass after the result
    // has come on top.
    Frames(2);
    EXPECT_TRUE(Buttons().empty());
}

TEST_F(LocationDebugWindow, EndsAWorkingMapInVictory)
{
    using namespace EventMaps;
    ComeBackWhenItRuns(*this, LocationIds::kChristmas);
    StartTheFair();
    OpenWindow("UILocationDebugWindow");
    TapGui(fmt::format("Instant Victory {}", LocationIds::kChristmas));
    // The state changes with the tap itself; the result's window need not be waited for.
    EXPECT_EQ(EventMap(LocationIds::kChristmas)->State(), LocationState::CompletedWithVictory);
}

TEST_F(DeveloperWindows, TheLocationWindowIsDrawnOnlyWhileItIsOnTop)
{
    // The two windows are told apart by their closing buttons: "CLOSE" belongs to the location
    // window and "Close" to the craft window, and labels are compared by case.
    OpenWindow("UILocationDebugWindow");
    Frames(2);
    EXPECT_THAT(Buttons(), Contains("CLOSE"));
    OpenWindow("UIDebugCraftWindow");
    Frames(2);
    EXPECT_THAT(Buttons(), Not(Contains("CLOSE")));
    TapGui("Close");
    Frames(2);
    // Succeeds only if the location window is drawn again once the craft window above it has gone.
    TapGui("CLOSE");
    Frames(2);
    EXPECT_TRUE(OpenWindows().empty());
}

TEST_F(DeveloperWindows, CratesWithPartsShowEveryPartAndNothingElse)
{
    const CrateItem& crate = *FindItem<CrateItem>(CrateIds::kBasicParts);
    // A condition for the sum at the end: a crate that could hold none of the listed parts would
    // leave it at zero. The predicate is written to take null items.
    ASSERT_TRUE(crate.AtLeastOneItemMatchesPredicate(
        [](const BaseItem* item) { return item && std::ranges::count(UICrateTest::kDetalIDs, item->m_itemId) > 0; }));
    OpenWindow("UICrateTest", kPartCrates);
    const SceneObject& rows = Part("Rows");
    // One row for each listed part, including parts that the crates did not give.
    ASSERT_EQ(rows.Children().size(), UICrateTest::kDetalIDs.size());
    int total = 0;
    for (std::size_t index = 0; index < rows.Children().size(); ++index)
    {
        const SceneObject& row = *rows.Children()[index];
        // The name is the index padded to six digits: row 7 is "000007".
        EXPECT_EQ(row.Name(), fmt::format("{:06}", index));
        EXPECT_EQ(row.GetComponent<UILargeItemPanel>()->ItemId(), UICrateTest::kDetalIDs[index]);
        // The label must begin with a number, otherwise stoi throws and the test fails.
        total += std::stoi(row.GetComponent<UILargeItemPanel>()->AmountLabel()->Text());
    }
    // How the crates' content spreads over the parts is left open, so the sum alone is checked.
    EXPECT_GT(total, 0);
}

TEST_F(DeveloperWindows, OpeningManyCratesLetsTheFrameEndAfterEveryHundredAndOneSteps)
{
    // The rows come in the frame in which the window opens while crates and rows take at most one frame's share,
    // and a frame later for each further share.
    const auto framesUntilTheRows = [&](int crates) {
        // Opened through the manager itself, and counted from the moment when the window is found
        // active.
        WindowsManager::Instance()->OpenWindow("UICrateTest", UICrateTest::Content{CrateIds::kAdministrators, crates});
        WaitUntil([] { return static_cast<bool>(WindowsManager::Instance()->ActiveWindow().As<UICrateTest>()); }, 10);
        int frames = 0;
        // Ends when the first rows appear, so the lambda must be given crates that yield some.
        while (Part("Rows").Children().empty())
        {
            Frames(1);
            ++frames;
        }
        CloseWindows();
        return frames;
    };
    // Ten crates set the base, which contains whatever frames an opening takes by itself. The
    // other counts are compared with it: 202 is twice 101 and costs one frame more, while 101
    // costs none.
    const int some = framesUntilTheRows(10);
    EXPECT_EQ(framesUntilTheRows(202), some + 1);
    EXPECT_EQ(framesUntilTheRows(101), some);
}

TEST_F(DeveloperWindows, ACrateWindowWithoutCratesStaysEmpty)
{
    // Each opening is a window of its own, so what one showed is not left to the next.
    OpenWindow("UICrateTest", kPartCrates);
    ASSERT_FALSE(Part("Rows").Children().empty());
    // The Ref does not keep the window alive and turns false once it is destroyed, which the loop
    // below relies on.
    Ref<UICrateTest> earlier = WindowsManager::Instance()->ActiveWindow().As<UICrateTest>();
    CloseWindows();
    // Three contexts that name no crate: nothing at all, an item of another kind, and a value of
    // another type.
    for (const Any& context : {Any(), Any(UICrateTest::Content{ResourceIds::kCoal, 5}), Any(std::string("3640"))})
    {
        OpenWindow("UICrateTest", context);
        const Ref<UICrateTest> window = WindowsManager::Instance()->ActiveWindow().As<UICrateTest>();
        EXPECT_FALSE(earlier);
        // Rows could come some frames late, so an empty list counts only after a few frames.
        Frames(3);
        EXPECT_TRUE(Part("Rows").Children().empty());
        earlier = window;
        CloseWindows();
    }
}

TEST_F(DeveloperWindows, TheOldInventoryListsWhatIsHeldInTheInventorysOrder)
{
    // Makes sure that at least one item is held, so the lists below can't match by both being
    // empty.
    Give(ResourceIds::kCoal, 5);
    OpenWindow("UIOldInventoryWindow");
    std::vector<std::string> expected;
    // Repeats the window's rule from the inventory itself: slots with an amount that are visible,
    // in the order of GetSlots.
    for (const Ptr<InventorySlot>& slot : InventoryManager::Instance()->GetSlots())
        if (slot->Amount() > 0 && slot->Visible())
            expected.push_back(fmt::format("id: {}", slot->ItemId()));
    std::vector<std::string> listed;
    for (const Ref<SceneObject>& row : Part("Rows").Children())
        listed.push_back(row->FindChild("Id")->GetComponent<UILabel>()->Text());
    // Compares order and number as well, so a row too many or out of place fails.
    EXPECT_THAT(listed, ElementsAreArray(expected));
    EXPECT_THAT(expected, Contains(fmt::format("id: {}", ResourceIds::kCoal)));
}

namespace
{
/// The shipped game whose data folder lies one deeper, so that the map's picture beside it stays in the test's folder.
class GlobalMapPicture : public PlayTest
{
protected:
    void SetUp() override
    {
        // Has to be set before StartPlaying. The picture is written beside the data folder, and
        // with the folder one deeper that place is m_Platform.folder itself.
        m_Platform.facts.dataFolder = m_Platform.folder / "data";
        std::filesystem::create_directories(m_Platform.facts.dataFolder);
        StartPlaying();
    }

    [[nodiscard]] std::filesystem::path Picture() const { return m_Platform.folder / "GlobalMap.png"; }

    /// What the map's camera shows of one frame of the picture, taken as the photographer takes it.
    [[nodiscard]] Image ViewOf(Camera& camera, int column, int row)
    {
        // The camera is only borrowed: position, size and controller are noted here and put back
        // at the end, since the test goes on with the same camera.
        SceneObject& object = camera.GetSceneObject();
        const Vec3 start = object.Position();
        const float size = camera.OrthographicSize();
        const Ref<MapCameraController> controller = object.GetComponent<MapCameraController>();
        if (controller)
            controller->SetEnabled(false);
        // The size of an orthographic camera is half the height it sees, so this makes one frame's
        // height fill the target.
        camera.SetOrthographicSize(CreateGlobalMap::kFrameHeight / 2.0f);
        camera.SetTargetTexture(Make<RenderTexture>(CreateGlobalMap::kFrameWidth, CreateGlobalMap::kFrameHeight));
        // Columns go east and rows go south, hence the minus: column 3, row 3 lies at x = 3072, y
        // = -2304. The depth stays as it was.
        object.SetPosition({CreateGlobalMap::kFrameWidth * column, -CreateGlobalMap::kFrameHeight * row, start.z});
        // A frame at the new place lets the map ask for its pictures, and the wait lets them
        // arrive; without both, the view could show gaps.
        Frames(1);
        WaitUntil([] { return !DynamicContentProvider::IsLoading(); }, 300);
        // The target is cleared and rendered by hand, so the pixels read next are those of this
        // place.
        camera.ClearTarget(camera.BackgroundColor());
        camera.Render();
        // Must come before the target is taken away from the camera.
        Image view = camera.TargetTexture()->ReadPixels();
        camera.SetTargetTexture(nullptr);
        camera.SetOrthographicSize(size);
        object.SetPosition(start);
        if (controller)
            controller->SetEnabled(true);
        return view;
    }

    /// The share of the view's pixels that stand within a few levels of the picture's at the frame's place.
    [[nodiscard]] static float ShareAlike(const Image& picture, const Image& view, int column, int row)
    {
        int alike = 0;
        for (int y = 0; y < view.Height(); ++y)
            for (int x = 0; x < view.Width(); ++x)
            {
                const Color32 seen = view.At(x, y);
                // Moves the view's pixel to the frame's place in the big picture: x = 10 in column
                // 3 is 10 + 3 * 1024 = 3082.
                const Color32 kept = picture.At(x + view.Width() * column, y + view.Height() * row);
                // The differences of the three colours are added up: 4 + 4 + 4 = 12 still counts
                // as alike, 5 + 4 + 4 = 13 does not. Alpha is left out.
                alike += std::abs(seen.r - kept.r) + std::abs(seen.g - kept.g) + std::abs(seen.b - kept.b) <= 12;
            }
        return static_cast<float>(alike) / static_cast<float>(view.Width() * view.Height());
    }
};
} // namespace

TEST_F(GlobalMapPicture, HoldsTheWholeMapFrameByFrame)
{
    EXPECT_EQ(CreateGlobalMap::Columns(), 7);
    EXPECT_EQ(CreateGlobalMap::Rows(), 7);
    Camera& camera = *Game().MainCamera();
    const Vec3 start = camera.GetSceneObject().Position();
    const float size = camera.OrthographicSize();

    const Ref<CreateGlobalMap> photographer = camera.GetSceneObject().AddComponent<CreateGlobalMap>();
    // The component removes itself when it is done, which turns the Ref false. The limit allows 12
    // for each of the 49 frames.
    WaitUntil([&] { return !photographer; }, 49 * 12);
    const std::string bytes = Files::Read(Picture());
    const std::optional<ImageSize> picture = ImageSize::OfFile(bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 7 * 1024);
    EXPECT_EQ(picture->height, 7 * 768);
    // The picture belongs beside the data folder, not in it.
    EXPECT_FALSE(std::filesystem::exists(m_Platform.facts.dataFolder / "GlobalMap.png"));
    // The camera is the player's again.
    EXPECT_EQ(camera.GetSceneObject().Position(), start);
    EXPECT_EQ(camera.OrthographicSize(), size);
    EXPECT_FALSE(camera.TargetTexture());

    // Each frame lies at its own place: the north-west corner, the middle and the south-east corner, where the
    // grid ends, are what the camera shows there, and unlike each other.
    const Image map = Graphics::Codec().Decode(bytes);
    // The pixel offsets used below hold only if the decoded picture has the expected width.
    ASSERT_EQ(map.Width(), picture->width);
    // The first three places lie on the diagonal, where a picture with columns and rows exchanged
    // would still match. The fourth, column 6 in row 0, would reveal that.
    for (const auto& [column, row] : {std::pair{0, 0}, {3, 3}, {6, 6}, {6, 0}})
    {
        const Image view = ViewOf(camera, column, row);
        EXPECT_GT(ShareAlike(map, view, column, row), 0.95f) << column << ", " << row;
        // The counterpart is another place of the grid, wrapped at 7: (6, 6) is compared with (2,
        // 1). It shows that a high share is not just two similar stretches of map.
        EXPECT_LT(ShareAlike(map, view, (column + 3) % 7, (row + 2) % 7), 0.5f) << column << ", " << row;
    }
    // Whatever its value, the variable being set is enough to keep a copy outside the test's own
    // folder.
    if (std::getenv("TARNWICK_SCREENSHOTS"))
    {
        const std::filesystem::path folder = Files::PackageFolder().parent_path() / "screenshots";
        std::filesystem::create_directories(folder);
        Files::Write(folder / "GlobalMap.png", bytes);
    }
}

TEST_F(GlobalMapPicture, IsNotTakenWithoutACamera)
{
    const Ref<SceneObject> object = SceneObject::Create("NoCamera");
    // The component finds no camera on its object. It must remove itself within two frames and
    // leave no file behind.
    const Ref<CreateGlobalMap> photographer = object->AddComponent<CreateGlobalMap>();
    Frames(2);
    EXPECT_FALSE(photographer);
    EXPECT_FALSE(std::filesystem::exists(Picture()));
}

TEST_F(DeveloperWindows, TheZeppelinTestLowersTheAirshipOntoItsShadowAndTurnsItsBlades)
{
    const Ref<SceneObject> zeppelin = Place(R"({"name": "Zeppelin", "components": [{"type": "ZeppelinTest",
        "m_frameController": "Body", "m_shadow": "Shadow", "m_shadowBlured": "Blurred", "m_bladesSprites": ["Blade"],
        "m_shadowDir": [0.5, 0], "m_height": 400}], "children": [
        {"name": "Body", "components": [{"type": "Sprite", "collection": "Sprites/Airships", "sprite": "000746_09"},
            {"type": "FrameController"}],
         "children": [{"name": "Blade", "components": [{"type": "Sprite", "collection": "Sprites/VehicleEffects",
                                                        "sprite": "blades_00"}]}]},
        {"name": "Shadow", "components": [{"type": "Sprite", "collection": "Sprites/Airships",
                                           "sprite": "rigidairship_shadow_09"}]},
        {"name": "Blurred", "components": [{"type": "Sprite", "collection": "Sprites/Airships",
                                            "sprite": "rigidairship_blurred_09"}]}]})");
    // The airship is placed where the camera looks.
    const Vec3 at(Vec2(Game().MainCamera()->GetSceneObject().Position()), -20);
    zeppelin->SetPosition(at);
    ZeppelinTest& test = *zeppelin->GetComponent<ZeppelinTest>();
    const SceneObject& body = *zeppelin->FindChild("Body");
    const Sprite& shadow = *zeppelin->FindChild("Shadow")->GetComponent<Sprite>();
    const Sprite& blurred = *zeppelin->FindChild("Blurred")->GetComponent<Sprite>();
    // The new height shows in the parts after the next frame, so one is run here.
    const auto lift = [&](float height) {
        test.SetHeight(height);
        Frames(1);
    };

    lift(50);
    // At height 50 the body rises by half, 25. The shadows move by m_shadowDir times the height,
    // 0.5 * 50 = 25 along x. The scale is 1 - 0.3 * 350 / 400 = 0.7375, as 350 of the 400 are
    // still missing.
    EXPECT_EQ(body.LocalPosition(), Vec3(0, 25, 0));
    EXPECT_FLOAT_EQ(body.LocalScale().x, 1 - 0.3f * 350 / 400);
    EXPECT_EQ(shadow.GetSceneObject().Position(), at + Vec3(25, 0, 0));
    EXPECT_EQ(blurred.GetSceneObject().Position(), at + Vec3(25, 0, 0));
    EXPECT_TRUE(shadow.GetSceneObject().IsActive());
    EXPECT_FLOAT_EQ(shadow.Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(blurred.Alpha(), 0.5f);

    // Heights above m_height count as 400: the body stops at 400 / 2 = 200 in full size, the sharp
    // shadow is switched off and the blurred one is fully visible.
    lift(900);
    EXPECT_EQ(body.LocalPosition(), Vec3(0, 200, 0));
    EXPECT_EQ(body.LocalScale(), Vec3(1));
    EXPECT_FALSE(shadow.GetSceneObject().IsActive());
    EXPECT_FLOAT_EQ(blurred.Alpha(), 1);

    // A quarter turn shows the blades edge on, flipped; the first frame shows them whole.
    FrameController& frames = *body.GetComponent<FrameController>();
    const Sprite& blade = *body.FindChild("Blade")->GetComponent<Sprite>();
    // The blades follow the body's frame, so a quarter of the frames stands for a quarter of a
    // turn.
    frames.SetFrame(frames.GetFramesCount() / 4);
    Frames(1);
    // Edge on, the width is -0.1 and not zero, so a thin sliver of the blade remains.
    EXPECT_NEAR(blade.Scale().x, -0.1f, 1e-5f);
    frames.SetFrame(0);
    Frames(1);
    EXPECT_FLOAT_EQ(blade.Scale().x, 1);
    // The turn is shown by the width alone.
    EXPECT_EQ(blade.Scale().y, 1);
}
