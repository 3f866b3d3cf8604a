#pragma once

// The offers of the shop's specials as the game's own server sells them, for the tests of their windows.

#include "engine/assets/ValueAsset.h"
#include "game/shop/offers/NewOffer.h"
#include "server/Commands.h"
#include "server/LocalServer.h"

#include <stdexcept>
#include <string>

/// An offer of the shipped table as the server sells it on a day of its turn.
inline Ptr<NewOffer> ShippedOffer(int id)
{
    const Value tables = ValueAsset::Load(LocalServer::kTablesPath);
    for (std::int64_t day = 0; day < tables["offer_days"].AsInteger(); ++day)
    {
        ServerState state;
        Account account;
        const Value lastLevel(Dictionary{{"state", Dictionary{{"level", 30}}}});
        const Dictionary offers =
            Commands::StoreEvents({lastLevel, day * kSecondsPerDay + kSecondsPerDay / 2, tables, state, &account});
        for (const Value& offer : GetList(offers, "store_event"))
            if (offer["id"] == id)
                return NewOffer::Parse(offer.AsDictionary());
    }
    throw std::runtime_error("The server sells no offer " + std::to_string(id));
}
