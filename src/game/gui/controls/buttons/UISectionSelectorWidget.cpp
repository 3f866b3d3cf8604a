/*
 * Drives two kinds of tab row. The section selector maps its tabs to a list of sections by id: a
 * click ends in Select, which stores the id, updates the look of the tabs and then raises the
 * event. The window section widget keeps only the index of the clicked button and raises its event
 * when that changes.
 */
#include "game/gui/controls/buttons/UISectionSelectorWidget.h"

#include "engine/scene/Fields.h"
#include "game/core/util/Extensions.h"
#include "toolkit/widgets/layout/NameOrder.h"

#include <algorithm>

void UISectionSelectorButtonWidget::Describe(Fields<UISectionSelectorButtonWidget>& fields)
{
    fields.Optional("m_SelectedObject", &UISectionSelectorButtonWidget::m_SelectedObject);
    fields.Optional("m_UnselectedObject", &UISectionSelectorButtonWidget::m_UnselectedObject);
    fields.Optional("m_Selected", &UISectionSelectorButtonWidget::m_Selected);
}
REGISTER_CLASS(UISectionSelectorButtonWidget);

void UISectionSelectorButtonWidget::SetSelected(bool selected)
{
    // An unchanged state leaves both objects as they are.
    if (std::exchange(m_Selected, selected) != selected)
        Refresh();
}

void UISectionSelectorButtonWidget::Refresh()
{
    ShowPart(m_SelectedObject, m_Selected);
    ShowPart(m_UnselectedObject, !m_Selected);
}

REGISTER_CLASS(UISectionSelectorWidget);

void UISectionSelectorWidget::WhenCreated()
{
    m_SectionButtons = ComponentsByName<UISectionSelectorButtonWidget>(GetSceneObject());
    // The id is read at the click and not here, because DisplaySections assigns it later and may
    // change it.
    for (const auto& tab : m_SectionButtons)
        tab->OnButtonClick.Add(this, [this, tab] { SelectSection(tab->SectionId); });
}

void UISectionSelectorWidget::DisplaySections(std::vector<Section> sections, Vec2 interval, bool centered)
{
    m_Sections = std::move(sections);
    // With five tabs and three sections, tabs 0 to 2 are filled and tabs 3 and 4 are hidden.
    // Sections beyond the last tab stay in the list and can still be selected by id.
    for (size_t index = 0; index < m_SectionButtons.size(); ++index)
    {
        UISectionSelectorButtonWidget& tab = *m_SectionButtons[index];
        tab.SetActive(index < m_Sections.size());
        if (index >= m_Sections.size())
            continue;
        tab.SectionId = m_Sections[index].Id;
        tab.SetCaption(m_Sections[index].Caption);
    }
    Extensions::ArrangeChildren(GetSceneObject(), {interval, 0}, centered);
    // Without this, an id found in both the old and the new list would stay selected, and
    // selecting it again would raise no event.
    ClearSelection();
}

// The pointer leads into m_Sections, so it holds only until the next DisplaySections. Of sections
// with the same id, the first is found.
const UISectionSelectorWidget::Section* UISectionSelectorWidget::Find(int sectionId) const
{
    const auto found = std::ranges::find(m_Sections, sectionId, &Section::Id);
    return found == m_Sections.end() ? nullptr : &*found;
}

void UISectionSelectorWidget::Select(const Section* section)
{
    const std::optional<int> id = section ? std::optional(section->Id) : std::nullopt;
    // The new id is stored before the event goes out, so a handler that selects the same section
    // again ends here.
    if (std::exchange(m_SelectedId, id) == id)
        return;
    // An empty id equals no SectionId, so clearing the selection unselects every tab.
    for (const auto& tab : m_SectionButtons)
        tab->SetSelected(tab->SectionId == id);

    // A handler may display other sections.
    const std::optional<Section> copy = section ? std::optional(*section) : std::nullopt;
    // The handler gets a pointer to a local copy, which is gone once the call returns.
    SelectedSectionChange(this, copy ? &*copy : nullptr);
}

void UIWindowSectionWidget::Describe(Fields<UIWindowSectionWidget>& fields)
{
    fields.Optional("m_CurrectSection", &UIWindowSectionWidget::m_CurrectSection);
}
REGISTER_CLASS(UIWindowSectionWidget);

void UIWindowSectionWidget::WhenCreated()
{
    m_SectionButtons = ComponentsByName<UIBaseButton>(GetSceneObject());
    // Each handler captures its own number, counted from 0.
    for (int index = 0; const Ref<UIBaseButton>& button : m_SectionButtons)
        button->OnButtonClick.Add(this, [this, section = index++] { SetCurrentSection(section); });
}

void UIWindowSectionWidget::SetCurrentSection(int section)
{
    // The index starts at 0 unless the layout sets it, so a first click on button 0 then raises
    // nothing.
    if (std::exchange(m_CurrectSection, section) != section)
        CurrentSectionChange(this);
}
