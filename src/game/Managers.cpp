/*
 * Holds the fixed lists by which the game's managers are created, ticked and saved.
 * RegistrationOrder gives a factory for each manager, RegisterTickables hands running managers to
 * the clock, and SaveSections pairs managers with their names in the save. The last two reach the
 * managers through their static Instance(), so they are for use once the managers exist. None of
 * the lists is derived from another, so a new manager has to be entered in each one that concerns
 * it.
 */
#include "game/core/Managers.h"

#include "game/city/CityReputationManager.h"
#include "game/city/CityScreenManager.h"
#include "game/core/DeepLinkingManager.h"
#include "game/core/GameSettingsManager.h"
#include "game/core/RandomManager.h"
#include "game/core/commands/ServerCommandTransport.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/rewards/DailyRewardManager.h"
#include "game/core/rewards/ServerPendingRewardManager.h"
#include "game/core/save/PlayerProfileSyncManager.h"
#include "game/core/time/GameSessionManager.h"
#include "game/core/time/LogicTimeManager.h"
#include "game/economy/drops/DropManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/LimitedPurchasesManager.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/research/ResearchManager.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/messages/MessageManager.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/locations/LocationManager.h"
#include "game/locations/ReputationEventManager.h"
#include "game/presentation/camera/InputController.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/quests/GlobalEventManager.h"
#include "game/quests/QuestManager.h"
#include "game/quests/guide/QuestsAssistant.h"
#include "game/services/FyberManager.h"
#include "game/services/NotificationManager.h"
#include "game/services/PlimsyManager.h"
#include "game/services/statistics/StatisticsManager.h"
#include "game/shop/offers/NewOfferManager.h"
#include "game/social/ConnectToSocialManager.h"
#include "game/social/FacebookManager.h"
#include "game/social/FacebookMineAdminManager.h"
#include "game/social/GiftManager.h"
#include "game/social/gameservices/AmazonGameCircleManager.h"
#include "game/social/gameservices/GameCenterManager.h"
#include "game/social/gameservices/GooglePlayServicesManager.h"
#include "game/social/gameservices/MicrosoftLiveManager.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "game/world/bridges/BridgeManager.h"
#include "game/world/buildings/MapBuildingsManager.h"
#include "game/world/buildings/MapQuartersManager.h"
#include "game/world/events/MapEventsManager.h"
#include "game/world/mines/MineManager.h"
#include "game/world/productivity/ResourceProductivityManager.h"
#include "game/world/routes/RouteManager.h"
#include "game/world/zones/GlobalMapZoneManager.h"

namespace
{
// The interval argument of the clock's registration calls: 0 leaves no gap between ticks, 1 asks
// for one a second.
constexpr float kEveryFrame = 0;
constexpr float kEverySecond = 1;
// The last member of a StorableObject: whether its section is shared by all maps or belongs to a
// single one.
constexpr bool kShared = true;
constexpr bool kPerMap = false;

// Turns a list of types into a list of factories in the same order. Each entry pairs the typeid
// with a function that adds that manager to a given object, so nothing is created until the caller
// runs it. KindsOf<RouteManager, QuestManager>() gives two entries, RouteManager's first.
template <class... Managers>
std::vector<ManagerKind> KindsOf()
{
    return {
        {typeid(Managers), [](SceneObject& object) -> Ref<BaseManager> { return object.AddComponent<Managers>(); }}...};
}

// The section takes its name from the class, so renaming a manager's class renames its section as
// well. The instance is looked up at the moment the list is built.
template <class T>
StorableObject Section(bool shared)
{
    return {ClassNameOf<T>(), T::Instance(), shared};
}
} // namespace

// The order of the template arguments is the order of the result. It covers every manager that the
// other lists here use except SoundManager, which has a save section but is not created from this
// list.
std::vector<ManagerKind> ManagerLists::RegistrationOrder()
{
    // The clock comes last: it asks for the others, and its catch-up must find them all started.
    return KindsOf<GlobalMapZoneManager, InputController, PlayerProfileManager, ContractManager, TransportManager,
                   BridgeManager, InventoryManager, CityScreenManager, WindowsManager, GUIManager, DropManager,
                   MapEventsManager, MapBuildingsManager, MapQuartersManager, MineManager, RouteManager, QuestManager,
                   CityReputationManager, TutorialManager, RandomManager, ServerCommandTransport, PlimsyManager,
                   FacebookManager, FyberManager, StatisticsManager, NotificationManager, FacebookMineAdminManager,
                   DailyRewardManager, ConnectToSocialManager, NewOfferManager, GameSettingsManager, QuestsAssistant,
                   GlobalEventManager, MessageManager, LocationManager, DeepLinkingManager, ReputationEventManager,
                   GiftManager, ResourceProductivityManager, PlayerProfileSyncManager, GameSessionManager,
                   ResearchManager, LimitedPurchasesManager, ServerPendingRewardManager, GameCenterManager,
                   GooglePlayServicesManager, AmazonGameCircleManager, MicrosoftLiveManager, LogicTimeManager>();
}

// The choice between RegisterObjectShared and RegisterObject does not follow the flag in
// SaveSections: ConnectToSocialManager, GameSessionManager, ResearchManager and
// LimitedPurchasesManager are kShared there and go through RegisterObject here. Neither list can
// be worked out from the other.
void ManagerLists::RegisterTickables(LogicTimeManager& clock)
{
    clock.RegisterObjectShared(LocationManager::Instance(), kEverySecond);
    // TransportManager and TutorialManager are the two entries ticked at every frame; the others
    // run by the second.
    clock.RegisterObjectShared(TransportManager::Instance(), kEveryFrame);
    clock.RegisterObjectShared(StatisticsManager::Instance(), kEverySecond);
    clock.RegisterObjectShared(DeepLinkingManager::Instance(), kEverySecond);
    clock.RegisterObjectShared(FyberManager::Instance(), kEverySecond);
    clock.RegisterObjectShared(ServerPendingRewardManager::Instance(), kEverySecond);

    // GlobalMapZoneManager and WindowsManager join this list later by themselves.
    clock.RegisterObject(TutorialManager::Instance(), kEveryFrame);
    clock.RegisterObject(ContractManager::Instance(), kEverySecond);
    clock.RegisterObject(CityScreenManager::Instance(), kEverySecond);
    clock.RegisterObject(RouteManager::Instance(), kEverySecond);
    clock.RegisterObject(BridgeManager::Instance(), kEverySecond);
    clock.RegisterObject(CityReputationManager::Instance(), kEverySecond);
    clock.RegisterObject(ConnectToSocialManager::Instance(), kEverySecond);
    clock.RegisterObject(MapBuildingsManager::Instance(), kEverySecond);
    clock.RegisterObject(MapQuartersManager::Instance(), kEverySecond);
    clock.RegisterObject(MineManager::Instance(), kEverySecond);
    clock.RegisterObject(ReputationEventManager::Instance(), kEverySecond);
    clock.RegisterObject(NewOfferManager::Instance(), kEverySecond);
    clock.RegisterObject(MapEventsManager::Instance(), kEverySecond);
    // ResearchManager and LimitedPurchasesManager name the moment from which time away counts; the
    // other calls take the parameter's default.
    clock.RegisterObject(ResearchManager::Instance(), kEverySecond, LogicTimeManager::AwaySince::GameWasLeft);
    clock.RegisterObject(LimitedPurchasesManager::Instance(), kEverySecond, LogicTimeManager::AwaySince::GameWasLeft);
    clock.RegisterObject(QuestManager::Instance(), kEverySecond);
    clock.RegisterObject(GameSessionManager::Instance(), kEverySecond);
    clock.RegisterObject(FacebookManager::Instance(), kEverySecond);
}

// LocationManager stands before the first kPerMap section, so each per-map section may look at it
// while being restored. LogicTimeManager is last and may look at all the others. Moving a section
// up can put it ahead of one that it relies on.
std::vector<StorableObject> ManagerLists::SaveSections()
{
    // The order matters: a section may look at those before it while it is restored.
    return {
        Section<SoundManager>(kShared),
        Section<PlayerProfileManager>(kShared),
        Section<LocationManager>(kShared),
        Section<GameSessionManager>(kShared),
        Section<GlobalMapZoneManager>(kPerMap),
        Section<RouteManager>(kPerMap),
        Section<CityScreenManager>(kPerMap),
        Section<ContractManager>(kPerMap),
        Section<TransportManager>(kShared),
        Section<MapQuartersManager>(kPerMap),
        Section<MineManager>(kPerMap),
        Section<MapBuildingsManager>(kPerMap),
        Section<InventoryManager>(kShared),
        Section<ResourceProductivityManager>(kPerMap),
        Section<QuestManager>(kPerMap),
        Section<BridgeManager>(kPerMap),
        Section<CityReputationManager>(kPerMap),
        Section<RandomManager>(kPerMap),
        Section<FacebookMineAdminManager>(kShared),
        Section<ConnectToSocialManager>(kShared),
        Section<GiftManager>(kShared),
        Section<FyberManager>(kShared),
        Section<WindowsManager>(kShared),
        Section<ResearchManager>(kShared),
        Section<LimitedPurchasesManager>(kShared),
        Section<ServerPendingRewardManager>(kShared),
        Section<TutorialManager>(kPerMap),
        Section<LogicTimeManager>(kShared),
    };
}

// StatisticsManager has no entry in SaveSections; it is handed out here as a document by itself.
Ref<IStorable> ManagerLists::StatisticsDocument()
{
    return StatisticsManager::Instance();
}

// ReputationEventManager has no entry in SaveSections either, so of these lists this is the one
// that offers it for storing.
Ref<IStorable> ManagerLists::ContestDocument()
{
    return ReputationEventManager::Instance();
}
