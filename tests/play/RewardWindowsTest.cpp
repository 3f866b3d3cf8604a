// The windows that tell what a reward holds, what a finished contract paid, and that a research is finished.
#include "base/Format.h"
#include "base/Ranges.h"
#include "engine/scene/Scenes.h"
#include "game/common/DropCollectPoint.h"
#include "game/common/ids/CharacterIds.h"
#include "game/common/ids/ResourceIds.h"
#include "game/economy/ItemManager.h"
#include "game/economy/drops/Drop.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/SimpleItems.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/research/Research.h"
#include "game/fleet/research/ResearchManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/items/ItemRows.h"
#include "game/gui/items/UICharacter.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/quests/GlobalEventManager.h"
#include "game/shop/UIContractsInfoAwardItem.h"
#include "game/shop/UINewResearchWindow.h"
#include "game/shop/UIRewardInfoWindows.h"
#include "game/windows/contracts/cards/UIContractContainer.h"
#include "game/windows/contracts/cards/UIContractPanelBig.h"
#include "game/windows/contracts/mine/UIMineWindow.h"
#include "game/windows/fleet/UICraftWindowContext.h"
#include "game/windows/fleet/UIResearchWindowContext.h"
#include "game/world/mines/MineLogic.h"
#include "support/LayoutTest.h"
#include "support/MapObjects.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UITexture.h"

namespace
{
// A mine number as MineOf takes it. MineManager::GetMine goes by ids such as 7051 instead, so the
// constant of the same name in RunningContracts.h cannot stand in for this one.
constexpr int kColliery = 5;
constexpr int kCoal = ResourceIds::kCoal;
constexpr int kRope = 10103;
constexpr int kFirstResearch = 3331;
constexpr int kResearchPoints = 3285;
// The research and the engine it unlocks have separate ids: the research tree is focused by 16030,
// the workshop by 16.
constexpr int kDroverResearch = 16030;
constexpr int kDrover = 16;

// Holds nothing itself. It is the object under which SetUp registers its callback, while the
// requests that arrive are kept in m_Asked.
class RequestLog final : public Object
{};

/// A haul of the colliery, as its window offers it.
Ptr<Contract> CollieryHaul(PlayTest& game)
{
    // The camera is put on the mine and two frames pass before the tap, so that the tap meets the
    // mine where it is then drawn. The contract is read from the first card before CloseWindows,
    // since the card belongs to the window.
    MineLogic& mine = MineOf(kColliery);
    MapCameraController::Current()->HardUpdateCameraPosition(mine.GetSceneObject().Position());
    game.Frames(2);
    game.Tap(mine);
    const Ptr<Contract> haul =
        game.Window<UIMineWindow>().ContractContainer()->ContractPanels().at(0)->ContractPanelItemData().Contract;
    game.CloseWindows();
    return haul;
}

/// The contract whose haul may find the most.
const ContractItem* RichestContract()
{
    // Counts the listed item ids, not their amounts. On a tie max_element keeps the earlier
    // contract: with 2, 5 and 5 ids the second one is returned. The list must not be empty,
    // because the result is dereferenced at once.
    const auto contracts = ItemManager::Instance()->GetItems<ContractItem>();
    return *std::ranges::max_element(contracts, {}, [](const ContractItem* contract) {
        return contract->m_completeRewards.GetRewardItemIds().size();
    });
}

// Fixture that plays the shipped game and notes each window request raised after SetUp. A test can
// thus check which window a button asked for and with what context, through Asked, as well as what
// the active window shows, through Cells.
class RewardWindowsTest : public PlayTest
{
protected:
    void SetUp() override
    {
        StartPlaying();
        // Registered after StartPlaying, so windows requested while the game starts are not in
        // m_Asked. Each request is stored as a profile of its own, which keeps the context
        // readable after the event is over.
        GlobalEventManager::Instance()->RegisterCallBack(
            GlobalEvent::CreatingWindow, m_Requests.Get(),
            [this](GlobalEvent, const Any& request) { m_Asked.push_back(request.Get<PendingWindowProfile>()); });
    }

    [[nodiscard]] const PendingWindowProfile* Asked(std::string_view name) const
    {
        // Gives the oldest request of that name, or null if there was none. The pointer leads into
        // m_Asked, so do not keep it across frames in which another window may be requested: a
        // growing vector moves its elements.
        return FindFirst(m_Asked, [&](const PendingWindowProfile& asked) { return asked.m_Name == name; });
    }

    static std::vector<Ref<UIContractsInfoAwardItem>> Cells()
    {
        // Looks only in the active window, so the window under test must be the one on top when
        // this is called.
        return WindowsManager::Instance()->ActiveWindow()->GetComponentsInChildren<UIContractsInfoAwardItem>();
    }

    static void Finish(int researchItemId)
    {
        // Money and research points come first because starting and finishing at once both have to
        // succeed. A failed ASSERT in here leaves only this helper; the calling test runs on and
        // fails later at its own checks.
        SetMoney(100000, 1000);
        Give(kResearchPoints, 1000);
        const Ref<Research> research = ResearchManager::Instance()->FindResearch(researchItemId);
        ASSERT_TRUE(ResearchManager::Instance()->StartResearching(research));
        ASSERT_TRUE(ResearchManager::Instance()->InstantFinishResearching(research));
    }

    Ptr<RequestLog> m_Requests = Make<RequestLog>();
    std::vector<PendingWindowProfile> m_Asked;
};

TEST_F(RewardWindowsTest, AnAssuredRewardListsEachItemWithItsAmountAndGrowsToTwoAndAHalfRows)
{
    const float row = 190;
    // One item gives a tray of one row: 190 + 180 = 370, with no scroll bar.
    OpenWindow("UIRewardInfoWindow", std::vector<ItemPrice>{{kCoal, 40}});
    EXPECT_EQ(Mapped(Cells(), &UIContractsInfoAwardItem::ItemCount), std::vector{40});
    EXPECT_FLOAT_EQ(Part("Tray").LocalScale().y, row + 180);
    EXPECT_FALSE(Shows("ScrollBar"));
    CloseWindows();

    // The unknown id 999999 gets no cell, and the two lots of coal stay apart as 40 and 5 instead
    // of becoming 45.
    OpenWindow("UIRewardInfoWindow", std::vector<ItemPrice>{{kCoal, 40}, {kRope, 2}, {kCoal, 5}, {999999, 1}});
    EXPECT_EQ(Mapped(Cells(), &UIContractsInfoAwardItem::ItemCount), (std::vector{40, 2, 5})) << "in order, unmerged";
    // Three cells remain, yet the height stops at 2.5 * 190 + 180 = 655. The half row goes
    // together with the scroll bar checked next.
    EXPECT_FLOAT_EQ(Part("Tray").LocalScale().y, 2.5f * row + 180);
    EXPECT_TRUE(Shows("ScrollBar"));
    EXPECT_EQ(TextOf("Caption"), "Reward");
}

TEST_F(RewardWindowsTest, ARandomTableShowsNoNegativeAmountAndAnythingElseClosesTheWindow)
{
    RewardContainer table;
    table.m_Groups.push_back({});
    table.m_Groups.back().m_Chance = 1;
    // The amount -5 must be shown as 0, while 3 stays as it is. The entry keeps its cell, so the
    // list still has two.
    table.m_Groups.back().m_Items = {{kCoal, -5, 1}, {kRope, 3, 1}};
    OpenWindow("UIRewardInfoWindow", table);
    EXPECT_EQ(Mapped(Cells(), &UIContractsInfoAwardItem::ItemCount), (std::vector{0, 3}));
    EXPECT_EQ(TextOf("Caption"), "It may hold");
    CloseWindows();

    // An int is neither a list of prices nor a reward table. The window may be requested, but
    // after a second none may be left open.
    WindowsManager::Instance()->OpenWindow("UIRewardInfoWindow", 42);
    RunFor(1);
    EXPECT_TRUE(OpenWindows().empty());
}

TEST_F(RewardWindowsTest, TheChestOnAContractsCardListsWhatItsHaulMayFind)
{
    ReachLevel(10);
    MineLogic& mine = MineOf(kColliery);
    MapCameraController::Current()->HardUpdateCameraPosition(mine.GetSceneObject().Position());
    Frames(2);
    Tap(mine);
    UIMineWindow& window = Window<UIMineWindow>();
    const auto cards = window.ContractContainer()->ContractPanels();
    // Not every card need have a chest: the part may be absent or hidden, so it is tested for null
    // before its state is asked. The first card that shows one is used.
    const auto withChest = FindFirst(cards, [](const Ref<UIContractPanelBig>& card) {
        const Ref<SceneObject> chest = card->GetSceneObject().FindDescendant("Drops");
        return chest && chest->IsActiveInHierarchy();
    });
    ASSERT_TRUE(withChest) << "no card of the colliery shows its chest";
    const ContractItem& contract = *withChest->ContractPanelItemData().Contract->ItemData();
    Tap(*withChest->GetSceneObject().FindDescendant("Drops"));
    // The result is not used; the call stands for the check that the tap led to this type of
    // window, before its texts and cells are read.
    Window<UIContractInfoWindow>();
    EXPECT_EQ(TextOf("Caption"), contract.Name());
    const auto cells = Cells();
    ASSERT_FALSE(cells.empty());
    // The cell's texture id is used as an item id here. Only the first cell is compared, so the
    // order and the other cells are left open.
    EXPECT_TRUE(contract.m_completeRewards.ContainsItem(cells.front()->TextureId()));
}

TEST_F(RewardWindowsTest, AContractsPayShowsTheLastSilverDropAndEachItem)
{
    const Ptr<Contract> contract = CollieryHaul(*this);
    // The mixture is deliberate in its order: silver 10, a null, 3 coal, silver 25 and an unknown
    // item. The later silver replaces the earlier, so 25 is expected and not 35, and the null must
    // do no harm.
    const std::vector<Ptr<Drop>> drops{Make<GameMoneyDrop>(10, GameTransactionContextType::contract, 0), nullptr,
                                       Make<ItemDrop>(3, kCoal, false, GameTransactionContextType::contract, 0),
                                       Make<GameMoneyDrop>(25, GameTransactionContextType::contract, 0),
                                       Make<ItemDrop>(1, 999999, false, GameTransactionContextType::contract, 0)};
    OpenWindow("UIContractRewardWindow", UIContractRewardWindow::ContractRewardWindowData{contract, drops});
    EXPECT_EQ(TextOf("Silver/Amount"), "25");
    const auto views = WindowsManager::Instance()->ActiveWindow()->GetComponentsInChildren<UIRewardItem>();
    // An ASSERT, because the checks below index both views. The null and the two silver drops get
    // no row; the unknown item does, with #ERROR for its name and its count intact.
    ASSERT_EQ(views.size(), 2u);
    const auto text = [](const Ref<UIRewardItem>& view, std::string_view part) {
        return view->GetSceneObject().FindChild(part)->GetComponent<UILabel>()->Text();
    };
    EXPECT_EQ(std::pair(text(views[0], "Name"), text(views[0], "Count")), std::pair(ItemName(kCoal), std::string("3")));
    EXPECT_EQ(std::pair(text(views[1], "Name"), text(views[1], "Count")),
              std::pair(std::string("#ERROR"), std::string("1")));
}

TEST_F(RewardWindowsTest, AFinishedResearchIsAnnouncedOnceTheScreenIsClearAndLeadsBackToItsTree)
{
    ReachLevel(8);
    // Any open window holds the announcement back. The settings stay open for a second after the
    // research is finished, and only closing them lets the announcement through.
    OpenWindow("UISettingsWindow");
    Finish(kFirstResearch);
    RunFor(1);
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{"UISettingsWindow"}) << "the announcement waits";
    PressEscape();
    Window<UINewResearchWindow>();
    // Closed before the next research is finished, so that the window found afterwards can only be
    // the second announcement.
    CloseWindows();

    Finish(kDroverResearch);
    UINewResearchWindow& announcement = Window<UINewResearchWindow>();
    EXPECT_EQ(TextOf("Caption"), "Research complete");
    ASSERT_TRUE(Shows("Show")) << "it unlocks an engine for sale";
    // With all three buttons shown they stand 340 apart around the centre. The positions are
    // compared from left to right, which also fixes their order.
    const auto x = [](std::string_view button) { return Part(button).LocalPosition().x; };
    EXPECT_EQ((std::vector{x("Research"), x("Show"), x("Thanks")}), (std::vector{-340.f, 0.f, 340.f}));
    TapButton("Research");
    RunFor(1);
    // The recorded request is examined, not the open window, since it carries the context that the
    // button passed along: the research to focus on, with no pointer shown.
    const PendingWindowProfile* tree = Asked("UIResearchWindow");
    ASSERT_TRUE(tree);
    const auto& context = tree->m_Context.Get<UIResearchWindowContext>();
    EXPECT_EQ(context.m_FocusResearchItemId, kDroverResearch);
    EXPECT_FALSE(context.m_FocusShowPointerFlag);
    EXPECT_FALSE(Contains(OpenWindows(), "UINewResearchWindow"));
    (void)announcement;
}

TEST_F(RewardWindowsTest, TheAnnouncementsShowButtonOpensTheWorkshopAtTheNewEngine)
{
    ReachLevel(8);
    Finish(kFirstResearch);
    Window<UINewResearchWindow>();
    CloseWindows();
    Finish(kDroverResearch);
    Window<UINewResearchWindow>();
    TapButton("Show");
    RunFor(1);
    const PendingWindowProfile* workshop = Asked("UICraftWindow");
    ASSERT_TRUE(workshop);
    // The focus is the engine, item 16, and not the research 16030 that unlocked it.
    EXPECT_EQ(workshop->m_Context.Get<UICraftWindowContext>().m_FocusItemId, kDrover);
}

TEST_F(RewardWindowsTest, TheSmallRowsAndTheLargeCharacterShowTheirItem)
{
    const auto label = [](const Ref<SceneObject>& root, std::string_view part) {
        return root->FindChild(part)->GetComponent<UILabel>()->Text();
    };
    // The component finds its parts through the child names given in its fields, so "Name",
    // "Amount" and "Picture" must read the same in both places.
    const Ref<SceneObject> collection = Place(R"({"components": [{"type": "UICollectionItem", "m_itemNameLabel": "Name",
        "m_itemAmountLabel": "Amount", "m_itemImage": "Picture"}], "children": [{"name": "Name", "components": [
        {"type": "UILabel"}]}, {"name": "Amount", "components": [{"type": "UILabel"}]}, {"name": "Picture",
        "components": [{"type": "UIBaseImage"}]}]})");
    collection->GetComponent<UICollectionItem>()->Init(kCoal);
    // Init also renames the object to the id padded to six digits; an id of 99 would give 000099.
    EXPECT_EQ(collection->Name(), Format("{0:D6}", kCoal));
    EXPECT_EQ(label(collection, "Name"), ItemName(kCoal));
    EXPECT_EQ(label(collection, "Amount"), Format("x{0}", Stock(kCoal)));

    const Ref<SceneObject> needed = Place(R"({"components": [{"type": "UIPrerequisiteItem", "m_itemTexture": "Picture",
        "m_itemAmountLabel": "Amount"}], "children": [{"name": "Amount", "components": [{"type": "UILabel"}]},
        {"name": "Picture", "components": [{"type": "UIBaseImage"}]}]})");
    // Asks for ten more than there is, so the label has two different numbers: a stock of 20 reads
    // 20/30.
    needed->GetComponent<UIPrerequisiteItem>()->Init({kCoal, Stock(kCoal) + 10});
    EXPECT_EQ(label(needed, "Amount"), Format("{0}/{1}", Stock(kCoal), Stock(kCoal) + 10));

    const Ref<SceneObject> character = Place(R"({"components": [{"type": "UILargeCharacterPanel", "m_TopImage": "Top",
        "m_LeftImage": "Left", "m_RightImage": "Right"}], "children": [{"name": "Top", "components": [{"type": "UITexture"}]},
        {"name": "Left", "components": [{"type": "UITexture"}]}, {"name": "Right", "components": [{"type": "UITexture"}]}]})");
    UILargeCharacterPanel& panel = *character->GetComponent<UILargeCharacterPanel>();
    // Returns the raw texture pointers in the order top, left, right, so later comparisons are by
    // identity: equal means the very same texture object.
    const auto shown = [&] {
        return Mapped(std::vector<std::string_view>{"Top", "Left", "Right"}, [&](std::string_view part) {
            return character->FindChild(part)->GetComponent<UITexture>()->MainTexture().Get();
        });
    };
    panel.SetCharacterItem(FindItem<CharacterItem>(CharacterIds::kProfessor));
    const auto first = shown();
    EXPECT_TRUE(std::ranges::none_of(first, [](const Texture* texture) { return texture == nullptr; }));
    EXPECT_NE(first[0], first[1]) << "each slice its own picture";
    // Setting the same character again must leave the same three textures in place, and null must
    // then clear them all.
    panel.SetCharacterItem(FindItem<CharacterItem>(CharacterIds::kProfessor));
    EXPECT_EQ(shown(), first);
    panel.SetCharacterItem(nullptr);
    EXPECT_TRUE(std::ranges::all_of(shown(), [](const Texture* texture) { return texture == nullptr; }));
}

TEST_F(RewardWindowsTest, ACollectionPointWithoutAKeyRegistersNothing)
{
    // Compared with the earlier answer and not with null, so the check holds whatever this lookup
    // gave before the keyless point was placed.
    const Ref<SceneObject> before = GUIManager::Instance()->GetDropCollectionPoint("");
    Place(R"({"components": [{"type": "DropCollectPoint"}]})");
    Place(R"({"name": "Spot", "components": [{"type": "DropCollectPoint", "m_Key": "Test"}]})");
    Frames(1);
    EXPECT_EQ(GUIManager::Instance()->GetDropCollectionPoint(""), before);
    ASSERT_TRUE(GUIManager::Instance()->GetDropCollectionPoint("Test"));
    EXPECT_EQ(GUIManager::Instance()->GetDropCollectionPoint("Test")->Name(), "Spot");
}
} // namespace

// Three items, so the layout is checked in the state with the half row and the scroll bar.
WINDOW_LAYOUT(UIRewardInfoWindow, std::vector<ItemPrice>{{kCoal, 40}, {kRope, 2}, {kCoal, 5}});
WINDOW_LAYOUT(UIContractInfoWindow, const_cast<ContractItem*>(RichestContract()));

TEST_P(LayoutTest, UIContractRewardWindow)
{
    // CollieryHaul opens and closes the mine's window first, which leaves the reward window alone
    // on the screen for the check.
    const Ptr<Contract> contract = CollieryHaul(*this);
    OpenWindow("UIContractRewardWindow",
               UIContractRewardWindow::ContractRewardWindowData{
                   contract,
                   {Make<GameMoneyDrop>(120, GameTransactionContextType::contract, 0),
                    Make<ItemDrop>(3, kCoal, false, GameTransactionContextType::contract, 0),
                    Make<ItemDrop>(2, kRope, false, GameTransactionContextType::contract, 0)}});
    CheckLayout();
}

TEST_P(LayoutTest, UINewResearchWindow)
{
    ReachLevel(8);
    const Ref<Research> research = ResearchManager::Instance()->FindResearch(kDroverResearch);
    // The context is built by hand from a research that was never finished, so the layout needs
    // neither money nor points and does not depend on when an announcement may appear.
    OpenWindow("UINewResearchWindow", Make<UINewResearchWindowContext>(research));
    CheckLayout();
}
