// The news of the fleet: the window of a new engine, that of a top modification, and the reward for an engine's last
// modification, played by taps on the shipped game.

#include "TransportFleet.h"
#include "game/economy/items/FleetItems.h"
#include "game/fleet/units/EngineModification.h"
#include "game/gui/controls/buttons/UISpriteButton.h"
#include "game/gui/controls/display/UITexturePlus.h"
#include "game/shop/rewards/EngineRewardWindows.h"
#include "game/social/FacebookManager.h"
#include "game/windows/fleet/UINewModificationWindowContext.h"
#include "game/windows/fleet/UINewTransportWindowContext.h"
#include "game/windows/fleet/UITransportUpgradeRewardWindowContext.h"
#include "game/windows/fleet/cards/UIEngineWindowRating.h"
#include "support/LayoutTest.h"
#include "toolkit/widgets/UISprite.h"

using namespace TransportFleet;
using testing::ElementsAre;

namespace
{
// The ids on the item are taken to run from the first level to the last, so back() is the top
// modification. The engine must have at least one: back() on an empty list is undefined. Only item
// data is read, so no engine has to be owned.
Ptr<UINewModificationWindowContext> TopModificationOf(int engineItemId)
{
    const TransportItem* engine = FindItem<TransportItem>(engineItemId);
    return Make<UINewModificationWindowContext>(engine,
                                                FindItem<EngineModificationItem>(engine->m_ModificationItemIds.back()));
}

/// A Puffin of the fleet at that modification level.
Ref<TransportEngine> PuffinAtLevel(int level)
{
    // Sets the level directly instead of installing step by step, so a test needs no research,
    // parts or silver to reach it.
    const Ref<TransportEngine> puffin = AddEngine(kPuffin);
    puffin->Modification().SetLevel(level);
    return puffin;
}

/// From left to right.
std::vector<std::string> NamesInARow(const SceneObject& parent)
{
    // Children are sorted by where they stand, not by their order in the parent, so the result is
    // the row as the player reads it. The sort works on a local list, and children at the same x
    // keep their order.
    std::vector<Ref<SceneObject>> children = parent.Children();
    std::ranges::stable_sort(children, {}, [](const Ref<SceneObject>& child) { return child->LocalPosition().x; });
    std::vector<std::string> names;
    for (const Ref<SceneObject>& child : children)
        names.push_back(child->Name());
    return names;
}
} // namespace

WINDOW_LAYOUT(UINewTransportWindow, Make<UINewTransportWindowContext>(FindItem<TransportItem>(kBumblebee)));
WINDOW_LAYOUT(UINewModificationWindow, TopModificationOf(kPuffin));

TEST_P(LayoutTest, UITransportUpgradeRewardWindow)
{
    // Three is the Puffin's last level, so the layout checked is the one in which the reward can
    // be collected.
    const Ref<TransportEngine> puffin = PuffinAtLevel(3);
    OpenWindow("UITransportUpgradeRewardWindow", Make<UITransportUpgradeRewardWindowContext>(puffin));
    RunFor(2);
    CheckLayout();
}

// Two engines given in a row leave two windows open, the later one on top. The action button must
// close the Puffin's window and nothing else, which leaves the Bumblebee's for the tap on Close.
TEST_F(PlayTest, ANewEngineIsAnnouncedOnceForEachAndItsActionOnlyCloses)
{
    StartPlaying();
    Give(kBumblebee, 1);
    Give(kPuffin, 1);
    EXPECT_THAT(OpenWindows(), ElementsAre("UINewTransportWindow", "UINewTransportWindow"));
    auto& window = Window<UINewTransportWindow>();
    EXPECT_EQ(window.EngineItem()->m_itemId, kPuffin);
    EXPECT_EQ(TextOf("CaptionLabel"), ItemName(kPuffin));
    // Sharing is off in this game, whatever the player's switch says.
    FacebookManager::Instance()->SetPlayerSharingEnabled(true);
    // The player's switch has just been turned on, yet the caption is still that of a plain close
    // button.
    EXPECT_EQ(TextOf("Action"), LocMan::GetStr("button_close"));
    EXPECT_EQ(window.ActionContent()->LocalPosition(), UINewTransportWindow::ACTION_CONTENT_POSITON_1);
    TapButton("Action/Button");
    // Gives the first window time to go, so that Close is then looked up in the one beneath it.
    RunFor(1);
    TapButton("Close");
    RunFor(1);
    EXPECT_THAT(OpenWindows(), testing::IsEmpty());
}

TEST_F(PlayTest, TheEnginesThatANewProfileStartsWithJoinTheFleetWithoutNews)
{
    // Launched as a new profile, because the engines under test are those handed out at the start.
    LaunchGame();
    Window("UIDialogWindow");
    ReadTheDialog();
    RunFor(3);
    EXPECT_THAT(OpenWindows(), testing::Not(testing::Contains("UINewTransportWindow")));
    // The missing window proves something only if the engines did arrive, hence the count of two
    // Puffins.
    EXPECT_EQ(
        std::ranges::count(Fleet().Engines(), kPuffin, [](const auto& engine) { return engine->Item()->m_itemId; }), 2);
}

TEST_F(PlayTest, TheTopModificationShowsBothPicturesAndAFullRow)
{
    StartPlaying();
    auto& window = OpenWindow<UINewModificationWindow>("UINewModificationWindow", TopModificationOf(kPuffin));
    const TransportItem& puffin = *FindItem<TransportItem>(kPuffin);
    // The row has one star for each modification on the item. The window is about the last of
    // them, so value and maximum are the same number.
    const int stars = static_cast<int>(puffin.m_ModificationItemIds.size());
    EXPECT_EQ(window.Rating()->Value, stars);
    EXPECT_EQ(window.Rating()->MaxValue, stars);
    EXPECT_THAT(TextOf("Message"), testing::HasSubstr(puffin.Name()));
    EXPECT_EQ(TextOf("Action"), LocMan::GetStr("button_close"));
    TapButton("Action/Button");
    RunFor(1);
    EXPECT_THAT(OpenWindows(), testing::IsEmpty());

    // A string stands where the window expects its own context class. The request must end with no
    // window on the screen, not with an empty one.
    WindowsManager::Instance()->OpenWindow("UINewModificationWindow", std::string("14"));
    RunFor(1);
    EXPECT_THAT(OpenWindows(), testing::IsEmpty()) << "a context of another kind";
}

// The same window is opened three times: below the last level, where the claim is refused; at the
// last level, where it pays; and after the claim, when nothing is offered any more.
TEST_F(PlayTest, TheRewardForTheLastModificationIsCollectedOnceAtTheTopLevel)
{
    StartPlaying();
    // Far from the next level, which its experience would bring with money of its own.
    ReachLevel(20);
    const Ref<TransportEngine> puffin = PuffinAtLevel(1);
    const int top = puffin->Modification().MaxLevel();
    // Read before anything is claimed, as the sums at the end are compared with it. An empty
    // reward would let those comparisons pass without a payment, so it is ruled out first.
    const Pay reward = puffin->GetMaxUpgradeRewardPay();
    ASSERT_FALSE(reward.IsEmpty());

    auto& early = OpenWindow<UITransportUpgradeRewardWindow>("UITransportUpgradeRewardWindow",
                                                             Make<UITransportUpgradeRewardWindowContext>(puffin));
    EXPECT_EQ(early.Rating()->Value, 1);
    EXPECT_EQ(early.Rating()->MaxValue, top);
    EXPECT_EQ(TextOf("Message"), LocMan::GetStr("top_upgrade_win_text_upgrade"));
    EXPECT_EQ(early.MedalTexture()->TextureColor(), UITransportUpgradeRewardWindow::SemitransparentColor);
    // This figure serves twice: the refused claim must leave it as it is, and the granted one must
    // raise it by exactly one reward.
    const int silver = Silver();
    TapButton("Collect");
    RunFor(1);
    EXPECT_THAT(OpenWindows(), ElementsAre("UITransportUpgradeRewardWindow")) << "a refused claim says nothing";
    EXPECT_EQ(Silver(), silver);
    CloseWindows();

    puffin->Modification().SetLevel(top);
    auto& ready = OpenWindow<UITransportUpgradeRewardWindow>("UITransportUpgradeRewardWindow",
                                                             Make<UITransportUpgradeRewardWindowContext>(puffin));
    EXPECT_EQ(TextOf("Message"), LocMan::GetStr("top_upgrade_win_text_get"));
    EXPECT_EQ(ready.MedalTexture()->TextureColor(), UITransportUpgradeRewardWindow::SolidColor);
    // Each kind of reward has a cell name that starts with its place in the row: 0 silver, 1 gold,
    // 2 experience, 3 items. Kinds that are absent get no cell. With silver and the items 3281 and
    // 3282 the row would be 0, 3_3281, 3_3282.
    std::vector<std::string> parts;
    if (reward.m_GameMoney > 0)
        parts.push_back("0");
    if (reward.m_RealMoney > 0)
        parts.push_back("1");
    if (reward.m_Experience > 0)
        parts.push_back("2");
    for (const ItemPrice& item : reward.m_Items)
        parts.push_back(Format("3_{0}", item.m_ItemId));
    // Names are compared as text, so 3_10 would come before 3_9. The window's row has to follow
    // the same order.
    std::ranges::sort(parts);
    EXPECT_EQ(NamesInARow(*ready.RewardContainer()), parts);

    const int gold = Gold();
    // The spot is found once, before the first tap. That tap may already send the button away, and
    // a second lookup could then fail instead of testing the second tap.
    const Spot collect(Part("Collect"));
    Tap(collect);
    Tap(collect);
    RunFor(1);
    EXPECT_THAT(OpenWindows(), testing::IsEmpty());
    // One reward exactly, although Collect was tapped twice.
    EXPECT_EQ(Gold(), gold + reward.m_RealMoney);
    EXPECT_EQ(Silver(), silver + reward.m_GameMoney);
    EXPECT_TRUE(puffin->IsMaxUpgradeRewardReceived());

    OpenWindow("UITransportUpgradeRewardWindow", Make<UITransportUpgradeRewardWindowContext>(puffin));
    // The engine is still at its last level, but with its reward taken the window falls back to
    // the text it had before that level.
    EXPECT_EQ(TextOf("Message"), LocMan::GetStr("top_upgrade_win_text_upgrade"));
}
