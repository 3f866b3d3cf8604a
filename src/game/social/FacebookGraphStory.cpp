/*
 * Builds the stories meant for the social network: an action, an object name and the address of a
 * page on the game's server. Page joins the shared address with a query and fills in the server
 * path from the configuration. The builders keep no state and differ in their words and query
 * values.
 */
#include "game/social/FacebookGraphStory.h"

#include "base/Format.h"
#include "game/common/TransportType.h"
#include "game/content/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/economy/items/FleetItems.h"

namespace
{
constexpr std::string_view kPage = "{0}/contest/timeline_actions_mobile.php?";

std::string Page(std::string_view query, const auto&... arguments)
{
    // The server path takes {0}, so a query counts its own values from {1}: level 12 ends in
    // type=level&value=12.
    return Format(std::string(kPage) + std::string(query), GameManager::Instance()->Configuration().ServerPath,
                  arguments...);
}

std::string ObjectNameOf(const TransportItem& transportItem)
{
    return FacebookGraphStoryBuilder::GetTransportGraphObjectName(static_cast<int>(transportItem.m_transportType));
}
} // namespace

FacebookGraphStory FacebookGraphStoryBuilder::BuildLocationStart(int locationItemId)
{
    return {"start", "event", Page("type=event&value={1}&action={2}", locationItemId, "start")};
}

FacebookGraphStory FacebookGraphStoryBuilder::BuildLocationVictory(int locationItemId)
{
    // The story's verb and the page's action differ here: accomplish for the network, complete for
    // the page.
    return {"accomplish", "event", Page("type=event&value={1}&action={2}", locationItemId, "complete")};
}

FacebookGraphStory FacebookGraphStoryBuilder::BuildLevelUp(int level)
{
    return {"reach", "level", Page("type=level&value={1}", level)};
}

FacebookGraphStory FacebookGraphStoryBuilder::BuildReputationReward(int placeNumber, int cityItemId)
{
    // First place alone heads the list: place 3 gives gain_the_lead with rating_place=3.
    return {placeNumber == 1 ? "head_the_list" : "gain_the_lead", "town",
            Page("type=town&value={1}&rating_place={2}", cityItemId, placeNumber)};
}

FacebookGraphStory FacebookGraphStoryBuilder::BuildTransportPurchase(const TransportItem& transportItem)
{
    return {"buy", ObjectNameOf(transportItem), Page("type=transport&value={1}", transportItem.m_itemId)};
}

FacebookGraphStory FacebookGraphStoryBuilder::BuildInstallEngineModification(const TransportItem& transportItem)
{
    return {"set_top_upgrade_on", ObjectNameOf(transportItem),
            Page("type=transport&value={1}&action=upgrade", transportItem.m_itemId)};
}

FacebookGraphStory FacebookGraphStoryBuilder::BuildZoneUnlock(const AreaItem&)
{
    // The area does not enter the story, so unlocking one area gives the same story as another.
    return {"reach", "territory", Page("type=territory")};
}

std::string FacebookGraphStoryBuilder::GetTransportGraphObjectName(int transportType)
{
    switch (static_cast<TransportType>(transportType))
    {
    case TransportType::Air: return "airship";
    case TransportType::Water: return "ship";
    // Numbers outside the enum also end here, so the caller gets a name for them too.
    default: return "train";
    }
}
