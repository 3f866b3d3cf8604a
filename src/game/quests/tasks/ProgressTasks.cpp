/*
 * Follows quest tasks that wait for a state of the player, a city, a zone or a research, or that
 * count events. Where a state is awaited, an event is paired with a test through ReachTargetWhen,
 * or the state is checked by hand on activation. Tasks that count repairs, screenshots or map
 * events add one per event from activation on and look at nothing earlier.
 */
#include "game/quests/tasks/ProgressTasks.h"

#include "base/Ranges.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/items/MapItems.h"
#include "game/fleet/research/Research.h"
#include "game/fleet/research/ResearchManager.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/gui/screenshots/ScreenshotHandler.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "game/world/events/MapEvent.h"
#include "game/world/events/MapEventsManager.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"

// The asked level counts from one and the city's from zero. For an asked level 3 that holds 500, a
// city at Level() 1 shows 0 of 500, at 2 with 320 reputation it shows 320 of 500, and at 3 it
// shows 500 of 500.
QuestTask::Progress GetMaxCityReputationTask::ShownProgress() const
{
    const auto city = CityScreenManager::Instance()->GetCity(Item().m_TargetCityId);
    const int level = Item().m_TargetCityReputationLevel - 1;
    // A missing city gives an empty list, so the range check below also keeps the later uses of
    // city from meeting null.
    const auto& levels = city ? city->Item()->m_reputationLevels : std::vector<CityItem::ReputationLevel>{};
    if (level < 0 || level >= CountOf(levels))
        return QuestTask::ShownProgress();
    const int full = levels[static_cast<std::size_t>(level)].m_reputation;
    if (IsDone() || city->Level() > level)
        return {full, full};
    return {city->Level() == level ? std::min(city->Reputation(), full) : 0, full};
}

void GetMaxCityReputationTask::OnActivated()
{
    const auto city = CityScreenManager::Instance()->GetCity(Item().m_TargetCityId);
    if (!city)
        return;
    // The rows count the reputation, not the value.
    Listen(city->OnUpdateCityReputation, [this] { ValueChanged(this); });
    // Being past the level has to count too, because a city that has grown no longer equals it and
    // its reputation then belongs to another level.
    ReachTargetWhen(city->OnUpdateCityReputation, [city, level = Item().m_TargetCityReputationLevel - 1] {
        return city->Level() > level ||
               (city->Level() == level && city->Reputation() >= city->MaxReputationForCurrentLevel());
    });
}

void GetPlayerLevelTask::OnActivated()
{
    const auto player = PlayerProfileManager::Instance();
    ReachTargetWhen(player->OnLevelChange, [this, player] { return player->PlayerLevel() >= Item().m_TargetLevel; });
}

void OpenAreaTask::OnActivated()
{
    if (const auto area = GlobalMapZoneManager::Instance()->GetGlobalMapZone(Item().m_TargetAreaItemId))
        ReachTargetWhen(area->OpenedStateChange, [area] { return area->Opened(); });
}

void CompleteResearchTask::OnActivated()
{
    const auto research = ResearchManager::Instance()->FindResearch(Item().m_ResearchId);
    if (!research)
        return;
    // A research that is already done has no finish left to report, so it is counted at once.
    if (research->State() == ResearchState::Researched)
        IncreaseValue();
    else
        Listen(research->ResearchingFinish, [this] { IncreaseValue(); });
}

void CompleteTutorialTask::OnActivated()
{
    // The handler is not told which tutorial ended, so it asks about its own. The direct call
    // below covers one completed before activation.
    const auto check = [this] {
        if (TutorialManager::Instance()->IsTutorialCompleted(Item().m_TutorialId))
            IncreaseValue();
    };
    Listen(TutorialManager::Instance()->TutorialCompleted, check);
    check();
}

void TransportRepairTask::OnActivated()
{
    Listen(TransportManager::Instance()->RepairFinished, [this] { IncreaseValue(); });
}

void MakeScreenshotTask::OnActivated()
{
    // Saving to the gallery and sharing to Facebook are separate events, and each adds one.
    Listen(ScreenshotTools::SaveScreenshotToGallery(), [this] { IncreaseValue(); });
    Listen(ScreenshotTools::SaveScreenshotToFacebook(), [this] { IncreaseValue(); });
}

void CompleteMapEventTask::OnActivated()
{
    Listen(MapEventsManager::Instance()->MapEventProcessed, [this](Ref<MapEvent> event) {
        // An id below 1 stands for any event: with 0 every processed event counts, with 12 only
        // those whose item id is 12.
        if (Item().m_MapEventItemId < 1 || event->ItemData()->m_itemId == Item().m_MapEventItemId)
            IncreaseValue();
    });
}
