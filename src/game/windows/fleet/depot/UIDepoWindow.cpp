/*
 * Shows one section of the fleet at a time and leaves its contents to two widgets, the sliced one
 * for engine sections and the solo one for the rest. A choice made by a checkbox, the context or a
 * caller lands in m_InventorySection, and Refresh passes it on to both widgets. The first filling
 * waits in Opening for the layout. Fleet events only raise a flag, which OnFocused turns into a
 * single refresh. Calls about one engine go to the sliced widget by engine id.
 */
#include "game/windows/fleet/depot/UIDepoWindow.h"

#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/workshop/TransportHealController.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/lists/UIComplexListView.h"
#include "game/gui/items/inventory/UIItemPanelView.h"
#include "game/gui/windows/WindowKit.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/windows/fleet/depot/UIDepoWindowMoveContent.h"
#include "game/windows/fleet/depot/UIDepoWindowSlicedWidget.h"
#include "game/windows/fleet/depot/UIDepoWindowSlot.h"
#include "game/windows/fleet/depot/UIDepoWindowSoloWidget.h"
#include "toolkit/widgets/controls/UICheckbox.h"

void UIDepoWindow::Describe(Fields<UIDepoWindow>& fields)
{
    fields.Required("m_CloseButton", &UIDepoWindow::m_CloseButton);
    fields.Required("m_AmountLabel", &UIDepoWindow::m_AmountLabel);
    fields.Required("m_BottomHideObject", &UIDepoWindow::m_BottomHideObject);
    fields.Required("m_DocksCheckBox", &UIDepoWindow::m_DocksCheckBox);
    fields.Required("m_DepotCheckBox", &UIDepoWindow::m_DepotCheckBox);
    fields.Required("m_WagonsCheckBox", &UIDepoWindow::m_WagonsCheckBox);
    fields.Required("m_HangarCheckBox", &UIDepoWindow::m_HangarCheckBox);
    fields.Required("m_ManagersCheckBox", &UIDepoWindow::m_ManagersCheckBox);
    fields.Required("m_RecipeIngredientsCheckBox", &UIDepoWindow::m_RecipeIngredientsCheckBox);
    fields.Required("m_UIDepoWindowSlicedGrid", &UIDepoWindow::m_UIDepoWindowSlicedGrid);
    fields.Required("m_UIDepoWindowSoloGrid", &UIDepoWindow::m_UIDepoWindowSoloGrid);
    fields.Message("HiglightEngineMainButton", &UIDepoWindow::HiglightEngineMainButton);
    fields.Message("HiglightEngineInfoButton", &UIDepoWindow::HiglightEngineInfoButton);
}
REGISTER_CLASS(UIDepoWindow);

// The position in the array is the section's number: OnOpened casts the one to the other and
// SetNewInventorySection indexes with it, so a new order here needs the same order in DepoSection.
std::array<Ref<UICheckbox>, 6> UIDepoWindow::Checkboxes() const
{
    // In the order of the sections.
    return {m_DocksCheckBox,  m_DepotCheckBox,    m_WagonsCheckBox,
            m_HangarCheckBox, m_ManagersCheckBox, m_RecipeIngredientsCheckBox};
}

void UIDepoWindow::OnOpened(const Any& context)
{
    // Each handler captures its own copy of the counter before it goes up, so the first checkbox
    // stands for section 0 and the sixth for section 5.
    for (int section = 0; const Ref<UICheckbox>& checkbox : Checkboxes())
        checkbox->OnCheckboxClick.Add(
            this, [this, section = static_cast<DepoSection>(section++)](Ref<UICheckbox>, bool checked) {
                // The box that loses its mark has nothing to show; only the one that gains it
                // changes the section.
                if (!checked)
                    return;
                m_InventorySection = section;
                Refresh();
            });
    ListenToFleet();
    m_UIDepoWindowSlicedGrid->SetWindow(this);
    m_UIDepoWindowSoloGrid->ItemsGrid()->SetWindow(this);
    OnTap(this, m_CloseButton, &UIDepoWindow::OnButtonCloseClicked);

    if (const UIDepoWindowContext* given = context.As<UIDepoWindowContext>())
    {
        // Copied, because Opening reads it again two frame ends later. Without a context the
        // section stays at its default.
        m_DepoWindowContext = *given;
        m_InventorySection = given->m_DepoSection;
    }
    // All boxes start unmarked, and Opening then marks only the one of the section chosen above.
    for (const Ref<UICheckbox>& checkbox : Checkboxes())
        checkbox->SetChecked(false);
    StartRoutine(Opening());
}

void UIDepoWindow::ListenToFleet()
{
    const Ref<TransportManager> fleet = TransportManager::Instance();
    if (!fleet)
        return;
    // Nothing is rebuilt on the event itself, so ten events before the next focus still cost one
    // refresh.
    const auto later = [this] { m_NeedRefreshOnFocus = true; };
    Listen(this, fleet->OnEngineRegister, later);
    Listen(this, fleet->OnEngineUnregister, later);
    Listen(this, fleet->OnWagonRegister, later);
    Listen(this, fleet->OnWagonUnregister, later);
    Listen(this, fleet->OnEngineRepairStarted, later);
    Listen(this, fleet->RepairFinished, later);
    Listen(this, fleet->OnWagonRepairStateChange, later);
    Listen(this, fleet->HealController().HealEvent, later);
}

Routine UIDepoWindow::Opening()
{
    // The rows measure themselves once the window has been laid out.
    co_await EndOfFrame();
    co_await EndOfFrame();
    SetNewInventorySection(m_InventorySection);
    // This comes after the section has been set, since the engine is looked up among the slots
    // that the sliced widget holds by then.
    if (m_DepoWindowContext && m_DepoWindowContext->m_HiglitedEngine)
        HiglightEngineById(m_DepoWindowContext->m_HiglitedEngine->Id(), m_DepoWindowContext->m_HigliteInfoButton);
    m_ReadyFlag = true;
}

void UIDepoWindow::SetNewInventorySection(DepoSection section)
{
    m_InventorySection = section;
    const auto index = static_cast<std::size_t>(section);
    // A section numbered 6 or higher has no checkbox; it is still shown, with no box marked for
    // it.
    if (const auto boxes = Checkboxes(); index < boxes.size())
        boxes.at(index)->SetChecked(true);
    Refresh();
}

void UIDepoWindow::Refresh()
{
    const bool engines = IsEngineSection(m_InventorySection);
    ShowPart(m_AmountLabel->GetSceneObject().Parent(), engines);
    m_BottomHideObject->SetActive(engines);
    // The lists' cameras draw and take taps over all the rows' room, and would draw the ground of the one over the
    // cards of the others; only the widget of the section stands.
    m_UIDepoWindowSoloGrid->SetActive(!engines);
    m_UIDepoWindowSlicedGrid->SetActive(engines);
    m_UIDepoWindowSoloGrid->SetDepoSection(m_InventorySection);
    m_UIDepoWindowSlicedGrid->SetDepoSection(m_InventorySection);
}

void UIDepoWindow::OnFocused()
{
    // The exchange reads and lowers the flag in one step, so a second focus without new events
    // does nothing. The flag is also lowered in sections that are neither wagons nor engines,
    // which get no refresh here.
    if (!std::exchange(m_NeedRefreshOnFocus, false))
        return;
    if (m_InventorySection == DepoSection::Wagon)
        m_UIDepoWindowSoloGrid->Refresh();
    else if (IsEngineSection(m_InventorySection))
        m_UIDepoWindowSlicedGrid->Refresh(false);
}

void UIDepoWindow::OnButtonCloseClicked()
{
    // The rows give this window as the owner of the pointers they show, and by that owner they are
    // hidden before the window goes.
    if (const Ref<UIHighlightPointer> pointers = GUIManager::Instance()->m_Pointer)
        pointers->HidePointer(Ref<UIDepoWindow>(this));
    Close();
}

void UIDepoWindow::HiglightEngineById(int id, bool higlightInfoButton)
{
    // The two flags are opposites, so exactly one button is pointed at. The last argument asks for
    // an animated scroll.
    m_UIDepoWindowSlicedGrid->MoveToSlotWithEngineId(id, !higlightInfoButton, higlightInfoButton, false);
}

void UIDepoWindow::HiglightEngineMainButton(const std::vector<int>& ids)
{
    // Only the first id counts: {7, 9} points at engine 7, and an empty list looks for id 0.
    HiglightEngineById(ids.empty() ? 0 : ids.front(), false);
}

void UIDepoWindow::HiglightEngineInfoButton(const std::vector<int>& ids)
{
    HiglightEngineById(ids.empty() ? 0 : ids.front(), true);
}

void UIDepoWindow::MoveToItemWithId(int id, bool instant)
{
    // With both highlight flags off the rows only scroll.
    m_UIDepoWindowSlicedGrid->MoveToSlotWithEngineId(id, false, false, instant);
}

void UIDepoWindow::ClickOnSlotForExchangeById(int id)
{
    if (const Ref<UIDepoWindowSlot> slot = GetSlotByEngineId(id))
        m_UIDepoWindowSlicedGrid->SlotExploitChange(slot);
}

Ref<UIDepoWindowSlot> UIDepoWindow::GetSlotByEngineId(int id) const
{
    return m_UIDepoWindowSlicedGrid->GetSlotByEngineID(id);
}

Ref<UIItemPanelView> UIDepoWindow::GetViewByEngineId(int id) const
{
    const Ref<UIDepoWindowSlot> slot = GetSlotByEngineId(id);
    return slot ? slot->View() : nullptr;
}

Ref<Camera> UIDepoWindow::GetCameraByEngineId(int id) const
{
    const Ref<UIDepoWindowMoveContent> row = m_UIDepoWindowSlicedGrid->RowOf(id);
    // An engine that no row holds gets the window's own camera instead of null.
    return row ? row->ViewCamera() : WindowCamera();
}
