#pragma once

#include "game/tutorial/phases/PhaseClick.h"
#include "game/tutorial/phases/PhaseTargets.h"
#include "game/windows/fleet/UIEngineWindowContext.h"

class TransportEngine;
class UIAirTransportWindow;
class UIBuildingWindow;
class UICityReputationWindow;
class UIContractQuarterWindow;
class UIMapQuarterWindow;
class UIMineAdminWindow;
class UIMineWindow;
class UIQuestWindow;
class UITransportWindow;
enum class ShopSection;

// Taps on widgets that a particular window builds for its content (a contract card, a list row, a shop tile) and
// cannot hand out by a fixed tag. Each looks only at an active window of its class, or of a class derived from it;
// with any other window, or none, it has no target and fails as it starts.

/// The part of one window's content that a kind taps, through the window's camera unless the kind says otherwise.
/// Made for the windows of the kinds below only.
template <class Window>
class PhaseClickWindowPart : public PhaseClick
{
protected:
    [[nodiscard]] static Ref<Window> GetWindow();
    [[nodiscard]] virtual Ref<SceneObject> FindIn(Window& window) = 0;

    [[nodiscard]] Ref<SceneObject> FindTarget() override;
    [[nodiscard]] Ref<Camera> FindCamera() override;
};

/// The start button of the idle air contract with the lowest id.
class PhaseClickAirWindowContractButton final : public PhaseClickWindowPart<UIAirTransportWindow>
{
private:
    [[nodiscard]] TutorialArrowStyle GetArrowStyle() const override { return TutorialArrowStyle::Left; }
    [[nodiscard]] Ref<SceneObject> FindIn(UIAirTransportWindow& window) override;
};

/// The start button of the first card of a contract item in a city quarter's window.
class PhaseClickContractQuarterWindowContractButton final : public PhaseClickWindowPart<UIContractQuarterWindow>
{
public:
    explicit PhaseClickContractQuarterWindowContractButton(int contractItemId) : ContractItemId(contractItemId) {}

    int ContractItemId;

private:
    [[nodiscard]] TutorialArrowStyle GetArrowStyle() const override { return TutorialArrowStyle::Left; }
    [[nodiscard]] Ref<SceneObject> FindIn(UIContractQuarterWindow& window) override;
};

/// The start button of the first card of a contract item in a map quarter's window.
class PhaseClickMapQuarterWindowContractButton final : public PhaseClickWindowPart<UIMapQuarterWindow>
{
public:
    explicit PhaseClickMapQuarterWindowContractButton(int contractItemId) : m_ContractItemId(contractItemId) {}

private:
    [[nodiscard]] TutorialArrowStyle GetArrowStyle() const override { return TutorialArrowStyle::Left; }
    [[nodiscard]] Ref<SceneObject> FindIn(UIMapQuarterWindow& window) override;

    int m_ContractItemId;
};

/// The action button of an item's card in the craft window.
class PhaseClickCraftWindowCraftButton final : public PhaseClick
{
public:
    explicit PhaseClickCraftWindowCraftButton(int itemId) : ItemId(itemId) {}

    int ItemId;

private:
    [[nodiscard]] TutorialArrowStyle GetArrowStyle() const override { return TutorialArrowStyle::Left; }
    [[nodiscard]] Ref<SceneObject> FindTarget() override;
    [[nodiscard]] Ref<Camera> FindCamera() override;
};

/// A train engine of the depot, in service or in reserve, which the tap moves to the other side.
class PhaseClickDepoitem final : public PhaseClick
{
public:
    explicit PhaseClickDepoitem(bool exploitable) : m_Exploitable(exploitable) {}

private:
    void ClickAction() override;
    [[nodiscard]] TutorialArrowStyle GetArrowStyle() const override { return TutorialArrowStyle::Left; }
    [[nodiscard]] Ref<SceneObject> FindTarget() override;
    [[nodiscard]] Ref<Camera> FindCamera() override;

    /// Chosen by the search, at the start and again at the tap.
    Ref<TransportEngine> m_HiglightEngine;
    bool m_Exploitable;
};

/// The info button of an engine in the depot; the tap opens the engine's window on a section instead. Made with an
/// engine that has gone since, it finds no target; made with an item, it looks for the engine as it starts.
class PhaseClickDepoWindowEngineInfo final : public PhaseClick
{
public:
    using WindowSection = EngineWindowSection;

    PhaseClickDepoWindowEngineInfo(int engineItemId, int modificationLevel, WindowSection windowSection)
        : EngineItemId(engineItemId), ModificationLevel(modificationLevel), Section(windowSection)
    {}
    PhaseClickDepoWindowEngineInfo(Ref<TransportEngine> engine, WindowSection windowSection)
        : Engine(engine), Section(windowSection), m_GivenEngine(true)
    {}

    Ref<TransportEngine> Engine;
    int EngineItemId = 0;
    int ModificationLevel = 0;
    WindowSection Section;

private:
    void InitAction() override;
    void ClickAction() override;
    [[nodiscard]] TutorialArrowStyle GetArrowStyle() const override { return TutorialArrowStyle::Left; }
    [[nodiscard]] Ref<SceneObject> FindTarget() override;
    [[nodiscard]] Ref<Camera> FindCamera() override;

    bool m_GivenEngine = false;
};

/// Points at the first administrator's info button; the tap is not passed on.
class PhaseClickMineAdminWindowFindButton final : public PhaseClickWindowPart<UIMineAdminWindow>
{
private:
    void ClickAction() override {}
    [[nodiscard]] Ref<SceneObject> FindIn(UIMineAdminWindow& window) override;
};

/// The first destination of the mine window that is not chosen.
class PhaseClickMineWindowCityToggle final : public PhaseClickWindowPart<UIMineWindow>
{
private:
    [[nodiscard]] Ref<SceneObject> FindIn(UIMineWindow& window) override;
};

/// The start button of one card of the mine window's carousel, counted from 0.
class PhaseClickMineWindowContractButton final : public PhaseClickWindowPart<UIMineWindow>
{
public:
    explicit PhaseClickMineWindowContractButton(int contractNumber) : m_ContractNumber(contractNumber) {}

private:
    [[nodiscard]] TutorialArrowStyle GetArrowStyle() const override { return TutorialArrowStyle::Left; }
    [[nodiscard]] Ref<SceneObject> FindIn(UIMineWindow& window) override;

    int m_ContractNumber;
};

/// The button that pages the mine window's carousel on.
class PhaseClickMineWindowNextButton final : public PhaseClickWindowPart<UIMineWindow>
{
private:
    [[nodiscard]] TutorialArrowStyle GetArrowStyle() const override { return TutorialArrowStyle::Left; }
    [[nodiscard]] Ref<SceneObject> FindIn(UIMineWindow& window) override;
};

/// Shows the mine's storage and completes on a tap anywhere, which the storage does not receive.
class PhaseClickMineWindowStoragePanel final : public PhaseClickWindowPart<UIMineWindow>
{
private:
    void ClickAction() override {}
    [[nodiscard]] float GetButtonSize() const override { return LARGE_BUTTON_SIZE; }
    [[nodiscard]] Ref<SceneObject> FindIn(UIMineWindow& window) override;
};

/// The transport button of the mine window's first card.
class PhaseClickMineWindowTransportButton final : public PhaseClickWindowPart<UIMineWindow>
{
private:
    [[nodiscard]] TutorialArrowStyle GetArrowStyle() const override { return TutorialArrowStyle::Left; }
    [[nodiscard]] Ref<SceneObject> FindIn(UIMineWindow& window) override;
};

/// The build button of a quarter's row in a plot's build list.
class PhaseClickQuarterBuildWindowBuildButton final : public PhaseClickWindowPart<UIBuildingWindow>
{
public:
    explicit PhaseClickQuarterBuildWindowBuildButton(int quarterItemId) : m_QuarterItemId(quarterItemId) {}

private:
    [[nodiscard]] TutorialArrowStyle GetArrowStyle() const override { return TutorialArrowStyle::Left; }
    [[nodiscard]] Ref<SceneObject> FindIn(UIBuildingWindow& window) override;

    int m_QuarterItemId;
};

/// Points at the guide button of the quest's first open task; the tap closes the quest window instead.
class PhaseClickQuestWindowTaskButton final : public PhaseClickWindowPart<UIQuestWindow>
{
private:
    void ClickAction() override;
    [[nodiscard]] TutorialArrowStyle GetArrowStyle() const override { return TutorialArrowStyle::Left; }
    [[nodiscard]] Ref<SceneObject> FindIn(UIQuestWindow& window) override;
};

/// The city reputation window's slider, with a tap anywhere.
class PhaseClickReputationWindowSlider final : public PhaseClickWindowPart<UICityReputationWindow>
{
public:
    static constexpr float BUTTON_SIZE = 10;

private:
    [[nodiscard]] float GetButtonSize() const override { return BUTTON_SIZE; }
    [[nodiscard]] Ref<SceneObject> FindIn(UICityReputationWindow& window) override;
};

/// A node of the research tree; suppressed, it only waits for a tap anywhere.
class PhaseClickResearchWindowItem final : public PhaseClick
{
public:
    PhaseClickResearchWindowItem(int researchItemId, bool supressClickAction)
        : ResearchItemId(researchItemId), SupressClickAction(supressClickAction)
    {}

    int ResearchItemId;
    bool SupressClickAction;

private:
    void ClickAction() override;
    [[nodiscard]] TutorialArrowStyle GetArrowStyle() const override { return TutorialArrowStyle::Left; }
    [[nodiscard]] float GetFocusSize() const override { return SupressClickAction ? LARGE_FOCUS_SIZE : 0.1f; }
    [[nodiscard]] float GetButtonSize() const override { return SupressClickAction ? LARGE_BUTTON_SIZE : 0.1f; }
    [[nodiscard]] Ref<SceneObject> FindTarget() override;
    [[nodiscard]] Ref<Camera> FindCamera() override { return PhaseTargets::WindowCamera(); }
};

/// The buy button of an item's tile in the shop.
class PhaseClickShopWindowBuyButton final : public PhaseClick
{
public:
    PhaseClickShopWindowBuyButton(int itemId, float buttonSize, float focusSize)
        : m_ItemId(itemId), m_ButtonSize(buttonSize), m_FocusSize(focusSize)
    {}

private:
    [[nodiscard]] TutorialArrowStyle GetArrowStyle() const override { return TutorialArrowStyle::Left; }
    [[nodiscard]] float GetFocusSize() const override { return m_FocusSize; }
    [[nodiscard]] float GetButtonSize() const override { return m_ButtonSize; }
    [[nodiscard]] Ref<SceneObject> FindTarget() override;
    [[nodiscard]] Ref<Camera> FindCamera() override;

    int m_ItemId;
    float m_ButtonSize;
    float m_FocusSize;
};

/// A tab of the shop.
class PhaseClickShopWindowTab final : public PhaseClick
{
public:
    explicit PhaseClickShopWindowTab(ShopSection section) : m_Section(section) {}

private:
    [[nodiscard]] TutorialArrowStyle GetArrowStyle() const override { return TutorialArrowStyle::Left; }
    [[nodiscard]] Ref<SceneObject> FindTarget() override;
    [[nodiscard]] Ref<Camera> FindCamera() override;

    ShopSection m_Section;
};

/// The buy button of an offer in the transport window's list, through the list's own camera.
class PhaseClickTransportWindowBuyButton final : public PhaseClickWindowPart<UITransportWindow>
{
public:
    explicit PhaseClickTransportWindowBuyButton(int itemId) : m_ItemId(itemId) {}

private:
    [[nodiscard]] TutorialArrowStyle GetArrowStyle() const override { return TutorialArrowStyle::Left; }
    [[nodiscard]] Ref<SceneObject> FindIn(UITransportWindow& window) override;
    [[nodiscard]] Ref<Camera> FindCamera() override;

    int m_ItemId;
};

/// The main button of an owned item's card in the transport window's list, through the list's own camera.
class PhaseClickTransportWindowUseButton final : public PhaseClickWindowPart<UITransportWindow>
{
public:
    explicit PhaseClickTransportWindowUseButton(int itemId) : m_ItemId(itemId) {}

private:
    [[nodiscard]] TutorialArrowStyle GetArrowStyle() const override { return TutorialArrowStyle::Left; }
    [[nodiscard]] Ref<SceneObject> FindIn(UITransportWindow& window) override;
    [[nodiscard]] Ref<Camera> FindCamera() override;

    int m_ItemId;
};

/// The engine search that the depot's steps share.
namespace PhaseHelperDepoWindow
{
/// Below 1, the first train engine; otherwise the first of that item at that modification level whose upgrade can
/// start.
[[nodiscard]] Ref<TransportEngine> FindEngine(int engineItemId, int engineModificationId);
} // namespace PhaseHelperDepoWindow
