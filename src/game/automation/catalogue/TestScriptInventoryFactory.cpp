#include "game/automation/catalogue/TestScriptInventoryFactory.h"

#include "base/Ranges.h"
#include "game/automation/catalogue/CatalogueSteps.h"
#include "game/automation/catalogue/TestScriptResourceFactory.h"
#include "game/economy/items/FleetItems.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/bottom/BottomRightPanel.h"
#include "game/windows/contracts/rapid/UIRapidWindow.h"
#include "game/windows/fleet/depot/UIDepoWindow.h"
#include "game/windows/fleet/repair/RepairWindows.h"

using namespace CatalogueSteps;
using AutoTests::ScriptSteps;
using TestScriptResourceFactory::StepsResourcesForPay;

namespace
{
/// The depot's section for the item, as its hook numbers them.
int DepotSectionOf(const BaseItem& item)
{
    if (dynamic_cast<const WagonItem*>(&item))
        return 2;
    const auto* engine = dynamic_cast<const TransportItem*>(&item);
    if (!engine)
        return 1;
    switch (engine->m_transportType)
    {
    case TransportType::Water: return 0;
    case TransportType::Air: return 3;
    default: return 1;
    }
}

/// Brings the first broken engine of the item into the depot's view. Without a depot on top, or without such an
/// engine, there is nothing to bring.
void FocusBrokenEngine(int engineItemId)
{
    const Ref<UIDepoWindow> depot = WindowsManager::Instance()->ActiveWindow().As<UIDepoWindow>();
    const auto& engines = TransportManager::Instance()->Engines();
    const auto broken = std::ranges::find_if(engines, [engineItemId](const Ptr<TransportEngine>& engine) {
        return engine->ItemData() && engine->ItemData()->m_itemId == engineItemId && engine->Broken();
    });
    if (depot && broken != engines.end())
        // At once, so that the repair click a second later finds the engine's slot in place.
        depot->MoveToItemWithId((*broken)->Id(), true);
}
} // namespace

namespace TestScriptInventoryFactory
{
ScriptSteps StepsRepairTransport(const BaseItem& item, bool speedUp)
{
    const auto* device = dynamic_cast<const DeviceItem*>(&item);
    const int id = item.m_itemId;
    ScriptSteps steps{EntityClick<BottomRightPanel>(ComponentId::HudTrains)};
    Append(steps, StepsResourcesForPay(device ? device->GetRepairPrice() : Pay::Empty()));
    Append(steps, {WindowClickOn<UIDepoWindow>(ComponentId::DepoWindowSection, DepotSectionOf(item)), Wait(2)});
    if (!dynamic_cast<const WagonItem*>(&item))
        steps.push_back(Make<AutoTests::ActionScriptStep>([id] { FocusBrokenEngine(id); }));
    Append(steps, {Wait(1), WindowClickOn<UIDepoWindow>(ComponentId::ButtonRepair, id), Wait(1),
                   WindowClickOn<UIRepairWindow>(ComponentId::ButtonRepair, id)});
    if (speedUp)
    {
        Append(steps, StepsResourcesForPay(device ? device->GetRapidRepairPrice() : Pay::Empty()));
        Append(steps, {WindowClickOn<UIDepoWindow>(ComponentId::ButtonRepair, id),
                       WindowClick<UIRapidWindow>(ComponentId::ButtonSpeedUp)});
    }
    steps.push_back(WindowClick<UIDepoWindow>(ComponentId::ButtonClose));
    return steps;
}
} // namespace TestScriptInventoryFactory
