#pragma once

#include "game/common/ITestScriptEntity.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/windows/fleet/UICraftWindowContext.h"

#include <optional>

class UIBaseButton;
class UICraftWindowItemSelector;
class UISectionSelectorWidget;
class UIWindowCaption;

/// The workshop: five sections of cards, on which the player crafts recipes, assembles engines and wagons from their
/// parts, and buys those that cannot be assembled. Changes of section and focus wait for the next frame, where they
/// are applied together. The context is a UICraftWindowContext.
class UICraftWindow final : public UIBaseWindow, public ITestScriptEntity
{
public:
    using ContextData = UICraftWindowContext;
    using WindowSection = CraftWindowSection;
    using FocusType = CraftWindowFocusType;

    /// Bits of what waits to be refreshed.
    enum class RefreshFlag
    {
        None = 0,
        SectionSelector = 1,
        ItemSelector = 2,
        All = -1
    };

    /// A focus that waits for the next refresh.
    struct FocusInfo
    {
        WindowSection m_Section = WindowSection::Train;
        int m_ItemId = 0;
        FocusType m_FocusType = FocusType::None;
    };

    static void Describe(Fields<UICraftWindow>& fields);

    void FocusSection(WindowSection section);
    /// Shows the item's section, scrolls to its card and points at it.
    void FocusItem(int focusItemId, FocusType focusType);
    /// The guide's way in.
    void HiglightItem(int focusItemId) { FocusItem(focusItemId, FocusType::Craft); }

    /// Train while none is selected.
    [[nodiscard]] WindowSection CurrentSection() const;
    [[nodiscard]] Ref<UICraftWindowItemSelector> ItemSelector() const { return m_ItemSelector; }

    [[nodiscard]] Ref<SceneObject> LocateWidget(std::string_view tag) override;
    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

private:
    void OnOpened(const Any& context) override;
    void OnClosed() override;
    void WhenDestroyed() override { ReleaseNewTransportDelay(); }
    void EachFrame() override { Refresh(); }

    void Request(FocusInfo focus);
    void Ask(RefreshFlag flag) { m_PendingRefreshFlags |= static_cast<int>(flag); }
    [[nodiscard]] bool Asked(RefreshFlag flag) const { return (m_PendingRefreshFlags & static_cast<int>(flag)) != 0; }
    void Refresh();
    void ReleaseNewTransportDelay();

    Ref<UISectionSelectorWidget> m_SectionSelector;
    Ref<UIWindowCaption> m_WindowCaption;
    Ref<UIBaseButton> m_CloseButton, m_ScrollUpButton, m_ScrollDownButton;
    Ref<UICraftWindowItemSelector> m_ItemSelector;

    int m_PendingRefreshFlags = 0;
    std::optional<FocusInfo> m_PendingFocusInfo;
    /// The new-transport window's delay, which this holds once while it is open.
    bool m_HoldsNewTransportDelay = false;
};
