/*
 * Tests the reward tile, the reward ladder and the level strip on their own, without opening the
 * window that holds them. Made copies a prefab and hands back its component, the tests feed it
 * records built by hand, and then they read its pictures, labels, sliders and fills. The order of
 * calls matters for the ladder and the strip: SetData or Init comes first, and DisplayPlayerValue
 * or Refresh then brings in a change. The tile and the ladder are reused within a test, so what an
 * earlier call left behind is tested as well.
 */
#include "base/Format.h"
#include "engine/assets/Assets.h"
#include "game/common/ids/ResourceIds.h"
#include "game/common/ids/TextureIds.h"
#include "game/common/ids/TransportIds.h"
#include "game/economy/items/LocationItem.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/items/UIResourceWidget.h"
#include "game/locations/Location.h"
#include "game/windows/locations/UILocationLevelRewardProgress.h"
#include "game/windows/locations/UILocationProgress.h"
#include "game/windows/locations/UILocationsWindow.h"
#include "support/PlayTest.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/controls/UISlider.h"

using namespace ResourceIds;

namespace
{
class LevelRewards : public PlayTest
{
protected:
    LevelRewards() { StartPlaying(); }

    // T must sit on the root of the prefab, as it is looked up on the copy itself and not among
    // its children.
    template <class T>
    static Ref<T> Made(std::string_view name)
    {
        const Ref<SceneObject> copy =
            Instantiate(Assets::Load<SceneObject>(Format("Prefabs/GUI/Windows/GridItems/{0}", name)),
                        SceneObject::Create("Holder"));
        // The copy is switched on whatever state the prefab was saved in, so that it runs and its
        // parts count as active in the hierarchy.
        copy->SetActive(true);
        return copy->GetComponent<T>();
    }
    static std::string AmountOf(const UILocationLevelReward& tile)
    {
        // An empty string stands for a hidden amount. The whole hierarchy is asked, so an amount
        // under a hidden parent counts as hidden too.
        return tile.Resource()->AmountObject()->IsActiveInHierarchy() ? tile.Resource()->AmountLabel()->Text() : "";
    }
};

// Makes a reward with a threshold, items and gold. Reputation and experience stay at their
// defaults.
LocationLevelReward At(int required, std::vector<ItemPrice> items = {}, int gold = 0)
{
    return {.m_RequiredPlayerValue = required, .m_GoldReward = gold, .m_Items = std::move(items)};
}
} // namespace

TEST_F(LevelRewards, ATileShowsTheFirstPartOfItsRewardLargeForAnEngine)
{
    const Ref<UILocationLevelReward> tile = Made<UILocationLevelReward>("LocationLevelReward");
    const LocationLevelReward reputation{.m_Reputations = {{.m_CityItemId = 1, .m_Amount = 40}}};
    // The first has 9 gold besides its coal, so an item is preferred to gold. The second starts
    // with 0 coal, which must be passed over for the wood.
    const LocationLevelReward single = At(0, {{kCoal, 1}}, 9), five = At(0, {{kCoal, 0}, {kWood, 5}});
    const LocationLevelReward engine = At(0, {{TransportIds::kYuleStar, 1}}), experience{.m_ExpReward = 30};
    struct Case
    {
        const LocationLevelReward* reward;
        int picture;
        std::string amount;
        float size;
    };
    // The amount is left out for a single item and for reputation, even with 40 of it, but shown
    // for five wood and for experience. Only the engine is drawn at 256.
    for (const Case& each : {Case{&reputation, TextureIds::kReputation, "", 128}, Case{&single, kCoal, "", 128},
                             Case{&five, kWood, "5", 128}, Case{&engine, TransportIds::kYuleStar, "", 256},
                             Case{&experience, TextureIds::kExperience, "30", 128}})
    {
        // One tile takes the rewards in turn, so the experience after the engine also proves that
        // the size and texture go back from 256 to 128.
        tile->SetData(each.reward);
        const UIBaseImage& picture = *tile->Resource()->MainImage();
        EXPECT_EQ(picture.TextureId(), each.picture);
        EXPECT_EQ(AmountOf(*tile), each.amount) << each.picture;
        EXPECT_EQ(picture.GetSceneObject().LocalScale(), Vec3(each.size, each.size, 1));
        EXPECT_EQ(picture.GetTextureType(), each.size > 128 ? TextureType::_256_r : TextureType::_128);
    }
    const LocationLevelReward nothing;
    // The picture expected next is the one left by the last case above.
    tile->SetData(&nothing);
    EXPECT_EQ(tile->Resource()->MainImage()->TextureId(), TextureIds::kExperience) << "an empty reward changes nothing";
}

TEST_F(LevelRewards, ATileGrowsOnceToTheScaleThatItHeadsFor)
{
    const Ref<UILocationLevelReward> tile = Made<UILocationLevelReward>("LocationLevelReward");
    tile->SetScale(Vec3(2, 2, 1));
    RunFor(0.25f);
    const Vec3 halfway = tile->GetSceneObject().LocalScale();
    EXPECT_GT(halfway.x, 1);
    EXPECT_LT(halfway.x, 2);
    // The same target is set again while the tile is still growing. It has to be done 0.55 s after
    // the first call, with only 0.3 s of that after this one.
    tile->SetScale(Vec3(2, 2, 1));
    RunFor(0.3f);
    EXPECT_EQ(tile->GetSceneObject().LocalScale(), Vec3(2, 2, 1)) << "the same target does not start it again";
    tile->SetHighlight(true);
    EXPECT_TRUE(tile->Highlight());
    tile->SetColor(Colors::kRed);
    // The tile hands the colour on to its amount label.
    EXPECT_EQ(tile->Resource()->AmountLabel()->GetColor(), Colors::kRed);
}

TEST_F(LevelRewards, TheLadderShowsTheValueBetweenTheRewardReachedAndTheNext)
{
    const Ref<UILocationLevelRewardProgress> ladder = Made<UILocationLevelRewardProgress>("LocationRewardLadder");
    const std::vector rewards{At(0, {{kCoal, 2}}), At(100, {{kWood, 3}}), At(200, {{kStone, 4}})};
    ladder->SetData(&rewards);
    ASSERT_EQ(ladder->ItemWidgets().size(), 3u);
    const auto slider = [&] { return ladder->ProgressSlider()->SliderValue(); };
    const auto label = [&] { return ladder->ProgressLabel()->Text(); };
    // One entry for each tile, with 0 for a hidden one, so that places are compared as well as
    // pictures.
    const auto shown = [&] {
        std::vector<int> pictures;
        for (const Ref<UILocationLevelReward>& tile : ladder->ItemWidgets())
            pictures.push_back(tile->GetSceneObject().IsActive() ? tile->Resource()->MainImage()->TextureId() : 0);
        return pictures;
    };
    // No reward is reached until a value is displayed, and -1 says so.
    EXPECT_EQ(ladder->CurrentRewardIndex(), -1);
    EXPECT_EQ(label(), "0 / 0");
    EXPECT_EQ(slider(), 0);
    EXPECT_EQ(shown(), (std::vector{kCoal, 0, 0})) << "the next reward alone, though the first asks for nothing";
    // The ladder already stands at 0, so this call is not a change and the reward with threshold 0
    // stays unreached.
    ladder->DisplayPlayerValue(0);
    EXPECT_EQ(ladder->CurrentRewardIndex(), -1) << "the value that it shows changes nothing";

    // 150 lies between the thresholds 100 and 200, so the slider is at (150 - 100) / (200 - 100) =
    // 0.5. The label gives the value itself against the next threshold, and only the reached tile
    // and the next are shown.
    ladder->DisplayPlayerValue(150);
    EXPECT_EQ(ladder->CurrentRewardIndex(), 1);
    EXPECT_EQ(label(), "150 / 200");
    EXPECT_FLOAT_EQ(slider(), 0.5f);
    EXPECT_EQ(shown(), (std::vector{0, kWood, kStone}));
    EXPECT_TRUE(ladder->CurrentRewardCheckmark()->IsActive());

    // Past the last threshold there is no next reward: the label drops its second number, the
    // slider is full and the last tile stands alone.
    ladder->DisplayPlayerValue(250);
    EXPECT_EQ(label(), "250");
    EXPECT_FLOAT_EQ(slider(), 1);
    EXPECT_EQ(shown(), (std::vector{0, 0, kStone}));

    // Two rewards of one threshold count as full between them.
    const std::vector twins{At(50, {{kCoal, 2}}), At(50, {{kWood, 2}})};
    ladder->SetData(&twins);
    // New rewards also set the value back, from 250 to 0 here.
    EXPECT_EQ(ladder->PlayerValue(), 0);
    // Below the first reward the share is counted from zero: 10 / 50 = 0.2.
    ladder->DisplayPlayerValue(10);
    EXPECT_EQ(label(), "10 / 50");
    EXPECT_FLOAT_EQ(slider(), 0.2f);
}

TEST_F(LevelRewards, AStripCountsALevelThatTakesNoVictoriesAsDone)
{
    LocationItem item;
    item.m_itemId = 4901;
    item.m_LevelParameters = {{.m_Level = 1, .m_TransitionVictoryCount = 0},
                              {.m_Level = 2, .m_TransitionVictoryCount = 2}};
    const auto location = Make<Location>(item, nullptr);
    const Ref<UILocationItem> row = Made<UILocationItem>("LocationRow");
    const Ref<UILocationProgress> strip =
        row->GetSceneObject().FindChild("Levels/Strip")->GetComponent<UILocationProgress>();
    // A segment has one of three front bars depending on its place, so all three names are tried
    // and missing or hidden ones are skipped. The result has one share for each bar shown.
    const auto fills = [&] {
        std::vector<float> shares;
        for (const Ref<UILocationProgressItem>& segment : strip->Segments())
            for (const auto front : {"Sprite Front Left", "Sprite Front Middle", "Sprite Front Right"})
                if (const Ref<SceneObject> bar = segment->GetSceneObject().FindChild(front); bar && bar->IsActive())
                    shares.push_back(bar->GetComponent<UISprite>()->FillAmount());
        return shares;
    };
    strip->Init(location);
    // Two levels give three shares, as the strip has one segment more than there are levels.
    EXPECT_EQ(fills(), (std::vector<float>{1, 0, 0})) << "the first level is done before it is won";
    EXPECT_TRUE(
        strip->Segments().front()->GetSceneObject().FindChild(UILocationProgressItem::STAR_ENABLED)->IsActive());

    // The level index counts from 0, so this is the second level with 1 of its 2 victories, a
    // half. The strip is asked to refresh before its fills are read again.
    ASSERT_TRUE(location->Restore({{"current_level_index", 1}, {"current_level_victory_count", 1}}));
    strip->Refresh();
    EXPECT_EQ(fills(), (std::vector<float>{1, 0.5f, 0}));
}
