/*
 * Builds the depot clicks that put one engine into service, first making room when its transport
 * type has too few free slots. The plan comes from the fleet and its exploitation controller at
 * the moment of the call, while the clicks run later, so it holds only as long as the slots stay
 * as they were.
 */
#include "game/automation/catalogue/TestScriptTransportFactory.h"

#include "game/automation/catalogue/CatalogueSteps.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/workshop/TransportExploitController.h"
#include "game/hud/bottom/BottomRightPanel.h"
#include "game/windows/fleet/depot/UIDepoWindow.h"

#include <optional>

using namespace CatalogueSteps;
using AutoTests::ScriptSteps;

namespace
{
/// The depot's section for engines of that type, as its hook numbers them.
std::optional<int> DepotSectionOf(TransportType type)
{
    switch (type)
    {
    case TransportType::Train: return 1;
    case TransportType::Water: return 0;
    case TransportType::Air: return 3;
    default: return std::nullopt;
    }
}
} // namespace

namespace TestScriptTransportFactory
{
ScriptSteps BuildMakeEngineExploitable(const TransportEngine& engine)
{
    if (engine.Exploitable())
        return {};
    ScriptSteps steps{Make<CloseAllWindows>(), EntityClick<BottomRightPanel>(ComponentId::HudTrains)};
    const TransportType type = engine.Type();
    if (const auto section = DepotSectionOf(type))
        steps.push_back(WindowClickOn<UIDepoWindow>(ComponentId::DepoWindowSection, *section));

    const TransportManager& fleet = *TransportManager::Instance();
    const TransportExploitController& service = fleet.ExploitController();
    if (service.GetFreeSlotsCount(type) < engine.SlotSize())
    {
        // The shortfall in slots: with 5 slots, 4 of them occupied, and an engine of size 2, it is
        // 4 + 2 - 5 = 1.
        const int needed = service.GetOccupiedSlotsCount(type) + engine.SlotSize() - service.GetSlotsCount(type);
        int freed = 0;
        for (const Ptr<TransportEngine>& other : fleet.Engines())
        {
            // Engines are taken in fleet order until the shortfall is met, which may free more
            // than needed: for a shortfall of 2, engines of sizes 1 and 2 free 3.
            if (freed >= needed)
                break;
            if (other->Type() == type && other->SlotSize() >= 1 && service.CheckFinishExploiting(other))
            {
                steps.push_back(WindowClickOn<UIDepoWindow>(ComponentId::DepoExploitButton, other->Id()));
                freed += other->SlotSize();
            }
        }
    }
    // The same button works both ways. Above it takes other engines out, here it puts this one in,
    // so this click has to come last.
    steps.push_back(WindowClickOn<UIDepoWindow>(ComponentId::DepoExploitButton, engine.Id()));
    return steps;
}
} // namespace TestScriptTransportFactory
