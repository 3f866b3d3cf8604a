#pragma once

#include "game/common/ITestScriptEntity.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/windows/fleet/UIDepoWindowContext.h"

#include <optional>

class UIBaseButton;
class UICheckbox;
class UIDepoWindowSlicedWidget;
class UIDepoWindowSlot;
class UIDepoWindowSoloWidget;
class UIItemPanelView;
class UILabel;

/// The player's fleet, one section at a time: the ships, trains and airships in service and in reserve, the wagons,
/// the administrators and the recipe ingredients. The context is a UIDepoWindowContext; without one it shows the
/// trains. The window owns only the choice of section; its two content widgets build the rest.
class UIDepoWindow final : public UIBaseWindow, public ITestScriptEntity
{
public:
    static void Describe(Fields<UIDepoWindow>& fields);

    [[nodiscard]] DepoSection InventorySection() const { return m_InventorySection; }
    /// Set two frame ends after the opening, once the section is shown.
    [[nodiscard]] bool ReadyFlag() const { return m_ReadyFlag; }
    void SetReadyFlag(bool ready) { m_ReadyFlag = ready; }

    void SetNewInventorySection(DepoSection section);
    /// Scrolls the rows to the engine's card and points at its main button, or at its info button.
    void HiglightEngineById(int id, bool higlightInfoButton);
    void HiglightEngineMainButton(const std::vector<int>& ids);
    void HiglightEngineInfoButton(const std::vector<int>& ids);
    void MoveToItemWithId(int id, bool instant);
    /// As the button of the engine's card does.
    void ClickOnSlotForExchangeById(int id);
    [[nodiscard]] Ref<UIDepoWindowSlot> GetSlotByEngineId(int id) const;
    /// Null while the engine's slot is out of view, or when it has none.
    [[nodiscard]] Ref<UIItemPanelView> GetViewByEngineId(int id) const;
    /// The camera of the row that draws the engine's card.
    [[nodiscard]] Ref<Camera> GetCameraByEngineId(int id) const;

    [[nodiscard]] Ref<UIDepoWindowSlicedWidget> SlicedWidget() const { return m_UIDepoWindowSlicedGrid; }
    [[nodiscard]] Ref<UIDepoWindowSoloWidget> SoloWidget() const { return m_UIDepoWindowSoloGrid; }

    bool CallEvent(ComponentId id, UIEventId event, int itemId) override { return false; }

private:
    void OnOpened(const Any& context) override;
    void OnFocused() override;

    void ListenToFleet();
    Routine Opening();
    void Refresh();
    void OnButtonCloseClicked();
    [[nodiscard]] std::array<Ref<UICheckbox>, 6> Checkboxes() const;

    Ref<UIBaseButton> m_CloseButton;
    Ref<UILabel> m_AmountLabel;
    Ref<SceneObject> m_BottomHideObject;
    Ref<UICheckbox> m_DocksCheckBox, m_DepotCheckBox, m_WagonsCheckBox, m_HangarCheckBox, m_ManagersCheckBox,
        m_RecipeIngredientsCheckBox;
    Ref<UIDepoWindowSlicedWidget> m_UIDepoWindowSlicedGrid;
    Ref<UIDepoWindowSoloWidget> m_UIDepoWindowSoloGrid;

    DepoSection m_InventorySection = DepoSection::Train;
    bool m_NeedRefreshOnFocus = false;
    std::optional<UIDepoWindowContext> m_DepoWindowContext;
    bool m_ReadyFlag = false;
};
