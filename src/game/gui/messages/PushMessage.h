#pragma once

#include "base/Object.h"

#include <string>

class BaseQuarterLogic;
class Bridge;
class Contract;
class MapEvent;
class MineLogic;
class RouteLogic;
class TransportEngine;
class TransportUnit;

/// A line for the message bar about something that has finished. A tap leads to that thing, if it is still there.
class PushMessage : public Object
{
public:
    PushMessage(int itemId, std::string message) : m_itemID(itemId), m_message(std::move(message)) {}

    /// About a fault of the game itself, such as a disk that takes nothing more. It leads nowhere.
    [[nodiscard]] static Ptr<PushMessage> Error(std::string message);

    virtual void OnMessageClick() {}

    /// The id of its object. The bar keeps one message for each.
    int m_itemID;
    std::string m_message;
    /// Shown in the error style of the bar, also to a player who has switched the messages off.
    bool m_IsError = false;
};

class PushMessageBridge final : public PushMessage
{
public:
    explicit PushMessageBridge(Bridge& bridge);
    void OnMessageClick() override;

private:
    Ref<Bridge> my_bridge;
};

enum class PushMessageContractType
{
    Complete = 0,
    Restart = 1
};

class PushMessageContract final : public PushMessage
{
public:
    PushMessageContract(Contract& contract, PushMessageContractType type);
    void OnMessageClick() override;

private:
    Ref<Contract> my_contract;
    PushMessageContractType my_type;
};

class PushMessageMapEvent final : public PushMessage
{
public:
    explicit PushMessageMapEvent(MapEvent& mapEvent);
    void OnMessageClick() override;

private:
    Ref<MapEvent> my_event;
};

enum class PushMessageMineType
{
    Upgrading = 0,
    Building = 1
};

class PushMessageMine final : public PushMessage
{
public:
    PushMessageMine(MineLogic& mine, PushMessageMineType type);
    void OnMessageClick() override;

private:
    Ref<MineLogic> my_mine;
};

enum class PushMessageQuarterType
{
    Upgrading = 0,
    Building = 1
};

class PushMessageQuarter final : public PushMessage
{
public:
    PushMessageQuarter(BaseQuarterLogic& quarter, PushMessageQuarterType type);
    void OnMessageClick() override;

private:
    Ref<BaseQuarterLogic> my_quarter;
};

class PushMessageRoute final : public PushMessage
{
public:
    explicit PushMessageRoute(RouteLogic& route);
    void OnMessageClick() override;

private:
    Ref<RouteLogic> my_route;
};

enum class PushMessageTransportType
{
    broke = 0,
    repaired = 1
};

/// About an engine or a wagon.
class PushMessageTransport final : public PushMessage
{
public:
    PushMessageTransport(TransportUnit& unit, PushMessageTransportType type);
    void OnMessageClick() override;

private:
    /// Null for a wagon.
    Ref<TransportEngine> my_engine;
};
