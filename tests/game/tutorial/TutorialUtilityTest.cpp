/*
 * Checks which engine and wagon FindTrainTransportForContract pairs for one contract while the
 * fleet changes. Each engine kind added here pulls a single wagon kind, so the pair of ids that
 * Found() returns tells which train was chosen. The steps of a test build on one another: an
 * expectation holds for the units made, taken or put in reserve by the lines before it.
 */
#include "game/tutorial/engine/TutorialUtility.h"

#include "../fleet/FleetTest.h"
#include "game/core/GameManager.h"

namespace
{
/// Two trains that each pull one kind of wagon, for a contract that takes either.
class TrainForContract : public FleetTest
{
protected:
    static constexpr int kCoalEngine = 205, kTimberEngine = 206, kLockedEngine = 207, kJob = 620;

    TrainForContract()
    {
        const std::string train =
            R"("m_capacityKoef": 1, "m_startResourcesCoef": 1, "m_Durability": 100, "m_speed": 200, "m_SlotSize": 1,
            "m_transportType": "Train", "m_WagonCountLimit": 2, "m_wagonIds": )";
        AddItem<TransportItem>(kCoalEngine, train + "[210]");
        AddItem<TransportItem>(kTimberEngine, train + "[211]");
        AddItem<TransportItem>(kLockedEngine, train + R"([210], "m_LockParametersEx": {"m_UserLevel": 50})");
        AddItem<ContractItem>(kJob, R"("m_transportType": "Train", "m_transportIds": [200, 202, 205, 206, 207],
            "m_wagonIds": [210, 211, 212])");
        StartLevel();
    }

    static std::optional<std::pair<int, int>> Found()
    {
        const std::optional<TransportProfile> found = TutorialUtility::FindTrainTransportForContract(Job(kJob));
        if (!found)
            return std::nullopt;
        // One wagon is enough for the search, though these engines may pull two.
        EXPECT_EQ(found->m_wagons.size(), 1u);
        return std::pair(found->m_engine->ID(), found->m_wagons.front()->ID());
    }
    // An owner makes a unit busy and null frees it; the game object serves as owner.
    static void Take(TransportUnit& unit, bool taken) { unit.SetTransport(taken ? &Game() : nullptr); }
};
} // namespace

TEST_F(TrainForContract, AFreeTrainFirstThenOneWhoseWagonAloneIsBusy)
{
    NewEngine(kHiredEngine);
    NewWagon(kHiredWagon);
    NewEngine(kExpress);
    EXPECT_EQ(Found(), std::nullopt) << "hired units do not count, nor engines that the contract does not take";

    TransportEngine& timber = NewEngine(kTimberEngine);
    TransportEngine& coal = NewEngine(kCoalEngine);
    TransportWagon& coalWagon = NewWagon(kWagon);
    TransportWagon& timberWagon = NewWagon(kBigWagon);
    Take(timber, true);
    Take(coalWagon, true);
    // Timber has a busy engine and a free wagon, coal a free engine and a busy wagon, so coal wins
    // although timber joined the fleet first. From here on the steps show the ranking: both free,
    // then wagon busy, then engine busy, then both busy, with the fleet's order deciding between
    // equals.
    EXPECT_EQ(Found(), std::pair(kCoalEngine, kWagon)) << "a busy wagon over a busy engine, whatever their order";
    Take(coal, true);
    EXPECT_EQ(Found(), std::pair(kTimberEngine, kBigWagon));
    Take(timberWagon, true);
    EXPECT_EQ(Found(), std::pair(kTimberEngine, kBigWagon)) << "both busy is the last resort";
    Take(coalWagon, false);
    EXPECT_EQ(Found(), std::pair(kCoalEngine, kWagon));
    Take(coal, false);
    EXPECT_EQ(Found(), std::pair(kCoalEngine, kWagon));
    Take(timber, false);
    Take(timberWagon, false);
    EXPECT_EQ(Found(), std::pair(kTimberEngine, kBigWagon)) << "both free, the first in the fleet's order";
}

TEST_F(TrainForContract, OnlyAKindThatTheContractCardOffersAndOneInServiceBeforeOneInTheReserve)
{
    NewEngine(kLockedEngine);
    NewWagon(kWagon);
    EXPECT_EQ(Found(), std::nullopt) << "the card offers no engine of a kind that is still locked";
    TransportEngine& coal = NewEngine(kCoalEngine);
    Fleet().ExploitController().FinishExploiting(coal);
    EXPECT_EQ(Found(), std::pair(kCoalEngine, kWagon)) << "the reserve, when nothing in service will do";
    NewEngine(kTimberEngine);
    NewWagon(kBigWagon);
    // Coal is still free but in reserve, so timber, in service, wins although it came later.
    EXPECT_EQ(Found(), std::pair(kTimberEngine, kBigWagon));
}
