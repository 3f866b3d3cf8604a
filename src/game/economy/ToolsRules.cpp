/*
 * Answers whether upgrades, contracts, transports and collections may go ahead, and looks up
 * contracts and storage objects. The upgrade checks run from rule to price: the administration's
 * level where it applies, the unlock of the next level, then CheckWithdraw(); the first that
 * refuses ends the chain. The transport search, the collection test and the lookups open no window
 * and change nothing, whereas ChangeTransportEngineExploit() acts at once.
 */
#include "game/economy/ToolsRules.h"

#include "game/city/CityScreenLogic.h"
#include "game/city/quarters/AdministrationQuarterLogic.h"
#include "game/common/GameError.h"
#include "game/content/LocMan.h"
#include "game/economy/GameErrorHandler.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Tools.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/MapItems.h"
#include "game/economy/items/SimpleItems.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/workshop/TransportExploitController.h"
#include "game/gui/dialogs/UIInfoWindowContext.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/world/buildings/MapQuarterLogic.h"
#include "game/world/buildings/MapQuartersManager.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"

namespace
{
void Tell(std::string message)
{
    WindowsManager::Instance()->OpenWindow("UIInfoWindow", UIInfoWindowContext{.m_Message = std::move(message)});
}

/// Why the city's administration holds the quarter's upgrade back, if it does.
std::optional<std::string> AdministrationObjection(const BaseQuarterLogic& quarter)
{
    const QuarterItem* next = quarter.ItemNextUpgrade();
    const auto administration = quarter.GetCityScreenLogic()->AdministartionQuarter();
    // A missing next level is no objection here; CheckNextLevel() turns it down afterwards. Equal
    // levels do object: a quarter at 2 under an administration at 2 needs that to reach 3 first.
    if (!next || next->m_IgnoreAdministrationLevel || !administration || quarter.Level() < administration->Level())
        return std::nullopt;
    return LocMan::GetStrFormat("cannot_upgrade_quarter_need_administration_level", administration->Level() + 1);
}

bool CheckNextLevel(const BaseItem* next)
{
    Ptr<GameError> error;
    // A null `next` fails without a message, while a locked level has its error shown by the
    // handler.
    if (next && !next->CheckUnlock(&error))
        GameErrorHandler::Handle(error);
    return next && !error;
}
} // namespace

bool Tools::CheckAdministrationLevelForQuarterUpgrade(BaseQuarterLogic& quarter)
{
    const auto objection = AdministrationObjection(quarter);
    if (objection)
        GameErrorHandler::ShowUpgradeGuide(*objection, "start_upgrade",
                                           quarter.GetCityScreenLogic()->AdministartionQuarter());
    // An objection skips the unlock check, so the player does not get a second explanation on top
    // of the guide.
    return !objection && CheckNextLevel(quarter.ItemNextUpgrade());
}

bool Tools::CheckQuarterUpgradePossible(BaseQuarterLogic& quarter, Action continueAction)
{
    if (!quarter.IsWorking())
        return false;
    // The administration quarter passes in spite of an objection, because its level is measured
    // against itself here.
    if (const auto objection = AdministrationObjection(quarter);
        objection && quarter.Type() != QuarterType::Administartion)
    {
        Tell(*objection);
        return false;
    }
    const QuarterItem* next = quarter.ItemNextUpgrade();
    // The order matters: CheckNextLevel() has ruled out null before `next` is dereferenced for its
    // price, and a locked level never brings up a window about money.
    return CheckNextLevel(next) && CheckWithdraw(next->GetPrice(), std::move(continueAction));
}

bool Tools::CheckMapQuarterUpgradePossible(MapQuarterLogic& quarter, Action continueAction)
{
    // Map quarters belong to no administration check, so the unlock and the price decide alone.
    const MapQuarterItem* next = quarter.NextItemData();
    return CheckNextLevel(next) && CheckWithdraw(next->GetPrice(), std::move(continueAction));
}

bool Tools::CheckIfFreeTransportExistsForContract(const ContractItem& contractItem)
{
    // One engine that meets all the conditions is enough. It must be in service, idle, of the
    // contract's transport type and on its list of engines. An engine whose wagon limit is 0 or
    // less needs no wagon; any other must be compatible with at least one wagon id of the
    // contract. Whether the player owns such a wagon is not looked at.
    return std::ranges::any_of(TransportManager::Instance()->Engines(), [&](const auto& engine) {
        const auto canPull = [&](int wagonId) { return engine->CheckWagonCompatibility(wagonId); };
        return engine->Exploitable() && !engine->Occupied() && engine->Type() == contractItem.m_transportType &&
               std::ranges::count(contractItem.m_transportIds, engine->ID()) > 0 &&
               (engine->ItemData()->m_WagonCountLimit <= 0 || std::ranges::any_of(contractItem.m_wagonIds, canPull));
    });
}

bool Tools::ChangeTransportEngineExploit(TransportEngine& engine)
{
    TransportExploitController& service = TransportManager::Instance()->ExploitController();
    // Works as a switch: an engine in service is taken out, which needs no free slot.
    if (engine.Exploitable())
        return service.FinishExploiting(engine);
    // An engine can fill several slots: one of size 2 is refused with 1 free slot and accepted
    // with 2.
    if (service.GetFreeSlotsCount(engine.Type()) >= engine.SlotSize())
        return service.StartExploiting(engine);
    Tell(LocMan::GetStr("reserve_window_no_active_slots"));
    return false;
}

bool Tools::CanCollectCollection(int collectionId)
{
    const auto* collection = FindItem<CollectionItem>(collectionId);
    // An unknown id, or one that is no collection, gives false. The two lists are checked one
    // after the other, not added up, and nothing is withdrawn.
    return collection && CanWithdraw({.m_Items = collection->m_collectionItems}) &&
           CanWithdraw({.m_Items = collection->m_prerequisiteItems});
}

const BaseItem* Tools::SelectContractIdByFromContractsIdList(std::span<const int> contractIds, int buildingLevel,
                                                             bool selectHighestLevelContract)
{
    const BaseItem* choice = nullptr;
    for (const BaseItem* item : ItemManager::Instance()->GetItems(contractIds))
    {
        const int level = item->m_itemLevel;
        // The first known contract is the starting choice whatever its level, so null is returned
        // only when no id is known. A later one replaces it if it is within the building's level
        // and strictly better, which lets the earlier of two equals stay. Levels 1, 3, 2, 5 in a
        // building of level 3 give 3 for the highest and 1 for the lowest.
        if (!choice || (level <= buildingLevel &&
                        (selectHighestLevelContract ? level > choice->m_itemLevel : level < choice->m_itemLevel)))
            choice = item;
    }
    return choice;
}

Ref<MapStorageObjectLogic> Tools::GetMapStorageObjectLogicById(int id)
{
    const auto mine = TryGetMineObjectLogicById(id);
    // Mines are asked first, so a mine wins if a quarter has the same id.
    return mine ? mine : TryGetQuarterObjectLogicById(id);
}

Ref<MapStorageObjectLogic> Tools::TryGetMineObjectLogicById(int id)
{
    const auto mines = MineManager::Instance();
    // Without a manager the answer is null, the same as for an unknown mine, so callers have just
    // one case to test.
    return mines ? mines->GetMine(id) : nullptr;
}

Ref<MapStorageObjectLogic> Tools::TryGetQuarterObjectLogicById(int id)
{
    const auto quarters = MapQuartersManager::Instance();
    // Null without a manager, as for mines, which lets GetMapStorageObjectLogicById() pass the
    // result straight on.
    return quarters ? quarters->GetMapQuarter(id) : nullptr;
}
