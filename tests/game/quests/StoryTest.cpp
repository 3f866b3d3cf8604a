// Walks through the shipped quests on paper, as a player who earns no experience or supplies besides their rewards.

#include "base/Ranges.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/common/ids/LocationIds.h"
#include "game/content/DynamicContentProvider.h"
#include "game/content/LocMan.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/player/PlayerStartupData.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/MapItems.h"
#include "game/economy/items/QuestTaskItems.h"
#include "game/economy/items/ResourceItem.h"
#include "game/quests/QuestManager.h"
#include "game/quests/QuestTask.h"
#include "game/quests/tasks/TaskTargets.h"
#include "game/quests/windows/DialogData.h"
#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/world/bridges/Bridge.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"
#include "game/world/zones/GlobalMapZone.h"
#include "support/PlayTest.h"

#include <map>
#include <set>

namespace
{
/// What the quests so far have made certain.
struct Ledger
{
    // The level is not stored: Level() looks it up from this sum on each call, so a reward counts
    // at once.
    int experience = 0;
    // May fall below zero. Buy and Cross only subtract from it, and the test judges the balance
    // once all tasks of a quest are done.
    int silver = 0;
    std::set<int> zones{15001};
    // Belonging to this set covers any amount in a price, because a resource with a source can be
    // gathered again. Mines and quarters add theirs in Do and BuildQuarter.
    std::set<int> resources{ResourceIds::kCoal, ResourceIds::kWood};
    // Counts of rewarded items that can run out. An id that is looked up for the first time starts
    // at zero, so buying with something never rewarded fails.
    std::map<int, int> things;

    [[nodiscard]] int Level() const { return PlayTest::Player().FindPlayerLevelDataForExp(experience)->m_level; }

    void Buy(const BaseItem& item)
    {
        SCOPED_TRACE(item.Name());
        EXPECT_LE(item.PlayerLevel(), Level());
        silver -= item.m_priceGame;
        // The test stops at a known resource and takes nothing off for it; other items are used
        // up. With 5 in things, a price of 3 leaves 2, and a second price of 3 gives -1 and fails.
        for (const auto [id, amount] : item.m_priceItems)
            EXPECT_TRUE(resources.contains(id) || (things[id] -= amount) >= 0) << "needs " << ItemName(id);
    }
    void Visit(Ref<GlobalMapZone> zone) const
    {
        EXPECT_TRUE(zones.contains(zone->ItemId())) << ItemName(zone->ItemId());
    }

    // Plays one task by its concrete type: checks that it can be done with what the ledger holds,
    // pays, then records what it opens. A task of a type not listed here changes nothing and
    // passes unchecked.
    void Do(const QuestTaskItem* task)
    {
        if (const auto* open = dynamic_cast<const OpenAreaTaskItem*>(task))
        {
            // Paying comes before the zone is recorded, so its price is met from what earlier
            // tasks and quests gave.
            Buy(*FindItem(open->m_TargetAreaItemId));
            zones.insert(open->m_TargetAreaItemId);
        }
        else if (const auto* build = dynamic_cast<const BuildMineByGroupTaskItem*>(task))
        {
            // The span wraps the single group id for a function that takes several. The first mine
            // stands for the whole group, and at(0) throws if the group has none, which fails the
            // test.
            const auto mine = TaskTargets::MinesOfGroups(std::span(&build->m_TargetMineGroupId, 1)).at(0);
            Visit(mine->MapZone());
            Buy(*mine->ItemData());
            // Added only after Buy, so a mine whose price includes its own resource fails unless
            // that resource has another source already.
            resources.insert(mine->ItemData()->m_resourceItemId);
        }
        else if (const auto* quarter = dynamic_cast<const BuildQuarterByItemByCityTaskItem*>(task))
            BuildQuarter(*CityScreenManager::Instance()->GetCityByObjectId(quarter->m_TargetCityId),
                         *FindItem<QuarterItem>(quarter->m_TargetQuartersItemId.at(0)));
        else if (const auto* link = dynamic_cast<const BuildRouteByMineGroupTaskItem*>(task))
            Cross(*TaskTargets::RoutesOf(TaskTargets::MinesOfGroups(std::span(&link->m_TargetMineGroupId, 1))).at(0));
        else if (const auto* line = dynamic_cast<const BuildRouteByIdTaskItem*>(task))
            Cross(*RouteManager::Instance()->GetRoute(line->m_TargetRouteId));
        else if (const auto* upgrade = dynamic_cast<const BuildMineByItemTaskItem*>(task))
            Buy(*FindItem(upgrade->m_TargetMineItemId));
        else if (const auto* building = dynamic_cast<const BuildMapBuildingByItemTaskItem*>(task))
            Buy(*FindItem(building->m_MapBuildingItemId));
        else if (const auto* gather = dynamic_cast<const GetResourceTaskItem*>(task))
            EXPECT_TRUE(resources.contains(gather->m_TargetResourceItemId));
        else if (const auto* make = dynamic_cast<const GetItemByContractsTaskItem*>(task))
            EXPECT_TRUE(resources.contains(make->m_TargetItemId));
    }

    void BuildQuarter(const CityScreenLogic& city, const QuarterItem& item)
    {
        // The city is asked by the first item of the upgrade sequence, so a task that wants a
        // higher level still finds the quarter it grows from.
        const int firstLevel = ItemManager::Instance()->GetUpgradeSequenceFull(&item).front()->m_itemId;
        EXPECT_FALSE(city.GetQuartersByItemId(firstLevel).empty()) << "the city has no " << item.Name();
        Buy(item);
        resources.insert(item.m_resourceItemId);
    }
    void Cross(const RouteLogic& route)
    {
        // Only the game money of the starting price is counted here; the bridges on the way are
        // bought as items of their own, with their level and item prices checked by Buy.
        silver -= route.GetStartBuildingPrice().m_GameMoney;
        for (const auto& bridge : route.FindBridges())
            Buy(*bridge->ItemData());
    }
};

using Story = PlayTest;
} // namespace

TEST_F(Story, EveryQuestCanBeDoneWhenItComesAndThePlotAloneLeadsToTheLastLevel)
{
    StartPlaying();
    // The first tutorial's hauls bring level 2.
    const Ledger start{.experience = 10, .silver = Silver()};
    // The ledger as it stands after each quest, by quest id. Quests have to be listed after their
    // first parent, since at() throws on a parent that has not been played yet.
    std::map<int, Ledger> after;
    int plotQuests = 0, finalLevel = 0;
    for (const auto& quest : QuestManager::Instance()->Quests())
    {
        const QuestItem& item = *quest->ItemData();
        SCOPED_TRACE(item.Name());
        // A copy, so quests that share a parent start from the same state and cannot spend each
        // other's rewards. Only the first parent counts, which makes the ledger follow one line of
        // ancestors.
        Ledger ledger = item.m_ParentQuestItemIds.empty() ? start : after.at(item.m_ParentQuestItemIds[0]);
        EXPECT_LE(item.PlayerLevel(), ledger.Level());
        // The loop below sees only tasks that exist, so an id that yielded no task would otherwise
        // go unnoticed.
        EXPECT_EQ(quest->Tasks().size(), item.m_TaskItemIds.size());
        for (const auto& task : quest->Tasks())
            ledger.Do(task->ItemData());
        // Trade has to make up the difference: no more than a few minutes of it for each level.
        EXPECT_GT(ledger.silver, -500 * ledger.Level());

        // Rewards are added after the tasks and the silver check, so a quest cannot pay for
        // itself. A debt carries over to its children: at level 4 the whole line so far must stay
        // above -2000.
        ledger.experience += item.m_RewardExperience;
        ledger.silver += item.m_RewardGameMoney;
        // Rewarded resources add 0, so a later price in them needs a real source and not a
        // one-time gift.
        for (const auto [id, amount] : item.m_RewardItems)
            ledger.things[id] += FindItem<ResourceItem>(id) ? 0 : amount;
        after[item.m_itemId] = ledger;
        plotQuests += item.m_Plot;
        // Holds the level after the last plot quest in list order, not the highest one reached;
        // side quests leave it as it was.
        finalLevel = item.m_Plot ? ledger.Level() : finalLevel;
    }
    EXPECT_GE(plotQuests, 60);
    EXPECT_EQ(finalLevel, 30);
}

// A quest whose start brings a tutorial comes alone: with no dialog and no other such quest beside it, and not with a
// level, whose window the tutorial would close. Its task is still to be done when it comes, so that it stays Active.
TEST_F(Story, EveryTutorialsQuestComesAloneAndNotWithALevel)
{
    StartPlaying();
    using namespace TutorialBuilder;
    const std::set<int> triggers = {FIRST_TUTORIAL_QUEST_ITEM_ID,    MINE_EMPLOYE_TUTORIAL_QUEST_ITEM_ID,
                                    AIR_TUTORIAL_QUEST_ITEM_ID,      CRAFT_TUTORIAL_QUEST_ITEM_ID,
                                    RESEARCH_TUTORIAL_QUEST_ITEM_ID, DURABILITY_TUTORIAL_QUEST_ITEM_ID};
    // The experience that the quests alone have brought once each is closed, as the book above keeps it.
    std::map<int, int> experience;
    // Quests grouped by first parent, with those that have none under 0.
    std::map<int, std::vector<const QuestItem*>> children;
    for (const auto& quest : QuestManager::Instance()->Quests())
    {
        const QuestItem& item = *quest->ItemData();
        const int parent = item.m_ParentQuestItemIds.empty() ? 0 : item.m_ParentQuestItemIds[0];
        // Includes the quest's own reward. A first quest with a reward of 15 gives 25, and a child
        // with 20 then gives 45.
        experience[item.m_itemId] = (parent ? experience.at(parent) : 10) + item.m_RewardExperience;
        children[parent].push_back(&item);
    }
    const auto level = [](int points) { return PlayTest::Player().FindPlayerLevelDataForExp(points)->m_level; };
    int found = 0;
    // A second pass, because a sibling may stand later in the list than the quest being checked.
    for (const auto& quest : QuestManager::Instance()->Quests())
    {
        const QuestItem& item = *quest->ItemData();
        if (!triggers.contains(item.m_itemId))
            continue;
        SCOPED_TRACE(item.Name());
        ++found;
        EXPECT_FALSE(item.m_TaskItemIds.empty());
        EXPECT_EQ(item.m_DiscardLevel, 0);
        EXPECT_EQ(item.m_LockParametersEx.m_Locations, std::vector{LocationIds::kMainMap});
        // Stops the test here, since the next line reads the first element and the checks below
        // need a parent.
        ASSERT_EQ(item.m_ParentQuestItemIds.size(), 1u);
        const int parent = item.m_ParentQuestItemIds[0];
        const QuestItem& before = *FindItem<QuestItem>(parent);
        const int grandparent = before.m_ParentQuestItemIds.empty() ? 0 : before.m_ParentQuestItemIds[0];
        // Compares the level before and after the parent's reward, as that reward comes just
        // before this quest. If the grandparent leaves 40 and the parent brings 15, the levels for
        // 40 and 55 must be equal.
        EXPECT_EQ(level(experience.at(parent)), level(grandparent ? experience.at(grandparent) : 10))
            << "the reward of " << before.Name() << " brings a level";
        // Siblings start when the same parent closes. The quest skips itself by address, which
        // relies on ItemData giving the same object in both passes.
        for (const QuestItem* sibling : children.at(parent))
            if (sibling != &item)
                EXPECT_TRUE(!sibling->m_IsDialog && !triggers.contains(sibling->m_itemId)) << sibling->Name();
    }
    // Without this count the test would pass if none of the ids matched a quest.
    EXPECT_GE(found, 5) << "the first, the administrator's, the workshop's, the research and the airship's";
}

TEST_F(Story, EveryDialogQuestHasAConversationWithTexts)
{
    StartPlaying();
    const auto& dialogs = DynamicContentProvider::Load<DialogData>(DialogData::kPath)->m_Dialogs;
    for (const auto& quest : QuestManager::Instance()->Quests())
    {
        const Dialog* dialog = FindBy(dialogs, &Dialog::m_QuestId, quest->ItemId());
        // Works both ways: a dialog quest needs phrases, and a quest of another category must have
        // none.
        ASSERT_EQ(dialog && !dialog->m_Phrases.empty(), quest->Category() == QuestCategory::Dialog) << quest->ItemId();
        for (const DialogPhrase& phrase : dialog ? dialog->m_Phrases : std::vector<DialogPhrase>())
            EXPECT_THAT(LocMan::GetStr(phrase.m_LoaclizationKey), testing::Not(testing::StartsWith("&")));
    }
}

// Each step of a conversation shows its own line in a bubble. Someone who stays on for the next line keeps his side:
// crossing over would empty the stage for a while, and a tap meanwhile passes the line by unread.
TEST_F(Story, EveryStepOfAConversationShowsItsLine)
{
    StartPlaying();
    for (const Dialog& dialog : DynamicContentProvider::Load<DialogData>(DialogData::kPath)->m_Dialogs)
    {
        OpenWindow("UIDialogWindow", QuestManager::Instance()->GetQuest(dialog.m_QuestId), true);
        // Stays null for the first phrase, which has no earlier stage to compare with.
        const DialogPhrase* before = nullptr;
        for (const DialogPhrase& phrase : dialog.m_Phrases)
        {
            // A person passes if the place is empty (0), if he keeps his side, or if he was not on
            // stage before. With 5 left and 8 right, moving 8 to the left fails, while a new 9 may
            // take either side.
            if (before)
                for (const int person : {phrase.m_LeftPersonId, phrase.m_RightPersonId})
                    EXPECT_TRUE(person == 0 ||
                                (person == phrase.m_LeftPersonId) == (person == before->m_LeftPersonId) ||
                                (person != before->m_LeftPersonId && person != before->m_RightPersonId))
                        << dialog.m_QuestId << " step " << phrase.m_Position + 1 << ": " << ItemName(person)
                        << " crosses over";
            before = &phrase;
            // Lets the window finish its change of step before the bubble is read and the button
            // tapped.
            RunFor(3);
            const char* bubble = phrase.m_IsTextLeftPerson ? "LeftBubble" : "RightBubble";
            // A hidden bubble is read as no text, so a line shown on the wrong side fails as well.
            EXPECT_EQ(Shows(bubble) ? TextOf(bubble) : "", LocMan::GetStr(phrase.m_LoaclizationKey))
                << dialog.m_QuestId << " step " << phrase.m_Position + 1;
            TapButton("Next");
        }
        // The tap on the last phrase should close the window; one left open would still be there
        // when the next conversation starts.
        RunFor(3);
        EXPECT_THAT(OpenWindows(), testing::Not(testing::Contains("UIDialogWindow"))) << dialog.m_QuestId;
    }
}

// A player tells the quests apart by their titles and their opening words.
TEST_F(Story, EveryQuestHasATitleAndWordsOfItsOwn)
{
    StartPlaying();
    std::map<std::string, int> titles, words;
    for (const auto& quest : QuestManager::Instance()->Quests())
    {
        const QuestItem& item = *quest->ItemData();
        // The emplace keeps the first quest to use a text, so each later repeat is reported
        // against that one and the loop goes on to find the rest.
        for (auto [seen, text] : {std::pair(&titles, item.Name()), std::pair(&words, item.Description())})
            if (const auto [first, isNew] = seen->emplace(text, item.m_itemId); !isNew)
                ADD_FAILURE() << item.m_itemId << " says \"" << text << "\" as " << first->second << " does";
    }
    EXPECT_GE(titles.size(), 40);
}
