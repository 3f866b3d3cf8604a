/*
 * Runs a contracts panel against live contracts and reads back what its lines show. The fixture
 * registers a small prefab as JSON, starts a level and adds an engine, a wagon and a ship, so that
 * both a railway and a sea contract can be sent. MakePanel instantiates that prefab, and Times
 * turns the panel into a list of texts to compare. After a contract's time changes or it closes,
 * frames run before the lines are read again.
 */
#include "../fleet/FleetTest.h"

#include "base/Ranges.h"
#include "game/content/DynamicContentProvider.h"
#include "game/hud/UIActivContractsHUDPanel.h"
#include "toolkit/widgets/UILabel.h"

namespace
{
class ActiveContractsPanel : public FleetTest
{
protected:
    ActiveContractsPanel()
    {
        AddAsset("Prefabs/Test/ActiveContracts.template", R"({"components": [{"type": "UIActivContractsHUDPanel",
            "m_listItems": "Lines", "m_activeContractItemPrefab": "Line"}], "children": [
            {"name": "Lines", "components": [{"type": "UIGrid", "cellHeight": 50}]},
            {"name": "Line", "active": false,
             "components": [{"type": "UIActiveCintractHUDItem", "m_timeLabel": "Time", "m_contractName": "Name"}],
             "children": [{"name": "Time", "components": [{"type": "UILabel"}]},
                          {"name": "Name", "components": [{"type": "UILabel"}]}]}]})");
        StartLevel();
        NewEngine();
        NewWagon();
        NewEngine(kShip);
    }

    static Ref<UIActivContractsHUDPanel> MakePanel()
    {
        return Instantiate(DynamicContentProvider::Load<UIActivContractsHUDPanel>("Prefabs/Test/ActiveContracts"));
    }

    /// The time of each line, from the top of the grid down.
    static std::vector<std::string> Times(const UIActivContractsHUDPanel& panel)
    {
        // Lines that are being destroyed or hold no contract are left out, so the count is that of
        // the contracts shown.
        auto lines = Filtered(panel.GetComponentsInChildren<UIActiveCintractHUDItem>(),
                              [](const auto& line) { return !line->IsDying() && line->GetContract(); });
        std::ranges::stable_sort(lines, std::greater(),
                                 [](const auto& line) { return line->GetSceneObject().LocalPosition().y; });
        return Mapped(lines, [](const auto& line) {
            return line->GetSceneObject().FindChild("Time")->template GetComponent<UILabel>()->Text();
        });
    }
};
} // namespace

TEST_F(ActiveContractsPanel, ListsTheRunningContractsWithTheirTimeUntilEachCloses)
{
    const auto haul = Send(kRailway);
    // The panel is made between the two contracts: it must pick up one already running and add one
    // that starts later.
    const auto panel = MakePanel();
    const auto voyage = Send(kLane, kVoyage);
    // Hours run on past a day, so 26 * 3600 seconds read 26:00:00, and a part of a second is
    // dropped, so 59.9 reads 00:00:59.
    haul->SetRemainingTime(26 * 3600);
    voyage->SetRemainingTime(59.9f);
    Frames();
    EXPECT_THAT(Times(*panel), testing::ElementsAre("26:00:00", "00:00:59"));

    RunWhole(haul);
    Frames();
    EXPECT_EQ(Times(*panel).size(), 1u);
    EXPECT_EQ(panel->GetComponentInChildren<UIActiveCintractHUDItem>()->GetContract(), voyage);
}

TEST_F(ActiveContractsPanel, EitherSideMayGoFirst)
{
    // A contract that outlives a panel, as on a switch of maps, closes without it.
    const auto voyage = Send(kLane, kVoyage);
    const auto gone = MakePanel();
    EXPECT_EQ(Times(*gone).size(), 1u);
    gone->GetSceneObject().Destroy();
    Frames();
    RunWhole(voyage);
    EXPECT_EQ(voyage->State(), ContractState::Closed);
    EXPECT_FALSE(Logged("Contract not found"));

    // A contract that lost its line only warns when it closes.
    const auto haul = Send(kRailway);
    const auto panel = MakePanel();
    panel->GetComponentInChildren<UIActiveCintractHUDItem>()->DestroyObject();
    Frames();
    RunWhole(haul);
    EXPECT_TRUE(Logged("Contract not found"));
}
