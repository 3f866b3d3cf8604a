#include "game/social/FacebookManager.h"

#include "base/Format.h"
#include "base/Log.h"
#include "engine/platform/Preferences.h"
#include "game/economy/items/FleetItems.h"
#include "game/economy/items/MapItems.h"

bool FacebookManager::PlayerSharingEnabled() const
{
    return Preferences::GetInt(PLAYER_SHARING_KEY, 1) != 0;
}

void FacebookManager::SetPlayerSharingEnabled(bool enabled)
{
    if (enabled == PlayerSharingEnabled())
        return;
    Preferences::SetInt(PLAYER_SHARING_KEY, enabled ? 1 : 0);
    PlayerSharingEnabledChangeEvent(enabled);
}

void FacebookManager::ShareGraphStory(const FacebookGraphStory& story, bool recoverConnectionAndPermissions)
{
    if (!AppSharingEnabled() || !Online())
        return;
    Log::Info("Sharing \"{0} {1}\"", story.m_Action, story.m_Object);
}

void FacebookManager::SharePhoto(const std::string& photoPath)
{
    if (!AppSharingEnabled() || !Online())
        return;
    Log::Info("Sharing the photo {0}", photoPath);
}

FacebookGraphStory FacebookGraphStoryBuilder::BuildZoneUnlock(const AreaItem& area)
{
    return {"reach", "territory", "/contest/timeline_actions_mobile.php?type=territory", area.m_itemId};
}

FacebookGraphStory FacebookGraphStoryBuilder::BuildReputationReward(int place, int cityItemId)
{
    return {place == 1 ? "head_the_list" : "gain_the_lead", "town",
            "/contest/timeline_actions_mobile.php?type=town&value=" + std::to_string(cityItemId) +
                "&rating_place=" + std::to_string(place),
            cityItemId};
}

FacebookGraphStory FacebookGraphStoryBuilder::BuildLocationStart(int locationItemId)
{
    return {"start", "event",
            Format("/contest/timeline_actions_mobile.php?type=event&value={0}&action=start", locationItemId),
            locationItemId};
}

FacebookGraphStory FacebookGraphStoryBuilder::BuildLocationVictory(int locationItemId)
{
    return {"accomplish", "event",
            Format("/contest/timeline_actions_mobile.php?type=event&value={0}&action=complete", locationItemId),
            locationItemId};
}

FacebookGraphStory FacebookGraphStoryBuilder::BuildTransportPurchase(const TransportItem& engine)
{
    return {"buy", "transport", "/contest/timeline_actions_mobile.php?type=transport", engine.m_itemId};
}

FacebookGraphStory FacebookGraphStoryBuilder::BuildInstallEngineModification(const TransportItem&,
                                                                             const EngineModificationItem& modification)
{
    return {"install", "modification", "/contest/timeline_actions_mobile.php?type=modification", modification.m_itemId};
}
