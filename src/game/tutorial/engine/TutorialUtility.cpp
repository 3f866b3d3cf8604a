/*
 * Searches the live mines, cities and fleet for the objects that tutorial phases work with,
 * changing nothing in them. The train search pairs an engine with a wagon and ranks the pairs by
 * what is free and in service. The engine choice leaves both the filter and the ranking to its
 * caller.
 */
#include "game/tutorial/engine/TutorialUtility.h"

#include "base/Ranges.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/economy/items/ContractItem.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/world/mines/MineGroupLogic.h"
#include "game/world/mines/MineManager.h"

#include <array>

Ref<MineLogic> TutorialUtility::GetMine(int mineGroupId)
{
    const Ref<MineGroupLogic> group = MineManager::Instance()->GetMineGroup(mineGroupId);
    return group ? group->ActiveMine() : nullptr;
}

Ref<BaseQuarterLogic> TutorialUtility::FindQuarter(int cityItemId, int quarterItemId, QuarterState state)
{
    const Ref<CityScreenLogic> city = CityScreenManager::Instance()->GetCity(cityItemId);
    if (!city)
        return nullptr;
    // Item and state must match on the same quarter; one of the right item in another state is
    // passed over, and a later one may still answer.
    for (const Ptr<BaseQuarterLogic>& quarter : city->Quarters())
        if (quarter->ItemId() == quarterItemId && quarter->State() == state)
            return quarter;
    return nullptr;
}

std::optional<TransportProfile> TutorialUtility::FindTrainTransportForContract(const ContractItem& contractItem)
{
    // Of the kinds that the contract card proposes, so that the card offers the train that a lesson has made ready.
    const auto usable = [](const TransportUnit& unit, const std::vector<int>& itemIds) {
        return TransportUtility::IsInPlay(*unit.Item()) && !unit.Broken() && Contains(itemIds, unit.ID());
    };
    std::vector<Ref<TransportWagon>> wagons;
    // Occupied wagons are collected too, since a taken one still serves when no free one fits.
    for (const Ptr<TransportWagon>& wagon : TransportManager::Instance()->Wagons())
        if (usable(*wagon, contractItem.m_wagonIds) && !wagon->IsTender())
            wagons.emplace_back(wagon);

    const auto findAmong = [&](bool inService) -> std::optional<TransportProfile> {
        // The first profile of each case: the wagon alone taken, the engine alone, both.
        std::array<std::optional<TransportProfile>, 3> kept;
        for (const Ptr<TransportEngine>& engine : TransportManager::Instance()->Engines())
        {
            // The service test splits the engines into two separate groups, one for each call of
            // this search.
            if (engine->Type() != TransportType::Train || engine->Exploitable() != inService ||
                !usable(*engine, contractItem.m_transportIds))
                continue;
            const auto pullable = [&](bool occupied) {
                return FindFirst(wagons, [&](const Ref<TransportWagon>& wagon) {
                    return wagon->Occupied() == occupied && engine->CheckWagonCompatibility(wagon->ID());
                });
            };
            // A free wagon wins even over a taken one earlier in the list, so the wagon is
            // occupied below only if this engine has no free match.
            Ref<TransportWagon> wagon = pullable(false);
            if (!wagon)
                wagon = pullable(true);
            if (!wagon)
                continue;
            TransportProfile profile{engine, {wagon}};
            // Nothing ranks above a free pair, so the first one ends the search at once.
            if (!engine->Occupied() && !wagon->Occupied())
                return profile;
            // A taken engine with a free wagon gives 1. Index 0 always means a taken wagon here,
            // because a wholly free pair has already returned.
            std::optional<TransportProfile>& slot = kept[engine->Occupied() ? (wagon->Occupied() ? 2 : 1) : 0];
            if (!slot)
                slot = std::move(profile);
        }
        for (std::optional<TransportProfile>& profile : kept)
            if (profile)
                return profile;
        return std::nullopt;
    };
    // A player may have taken every train out of service at the depot.
    if (std::optional<TransportProfile> profile = findAmong(true))
        return profile;
    // Reached only when no engine in service has a matching wagon, so even a taken pair in service
    // comes before a free engine in reserve.
    return findAmong(false);
}

Ref<TransportEngine> TutorialUtility::ChooseTrainEngine(
    const std::function<bool(const TransportEngine&)>& passes,
    const std::function<bool(const Ref<TransportEngine>& candidate, const Ref<TransportEngine>& choice)>& replaces)
{
    Ref<TransportEngine> choice;
    // The first engine that passes is taken without asking `replaces`, which therefore never gets
    // an empty choice.
    for (const Ptr<TransportEngine>& engine : TransportManager::Instance()->Engines())
        if (engine->Type() == TransportType::Train && passes(*engine) && (!choice || replaces(engine, choice)))
            choice = engine;
    return choice;
}
