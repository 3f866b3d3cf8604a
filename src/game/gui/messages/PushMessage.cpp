/*
 * Builds the messages of the message bar from the game objects they report on, and carries out
 * what a tap on them does. The constructors hand an id and a finished, localized text to the base
 * class, and keep a Ref to the object for later. A message may wait in the queue for a while, so
 * handlers that need the object test that Ref at the tap. They then either point a guide at a
 * place, mine or quarter through the PointAt overloads, which delay it by way of AfterTheTap, or
 * open a window at once.
 */
#include "game/gui/messages/PushMessage.h"

#include "game/city/CityScreenManager.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/content/LocMan.h"
#include "game/core/util/DelayedActionController.h"
#include "game/economy/items/CityItems.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/MapItems.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/transport/TransportLogic.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/presentation/fleet/TransportView.h"
#include "game/quests/guide/Guide.h"
#include "game/windows/fleet/UIDepoWindowContext.h"
#include "game/world/bridges/Bridge.h"
#include "game/world/events/MapEvent.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "game/world/routes/RouteLogic.h"

namespace
{
// Added to the position of a transport's first segment, so that the guide marks a point 150 units
// up the y axis from it.
constexpr Vec3 kAboveTransport{0, 150, 0};
/// No object of the game has it.
constexpr int kErrorMessageId = -1;

/// A guide starts a few frames on, so that the tap does not end it again.
void AfterTheTap(Action action)
{
    // The action outlives the click handler that passes it in, so it has to own what it uses: the
    // lambdas below capture by value.
    DelayedActionController::Instance()->SetDelayedAction(std::move(action));
}

void PointAt(Vec3 place)
{
    AfterTheTap([place] { Guide::HighlightPlaces({place}); });
}

void PointAt(Ref<MineLogic> mine)
{
    // Nothing is scheduled for a null Ref, so callers may pass a stored Ref or the result of a
    // lookup unchecked.
    if (mine)
        AfterTheTap([mine] { Guide::BuildMines({mine}); });
}

void PointAt(Ref<BaseQuarterLogic> quarter)
{
    if (quarter)
        AfterTheTap([quarter] { Guide::HighlightQuarter(quarter); });
}

void OpenAirport()
{
    // With several airports the first of the list is opened; with none the tap leads nowhere.
    const auto airports = CityScreenManager::Instance()->GetQuarterList(QuarterType::TransportAir);
    if (!airports.empty())
        WindowsManager::Instance()->OpenWindow("UIAirTransportWindow", airports.front(), true);
}

/// The text of the key that ends in the type's name, with the item's name in it.
std::string TextOf(std::string_view keyStart, auto type, const BaseItem* item)
{
    // "Message_Mine_" with Upgrading gives the key "Message_Mine_Upgrading", so renaming an
    // enumerator also changes the key that is looked up. A missing item leaves the name empty.
    return LocMan::GetStrFormat(std::string(keyStart).append(EnumName(type)), item ? item->Name() : "");
}

/// A completed contract names its kind and the place that it served, so that two of one kind read apart.
std::string TextOf(const Contract& contract, PushMessageContractType type)
{
    if (type == PushMessageContractType::Restart)
        return LocMan::GetStr("Message_Contract_Restart");
    const ContractItem* item = contract.ItemData();
    return LocMan::GetStrFormat("Message_Contract_Complete", item ? item->Name() : "",
                                contract.GetContractData().PlaceServed());
}

std::string TextOf(const TransportUnit& unit, PushMessageTransportType type)
{
    // Whatever is not `broke` reads as repaired, so a further enumerator would need a text of its
    // own here.
    const bool broke = type == PushMessageTransportType::broke;
    if (dynamic_cast<const TransportEngine*>(&unit))
        return LocMan::GetStrFormat(broke ? "Message_Transport_Engine_Broke" : "Message_Transport_Engine_Repaired",
                                    unit.Name());
    return LocMan::GetStrFormat(broke ? "Message_Transport_Wagon_Broke" : "Message_Transport_Wagon_Repaired",
                                unit.Name());
}
} // namespace

Ptr<PushMessage> PushMessage::Error(std::string message)
{
    // Errors share one id, so a new one takes the place of an error that still waits in the queue.
    auto error = Make<PushMessage>(kErrorMessageId, std::move(message));
    error->m_IsError = true;
    return error;
}

PushMessageBridge::PushMessageBridge(Bridge& bridge)
    : PushMessage(bridge.Id(), LocMan::GetStr(bridge.IsTunnel() ? "Message_Tunnel" : "Message_Bridge")),
      my_bridge(bridge)
{}

void PushMessageBridge::OnMessageClick()
{
    if (my_bridge)
        PointAt(my_bridge->GetSceneObject().Position());
}

PushMessageContract::PushMessageContract(Contract& contract, PushMessageContractType type)
    : PushMessage(contract.Id(), TextOf(contract, type)), my_contract(contract), my_type(type)
{}

void PushMessageContract::OnMessageClick()
{
    // Comes before the test of my_contract, because opening the airport needs nothing from the
    // contract and works after it has gone.
    if (my_type == PushMessageContractType::Restart)
        return OpenAirport();
    if (!my_contract || !my_contract->ItemData())
        return;
    const ContractData& data = my_contract->GetContractData();
    const TransportType transport = my_contract->ItemData()->m_transportType;
    // The transport type is asked before the ids. A train contract with mine 7 and quarter 3
    // points at mine 7; with mine 0 it falls through to quarter 3. If neither id is above 0, the
    // tap does nothing.
    if (transport == TransportType::Air)
        OpenAirport();
    else if ((transport == TransportType::Train || transport == TransportType::Water) && data.m_MineId > 0)
        PointAt(MineManager::Instance()->GetMine(data.m_MineId));
    else if (data.m_CityQuarterId > 0)
        PointAt(CityScreenManager::Instance()->FindQuarter(data.m_CityQuarterId));
}

// The id is that of the event's item data, not of the event itself, so two events with the same
// item data count as one message in the queue.
PushMessageMapEvent::PushMessageMapEvent(MapEvent& mapEvent)
    : PushMessage(mapEvent.ItemData()->m_itemId, LocMan::GetStr("Message_Map_Event")), my_event(mapEvent)
{}

void PushMessageMapEvent::OnMessageClick()
{
    // The event, its transport and the transport's view can each be absent by the time of the tap,
    // hence the chain of tests before a segment is read.
    const Ref<TransportView> view =
        my_event && my_event->Transport() ? TransportView::Of(*my_event->Transport()) : nullptr;
    if (view && !view->Segments().empty())
        PointAt(view->Segments().front()->Position() + kAboveTransport);
}

PushMessageMine::PushMessageMine(MineLogic& mine, PushMessageMineType type)
    : PushMessage(mine.Id(), TextOf("Message_Mine_", type, mine.ItemData())), my_mine(mine)
{}

void PushMessageMine::OnMessageClick()
{
    PointAt(my_mine);
}

PushMessageQuarter::PushMessageQuarter(BaseQuarterLogic& quarter, PushMessageQuarterType type)
    : PushMessage(quarter.Id(), TextOf("Message_Quarter_", type, quarter.Item())), my_quarter(quarter)
{}

void PushMessageQuarter::OnMessageClick()
{
    PointAt(my_quarter);
}

PushMessageRoute::PushMessageRoute(RouteLogic& route)
    : PushMessage(route.Id(), LocMan::GetStr("Message_Route")), my_route(route)
{}

void PushMessageRoute::OnMessageClick()
{
    if (my_route)
        PointAt(my_route->GetPoint(0.5f).m_Position);
}

PushMessageTransport::PushMessageTransport(TransportUnit& unit, PushMessageTransportType type)
    : PushMessage(unit.Id(), TextOf(unit, type)), my_engine(dynamic_cast<TransportEngine*>(&unit))
{}

void PushMessageTransport::OnMessageClick()
{
    // Without an engine the depot opens at its wagon section, and the null Ref goes along in the
    // context.
    const DepoSection section = my_engine ? DepoSectionOf(my_engine->Type()) : DepoSection::Wagon;
    WindowsManager::Instance()->OpenWindow("UIDepoWindow", UIDepoWindowContext{section, my_engine}, true);
}
