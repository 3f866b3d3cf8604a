#pragma once

#include "game/gui/controls/buttons/UIBaseButton.h"

/// One tab of a section selector, with a look for each of its two states.
class UISectionSelectorButtonWidget final : public UIBaseButton
{
public:
    static void Describe(Fields<UISectionSelectorButtonWidget>& fields);

    [[nodiscard]] bool Selected() const { return m_Selected; }
    void SetSelected(bool selected);
    [[nodiscard]] Ref<SceneObject> SelectedObject() const { return m_SelectedObject; }
    [[nodiscard]] Ref<SceneObject> UnselectedObject() const { return m_UnselectedObject; }
    void Refresh();
    void OnSelectedChanged() { Refresh(); }

    int SectionId = 0;

private:
    void WhenFirstRun() override { Refresh(); }

    Ref<SceneObject> m_SelectedObject;
    Ref<SceneObject> m_UnselectedObject;
    bool m_Selected = false;
};

/// A row of tabs for the pages of a window. Its tabs are those that are active below it when it is created.
class UISectionSelectorWidget final : public UIBaseControl
{
public:
    struct Section
    {
        int Id = 0;
        std::string Caption;
    };

    /// The section is null when the selection has been cleared.
    Event<Ref<UISectionSelectorWidget>, const Section*> SelectedSectionChange;

    /// Gives each section a tab, hides the other tabs and clears the selection.
    void DisplaySections(std::vector<Section> sections, Vec2 interval, bool centered);
    /// An id that no section has clears the selection.
    void SelectSection(int sectionId) { Select(Find(sectionId)); }
    void ClearSelection() { Select(nullptr); }
    [[nodiscard]] bool ContainsSection(int sectionId) const { return Find(sectionId) != nullptr; }

    /// By name.
    [[nodiscard]] const std::vector<Ref<UISectionSelectorButtonWidget>>& SectionButtons() const
    {
        return m_SectionButtons;
    }
    [[nodiscard]] const std::vector<Section>& Sections() const { return m_Sections; }
    [[nodiscard]] const Section* SelectedSection() const { return m_SelectedId ? Find(*m_SelectedId) : nullptr; }

private:
    void WhenCreated() override;
    [[nodiscard]] const Section* Find(int sectionId) const;
    void Select(const Section* section);

    std::vector<Ref<UISectionSelectorButtonWidget>> m_SectionButtons;
    std::vector<Section> m_Sections;
    std::optional<int> m_SelectedId;
};

/// Reports which of the buttons below it, counted by name, was clicked last. Their looks are left to the window.
class UIWindowSectionWidget final : public UIBaseControl
{
public:
    static void Describe(Fields<UIWindowSectionWidget>& fields);

    Event<Ref<UIWindowSectionWidget>> CurrentSectionChange;

    [[nodiscard]] int CurrentSection() const { return m_CurrectSection; }
    void SetCurrentSection(int section);
    [[nodiscard]] const std::vector<Ref<UIBaseButton>>& SectionButtons() const { return m_SectionButtons; }

private:
    void WhenCreated() override;

    int m_CurrectSection = 0;
    std::vector<Ref<UIBaseButton>> m_SectionButtons;
};
