/*
 * Shows the price, picture and duration of a repair and starts it on a tap. OpenRepairWindow picks
 * the window by how many engines and wagons of the same item are waiting. The shared base reads
 * the item from the context and wires the repair button to a virtual method, so each window's
 * OnOpened calls the base first and uses the item after that. The single window then stretches
 * itself to fit the price, while the window with a choice redraws the price when the player
 * switches between one and all. The airship window repairs nothing itself and only opens the
 * depot.
 */
#include "game/windows/fleet/repair/RepairWindows.h"

#include "base/Maths.h"
#include "base/Ranges.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/fleet/workshop/TransportExploitController.h"
#include "game/gui/controls/display/UIResizer.h"
#include "game/gui/items/PriceRow.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/PaidAction.h"
#include "game/gui/windows/WindowKit.h"
#include "game/windows/fleet/UIDepoWindowContext.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/controls/UICheckbox.h"

namespace
{
// Collects engines first, then wagons, and keeps those that share this very item object and are
// waiting for repair. The result is a separate list, so a caller may start repairs while walking
// it even though that changes the state tested here.
std::vector<Ptr<TransportUnit>> WaitingUnitsOf(const BaseItem* item)
{
    const TransportManager& fleet = *TransportManager::Instance();
    std::vector<Ptr<TransportUnit>> units(fleet.Engines().begin(), fleet.Engines().end());
    units.insert(units.end(), fleet.Wagons().begin(), fleet.Wagons().end());
    return Filtered(units, [=](const Ptr<TransportUnit>& unit) {
        return unit->Item() == item && unit->GetRepairState() == RepairState::WaitingForRepair;
    });
}
} // namespace

void OpenRepairWindow(Ptr<IRepairableItem> item)
{
    // The opened unit counts too if it is waiting: with two waiting units of the kind the player
    // gets the choice, with one or none the plain window.
    WindowsManager::Instance()->OpenWindow(
        WaitingUnitsOf(item->Item()).size() > 1 ? "UIRepairWindowEX" : "UIRepairWindow", item);
}

void RepairWindowBase::Describe(Fields<RepairWindowBase>& fields)
{
    fields.Required("m_CloseButton", &RepairWindowBase::m_CloseButton);
    fields.Required("m_RepairButton", &RepairWindowBase::m_RepairButton);
    fields.Required("m_ResourceList", &RepairWindowBase::m_ResourceList);
    fields.Required("m_Time", &RepairWindowBase::m_Time);
    fields.Required("m_Picture", &RepairWindowBase::m_Picture);
    fields.Required("m_NameLabel", &RepairWindowBase::m_NameLabel);
}
REGISTER_CLASS(RepairWindowBase);

void RepairWindowBase::OnOpened(const Any& context)
{
    m_RepairableItem = context.As<IRepairableItem>();
    CloseOnTap(this, {m_CloseButton});
    // Repair is virtual, so the tap reaches the override of the window with a choice although the
    // base's method is named here.
    OnTap(this, m_RepairButton, &RepairWindowBase::Repair);
    m_Picture->SetTextureId(m_RepairableItem->Item()->m_itemId);
    ShowText(m_NameLabel, m_RepairableItem->Item()->Name());
    ShowDuration(*m_Time, ToInt(m_RepairableItem->RepairDuration()));
}

// Zero amounts get no cell, so the count returned can be smaller than the number of entries in the
// price. The button's sprite is chosen from the same price and changes with it.
int RepairWindowBase::ShowPrice(const Pay& price)
{
    m_RepairButton->GetComponentInChildren<UISprite>()->SetSpriteName(PriceButtonSprite(price));
    return CountOf(FillPriceRow(*m_ResourceList, price, {.skipZeroAmounts = true}));
}

void RepairWindowBase::Repair()
{
    // When the check fails the window stays open and nothing starts. The check receives this
    // method as a callback, which is tied to the window being open and goes through the virtual
    // call again.
    if (!m_RepairableItem->CheckStartRepairing(WhileOpen(this, &RepairWindowBase::Repair)))
        return;
    m_RepairableItem->StartRepairing();
    Close();
}

bool RepairWindowBase::CallEvent(ComponentId id, UIEventId event, int)
{
    return TestHook::Send(id, event, {{ComponentId::ButtonRepair, m_RepairButton}});
}

void UIRepairWindow::Describe(Fields<UIRepairWindow>& fields)
{
    fields.Optional("m_screenPlane", &UIRepairWindow::m_screenPlane);
    fields.Required("m_scaleObject", &UIRepairWindow::m_scaleObject);
    fields.Optional("m_resizers", &UIRepairWindow::m_resizers);
}
REGISTER_CLASS(UIRepairWindow);

void UIRepairWindow::OnOpened(const Any& context)
{
    RepairWindowBase::OnOpened(context);
    CloseOnTap(this, {m_screenPlane});
    const int cells = ShowPrice(m_RepairableItem->RepairPrice());
    const int perLine = m_ResourceList->maxPerLine;
    // A price that fits one line leaves the layout as it is. The test for a positive line length
    // also protects the division below.
    if (perLine <= 0 || cells <= perLine)
        return;
    // Counts the rows beyond the first. With 4 cells to a line, 5 to 8 cells give 1 extra row and
    // 9 cells give 2; subtracting one keeps a full last line from adding an empty row.
    const int extraRows = (cells - 1) / perLine;
    m_scaleObject->SetLocalScale(m_scaleObject->LocalScale() +
                                 Vec3(0, static_cast<float>(extraRows) * m_ResourceList->cellHeight, 0));
    for (const Ref<UIResizer>& resizer : m_resizers)
        resizer->UpdateSize();
}

void UIRepairWindowEX::Describe(Fields<UIRepairWindowEX>& fields)
{
    fields.Required("m_RepairOneCheckBox", &UIRepairWindowEX::m_RepairOneCheckBox);
    fields.Required("m_RepairAllCheckBox", &UIRepairWindowEX::m_RepairAllCheckBox);
}
REGISTER_CLASS(UIRepairWindowEX);

void UIRepairWindowEX::OnOpened(const Any& context)
{
    RepairWindowBase::OnOpened(context);
    const auto offer = [this](UICheckbox& box, RepairWindowState state) {
        box.OnCheckboxClick.Add(this, [this, state](Ref<UICheckbox>, bool checked) {
            // The event of a box being unchecked is ignored. The exchange stores the new state
            // before ShowPrice runs, because Price reads it, and checking the box of the current
            // state again redraws nothing.
            if (checked && std::exchange(m_WindowState, state) != state)
                ShowPrice(Price());
        });
    };
    offer(*m_RepairOneCheckBox, RepairWindowState::RepairOne);
    offer(*m_RepairAllCheckBox, RepairWindowState::RepairAll);
    ShowPrice(Price());
}

// For all units, the price of the opened one is multiplied by the number now waiting: three
// waiting units cost three times the single price. The units are counted anew on each call, so the
// sum follows the fleet rather than the moment of opening.
Pay UIRepairWindowEX::Price() const
{
    Pay single = m_RepairableItem->RepairPrice();
    if (m_WindowState == RepairWindowState::RepairOne)
        return single;
    return Pay::Multiply(single, static_cast<float>(WaitingUnitsOf(m_RepairableItem->Item()).size()));
}

void UIRepairWindowEX::Repair()
{
    if (m_WindowState == RepairWindowState::RepairOne)
        return RepairWindowBase::Repair();
    // Each unit pays for itself.
    const auto repairAll = [this] {
        for (const Ptr<TransportUnit>& unit : WaitingUnitsOf(m_RepairableItem->Item()))
        {
            // An engine that can be exploited has its exploiting finished before its repair
            // starts; wagons fail the cast and go straight to repair.
            if (const Ptr<TransportEngine> engine = unit.As<TransportEngine>(); engine && engine->Exploitable())
                TransportManager::Instance()->ExploitController().FinishExploiting(engine);
            unit->StartRepairing();
        }
    };
    // The retry calls Repair and not the action itself, so the choice, the price and the list of
    // units are all worked out again.
    PaidAction{.price = Price(),
               .shopPurpose = {"shop_purpose_repair", m_RepairableItem->Item()->m_itemNameKey},
               .retry = [this] { Repair(); },
               .act = repairAll}
        .Run(*this);
}

void UIAirRepairWindow::Describe(Fields<UIAirRepairWindow>& fields)
{
    fields.Required("m_CloseButton", &UIAirRepairWindow::m_CloseButton);
    fields.Required("m_RepairButton", &UIAirRepairWindow::m_RepairButton);
}
REGISTER_CLASS(UIAirRepairWindow);

void UIAirRepairWindow::OnOpened(const Any&)
{
    CloseOnTap(this, {m_CloseButton, m_RepairButton});
    OnTap(this, m_RepairButton,
          [] { WindowsManager::Instance()->OpenWindow("UIDepoWindow", UIDepoWindowContext{DepoSection::Air}, true); });
}
