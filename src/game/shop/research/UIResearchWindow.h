#pragma once

#include "game/common/ITestScriptEntity.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/shop/research/ResearchTreeLayout.h"
#include "game/windows/fleet/UIResearchWindowContext.h"

#include <optional>

class Research;
class UIBaseButton;
class UIInventorySlotWidget;
class UIResearchTreeWidget;
class UIResearchWindowNavigation;
class UISectionSelectorWidget;
class UIWindowCaption;

/// The research trees, one for each kind of transport under its tab, with the player's research points and a drawer
/// that jumps to the researches that unlock transports. Requests for a tab or a research wait for the next frame,
/// when the tree and the tabs are ready. The context is a UIResearchWindowContext.
class UIResearchWindow final : public UIBaseWindow, public ITestScriptEntity
{
public:
    using ContextData = UIResearchWindowContext;
    using WindowSection = ResearchWindowSection;

    /// Bits of what the next refresh redoes.
    enum class RefreshFlags
    {
        None = 0,
        SectionSelector = 1,
        ResearchTree = 2,
        All = -1
    };

    /// A focus that waits for the next refresh. A research id of 0 means none.
    struct FocusInfo
    {
        WindowSection m_Section = WindowSection::Train;
        int m_ResearchItemId = 0;
        bool m_ShowPointerFlag = false;
    };

    /// Where a research chosen in the drawer comes to rest, from the panel's origin.
    static constexpr float NAVIGATION_FOCUS_OFFSET = -570;

    static void Describe(Fields<UIResearchWindow>& fields);

    void FocusResearch(WindowSection section);
    void FocusResearch(int researchItemId, bool showPointerFlag);
    /// The tree that holds the research, or Train.
    [[nodiscard]] int GetSectionForItem(int itemId) const;
    /// Train while none is selected.
    [[nodiscard]] WindowSection CurrentSection() const;

    [[nodiscard]] Ref<UIBaseButton> CloseButton() const { return m_CloseButton; }
    [[nodiscard]] Ref<UISectionSelectorWidget> SectionSelector() const { return m_SectionSelector; }
    [[nodiscard]] Ref<UIResearchTreeWidget> ResearchTree() const { return m_ResearchTree; }
    [[nodiscard]] Ref<UIInventorySlotWidget> ResearchPoints() const { return m_ResearchPoints; }
    [[nodiscard]] Ref<UIWindowCaption> WindowCaption() const { return m_WindowCaption; }
    [[nodiscard]] Ref<UIBaseButton> FindButton() const { return m_FindButton; }
    [[nodiscard]] Ref<UIResearchWindowNavigation> Navigation() const { return m_Navigation; }
    [[nodiscard]] const std::vector<ResearchTreeLayout>& ResearchLayouts() const { return m_ResearchLayouts; }

    [[nodiscard]] Ref<SceneObject> LocateWidget(std::string_view tag) override;
    /// Research presses the node of `itemId`, and answers false when its strip is not shown.
    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

private:
    void OnOpened(const Any& context) override;
    void EachFrame() override { Refresh(); }

    void Request(FocusInfo focus);
    void Ask(RefreshFlags flag) { m_PendingRefreshFlags |= static_cast<int>(flag); }
    [[nodiscard]] bool Asked(RefreshFlags flag) const { return (m_PendingRefreshFlags & static_cast<int>(flag)) != 0; }
    void Refresh();
    void ShowLaboratory();
    void GoTo(Ref<Research> research);

    Ref<UIBaseButton> m_CloseButton, m_FindButton;
    Ref<UISectionSelectorWidget> m_SectionSelector;
    Ref<UIResearchTreeWidget> m_ResearchTree;
    Ref<UIInventorySlotWidget> m_ResearchPoints;
    Ref<UIWindowCaption> m_WindowCaption;
    Ref<UIResearchWindowNavigation> m_Navigation;

    int m_PendingRefreshFlags = 0;
    std::optional<FocusInfo> m_PendingFocusInfo;
    std::vector<ResearchTreeLayout> m_ResearchLayouts;
};
