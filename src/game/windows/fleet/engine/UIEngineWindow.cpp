/*
 * Turns the opening request into a subject, works out which sections that subject has, and keeps
 * the tabs, the stats and the visible section in step through one flagged refresh. Opening hands
 * the subject to the widgets, builds the tabs, subscribes to the choices made in them and draws at
 * once. Later tab choices, modification choices and focus requests only raise flags, which Refresh
 * handles in a fixed order: section choice, stats, content. Looking up a widget by tag stands
 * apart from this and reads the window as it is at that moment.
 */
#include "game/windows/fleet/engine/UIEngineWindow.h"

#include "game/common/GameError.h"
#include "game/core/util/Extensions.h"
#include "game/economy/GameFeatureUtility.h"
#include "game/economy/items/FleetItems.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/gui/controls/buttons/UISectionSelectorWidget.h"
#include "game/gui/windows/WindowKit.h"
#include "game/windows/fleet/UIDismantleWindowContext.h"
#include "game/windows/fleet/engine/UIEngineWindowBadges.h"
#include "game/windows/fleet/engine/UIEngineWindowDismantleContent.h"
#include "game/windows/fleet/engine/UIEngineWindowDurability.h"
#include "game/windows/fleet/engine/UIEngineWindowEngineInfo.h"
#include "game/windows/fleet/engine/UIEngineWindowEngineStats.h"
#include "game/windows/fleet/engine/UIEngineWindowListSections.h"
#include "game/windows/fleet/engine/UIEngineWindowModificationSection.h"
#include "game/windows/fleet/engine/UIEngineWindowRepairSection.h"

namespace
{
using Section = EngineWindowSection;
using Kind = EngineWindowSubject::Kind;

/// The tabs, in the order of the section ids.
constexpr std::array<std::pair<Section, const char*>, 5> kTabs{{
    {Section::Modifications, "transinfo_win_tab_upgrades"},
    {Section::Wagons, "transinfo_win_tab_wagons"},
    {Section::Dismantle, "transinfo_win_tab_dismantle"},
    {Section::Resources, "transinfo_win_tab_resources"},
    {Section::Repair, "transinfo_win_tab_reliability"},
}};

// The order of the result is the order of the tabs. A damageable train engine of the player's with
// modifications gets Modifications, Wagons, Dismantle, Repair; its catalogue item gets the same
// without Repair, as there is no unit to ask.
std::vector<Section> SectionsOf(const EngineWindowSubject& subject)
{
    if (subject.IsWagonKind())
        return {Section::Resources, Section::Dismantle};
    if (!subject.IsEngineKind())
        return {};
    std::vector<Section> sections;
    // Both engine kinds carry a non-null item, so this needs no test after the kind check above.
    const TransportItem& item = *subject.engineItem;
    const bool known = item.m_transportType == TransportType::Train || item.m_transportType == TransportType::Water ||
                       item.m_transportType == TransportType::Air;
    if (known && !item.m_ModificationItemIds.empty())
        sections.push_back(Section::Modifications);
    // Wagons and Resources exclude each other for engines: trains get the first, ships and
    // aircraft the second.
    if (known)
        sections.push_back(item.m_transportType == TransportType::Train ? Section::Wagons : Section::Resources);
    if (known)
        sections.push_back(Section::Dismantle);
    if (subject.engine && subject.engine->Damageable())
        sections.push_back(Section::Repair);
    return sections;
}

// Null for an object that is itself switched off or stands under a parent that is, so callers get
// only what is on the screen's active tree.
Ref<SceneObject> Shown(Ref<SceneObject> object)
{
    return object && object->IsActiveInHierarchy() ? object : nullptr;
}

// Takes a component to its scene object first. A Ref to a SceneObject goes to the plain overload
// above, which wins over the template on an equal match.
template <class T>
Ref<SceneObject> Shown(const Ref<T>& component)
{
    return component ? Shown(Ref<SceneObject>(&component->GetSceneObject())) : nullptr;
}
} // namespace

void UIEngineWindow::Describe(Fields<UIEngineWindow>& fields)
{
    fields.Required("m_WindowCaption", &UIEngineWindow::m_WindowCaption);
    fields.Required("m_CloseButton", &UIEngineWindow::m_CloseButton);
    fields.Required("m_EngineInfo", &UIEngineWindow::m_EngineInfo);
    fields.Required("m_SectionSelector", &UIEngineWindow::m_SectionSelector);
    fields.Required("m_EngineStats", &UIEngineWindow::m_EngineStats);
    fields.Required("m_ModificationSectionContent", &UIEngineWindow::m_ModificationSectionContent);
    fields.Required("m_DismantleSectionContent", &UIEngineWindow::m_DismantleSectionContent);
    fields.Required("m_WagonsSectionContent", &UIEngineWindow::m_WagonsSectionContent);
    fields.Required("m_ResourcesSectionContent", &UIEngineWindow::m_ResourcesSectionContent);
    fields.Required("m_RepairSectionContent", &UIEngineWindow::m_RepairSectionContent);
    fields.Required("m_ContentLockButton", &UIEngineWindow::m_ContentLockButton);
    fields.Required("m_Durability", &UIEngineWindow::m_Durability);
    fields.Required("m_Autoheal", &UIEngineWindow::m_Autoheal);
    fields.Required("m_UpgradeReward", &UIEngineWindow::m_UpgradeReward);
    // Callers reach the method by this string, so it must stay the same if the method is renamed.
    fields.Message("FocusModification", &UIEngineWindow::FocusModification);
}
REGISTER_CLASS(UIEngineWindow);

void UIEngineWindow::OnOpened(const Any& context)
{
    // A context of another type gives null here, and the subject becomes None: the window then
    // opens with no tabs and its widgets left without data.
    const Ref<UIEngineWindowContext> request = context.As<UIEngineWindowContext>();
    m_Data = EngineWindowSubject::Of(request ? request->m_Data : Any());
    InitializeWidgets();
    InitializeSections();
    // The guide leads here to a modification: closing turns it down.
    CancelGuideAndCloseOnTap(this, m_CloseButton);
    m_SectionSelector->SelectedSectionChange.Add(this, [this] {
        RaiseFlags(RefreshFlags::TransportStats);
        RaiseFlags(RefreshFlags::Content);
    });
    m_DismantleSectionContent->ObjectDismantle.Add(
        this, [this](const auto&, const DismantleResult& result) { OnDismantled(result); });
    m_ModificationSectionContent->Selector()->SelectedModificationItemChange.Add(
        this, [this] { RaiseFlags(RefreshFlags::TransportStats); });
    // Without a request there is no focus, and the first refresh picks the default section.
    if (request)
        m_PendingFocusInfo.emplace(request->m_FocusWindowSection, request->m_EngineModificationIdToGuideTo);
    // Draws now instead of waiting for the next frame. The subscriptions above must already stand,
    // so that the section chosen in this first pass is heard.
    m_PendingRefreshFlags = static_cast<int>(RefreshFlags::All);
    Refresh();
}

// Hands each widget the part of the subject it can show. Widgets that do not apply get an empty
// subject or null, so their SetData must accept both.
void UIEngineWindow::InitializeWidgets()
{
    const EngineWindowSubject& subject = m_Data;
    // Past this point Item() is not null, which the caption relies on.
    if (subject.kind == Kind::None)
        return;
    ShowText(m_WindowCaption, subject.Item()->Name());
    const EngineWindowSubject none;
    // A catalogue item becomes an empty subject for the repair section, since it has no unit whose
    // durability could be restored.
    const EngineWindowSubject unit = subject.engine || subject.wagon ? subject : none;
    // The information panel goes first: it must hear of an installed modification before the section redraws the
    // price whose icons it flies.
    m_EngineInfo->SetData(subject);
    m_EngineStats->SetData(subject);
    m_ModificationSectionContent->SetData(subject.IsEngineKind() ? subject : none);
    m_DismantleSectionContent->SetData(subject);
    // Null for a wagon, which has no Wagons tab either.
    m_WagonsSectionContent->SetData(subject.engineItem);
    m_ResourcesSectionContent->SetData(subject.Item());
    m_RepairSectionContent->SetData(unit);
    m_Durability->SetData(subject);
    m_Autoheal->SetData(subject.engine);
    m_UpgradeReward->SetData(subject.engine);
}

// Built once, at opening: a change in the subject afterwards neither adds nor removes a tab.
void UIEngineWindow::InitializeSections()
{
    std::vector<UISectionSelectorWidget::Section> tabs;
    // The section id doubles as the tab id and, less one, as the index into kTabs: id 1 reads
    // entry 0. A new section therefore needs its kTabs entry at the matching place.
    for (const Section section : SectionsOf(m_Data))
        tabs.push_back(
            {static_cast<int>(section), LocMan::GetStr(kTabs[static_cast<std::size_t>(section) - 1].second)});
    m_SectionSelector->DisplaySections(std::move(tabs), {300, 0}, true);
}

void UIEngineWindow::OnFocused()
{
    m_UpgradeReward->RefreshAnimation();
}

void UIEngineWindow::FocusSection(WindowSection section)
{
    // Zero stands for no modification to point at; RefreshContent starts the guide only for ids
    // above it. The flags must be raised together with the focus, because Refresh drops the focus
    // at its end even when nothing was pending.
    m_PendingFocusInfo.emplace(section, 0);
    m_PendingRefreshFlags = static_cast<int>(RefreshFlags::All);
}

void UIEngineWindow::FocusModification(int modificationItemId)
{
    m_PendingFocusInfo.emplace(Section::Modifications, modificationItemId);
    m_PendingRefreshFlags = static_cast<int>(RefreshFlags::All);
}

UIEngineWindow::WindowSection UIEngineWindow::CurrentSection() const
{
    const UISectionSelectorWidget::Section* selected = m_SectionSelector->SelectedSection();
    // Falls back to the default when no tab is selected, as in a window without tabs.
    return selected ? static_cast<Section>(selected->Id) : GetDefaultSection();
}

// Must agree with SectionsOf: whatever is named here, other than None, has a tab there.
// Modifications comes first among the tabs of an engine, yet it is not the default.
UIEngineWindow::WindowSection UIEngineWindow::GetDefaultSection() const
{
    if (m_Data.IsWagonKind())
        return Section::Resources;
    if (!m_Data.IsEngineKind())
        return Section::None;
    switch (m_Data.engineItem->m_transportType)
    {
    case TransportType::Train: return Section::Wagons;
    case TransportType::Water:
    case TransportType::Air: return Section::Resources;
    default: return Section::None;
    }
}

void UIEngineWindow::Refresh()
{
    // A step may raise flags for the steps after it in the same refresh.
    if (IsPending(RefreshFlags::SectionSelector))
        RefreshSectionChoice();
    if (IsPending(RefreshFlags::TransportStats))
        RefreshStats();
    if (IsPending(RefreshFlags::Content))
        RefreshContent();
    m_PendingRefreshFlags = static_cast<int>(RefreshFlags::None);
    // A focus serves one refresh. Kept longer, it would start the guide again each time the
    // content is refreshed on the Modifications tab.
    m_PendingFocusInfo.reset();
}

void UIEngineWindow::RefreshSectionChoice()
{
    // A focus on a missing tab gives way to the default: Repair asked for the catalogue item of a
    // train engine ends on Wagons.
    const int focus = m_PendingFocusInfo ? static_cast<int>(m_PendingFocusInfo->m_Section) : 0;
    m_SectionSelector->SelectSection(m_PendingFocusInfo && m_SectionSelector->ContainsSection(focus)
                                         ? focus
                                         : static_cast<int>(GetDefaultSection()));
}

// Sets the stats and the durability bar by the current section, so it has to run after the section
// choice.
void UIEngineWindow::RefreshStats()
{
    using Mode = UIEngineWindowDurability::DisplayMode;
    const Section section = CurrentSection();
    const int previewLevel = m_ModificationSectionContent->Selector()->SelectedLevel();
    const bool previews = section == Section::Modifications && m_Data.IsEngineKind();
    // Outside Modifications the level goes back to 0, so a level picked there does not linger in
    // the stats on another tab.
    if (m_Data.IsEngineKind())
        m_EngineStats->DisplayEngineUpgradeLevel(previews ? previewLevel : 0);
    if (section == Section::Repair)
    {
        m_Durability->SetMode(Mode::Heal);
        // Each stats refresh on the Repair tab starts the bar again from zero heal points.
        m_Durability->SetHealPoints(0);
    }
    else if (previews)
    {
        m_Durability->SetMode(Mode::Modification);
        m_Durability->SetModificationLevel(previewLevel);
    }
    else
        m_Durability->SetMode(Mode::Normal);
}

// RefreshContent calls this for every entry of kTabs and uses the result without a test, so each
// section listed there needs a case here. Only None gives null.
Ref<SceneObject> UIEngineWindow::SectionObject(WindowSection section) const
{
    switch (section)
    {
    case Section::Modifications: return &m_ModificationSectionContent->GetSceneObject();
    case Section::Wagons: return &m_WagonsSectionContent->GetSceneObject();
    case Section::Dismantle: return &m_DismantleSectionContent->GetSceneObject();
    case Section::Resources: return &m_ResourcesSectionContent->GetSceneObject();
    case Section::Repair: return &m_RepairSectionContent->GetSceneObject();
    case Section::None: break;
    }
    return nullptr;
}

void UIEngineWindow::RefreshContent()
{
    const Section section = CurrentSection();
    // Those that go switch off first, so that a section that is hidden lets go of its choice before another shows.
    for (const auto& [tab, caption] : kTabs)
        if (tab != section)
            SectionObject(tab)->SetActive(false);
    // A section that is already active is left alone, so a repeated content refresh does not
    // switch it on again.
    if (const Ref<SceneObject> shown = SectionObject(section); shown && !shown->IsActive())
        Extensions::SetActiveAndUpdateWidgets(*shown, true);
    RefreshLock(section);
    // Comes last, when the section is active and its lock is set. If the Modifications tab was
    // missing, another section is current by now and no guide starts.
    if (m_PendingFocusInfo && section == Section::Modifications &&
        m_PendingFocusInfo->m_ModificationItemIdToGuideTo > 0)
        m_ModificationSectionContent->StartGuideInstallingModification(
            m_PendingFocusInfo->m_ModificationItemIdToGuideTo, WindowCamera());
}

void UIEngineWindow::RefreshLock(WindowSection section)
{
    // Empty means unlocked. A lock with an empty caption still counts as a lock, which is why
    // has_value() decides below and not the text.
    std::optional<std::string> lock;
    if (section == Section::Modifications || section == Section::Dismantle)
    {
        Ptr<GameError> error;
        const GameFeature feature =
            section == Section::Modifications ? GameFeature::EngineModification : GameFeature::Dismantle;
        // A failed check locks the section even if it leaves no error to quote; the caption is
        // then blank.
        if (!GameFeatureUtility::CheckRequirements(feature, &error))
            lock = error ? error->GetMessage() : "";
    }
    else if (const Ref<TransportUnit> unit = m_Data.Unit(); section == Section::Repair && unit && !unit->Damageable())
        lock = LocMan::GetStr("transinfo_win_reliability_infinite");
    // Its collider takes every tap over the section: the logic behind does not test the feature again.
    m_ContentLockButton->GetSceneObject().SetActive(lock.has_value());
    if (lock)
        m_ContentLockButton->SetCaption(*lock);
}

// After Close only the result and the windows manager are used, none of this window's own members.
void UIEngineWindow::OnDismantled(const DismantleResult& result)
{
    Close();
    WindowsManager::Instance()->OpenWindow("UIDismantleWindow", UIDismantleWindowContext{result}, true, false);
}

// The cell of the next modification to install, for an engine of the player's; null for a wagon or
// a catalogue item.
Ref<SceneObject> UIEngineWindow::FirstNotInstalledModification() const
{
    if (!m_Data.engine)
        return nullptr;
    const auto& cells = m_ModificationSectionContent->Selector()->ItemsWidgets();
    // The level serves as a zero-based index: at level 2 the cells 0 and 1 are installed, and cell
    // 2 is the next one.
    const int index = m_Data.engine->Modification().Level();
    // A level equal to the number of cells means that nothing is left to install. The negative
    // test must come before the cast, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(cells.size()))
        return nullptr;
    const auto& cell = cells[static_cast<std::size_t>(index)];
    return cell && cell->SelectButton() ? Ref<SceneObject>(&cell->SelectButton()->GetSceneObject()) : nullptr;
}

// Resolves a tag to a widget that is visible now. The panel is dereferenced for every tag, so the
// modification section must have one whatever is asked for.
Ref<SceneObject> UIEngineWindow::LocateWidget(std::string_view tag)
{
    const UIEngineWindowModificationPanel& panel = *m_ModificationSectionContent->Panel();
    Ref<SceneObject> widget;
    if (tag == WIDGET_CLOSE)
        widget = Shown(m_CloseButton);
    else if (tag == WIDGET_STATS)
        widget = Shown(m_EngineStats);
    else if (tag == WIDGET_INSTALL_PRICE)
        widget = Shown(panel.ResourcesContainer());
    else if (tag == WIDGET_INSTALL_BUTTON)
        widget = Shown(panel.InstallButton());
    else if (tag == WIDGET_RESEARCH_BUTTON)
        widget = Shown(panel.RedirectResearchButton());
    else if (tag == WIDGET_DISMANTLE_REWARD)
        widget = Shown(m_DismantleSectionContent->CaptionLabel());
    else if (tag == WIDGET_DISMANTLE_SECTION)
    {
        // The tab's button is found by its section id, since its place in the row depends on which
        // sections the subject has.
        for (const Ref<UISectionSelectorButtonWidget>& button : m_SectionSelector->SectionButtons())
            if (button && button->SectionId == static_cast<int>(Section::Dismantle))
                widget = Shown(button);
    }
    else if (tag == WIDGET_FIRST_NOT_INSTALLED_UPGRADE)
        widget = Shown(FirstNotInstalledModification());
    else if (tag == WIDGET_REPAIR_SECTION_CONTENT)
        widget = Shown(m_RepairSectionContent);
    else if (tag == WIDGET_MAX_UPGRADE_REWARD)
        widget = Shown(m_UpgradeReward) ? Shown(m_UpgradeReward->MainButton()) : nullptr;
    else if (tag == WIDGET_AUTOHEAL)
        widget = Shown(m_Autoheal) ? Shown(m_Autoheal->MainButton()) : nullptr;
    // The base window is asked both for tags unknown here and for known ones whose widget is
    // hidden.
    return widget ? widget : UIBaseWindow::LocateWidget(tag);
}
