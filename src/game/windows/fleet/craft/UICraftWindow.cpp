/*
 * Runs the workshop window: the opening context, the guide's calls and taps on the tabs become
 * requests, which are carried out together in the next refresh. Two members hold what waits, a set
 * of flag bits and an optional focus; Request and Ask write them, and Refresh uses them up.
 * Refresh selects the tab first and fills the list second, so that a focus on an item finds its
 * card already in place. From opening to closing the window also holds the delay of the new-engine
 * window, which it must give back exactly once.
 */
#include "game/windows/fleet/craft/UICraftWindow.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Routine.h"
#include "game/common/IWidgetLocator.h"
#include "game/content/LocMan.h"
#include "game/economy/ItemManager.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/controls/buttons/UISectionSelectorWidget.h"
#include "game/gui/windows/UIWindowCaption.h"
#include "game/gui/windows/WindowKit.h"
#include "game/windows/fleet/craft/CraftWindowDataSource.h"
#include "game/windows/fleet/craft/UICraftWindowItemSelector.h"

#include <algorithm>

namespace
{
using Section = CraftWindowSection;

/// The tabs from the top down.
constexpr std::pair<Section, std::string_view> kSections[] = {{Section::Train, "button_trains"},
                                                              {Section::Wagon, "button_wagons"},
                                                              {Section::Water, "button_water"},
                                                              {Section::Air, "button_air"},
                                                              {Section::Recipe, "button_components"}};
// The step from one tab to the next; y is negative because the tabs run downwards.
constexpr Vec2 kSectionInterval{0, -115};
} // namespace

void UICraftWindow::Describe(Fields<UICraftWindow>& fields)
{
    fields.Required("m_SectionSelector", &UICraftWindow::m_SectionSelector);
    fields.Required("m_WindowCaption", &UICraftWindow::m_WindowCaption);
    fields.Required("m_CloseButton", &UICraftWindow::m_CloseButton);
    fields.Required("m_ScrollUpButton", &UICraftWindow::m_ScrollUpButton);
    fields.Required("m_ScrollDownButton", &UICraftWindow::m_ScrollDownButton);
    fields.Required("m_ItemSelector", &UICraftWindow::m_ItemSelector);
    fields.Message("HiglightItem", &UICraftWindow::HiglightItem);
}
REGISTER_CLASS(UICraftWindow);

void UICraftWindow::OnOpened(const Any& context)
{
    // A context of another type, or none at all, opens the workshop with the defaults.
    const ContextData data = context.Is<ContextData>() ? context.Get<ContextData>() : ContextData{};
    ShowText(m_WindowCaption, LocMan::GetStr("craft_window_caption"));

    std::vector<UISectionSelectorWidget::Section> sections;
    for (const auto& [id, key] : kSections)
        sections.push_back({static_cast<int>(id), LocMan::GetStr(key)});
    m_SectionSelector->DisplaySections(std::move(sections), kSectionInterval, false);
    // A change of tab asks for new cards alone and brings no focus with it.
    m_SectionSelector->SelectedSectionChange.Add(this, [this] { Ask(RefreshFlag::ItemSelector); });
    CancelGuideAndCloseOnTap(this, m_CloseButton);
    OnTap(this, m_ScrollUpButton, [this] { m_ItemSelector->ScrollUp(); });
    OnTap(this, m_ScrollDownButton, [this] { m_ItemSelector->ScrollDown(); });

    // A new engine's window waits a second with the input held, so that the assembly is seen first.
    if (const Ref<TransportManager> fleet = TransportManager::Instance(); fleet && !m_HoldsNewTransportDelay)
    {
        // The flag notes that there is one Activate to undo. If there is no manager it stays
        // false, and nothing is given back later.
        fleet->NewTransportWindowDelayEnabled().Activate();
        m_HoldsNewTransportDelay = true;
    }

    // The first filling waits for the end of the frame and then calls Refresh itself instead of
    // leaving it to EachFrame. The lambda captures nothing and takes the window and the data as
    // parameters: a coroutine keeps copies of its parameters, while captures would vanish with the
    // temporary lambda at the first wait.
    StartRoutine([](UICraftWindow* window, ContextData data) -> Routine {
        co_await EndOfFrame();
        window->Request({data.m_FocusWindowSection, data.m_FocusItemId, data.m_FocusType});
        window->Refresh();
    }(this, data));
}

void UICraftWindow::OnClosed()
{
    // The cards are put away for the next workshop while this window still has them.
    ReleaseNewTransportDelay();
    if (m_ItemSelector)
        m_ItemSelector->ShelveCards();
}

void UICraftWindow::ReleaseNewTransportDelay()
{
    // Closing and destruction both lead here. The first call clears the flag, so the second has
    // nothing to give back.
    if (!std::exchange(m_HoldsNewTransportDelay, false))
        return;
    if (const Ref<TransportManager> fleet = TransportManager::Instance())
        fleet->NewTransportWindowDelayEnabled().Deactivate();
}

void UICraftWindow::FocusSection(WindowSection section)
{
    // An item id of 0 means that no item is meant, and Refresh then takes the section as given.
    Request({section, 0, FocusType::None});
}

void UICraftWindow::FocusItem(int focusItemId, FocusType focusType)
{
    // The section given here counts only for an id below 1; otherwise Refresh finds it from the
    // item.
    Request({WindowSection::Train, focusItemId, focusType});
}

void UICraftWindow::Request(FocusInfo focus)
{
    // A second request before the next refresh replaces the first, so the last one wins.
    m_PendingFocusInfo = focus;
    Ask(RefreshFlag::All);
}

UICraftWindow::WindowSection UICraftWindow::CurrentSection() const
{
    // The tabs' ids are the enum's values, as OnOpened set them, so the cast simply turns them
    // back.
    const auto* selected = m_SectionSelector->SelectedSection();
    return selected ? static_cast<WindowSection>(selected->Id) : WindowSection::Train;
}

void UICraftWindow::Refresh()
{
    if (m_PendingRefreshFlags == 0)
        return;
    // The focus is taken out at once, so that it is applied a single time. The flags stay until
    // the end, because selecting a tab may add to them. All is -1, which has every bit set, so a
    // request makes both steps below run.
    const std::optional<FocusInfo> focus = std::exchange(m_PendingFocusInfo, std::nullopt);
    if (Asked(RefreshFlag::SectionSelector))
    {
        const WindowSection section = !focus                 ? WindowSection::Train
                                      : focus->m_ItemId >= 1 ? CraftWindowDataSource::SectionOf(focus->m_ItemId)
                                                             : focus->m_Section;
        // Selecting another section asks for its cards through the selector's event.
        m_SectionSelector->SelectSection(static_cast<int>(section));
    }
    // This is asked after the tab was chosen, so CurrentSection gives the new section, and a bit
    // that the selector's event has just set is served in the same pass.
    if (Asked(RefreshFlag::ItemSelector))
    {
        m_ItemSelector->DisplayItems(CraftWindowDataSource::GetItems(CurrentSection()));
        if (focus && focus->m_ItemId > 0)
            if (const BaseItem* item = FindItem(focus->m_ItemId))
                m_ItemSelector->FocusItem(item, focus->m_FocusType);
    }
    // Clearing comes last: the bit set by the event above is already served and would otherwise
    // fill the list a second time in the next frame.
    m_PendingRefreshFlags = 0;
}

Ref<SceneObject> UICraftWindow::LocateWidget(std::string_view tag)
{
    if (tag == "TRAIN_SECTION")
    {
        // A tab that is missing or not visible counts as not found, and the caller gets null.
        const auto& tabs = m_SectionSelector->SectionButtons();
        const auto train = std::ranges::find_if(tabs, [](const auto& tab) {
            return tab && tab->IsActiveInHierarchy() && tab->SectionId == static_cast<int>(WindowSection::Train);
        });
        return train == tabs.end() ? nullptr : SceneObjectOf(*train);
    }
    return WidgetByTag(tag, {{"CLOSE", m_CloseButton}});
}

bool UICraftWindow::CallEvent(ComponentId id, UIEventId event, int itemId)
{
    // The answer is true at once, though the section changes only with the next refresh.
    const auto focus = [this](WindowSection section) {
        FocusSection(section);
        return true;
    };
    switch (id)
    {
    case ComponentId::SelectCategoryTrains: return focus(WindowSection::Train);
    case ComponentId::SelectCategoryAir: return focus(WindowSection::Air);
    case ComponentId::SelectCategoryWater: return focus(WindowSection::Water);
    case ComponentId::SelectCategoryWagons: return focus(WindowSection::Wagon);
    case ComponentId::ShopBuy:
    {
        // Only the cards of the section on show are searched, so that section must be selected and
        // refreshed beforehand.
        const auto& cards = m_ItemSelector->Widgets();
        const auto card = std::ranges::find_if(
            cards, [itemId](const auto& shown) { return shown && shown->Data() && shown->Data()->m_itemId == itemId; });
        // No such card: the hook has nothing to press.
        return card != cards.end() && TestHook::Send((*card)->ActionButton(), event);
    }
    default: return TestHook::Send(id, event, {{ComponentId::ButtonClose, m_CloseButton}});
    }
}
