/*
 * Gathers what the player's public profile shows from the managers of the running game. The
 * constructor copies the productivities, groups the engines and sums up the towns once, so the
 * managers it asks must exist before it runs and later changes need a new object. The remaining
 * getters ask the player's profile at each call.
 */
#include "game/social/profiles/LocalPlayerProfile.h"

#include "base/Format.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/CityItems.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/social/FacebookManager.h"
#include "game/world/productivity/ResourceProductivityManager.h"

std::string PlayerProfileTransportInfo::ToString() const
{
    return Format("[PlayerProfileTransportInfo: TransportItemId={0}, Amount={1}, Level={2}]", TransportItemId, Amount,
                  Level);
}

LocalPlayerProfile::LocalPlayerProfile()
    : m_ResourceProductivities(ResourceProductivityManager::Instance()->GetResourceProductivities())
{
    CollectTransports();
    CollectCities();
}

void LocalPlayerProfile::CollectTransports()
{
    // One entry for each item and level, in the order of the first engine of each.
    for (const Ptr<TransportEngine>& engine : TransportManager::Instance()->Engines())
    {
        // Engines of (item 5, level 1), (5, 2) and (5, 1) give two entries: item 5 at level 1 with
        // amount 2, then item 5 at level 2 with amount 1.
        const int itemId = engine->ItemData()->m_itemId;
        const int level = engine->Modification().Level();
        const auto group = std::ranges::find_if(m_Transports, [&](const PlayerProfileTransportInfo& info) {
            return info.TransportItemId == itemId && info.Level == level;
        });
        if (group == m_Transports.end())
            m_Transports.push_back({itemId, 1, level});
        else
            ++group->Amount;
    }
}

void LocalPlayerProfile::CollectCities()
{
    const CityScreenManager& cities = *CityScreenManager::Instance();
    for (const CityItem* item : ItemManager::Instance()->GetItems<CityItem>())
    {
        const Ref<CityScreenLogic> city = cities.GetCity(item->m_itemId);
        if (!city)
            continue;
        // A closed town still gets an entry, with zeros, while an item without a city above gets
        // none.
        if (!city->IsAvailable())
        {
            m_Cities.push_back({item->m_itemId, 0, 0, false});
            continue;
        }
        const auto quarters = std::ranges::count_if(city->Quarters(), [](const Ptr<BaseQuarterLogic>& quarter) {
            return quarter->State() != QuarterState::WaitForBuilding;
        });
        // An open town whose Level() is 0 goes in as 1, which keeps 0 for the closed ones.
        m_Cities.push_back({item->m_itemId, city->Level() + 1, static_cast<int>(quarters), true});
    }
}

std::string LocalPlayerProfile::PlayerName() const
{
    return PlayerProfileManager::UserName();
}

std::string LocalPlayerProfile::SocialNetworkUserId() const
{
    // The Facebook id wins over the shared one. GetSocialNetworkType() tests in the same order,
    // and the two must stay in step, or the id would be paired with the wrong network.
    const std::string facebookId = PlayerProfileManager::UserFacebookId();
    return facebookId.empty() ? PlayerProfileManager::SharedUserId() : facebookId;
}

int LocalPlayerProfile::PlayerLevel() const
{
    return PlayerProfileManager::Instance()->PlayerLevel();
}

SocialNetworkType LocalPlayerProfile::GetSocialNetworkType() const
{
    if (!PlayerProfileManager::UserFacebookId().empty())
        return SocialNetworkType::Facebook;
    return PlayerProfileManager::SharedUserId().empty() ? SocialNetworkType::None : SocialNetworkType::GooglePlay;
}

bool LocalPlayerProfile::ShowFacebookConnectButton() const
{
    // The manager is asked for its state only where the platform has Facebook, since && stops at
    // the first false.
    return FacebookManager::AVAILABLE_ON_CURRENT_PLATFORM && !FacebookManager::Instance()->Online();
}
