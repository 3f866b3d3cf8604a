#pragma once

#include "base/Object.h"

#include <string>

class BaseQuarterLogic;
class Bridge;
class Contract;
class MineLogic;
class RouteLogic;
class TransportUnit;

/// A line for the message bar about something that has finished. TODO(messages): the texts and the taps.
class PushMessage : public Object
{
public:
    virtual void OnMessageClick() {}

    /// The id of its object. The bar keeps one message for each.
    int m_itemID = 0;
    std::string m_message;
};

class PushMessageBridge final : public PushMessage
{
public:
    explicit PushMessageBridge(Bridge& bridge) {}
};

enum class PushMessageContractType
{
    Complete = 0,
    Restart = 1
};

class PushMessageContract final : public PushMessage
{
public:
    PushMessageContract(Contract& contract, PushMessageContractType type) {}
};

enum class PushMessageTransportType
{
    broke = 0,
    repaired = 1
};

class PushMessageTransport final : public PushMessage
{
public:
    PushMessageTransport(TransportUnit& unit, PushMessageTransportType type) {}
};

enum class PushMessageMineType
{
    Upgrading = 0,
    Building = 1
};

class PushMessageMine final : public PushMessage
{
public:
    PushMessageMine(MineLogic& mine, PushMessageMineType type) {}
};

enum class PushMessageQuarterType
{
    Upgrading = 0,
    Building = 1
};

class PushMessageQuarter final : public PushMessage
{
public:
    PushMessageQuarter(BaseQuarterLogic& quarter, PushMessageQuarterType type) {}
};

class PushMessageRoute final : public PushMessage
{
public:
    explicit PushMessageRoute(RouteLogic& route) {}
};
