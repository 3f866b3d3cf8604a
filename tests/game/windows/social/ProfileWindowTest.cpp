/*
 * Checks two rules of the profile window: the order of the engine rows and the mark of a friend's
 * social network. The order lies in the names built for the rows, so the first test compares names
 * and opens no window. The second opens the window once for each network and looks for the sprite
 * in its header.
 */
#include "game/economy/ItemManager.h"
#include "game/economy/items/FleetItems.h"
#include "game/social/profiles/RemotePlayerProfile.h"
#include "game/windows/social/UIPlayerProfileTransportItem.h"
#include "game/windows/social/UIPlayerProfileWindow.h"
#include "support/PlayTest.h"
#include "toolkit/widgets/UISprite.h"

#include <map>

namespace
{
class ProfileWindow : public PlayTest
{
protected:
    ProfileWindow() { StartPlaying(); }
};
} // namespace

TEST_F(ProfileWindow, EngineRowsSortByKindThenHigherIndexThenIdThenHigherLevel)
{
    std::map<TransportType, std::vector<const TransportItem*>> byKind;
    for (const TransportItem* item : ItemManager::Instance()->GetItems<TransportItem>())
        byKind[item->m_transportType].push_back(item);
    // The lookups by [] further down may add keys, but a std::map keeps references to its values
    // valid.
    const std::vector<const TransportItem*>& trains = byKind[TransportType::Train];
    ASSERT_FALSE(byKind[TransportType::Water].empty());
    ASSERT_FALSE(byKind[TransportType::Air].empty());
    const auto higher = std::ranges::max(trains, {}, &TransportItem::m_sortIndex);
    const auto lower = std::ranges::min(trains, {}, &TransportItem::m_sortIndex);
    // With equal indexes the comparisons below would have nothing to tell the two trains apart.
    ASSERT_LT(lower->m_sortIndex, higher->m_sortIndex);

    const auto name = [](const TransportItem* item, int level) {
        return UIPlayerProfileTransportItem::BuildName({item->m_itemId, 1, level}, *item);
    };
    EXPECT_LT(name(lower, 3), name(lower, 1)) << "the higher modification first";
    // The level is set against the expected order: the train with the higher index has level 0 and
    // the other level 3, so only the index can put it first. The two checks after this one do the
    // same with the kind.
    EXPECT_LT(name(higher, 0), name(lower, 3)) << "the higher sort index first";
    EXPECT_LT(name(lower, 0), name(byKind[TransportType::Water].front(), 3)) << "trains, then ships";
    EXPECT_LT(name(byKind[TransportType::Water].front(), 0), name(byKind[TransportType::Air].front(), 3))
        << "then airships";
}

TEST_F(ProfileWindow, OnlyTheServicesOfOtherPlatformsShowTheirMark)
{
    for (const auto& [network, sprite] : std::initializer_list<std::pair<SocialNetworkType, std::string_view>>{
             {SocialNetworkType::GameCenter, "gc_icon"},
             {SocialNetworkType::Circle, "amazon_icon"},
             {SocialNetworkType::Facebook, ""},
             {SocialNetworkType::GooglePlay, ""},
             {SocialNetworkType::None, ""}})
    {
        const auto profile = Make<RemotePlayerProfile>("Bob", "7", network);
        profile->SetProfileIsReady(true);
        OpenWindow<UIPlayerProfileWindow>("UIPlayerProfileWindow", profile, true);
        EXPECT_EQ(Shows("Header/Network"), !sprite.empty()) << static_cast<int>(network);
        if (!sprite.empty())
            EXPECT_EQ(Part("Header/Network").GetComponent<UISprite>()->SpriteName(), sprite);
        TapButton("Close");
    }
}
