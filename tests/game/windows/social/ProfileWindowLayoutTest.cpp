/*
 * Checks the layout of the profile window in three states: the player's own profile, a friend's
 * with filled lists on its three tabs, and a friend's that is still being fetched. The friend's
 * profile is built from the game's item tables instead of a server's answer. Its numbers follow
 * from each entry's place in its list, so the same content gives the same picture on every run.
 */
#include "base/Ranges.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/CityItems.h"
#include "game/economy/items/FleetItems.h"
#include "game/economy/items/ResourceItem.h"
#include "game/social/profiles/LocalPlayerProfile.h"
#include "game/social/profiles/RemotePlayerProfile.h"
#include "support/LayoutTest.h"

namespace
{
/// A friend far along: every resource of the main map, ten kinds of engine at several levels, and every town, the
/// last of them not yet open.
Ptr<RemotePlayerProfile> AFriend()
{
    List resources, transport, cities;
    // The count is read before the new entry goes in, so it is the entry's index. The first
    // resource gets productivity 7, trend 0 and amount 1, and the fifth gets 167, 1 and 1.
    for (const ResourceItem* resource : ItemManager::Instance()->GetItems<ResourceItem>())
        resources.emplace_back(Dictionary{{"resource_id", resource->m_itemId},
                                          {"productivity", 40 * CountOf(resources) + 7},
                                          {"trend", CountOf(resources) % 3},
                                          {"production_amount", CountOf(resources) % 4 + 1}});
    // Engines past the tenth are skipped. The fifth has amount 5 and level 0, as levels run from 0
    // to 3 and begin again.
    for (const TransportItem* engine : ItemManager::Instance()->GetItems<TransportItem>())
        if (CountOf(transport) < 10)
            transport.emplace_back(Dictionary{{"transport_id", engine->m_itemId},
                                              {"amount", CountOf(transport) + 1},
                                              {"level", CountOf(transport) % 4}});
    const auto& towns = ItemManager::Instance()->GetItems<CityItem>();
    // With three towns the levels would be 2, 3 and 0 and the quarters 4, 7 and 0. back() is read
    // only inside the loop, so it is not called on an empty list.
    for (const CityItem* town : towns)
        cities.emplace_back(Dictionary{{"city_item_id", town->m_itemId},
                                       {"city_level", town == towns.back() ? 0 : CountOf(cities) + 2},
                                       {"is_builded", town == towns.back() ? 0 : 1},
                                       {"quarter_amount", town == towns.back() ? 0 : 3 * CountOf(cities) + 4}});
    const auto profile = Make<RemotePlayerProfile>("Bartholomew Fairweather-Smythe", "", SocialNetworkType::None);
    EXPECT_TRUE(profile->RestoreProfileData({{"player_name", "Bartholomew Fairweather-Smythe"},
                                             {"facebook_id", ""},
                                             {"player_level", 27},
                                             {"social_network_type", 0},
                                             {"resource_productivity", resources},
                                             {"transport", transport},
                                             {"cities", cities}}));
    // The last test leaves this out, and its window shows the profile as still being fetched.
    profile->SetProfileIsReady(true);
    return profile;
}
} // namespace

WINDOW_LAYOUT(UIPlayerProfileWindow, Make<LocalPlayerProfile>());

TEST_P(LayoutTest, UIPlayerProfileWindowOfAFriend)
{
    OpenWindow("UIPlayerProfileWindow", AFriend());
    CheckLayout("resources");
    TapButton("2-Transport");
    CheckLayout("engines");
    TapButton("3-Cities");
    CheckLayout("towns");
}

TEST_P(LayoutTest, UIPlayerProfileWindowWhileFetching)
{
    OpenWindow("UIPlayerProfileWindow", Make<RemotePlayerProfile>("Bob", "", SocialNetworkType::None));
    CheckLayout();
}
