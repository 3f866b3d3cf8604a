/*
 * Declares the engine window: the sections it can focus, the tags by which its widgets are found,
 * and the pending state that links requests to redraws. Public calls and widget events leave their
 * wish in the flag mask and the optional focus; the frame callback then consumes both. The subject
 * is set at opening, and the section choice, the stats and the lock are all derived from it.
 */
#pragma once

#include "game/common/ITestScriptEntity.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/windows/fleet/UIEngineWindowContext.h"
#include "game/windows/fleet/engine/EngineWindowSubject.h"

#include <optional>

struct DismantleResult;
class UIBaseButton;
class UIEngineWindowAutoheal;
class UIEngineWindowDismantleContent;
class UIEngineWindowDurability;
class UIEngineWindowEngineInfo;
class UIEngineWindowEngineStats;
class UIEngineWindowModificationContent;
class UIEngineWindowRepairContent;
class UIEngineWindowResourcesContent;
class UIEngineWindowUpgradeReward;
class UIEngineWindowWagonsContent;
class UISectionSelectorWidget;
class UIWindowCaption;

/// The information window of an engine or wagon, owned or from the catalogue, with its stats, durability, badges and
/// up to five sections on tabs. It owns no logic: it hands its subject to its widgets and keeps the stats and the
/// durability bar in step with the section shown. The context is a UIEngineWindowContext.
class UIEngineWindow final : public UIBaseWindow, public ITestScriptEntity
{
public:
    using WindowSection = EngineWindowSection;

    /// What the next refresh redraws.
    enum class RefreshFlags
    {
        // No bit at all, so testing for it with IsPending gives false whatever is pending; it
        // serves to clear the mask.
        None = 0,
        SectionSelector = 1,
        TransportStats = 2,
        Content = 4,
        // Minus one has every bit set, so each single flag tests as pending: -1 & 4 is 4.
        All = -1
    };

    // Where the next refresh should lead: a section and, optionally, one modification in it.
    struct FocusInfo
    {
        FocusInfo(WindowSection section, int modificationItemId)
            : m_Section(section), m_ModificationItemIdToGuideTo(modificationItemId)
        {}

        WindowSection m_Section;
        // Zero when only the section matters; the guide starts for positive ids.
        int m_ModificationItemIdToGuideTo;
    };

    // LocateWidget compares against these tags one by one, so a new tag needs a branch there as
    // well as a constant here.
    static constexpr std::string_view WIDGET_CLOSE = "CLOSE";
    static constexpr std::string_view WIDGET_STATS = "STATS";
    static constexpr std::string_view WIDGET_INSTALL_PRICE = "INSTALL_PRICE";
    static constexpr std::string_view WIDGET_INSTALL_BUTTON = "INSTALL_BUTTON";
    static constexpr std::string_view WIDGET_RESEARCH_BUTTON = "RESEARCH_BUTTON";
    static constexpr std::string_view WIDGET_DISMANTLE_REWARD = "DISMANTLE_REWARD";
    static constexpr std::string_view WIDGET_DISMANTLE_SECTION = "DISMANTLE_SECTION";
    static constexpr std::string_view WIDGET_FIRST_NOT_INSTALLED_UPGRADE = "FIRST_NOT_INSTALLED_UPGRADE";
    static constexpr std::string_view WIDGET_REPAIR_SECTION_CONTENT = "REPAIR_SECTION_CONTENT";
    static constexpr std::string_view WIDGET_MAX_UPGRADE_REWARD = "MAX_UPGRADE_REWARD";
    static constexpr std::string_view WIDGET_AUTOHEAL = "AUTOHEAL";

    static void Describe(Fields<UIEngineWindow>& fields);

    /// Shown at the next frame, or the default section where there is no such tab.
    void FocusSection(WindowSection section);
    /// The guide calls it by name: the Modifications section, with a pointer towards the modification.
    void FocusModification(int modificationItemId);
    // The section of the selected tab, or the default section while none is selected.
    [[nodiscard]] WindowSection CurrentSection() const;
    // Wagons for a train engine, Resources for a wagon, ship or aircraft, otherwise None.
    [[nodiscard]] WindowSection GetDefaultSection() const;
    [[nodiscard]] const EngineWindowSubject& Data() const { return m_Data; }

    Ref<SceneObject> LocateWidget(std::string_view tag) override;
    // Handles no event: the answer is false for every component and event.
    bool CallEvent(ComponentId, UIEventId, int) override { return false; }

    [[nodiscard]] Ref<UISectionSelectorWidget> SectionSelector() const { return m_SectionSelector; }
    [[nodiscard]] Ref<UIEngineWindowEngineInfo> EngineInfo() const { return m_EngineInfo; }
    [[nodiscard]] Ref<UIEngineWindowEngineStats> EngineStats() const { return m_EngineStats; }
    [[nodiscard]] Ref<UIEngineWindowModificationContent> ModificationSectionContent() const
    {
        return m_ModificationSectionContent;
    }
    [[nodiscard]] Ref<UIEngineWindowDismantleContent> DismantleSectionContent() const
    {
        return m_DismantleSectionContent;
    }
    [[nodiscard]] Ref<UIEngineWindowWagonsContent> WagonsSectionContent() const { return m_WagonsSectionContent; }
    [[nodiscard]] Ref<UIEngineWindowResourcesContent> ResourcesSectionContent() const
    {
        return m_ResourcesSectionContent;
    }
    [[nodiscard]] Ref<UIEngineWindowRepairContent> RepairSectionContent() const { return m_RepairSectionContent; }
    // Active only while the current section is locked; its caption then gives the reason, if there
    // is one.
    [[nodiscard]] Ref<UIBaseButton> ContentLockButton() const { return m_ContentLockButton; }
    [[nodiscard]] Ref<UIEngineWindowDurability> Durability() const { return m_Durability; }
    [[nodiscard]] Ref<UIEngineWindowAutoheal> Autoheal() const { return m_Autoheal; }
    [[nodiscard]] Ref<UIEngineWindowUpgradeReward> UpgradeReward() const { return m_UpgradeReward; }

private:
    void OnOpened(const Any& context) override;
    void OnFocused() override;
    // Costs three flag tests when nothing is pending. Several changes between two frames are
    // merged into one redraw.
    void EachFrame() override { Refresh(); }
    void InitializeWidgets();
    void InitializeSections();
    void Refresh();
    void RefreshSectionChoice();
    void RefreshStats();
    void RefreshContent();
    // Takes the section from the caller, so that the lock and the content shown belong to the same
    // one.
    void RefreshLock(WindowSection section);
    void OnDismantled(const DismantleResult& result);
    [[nodiscard]] Ref<SceneObject> SectionObject(WindowSection section) const;
    [[nodiscard]] Ref<SceneObject> FirstNotInstalledModification() const;

    // The names of these widget fields are repeated as strings in Describe, and the two must be
    // changed together.
    Ref<UIWindowCaption> m_WindowCaption;
    Ref<UIBaseButton> m_CloseButton;
    Ref<UIEngineWindowEngineInfo> m_EngineInfo;
    Ref<UISectionSelectorWidget> m_SectionSelector;
    Ref<UIEngineWindowEngineStats> m_EngineStats;
    Ref<UIEngineWindowModificationContent> m_ModificationSectionContent;
    Ref<UIEngineWindowDismantleContent> m_DismantleSectionContent;
    Ref<UIEngineWindowWagonsContent> m_WagonsSectionContent;
    Ref<UIEngineWindowResourcesContent> m_ResourcesSectionContent;
    Ref<UIEngineWindowRepairContent> m_RepairSectionContent;
    Ref<UIBaseButton> m_ContentLockButton;
    Ref<UIEngineWindowDurability> m_Durability;
    Ref<UIEngineWindowAutoheal> m_Autoheal;
    Ref<UIEngineWindowUpgradeReward> m_UpgradeReward;

    // Adds to what is pending and removes nothing. A tab choice raises 2 and 4, giving 6; since 6
    // & 1 is 0, the refresh keeps the player's tab instead of choosing a section again.
    void RaiseFlags(RefreshFlags flags) { m_PendingRefreshFlags |= static_cast<int>(flags); }
    [[nodiscard]] bool IsPending(RefreshFlags flag) const
    {
        return (m_PendingRefreshFlags & static_cast<int>(flag)) != 0;
    }

    // A mask of RefreshFlags bits, kept as int because a scoped enum has no bitwise operators of
    // its own.
    int m_PendingRefreshFlags = 0;
    // Holds one request at most: a later focus replaces an earlier one that has not been served
    // yet.
    std::optional<FocusInfo> m_PendingFocusInfo;
    // Assigned in OnOpened before any widget receives its share, and left unchanged afterwards.
    EngineWindowSubject m_Data;
};
