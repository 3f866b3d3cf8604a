// The research window: its trees, drawn in strips as they scroll by, the drawer, and starting and finishing a research.

#include "../game/tutorial/PhaseTest.h"
#include "base/Ranges.h"
#include "game/common/ids/ResourceIds.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/FleetItems.h"
#include "game/fleet/research/Research.h"
#include "game/fleet/research/ResearchManager.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UISectionSelectorWidget.h"
#include "game/gui/controls/scrolling/UICustomDraggablePanel.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/hud/bottom/BottomHUDView.h"
#include "game/hud/bottom/BottomLeftPanel.h"
#include "game/shop/research/UIResearchInfoWindow.h"
#include "game/shop/research/UIResearchTreeNode.h"
#include "game/shop/research/UIResearchTreeWidget.h"
#include "game/shop/research/UIResearchWindow.h"
#include "game/shop/research/UIResearchWindowNavigation.h"
#include "game/tutorial/engine/TutorialButtonController.h"
#include "game/tutorial/engine/UITutorialButton.h"
#include "game/tutorial/phases/FocusPhases.h"
#include "game/tutorial/phases/WidgetClickPhases.h"
#include "game/windows/fleet/UIEngineWindowContext.h"
#include "game/windows/fleet/craft/UICraftWindow.h"
#include "game/windows/fleet/craft/UICraftWindowItemSelector.h"
#include "game/windows/fleet/engine/UIEngineWindow.h"
#include "support/GuideMark.h"
#include "support/LayoutTest.h"
#include "toolkit/widgets/UISprite.h"

#include <iostream>

using testing::ElementsAre;

namespace
{
using Section = ResearchWindowSection;

// The research “Better firebox”, which the badger's firebox waits for. Tests grant it to unlock
// what comes after it.
constexpr int kFirstResearch = 3331;
/// The badger's better firebox: eight minutes, after the first research, from level 6.
constexpr int kBadgerFirebox = 16021;
/// The drover, which opens at level 8.
constexpr int kDroverResearch = 16030;
/// The cormorant, of the ships' tree.
constexpr int kCormorantResearch = 16130;
// These are ids of engines, not of researches like the ones around them: one is compared with an
// engine's ID(), the other looked up as an item.
constexpr int kPuffin = 14, kDrover = 16;
/// The puffin's roller bearings, its second modification's research.
constexpr int kSecondResearch = 3335;

// The static helpers hold no window: each goes through Shown() anew, so they follow a change of
// tab or a reopened window, but they work only while the research window is the active one.
class ResearchWindow : public PlayTest
{
protected:
    void SetUp() override
    {
        StartPlaying();
        // Level 6 opens the badger's firebox and still leaves the drover, which needs level 8,
        // locked by level.
        ReachLevel(6);
    }

    UIResearchWindow& OpenResearch(UIResearchWindowContext context = {})
    {
        // The two frames after opening let the window settle before a test reads its scroll or its
        // nodes.
        UIResearchWindow& window = OpenWindow<UIResearchWindow>("UIResearchWindow", context, true);
        Frames(2);
        return window;
    }

    static UIResearchWindow& Shown()
    {
        // A cast to a reference throws when another window is active, so a test stops here rather
        // than reading the wrong window.
        return dynamic_cast<UIResearchWindow&>(*WindowsManager::Instance()->ActiveWindow());
    }
    static UIResearchTreeWidget& Tree() { return *Shown().ResearchTree(); }
    static Research& ResearchOf(int id) { return *ResearchManager::Instance()->FindResearch(id); }
    // Read from the layout and not from a widget, so it also answers for a node that is out of
    // view. The id must belong to the tree now shown.
    static int NodeX(int id) { return Tree().Data()->FindNode(id)->x; }
    // The content moves left as the view goes right, so a tree scrolled to a node at x = 3000
    // stands at -3000.
    static float Scroll() { return Tree().Container()->LocalPosition().x; }
    static std::size_t Pointers() { return GUIManager::Instance()->m_Pointer->Pointers().size(); }

    // Only nodes near the view have a widget. A missing one throws with its id, which tells more
    // than a null dereference; tests that expect absence call FindResearchWidget themselves.
    static UIResearchTreeNode& NodeOf(int id)
    {
        const Ref<UIResearchTreeNode> node = Tree().FindResearchWidget(id);
        if (!node)
            throw std::runtime_error("no node of " + std::to_string(id));
        return *node;
    }

    /// The node and line objects that the pools have made so far, shown or idle.
    static std::pair<int, int> MadeWidgets()
    {
        const SceneObject& view = *Tree().Container();
        return {CountOf(view.GetComponentsInChildren<UIResearchTreeNode>(Inactive::Include)),
                CountOf(view.GetComponentsInChildren<UIResearchTreeEdge>(Inactive::Include))};
    }

    // The ids in slot order, so that comparing the list also checks the order from left to right.
    // A slot without data is an unused one and is passed over.
    static std::vector<int> DrawerIds()
    {
        std::vector<int> ids;
        for (const auto& item : Shown().Navigation()->DisplayingLayout()->Widgets())
            if (item->Data())
                ids.push_back(item->Data()->Item()->m_itemId);
        return ids;
    }
};
} // namespace

// The strips are 500 wide and centred on their multiples: 749 / 500 = 1.498 gives 1, and 750 / 500
// = 1.5 goes to the even 2. 250 and -250 both lie at a half and go to 0, where rounding away from
// zero would give 1 and -1.
TEST(ResearchTree, StripsRoundHalvesToTheEvenNeighbour)
{
    EXPECT_EQ(UIResearchTreeWidget::ChunkIndex(250), 0);
    EXPECT_EQ(UIResearchTreeWidget::ChunkIndex(249), 0);
    EXPECT_EQ(UIResearchTreeWidget::ChunkIndex(749), 1);
    EXPECT_EQ(UIResearchTreeWidget::ChunkIndex(750), 2);
    EXPECT_EQ(UIResearchTreeWidget::ChunkIndex(-250), 0);
    EXPECT_EQ(UIResearchTreeWidget::ChunkIndex(-251), -1);
}

TEST_P(LayoutTest, UIResearchWindow)
{
    // The layout tests do not run this file's fixture, so each raises the level it needs by
    // itself.
    ReachLevel(6);
    OpenWindow("UIResearchWindow", UIResearchWindowContext{}, true);
    CheckLayout();
}

TEST_P(LayoutTest, UIResearchWindowShipsWithTheDrawerOpen)
{
    ReachLevel(12);
    OpenWindow("UIResearchWindow", UIResearchWindowContext{.m_FocusWindowSection = Section::Water}, true);
    Frames(2);
    TapButton("Open");
    // The drawer slides open, and the layout is checked only once it has had a second to arrive.
    RunFor(1);
    CheckLayout();
}

TEST_P(LayoutTest, UIResearchWindowAirships)
{
    ReachLevel(14);
    OpenWindow("UIResearchWindow", UIResearchWindowContext{.m_FocusWindowSection = Section::Air}, true);
    CheckLayout();
}

TEST_P(LayoutTest, UIResearchInfoWindow)
{
    ReachLevel(6);
    // With its prerequisite granted and level 6 reached, the firebox shows its unlocked face; the
    // next test covers the locked one.
    ResearchManager::Instance()->FindResearch(kFirstResearch)->Grant();
    OpenWindow("UIResearchInfoWindow",
               UIResearchInfoWindowContext{ResearchManager::Instance()->FindResearch(kBadgerFirebox)});
    CheckLayout();
}

TEST_P(LayoutTest, UIResearchInfoWindowLocked)
{
    OpenWindow("UIResearchInfoWindow",
               UIResearchInfoWindowContext{ResearchManager::Instance()->FindResearch(kCormorantResearch)});
    CheckLayout();
}

// The layout asset and the research items are separate data, and this test holds them together. A
// research added to the items must also be placed in a tree, and the counts here raised with it:
// 26 + 15 + 11 = 52 now.
TEST_F(ResearchWindow, TheAssetHoldsEveryResearchOnceInItsTreeWithNodesApart)
{
    UIResearchWindow& window = OpenResearch();
    const auto& layouts = window.ResearchLayouts();
    ASSERT_EQ(layouts.size(), 3u);
    std::vector<int> ids;
    for (const auto& [tree, count] : {std::pair(Section::Train, 26), {Section::Water, 15}, {Section::Air, 11}})
    {
        // A section's value serves as the index of its tree, which is why the order of the layouts
        // matters and each id must equal its section.
        const ResearchTreeLayout& layout = layouts[static_cast<std::size_t>(tree)];
        EXPECT_EQ(layout.id, static_cast<int>(tree));
        EXPECT_EQ(CountOf(layout.nodes), count);
        for (const ResearchTreeLayoutNode& node : layout.nodes)
        {
            ids.push_back(node.id);
            // Each research stands right of those that it needs.
            for (const int need : ResearchOf(node.id).Item()->m_LockParametersEx.m_Researches)
            {
                // The search stays within this layout, so a prerequisite placed in another tree
                // comes back null, and the assertion stops the test before it is dereferenced.
                const ResearchTreeLayoutNode* before = layout.FindNode(need);
                ASSERT_NE(before, nullptr) << node.id << " needs " << need << " of another tree";
                EXPECT_LT(before->x, node.x) << node.id;
            }
            for (const ResearchTreeLayoutNode& other : layout.nodes)
                if (&other != &node)
                    EXPECT_TRUE(std::abs(other.x - node.x) >= 300 || std::abs(other.y - node.y) >= 270)
                        << node.id << " and " << other.id;
        }
    }
    std::vector<int> all = Mapped(ResearchManager::Instance()->Researches(),
                                  [](const auto& research) { return research->Item()->m_itemId; });
    // The ids were gathered tree by tree and the manager has its own order, so both lists are
    // sorted first. They stay lists and not sets, so a research placed twice fails as well as one
    // left out.
    std::ranges::sort(ids);
    std::ranges::sort(all);
    EXPECT_EQ(ids, all);
}

TEST_F(ResearchWindow, TheResearchButtonOpensTheTrainsWithNoPointerAndTheTabsBringTheirTrees)
{
    const Ref<BottomLeftPanel> hud = GUIManager::Instance()->BottomHudPanel()->LeftPanel();
    Tap(hud->m_ResearchButton);
    UIResearchWindow& window = Window<UIResearchWindow>("UIResearchWindow");
    // A pointer comes about a second after a focus, so two seconds are long enough to show that
    // none was asked for.
    RunFor(2);
    EXPECT_EQ(window.CurrentSection(), Section::Train);
    ASSERT_NE(Tree().Data(), nullptr);
    EXPECT_EQ(Tree().Data()->id, 0);
    EXPECT_TRUE(Tree().FindResearchWidget(kFirstResearch));
    EXPECT_EQ(Pointers(), 0u);
    EXPECT_EQ(TextOf("Points/Amount"), std::to_string(Stock(ResourceIds::kResearchPoint)));

    // One tap must bring the section, the tree and the drawer's page along together; all three are
    // compared with the tab's own id.
    for (const auto& tab : Part("Sections").GetComponentsInChildren<UISectionSelectorButtonWidget>())
    {
        Tap(tab);
        EXPECT_EQ(static_cast<int>(window.CurrentSection()), tab->SectionId);
        ASSERT_NE(Tree().Data(), nullptr);
        EXPECT_EQ(Tree().Data()->id, tab->SectionId);
        EXPECT_EQ(Shown().Navigation()->DisplayingLayout()->LayoutId(), tab->SectionId);
        // The same tab again keeps the tree as it is.
        const ResearchTreeLayout* shown = Tree().Data();
        // The widget is kept to compare its identity: a tree that was cleared and built again
        // could show the same research on another widget from the pool.
        const auto node = Tree().FindResearchWidget(Tree().Data()->nodes.front().id);
        Tap(tab);
        EXPECT_EQ(Tree().Data(), shown);
        EXPECT_EQ(Tree().FindResearchWidget(shown->nodes.front().id), node);
    }
}

TEST_F(ResearchWindow, TheDrawerListsTheEnginesOfItsTreeFromLeftToRightAndJumpsToThem)
{
    OpenResearch();
    const UIResearchWindowNavigation& drawer = *Shown().Navigation();
    EXPECT_FALSE(drawer.ContentOpened());
    EXPECT_THAT(DrawerIds(), ElementsAre(16030, 16040, 16050, 16060, 16070));
    TapButton("Open");
    RunFor(1);
    EXPECT_TRUE(drawer.ContentOpened());
    // The open drawer is raised by exactly the height of the page it shows, so the height follows
    // the tab.
    EXPECT_EQ(drawer.Content()->LocalPosition().y, drawer.DisplayingLayout()->ContentSize());

    // The fifth slot, which holds 16070, the last of the ids listed above.
    const Ref<UIResearchWindowNavigationItem> meteor = drawer.DisplayingLayout()->Widgets()[4];
    Tap(meteor->SelectButton());
    Frames(2);
    // A jump from the drawer stops short of the node by an offset of its own, whereas a focus
    // given when the window opens scrolls to exactly -x.
    EXPECT_EQ(Scroll(), static_cast<float>(-NodeX(16070)) + UIResearchWindow::NAVIGATION_FOCUS_OFFSET);
    EXPECT_TRUE(Tree().FindResearchWidget(16070));
    // The first research stood in view at the left end; after the jump its strip has been given
    // up, and its widget with it.
    EXPECT_FALSE(Tree().FindResearchWidget(kFirstResearch));
    EXPECT_TRUE(drawer.ContentOpened());

    // The drawer stays open on the other tabs, at their pages' height.
    Tap(Shown().SectionSelector()->SectionButtons()[2]);
    RunFor(1);
    EXPECT_THAT(DrawerIds(), ElementsAre(16220, 16230));
    EXPECT_TRUE(drawer.ContentOpened());
    // The two slots stand in the middle of the drawer.
    std::vector<float> slots;
    // The page keeps its unused slots as inactive objects, so only the active ones are measured.
    for (const auto& item : drawer.DisplayingLayout()->Widgets())
        if (item->GetSceneObject().IsActive())
            slots.push_back(item->GetSceneObject().LocalPosition().x);
    ASSERT_EQ(slots.size(), 2u);
    // Equal distances on either side of zero mean that the pair is centred.
    EXPECT_FLOAT_EQ(slots[0], -slots[1]);
    Tap(drawer.CloseButton());
    RunFor(1);
    EXPECT_FALSE(drawer.ContentOpened());
    EXPECT_EQ(drawer.Content()->LocalPosition(), UIResearchWindowNavigation::CLOSED_CONTENT_POSITION);
}

// Only the research is named, so the window must find its section from the tree that holds it. The
// pointer is absent at first, there after 1.1 seconds and gone again by 5.6.
TEST_F(ResearchWindow, AFocusedResearchOfTheShipsOpensTheirTreeAtItsNodeAndPointsAtItASecondLater)
{
    OpenResearch({.m_FocusResearchItemId = kCormorantResearch});
    EXPECT_EQ(Shown().CurrentSection(), Section::Water);
    EXPECT_EQ(Scroll(), static_cast<float>(-NodeX(kCormorantResearch)));
    EXPECT_EQ(Pointers(), 0u);
    RunFor(1.1f);
    EXPECT_EQ(Pointers(), 1u);
    RunFor(4.5f);
    EXPECT_EQ(Pointers(), 0u);

    // The pointer is the node's own, which goes when its strip leaves the view.
    Shown().FocusResearch(kCormorantResearch, true);
    RunFor(1.1f);
    ASSERT_EQ(Pointers(), 1u);
    // Pointers are hidden by their target, so this one goes only if it was shown for the node
    // itself.
    GUIManager::Instance()->m_Pointer->HidePointer(Ref(&NodeOf(kCormorantResearch)));
    EXPECT_EQ(Pointers(), 0u);
}

TEST_F(ResearchWindow, AResearchThatNoTreeHoldsShowsTheTrainsUnscrolled)
{
    // The unknown research outweighs the section named beside it: the window falls back to the
    // trains and not to the airships.
    OpenResearch({.m_FocusWindowSection = Section::Air, .m_FocusResearchItemId = 99999});
    EXPECT_EQ(Shown().CurrentSection(), Section::Train);
    // The position of an unscrolled tree, taken as the measure for the airships' tree, which must
    // open at the same place.
    const float reset = Scroll();
    Shown().FocusResearch(Section::Air);
    Frames(1);
    EXPECT_EQ(Shown().CurrentSection(), Section::Air);
    EXPECT_EQ(Scroll(), reset);
    RunFor(2);
    EXPECT_EQ(Pointers(), 0u);
}

TEST_F(ResearchWindow, TheHookPressesANodeInViewAndRefusesOneThatIsNot)
{
    OpenResearch();
    // At the far right of the tree, 16070 has no widget to press. The hook must answer false, log
    // the reason and open nothing, rather than scroll there by itself.
    EXPECT_FALSE(Shown().CallEvent(ComponentId::Research, UIEventId::OnClick, 16070));
    EXPECT_TRUE(Logged("research 16070 has no node in view"));
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{"UIResearchWindow"});
    EXPECT_TRUE(Shown().CallEvent(ComponentId::Research, UIEventId::OnClick, kBadgerFirebox));
    EXPECT_THAT(OpenWindows(), ElementsAre("UIResearchWindow", "UIResearchInfoWindow"));
    EXPECT_EQ(Window<UIResearchInfoWindow>().Research()->Item()->m_itemId, kBadgerFirebox);
}

// Walks each tree from end to end and checks that every node turns up, though few widgets exist at
// a time.
TEST_F(ResearchWindow, ScrollingTheWholeTreeByKeepsFewWidgetsAlive)
{
    OpenResearch();
    for (const auto& tab : Shown().SectionSelector()->SectionButtons())
    {
        Tap(tab);
        Frames(2);
        int mostShownNodes = 0, mostShownLines = 0;
        std::set<int> seen;
        // Press by press to the right end, where the content stops.
        for (float last = 1; last != Scroll(); RunFor(1))
        {
            last = Scroll();
            mostShownNodes = std::max(mostShownNodes, Tree().ShownNodeCount());
            mostShownLines = std::max(mostShownLines, Tree().ShownEdgeCount());
            // Without the inactive ones, this finds only nodes that are shown. Neighbouring stops
            // may share a node, which the set counts once.
            for (const auto& node : Tree().Container()->GetComponentsInChildren<UIResearchTreeNode>())
                if (node->Data())
                    seen.insert(node->Data()->Item()->m_itemId);
            Tap(Tree().ScrollRightButton());
        }
        const ResearchTreeLayout& layout = *Tree().Data();
        const auto [nodes, lines] = MadeWidgets();
        std::cout << "[ research ] tree " << layout.id << ": " << layout.nodes.size() << " nodes and "
                  << layout.edges.size() << " lines; at most " << mostShownNodes << " nodes and " << mostShownLines
                  << " lines shown, " << nodes << " and " << lines << " made\n";
        // Every node came by, from widgets that were used again.
        EXPECT_EQ(seen.size(), layout.nodes.size());
        EXPECT_EQ(Tree().FindResearchWidget(layout.nodes.front().id), nullptr) << "the left end is out of view";
        if (layout.id == 0)
        {
            // The count takes in idle widgets too, so a pool that made one for each node would
            // reach 26 here and fail.
            EXPECT_LT(nodes, CountOf(layout.nodes));
            EXPECT_LT(lines, CountOf(layout.edges));
        }
    }
}

// Follows one research through its whole life: started for points, finished for gold, announced,
// and shown again in the tree.
TEST_F(ResearchWindow, AResearchIsStartedFromItsInformationAndFinishedEarlyAndAnnouncedOnceTheWindowCloses)
{
    ResearchOf(kFirstResearch).Grant();
    Frames(1);
    // Its own announcement is not what this test waits for.
    CloseWindows();
    SetMoney(5000, 40);
    // Read before the gift, so the sum later is 20 given less 8 paid, 12 more than at the start.
    const int points = Stock(ResourceIds::kResearchPoint);
    Give(ResourceIds::kResearchPoint, 20);
    OpenResearch();

    Tap(NodeOf(kBadgerFirebox).MainButton());
    UIResearchInfoWindow& info = Window<UIResearchInfoWindow>("UIResearchInfoWindow");
    EXPECT_FALSE(info.LockObject()->IsActiveInHierarchy());
    EXPECT_FALSE(info.RedirectButton()->IsActiveInHierarchy());
    EXPECT_EQ(info.ResearchButton()->Caption(), "Research for 8");
    // The spot outlasts the window that the first tap closes. The second tap must neither pay
    // again, which would leave 4 points more instead of 12, nor open anything in the tree beneath.
    const Spot start = info.ResearchButton();
    Tap(start);
    Tap(start);
    EXPECT_EQ(ResearchOf(kBadgerFirebox).State(), ResearchState::Researching);
    EXPECT_EQ(Stock(ResourceIds::kResearchPoint), points + 12);
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{"UIResearchWindow"});
    EXPECT_TRUE(NodeOf(kBadgerFirebox).ResearchingContent()->IsActiveInHierarchy());

    // Its node now finishes it early, for gold.
    RunFor(1);
    // The same button as before, but while the research runs it opens the early finish instead of
    // the information.
    Tap(NodeOf(kBadgerFirebox).MainButton());
    Window("UIRapidWindow");
    TapButton("Finish");
    EXPECT_EQ(ResearchOf(kBadgerFirebox).State(), ResearchState::Researched);
    EXPECT_NE(std::pair(Silver(), Gold()), std::pair(5000, 40));
    EXPECT_TRUE(NodeOf(kBadgerFirebox).ResearchedContent()->IsActiveInHierarchy());
    RunFor(2);
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{"UIResearchWindow"});
    // The announcement waits in the queue as long as the research window is open: it exists,
    // though the list of open windows does not show it.
    EXPECT_TRUE(WindowsManager::Instance()->IsWindowExistsOrEqueued("UINewResearchWindow"));

    TapButton("Close");
    RunFor(2);
    // The announcement leads back to the tree, at the research and without a pointer.
    Window("UINewResearchWindow");
    TapButton("Research");
    UIResearchWindow& again = Window<UIResearchWindow>("UIResearchWindow");
    Frames(2);
    EXPECT_EQ(again.CurrentSection(), Section::Train);
    // The announcement focuses the research without the drawer's offset, and the two seconds that
    // follow would be enough for a pointer to appear.
    EXPECT_EQ(Scroll(), static_cast<float>(-NodeX(kBadgerFirebox)));
    RunFor(2);
    EXPECT_EQ(Pointers(), 0u);
}

TEST_F(ResearchWindow, ALockedResearchSaysWhatItWaitsFor)
{
    // Opens the information, checks that the lock stands in place of the button, and copies the
    // reason out before the windows close, so that the next call starts with none open.
    const auto reasonOf = [this](int id) {
        OpenWindow("UIResearchInfoWindow", UIResearchInfoWindowContext{ResearchManager::Instance()->FindResearch(id)});
        const auto& info = Window<UIResearchInfoWindow>("UIResearchInfoWindow");
        EXPECT_TRUE(info.LockObject()->IsActiveInHierarchy());
        EXPECT_FALSE(info.ResearchButton()->IsActiveInHierarchy());
        std::string reason = TextOf("Lock/Reason");
        CloseWindows();
        return reason;
    };
    EXPECT_EQ(reasonOf(kBadgerFirebox), "First finish the research “Better firebox”.");
    // With the first research done, the drover's remaining obstacle is its level: the player has 6
    // and needs 8.
    ResearchOf(kFirstResearch).Grant();
    EXPECT_EQ(reasonOf(kDroverResearch), "You need to reach level 8.");
}

TEST_F(ResearchWindow, AResearchedEngineLeadsToTheWorkshopAtItsEngine)
{
    ReachLevel(8);
    ResearchOf(kFirstResearch).Grant();
    ResearchOf(kDroverResearch).Grant();
    // Only the pointer is switched off; the tree still scrolls to the drover, which NodeOf needs
    // to find its widget.
    OpenResearch({.m_FocusResearchItemId = kDroverResearch, .m_FocusShowPointerFlag = false});
    Tap(NodeOf(kDroverResearch).MainButton());
    const auto& info = Window<UIResearchInfoWindow>("UIResearchInfoWindow");
    EXPECT_FALSE(info.ResearchButton()->IsActiveInHierarchy());
    ASSERT_TRUE(info.RedirectButton()->IsActiveInHierarchy());
    TapButton("Show");
    UICraftWindow& workshop = Window<UICraftWindow>("UICraftWindow");
    // The way to the workshop closes both the information and the research window, rather than
    // stacking a third on them.
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{"UICraftWindow"});
    EXPECT_EQ(workshop.CurrentSection(), CraftWindowSection::Train);
}

TEST_F(ResearchWindow, TheEngineWindowLeadsToTheResearchThatAModificationWaitsForWithAPointer)
{
    // Settles the research of the puffin's first modification, so that the second is the one still
    // waiting.
    ResearchOf(kFirstResearch).Grant();
    const Ref<TransportEngine> puffin =
        FindFirst(TransportManager::Instance()->Engines(), [](const auto& engine) { return engine->ID() == kPuffin; });
    ASSERT_TRUE(puffin);
    auto context = Make<UIEngineWindowContext>(puffin);
    // Set before the window opens, so that it starts on the modifications, where the rows tapped
    // below are.
    context->m_FocusWindowSection = EngineWindowSection::Modifications;
    OpenWindow<UIEngineWindow>("UIEngineWindow", context, true);
    Frames(2);
    // Rows are numbered from zero, so this is the second modification, the one that waits for the
    // roller bearings.
    TapButton("Row/000001/Select");
    Frames(2);
    TapButton("Research");
    UIResearchWindow& window = Window<UIResearchWindow>("UIResearchWindow");
    Frames(2);
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{"UIResearchWindow"});
    EXPECT_EQ(window.CurrentSection(), Section::Train);
    EXPECT_EQ(Scroll(), static_cast<float>(-NodeX(kSecondResearch)));
    RunFor(1.1f);
    EXPECT_EQ(Pointers(), 1u);
}

TEST_F(ResearchWindow, AWorkshopCardThatWaitsForAResearchLeadsToItWithAPointer)
{
    // At level 8 the drover's level is no obstacle any more, which leaves its research as the
    // reason for the lock.
    ReachLevel(8);
    OpenWindow<UICraftWindow>("UICraftWindow", UICraftWindowContext{}, true);
    Frames(2);
    const auto card = Window<UICraftWindow>().ItemSelector()->FindWidget(FindItem(kDrover));
    ASSERT_TRUE(card);
    // The path is built from the name of the card's own object, so that the lock tapped is the
    // drover's and not another card's.
    TapButton(card->GetSceneObject().Name() + "/Lock");
    Window("UIInfoWindow");
    TapButton("Action");
    UIResearchWindow& window = Window<UIResearchWindow>("UIResearchWindow");
    Frames(2);
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{"UIResearchWindow"});
    EXPECT_EQ(window.CurrentSection(), Section::Train);
    EXPECT_EQ(Scroll(), static_cast<float>(-NodeX(kDroverResearch)));
    RunFor(1.1f);
    EXPECT_EQ(Pointers(), 1u);
}

TEST_F(ResearchWindow, AResearchedModificationLeadsToTheEngineThatCanTakeIt)
{
    ResearchOf(kFirstResearch).Grant();
    OpenResearch({.m_FocusShowPointerFlag = false});
    Tap(NodeOf(kFirstResearch).MainButton());
    Window<UIResearchInfoWindow>("UIResearchInfoWindow");
    // A finished research offers the way to its use in place of the button that starts it, so the
    // two are checked as a pair.
    ASSERT_TRUE(Shows("Show"));
    EXPECT_FALSE(Shows("Research"));
    TapButton("Show");
    RunFor(1);
    // Every window has gone, and the guide marks the way to the puffin in the depot.
    EXPECT_TRUE(OpenWindows().empty()) << testing::PrintToString(OpenWindows());
    EXPECT_TRUE(GuideMark());
}

// The size is split over two objects: the signs go to the line's scale, the lengths to its
// sprite's. For {-40, 10} that is -1 and 1 on the line, 40 and 10 on the sprite.
TEST_F(ResearchWindow, ALineIsMirroredByItsSignsAndStretchedByItsSize)
{
    OpenResearch();
    const auto line = Tree().Container()->GetComponentsInChildren<UIResearchTreeEdge>().front();
    line->SetSize({-40, 10});
    EXPECT_EQ(line->GetSceneObject().LocalScale(), Vec3(-1, 1, 0));
    EXPECT_EQ(line->GetSceneObject().FindChild("Sprite")->LocalScale(), Vec3(40, 10, 0));
    // There is no sprite for type 7, so the line falls back to the first; type 3 has its own.
    line->SetSpriteType(7);
    EXPECT_EQ(line->Sprite()->SpriteName(), "research_line1");
    line->SetSpriteType(3);
    EXPECT_EQ(line->Sprite()->SpriteName(), "research_line3");
}

class ResearchWindowWithoutTrees : public ResearchWindow
{
protected:
    void SetUp() override
    {
        // An asset of another kind stands where the trees would be.
        AddAsset("Prefabs/Data/ResearchTreeLayout.asset", R"({"type": "RouteSkinProfile"})");
        // The base set-up starts the game, so the replaced asset has to be in place before it
        // runs.
        ResearchWindow::SetUp();
    }
};

// Without layouts the window must still open, with no tree, no drawer page and no pointer, even
// when it is asked for a research that exists.
TEST_F(ResearchWindowWithoutTrees, ShowsEmptyTreesAndIgnoresEveryFocus)
{
    OpenResearch({.m_FocusResearchItemId = kBadgerFirebox});
    EXPECT_TRUE(Shown().ResearchLayouts().empty());
    EXPECT_EQ(Shown().CurrentSection(), Section::Train);
    EXPECT_EQ(Tree().Data(), nullptr);
    EXPECT_EQ(Tree().ShownNodeCount(), 0);
    EXPECT_EQ(Shown().Navigation()->DisplayingLayout(), nullptr);
    TapButton("Open");
    RunFor(1);
    // There is no page to give a height, so the opened drawer comes to rest at zero.
    EXPECT_EQ(Shown().Navigation()->Content()->LocalPosition(), Vec3(0));
    RunFor(2);
    EXPECT_EQ(Pointers(), 0u);
}

using ResearchPhases = PhaseTest<ResearchWindow>;

TEST_F(ResearchPhases, TheTutorialScrollsToAFarNodeAndTapsIt)
{
    OpenResearch();
    // If the node were in view already, the phases could pass without scrolling.
    ASSERT_FALSE(Tree().FindResearchWidget(16070));
    // The phases play in this order: the focus brings the node into view, and only then can a
    // click catcher be laid over it.
    Play(std::vector<Ptr<TutorialPhase>>{Make<PhaseFocusResearchWindowItem>(16070),
                                         Make<PhaseClickResearchWindowItem>(16070, false)});
    // Held by reference, so that the wait below sees the list fill when the second phase puts its
    // catcher up.
    const auto& catchers = GUIManager::Instance()->TutorialButton()->ActiveButtons();
    WaitUntil([&] { return !catchers.empty(); }, 5);
    EXPECT_EQ(Scroll(), static_cast<float>(-NodeX(16070)));
    // The tap goes to the catcher and not to the node, and it must still open the information of
    // the research beneath.
    Tap(*catchers.front());
    EXPECT_EQ(Window<UIResearchInfoWindow>("UIResearchInfoWindow").Research()->Item()->m_itemId, 16070);
}
