/*
 * Collects requests for a tab or a research and carries them out in one place. Opening the window,
 * a focus call or a tab change raises flags, with a focus where there is one; Refresh then selects
 * the tab, hands the matching layout to the tree and the drawer, and scrolls to the research, in
 * that order. The tree and the drawer hold pointers into m_ResearchLayouts, so that vector may
 * change only while both have no data. A choice in the drawer bypasses the flags and scrolls the
 * tree directly.
 */
#include "game/shop/research/UIResearchWindow.h"

#include "base/Log.h"
#include "base/Ranges.h"
#include "engine/scene/Routine.h"
#include "game/common/IWidgetLocator.h"
#include "game/common/ids/ResourceIds.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/fleet/research/Research.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UISectionSelectorWidget.h"
#include "game/gui/items/inventory/InventoryViews.h"
#include "game/gui/windows/WindowKit.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/shop/research/UIResearchTreeNode.h"
#include "game/shop/research/UIResearchTreeWidget.h"
#include "game/shop/research/UIResearchWindowNavigation.h"

namespace
{
using Section = ResearchWindowSection;

// The tabs appear in this order. Each id, cast to int, has to equal the id of its layout, which is
// how Refresh finds the tree for a tab.
constexpr std::pair<Section, std::string_view> kSections[] = {{Section::Train, "research_window_tab1"},
                                                              {Section::Water, "research_window_tab2"},
                                                              {Section::Air, "research_window_tab3"}};
constexpr Vec2 kSectionInterval{330, 0};
} // namespace

void UIResearchWindow::Describe(Fields<UIResearchWindow>& fields)
{
    fields.Required("m_CloseButton", &UIResearchWindow::m_CloseButton);
    fields.Required("m_SectionSelector", &UIResearchWindow::m_SectionSelector);
    fields.Required("m_ResearchTree", &UIResearchWindow::m_ResearchTree);
    fields.Required("m_ResearchPoints", &UIResearchWindow::m_ResearchPoints);
    fields.Required("m_WindowCaption", &UIResearchWindow::m_WindowCaption);
    fields.Required("m_FindButton", &UIResearchWindow::m_FindButton);
    fields.Required("m_Navigation", &UIResearchWindow::m_Navigation);
}
REGISTER_CLASS(UIResearchWindow);

void UIResearchWindow::OnOpened(const Any& context)
{
    // A context of any other type counts as a default one.
    const ContextData data = context.Is<ContextData>() ? context.Get<ContextData>() : ContextData{};
    // The tree and the drawer point into the layouts: they let go before the layouts are read again.
    m_ResearchTree->SetData(nullptr);
    m_Navigation->SetData(nullptr);
    m_ResearchLayouts = ResearchTreeLayoutObject::LoadLayouts();
    ShowTextKey(m_WindowCaption, "research_window_caption");
    m_ResearchPoints->SetData(InventoryManager::Instance()->GetSlot(ResourceIds::kResearchPoint));

    std::vector<UISectionSelectorWidget::Section> sections;
    for (const auto& [id, key] : kSections)
        sections.push_back({static_cast<int>(id), LocMan::GetStr(key)});
    m_SectionSelector->DisplaySections(std::move(sections), kSectionInterval, true);

    CancelGuideAndCloseOnTap(this, m_CloseButton);
    OnTap(this, m_FindButton, &UIResearchWindow::ShowLaboratory);
    m_SectionSelector->SelectedSectionChange.Add(this, [this] { Ask(RefreshFlags::ResearchTree); });
    m_Navigation->ResearchSelect.Add(
        this, [this](Ref<UIResearchWindowNavigation>, Ref<Research> research) { GoTo(research); });

    // The context is passed as a parameter, which the coroutine copies into its own frame; a
    // capture would die with the lambda before the routine resumes.
    StartRoutine([](UIResearchWindow* window, ContextData data) -> Routine {
        co_await EndOfFrame();
        window->Request({data.m_FocusWindowSection, data.m_FocusResearchItemId, data.m_FocusShowPointerFlag});
        window->Refresh();
    }(this, data));
}

void UIResearchWindow::FocusResearch(WindowSection section)
{
    Request({section, 0, false});
}

void UIResearchWindow::FocusResearch(int researchItemId, bool showPointerFlag)
{
    // Train is only a filler here: for an id of 1 or more, Refresh takes the section from the
    // layout that contains the research.
    Request({WindowSection::Train, researchItemId, showPointerFlag});
}

// A focus still waiting is replaced, so the last request before a refresh wins.
void UIResearchWindow::Request(FocusInfo focus)
{
    m_PendingFocusInfo = focus;
    Ask(RefreshFlags::All);
}

int UIResearchWindow::GetSectionForItem(int itemId) const
{
    const ResearchTreeLayout* layout = FindFirst(
        m_ResearchLayouts, [itemId](const ResearchTreeLayout& tree) { return tree.ContainsResearch(itemId); });
    return layout ? layout->id : 0;
}

UIResearchWindow::WindowSection UIResearchWindow::CurrentSection() const
{
    const auto* selected = m_SectionSelector->SelectedSection();
    return selected ? static_cast<WindowSection>(selected->Id) : WindowSection::Train;
}

void UIResearchWindow::Refresh()
{
    // Taken out first, so that a focus is acted on once. Later frames find neither focus nor flags
    // and do nothing.
    const std::optional<FocusInfo> focus = std::exchange(m_PendingFocusInfo, std::nullopt);
    if (Asked(RefreshFlags::SectionSelector))
    {
        const int section = !focus                         ? 0
                            : focus->m_ResearchItemId >= 1 ? GetSectionForItem(focus->m_ResearchItemId)
                                                           : static_cast<int>(focus->m_Section);
        // Another tab asks for its tree through the selector's event.
        m_SectionSelector->SelectSection(section);
    }
    // Follows the tabs because CurrentSection reads the tab just selected. The layout is set
    // before the focus, since the tree looks the research up in the layout it holds, and a change
    // of layout resets the scroll position.
    if (Asked(RefreshFlags::ResearchTree))
    {
        const ResearchTreeLayout* layout =
            FindBy(m_ResearchLayouts, &ResearchTreeLayout::id, static_cast<int>(CurrentSection()));
        m_ResearchTree->SetData(layout);
        m_Navigation->SetData(layout);
        if (focus && focus->m_ResearchItemId > 0)
            m_ResearchTree->FocusResearch(focus->m_ResearchItemId, focus->m_ShowPointerFlag, 0);
    }
    // Cleared last: a tree request that SelectSection raised through its event has been met by the
    // block above, and must not set the tree again in the next frame.
    m_PendingRefreshFlags = 0;
}

void UIResearchWindow::ShowLaboratory()
{
    if (const Ref<GUIManager> gui = GUIManager::Instance(); gui && gui->m_Pointer)
        gui->m_Pointer->RemoveAllPointers();
    WindowsManager::Instance()->OpenWindow("UILabInfoWindow", {}, true, false);
}

void UIResearchWindow::GoTo(Ref<Research> research)
{
    // The drawer lists researches of the tree on show, so there is no tab to change and no need
    // for a request.
    if (research)
        m_ResearchTree->FocusResearch(research->Item()->m_itemId, false, NAVIGATION_FOCUS_OFFSET);
}

Ref<SceneObject> UIResearchWindow::LocateWidget(std::string_view tag)
{
    return WidgetByTag(tag, {{"CLOSE", m_CloseButton}});
}

bool UIResearchWindow::CallEvent(ComponentId id, UIEventId event, int itemId)
{
    if (id != ComponentId::Research)
        return TestHook::Send(id, event, {{ComponentId::ButtonClose, m_CloseButton}});
    const Ref<UIResearchTreeNode> node = m_ResearchTree->FindResearchWidget(itemId);
    if (!node)
    {
        // The tree shows the nodes near the scroll position only: the caller must scroll there first.
        Log::Warning("UIResearchWindow: research {0} has no node in view", itemId);
        return false;
    }
    return TestHook::Send(node->MainButton(), event);
}
