/*
 * Drives the quest manager through a small game whose quests the tests make up. Each test adds its
 * quests, starts the level, then gives coal or experience and looks at which quests are actual,
 * how they sort, what they drop and which JSON is saved. The quests share task item 900, so one
 * gift of coal can count for several quests at once. Changes in the list of actual quests show
 * only after some play time, hence the short runs before it is read again.
 */
#include "game/quests/QuestManager.h"

#include "base/Json.h"
#include "base/Ranges.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/drops/Drop.h"
#include "game/economy/items/ResourceItem.h"
#include "game/quests/QuestTask.h"
#include "support/GameTest.h"

using namespace std::chrono_literals;
using ResourceIds::kCoal;
using testing::ElementsAre;

namespace
{
/// Every quest asks for five coal.
class Quests : public GameTest
{
protected:
    Quests()
    {
        AddItem<ResourceItem>(kCoal);
        AddItem("GetResourceTaskItem", 900,
                R"("m_TargetResourceItemId": 99, "m_TargetCount": 5, "m_fastDeliveryPriceReal": 1)");
    }

    // The text is spliced in behind a comma, so it must hold at least one field for the JSON to be
    // well formed.
    void AddQuest(int id, std::string_view fields = R"("m_Plot": true)")
    {
        AddItem<QuestItem>(id, fmt::format(R"("m_TaskItemIds": [900], {})", fields));
    }
    static Quest& QuestOf(int id) { return *QuestManager::Instance()->GetQuest(id); }
    static std::vector<int> Actual() { return Mapped(QuestManager::Instance()->ActualQuests(), &Quest::ItemId); }
    static std::string Section() { return Json::Write(RecordOf(*QuestManager::Instance())); }
};
} // namespace

TEST_F(Quests, AQuestWaitsForItsParentsAndLevelButNotForAnotherMap)
{
    AddQuest(1, R"("m_LockParametersEx": {"m_Locations": [3103]})");
    AddQuest(2, R"("m_ParentQuestItemIds": [1])");
    AddQuest(3, R"("m_ParentQuestItemIds": [2])");
    AddQuest(4, R"("m_LockParametersEx": {"m_UserLevel": 2})");
    StartLevel();
    QuestOf(2).Close();
    // The close had no effect, as the five coal are still lacking. That quest 2 is active at all
    // shows that its parent, bound to location 3103, does not hold it up.
    EXPECT_EQ(QuestOf(2).State(), QuestState::Active);
    Give(kCoal, 5);
    QuestOf(2).Close();
    // A closed quest stays in the list until a later update; 1.1 seconds on, quest 3 has taken its
    // place.
    EXPECT_THAT(Actual(), ElementsAre(2));
    RunFor(1.1f);
    EXPECT_THAT(Actual(), ElementsAre(3));
    // The five coal came before quest 3 was active and do not count for it.
    EXPECT_EQ(QuestOf(3).PrimaryTask()->Value(), 0);
    Player().AddExperience(100);
    RunFor(1.1f);
    EXPECT_THAT(Actual(), ElementsAre(3, 4));
}

TEST_F(Quests, ProgressAndTheFirstTimestampAreSaved)
{
    AddQuest(1);
    AddQuest(2, R"("m_ParentQuestItemIds": [1])");
    StartLevel();
    Give(kCoal, 2);
    const std::int64_t timestamp = QuestOf(1).Timestamp();
    EXPECT_GT(timestamp, 600'000'000'000'000'000);
    RestartAfter(1h);
    // The whole text is compared, so the order of keys counts too. The timestamp is the one read
    // before the hour's pause: a restart must not renew it. Doubled braces are fmt's way to write
    // one.
    EXPECT_EQ(Section(),
              fmt::format(R"({{"quests":{{"1":{{"tasks":{{"900":{{"value":2}}}},"timestamp":{},"discard":0}}}}}})",
                          timestamp));
    // Whether the player has seen its bubble, which a profile of before knows nothing of.
    QuestOf(1).SetBubbleRead();
    RestartAfter();
    EXPECT_TRUE(QuestOf(1).BubbleRead());
    EXPECT_EQ(
        Section(),
        fmt::format(
            R"({{"quests":{{"1":{{"tasks":{{"900":{{"value":2}}}},"timestamp":{},"discard":0,"bubble_read":1}}}}}})",
            timestamp));

    Give(kCoal, 3);
    RestartAfter();
    EXPECT_EQ(QuestOf(1).State(), QuestState::Completed);
    EXPECT_TRUE(QuestOf(1).PrimaryTask()->IsDone());
    // The task is done with 2 + 3 coal, so the price of 1 must not be taken from the 50.
    QuestOf(1).PrimaryTask()->RapidComplete();
    EXPECT_EQ(Player().MoneyReal(), 50);

    QuestOf(1).Close();
    // Once closed, a quest keeps a single flag; its tasks and timestamp leave the save.
    EXPECT_EQ(Section(), R"({"quests":{"1":{"closed":1}}})");
    RestartAfter();
    EXPECT_THAT(Actual(), ElementsAre(2));
}

TEST_F(Quests, ANewcomerLosesDiscardedQuestsForGoodAndAClosedQuestClosesItsAncestors)
{
    AddQuest(1);
    AddQuest(2, R"("m_ParentQuestItemIds": [1])");
    AddQuest(3, R"("m_ParentQuestItemIds": [2])");
    AddQuest(4, R"("m_ParentQuestItemIds": [3], "m_DiscardLevel": 2)");
    AddQuest(5, R"("m_ParentQuestItemIds": [4], "m_DiscardLevel": 1)");
    StartLevel();
    Player().AddExperience(100);
    // Closes parents 2 and 1 as well, each with an error in the log. At level 2, quest 4 with
    // discard level 2 goes too, while quest 5 with discard level 1 stays.
    QuestOf(3).ForceClose();
    RestartAfter();
    EXPECT_THAT(Actual(), ElementsAre(5));
    for (const int id : {1, 2, 3, 4})
        ExpectError(fmt::format("ForceClose {}", id));
}

TEST_F(Quests, CompletedQuestsSortLastByAgeAndPayExperienceOnlyOnTheMainMap)
{
    AddQuest(1, R"("m_LockParametersEx": {"m_UserLevel": 2})");
    AddQuest(2,
             R"("m_RewardGameMoney": 7, "m_RewardExperience": 9, "m_RewardItems": [{"m_ItemId": 99, "m_Amount": 3}])");
    AddQuest(3, R"("m_ParentQuestItemIds": [1])");
    StartLevel();
    Player().AddExperience(100);
    RunFor(1.1f);
    Give(kCoal, 5);
    // Quest 1 had to wait for level 2, so quest 2 is the older and sorts before it, yet after
    // quest 3, which is not completed.
    EXPECT_EQ(QuestOf(2).CompareTo(QuestOf(1)), -1);
    EXPECT_EQ(QuestOf(2).CompareTo(QuestOf(3)), 1);
    EXPECT_EQ(QuestOf(3).CompareTo(QuestOf(3)), 0);

    EXPECT_THAT(Mapped(QuestOf(2).CreateDrop(), &Drop::Amount), ElementsAre(7, 0, 9, 0, 3));
    SwitchMap(3103);
    // On the other map the entry of 9 experience is missing altogether, not set to zero: four
    // amounts in place of five.
    EXPECT_THAT(Mapped(QuestOf(2).CreateDrop(), &Drop::Amount), ElementsAre(7, 0, 0, 3));
}
