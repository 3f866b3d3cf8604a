#pragma once

#include "game/fleet/workshop/TransportCraftController.h"
#include "game/gui/controls/UIDataWidget.h"
#include "game/windows/fleet/engine/EngineWindowSubject.h"

class UIBaseButton;
class UICustomDraggablePanel;
class UILabel;

/// The engine window's Dismantle section: what taking the engine or wagon apart may give, and for one of the
/// player's the button that asks and then takes it apart. The window hands the result on to the dismantle window.
class UIEngineWindowDismantleContent final : public UIDataWidget<EngineWindowSubject, EngineWindowSubject>
{
public:
    static constexpr float LIST_ELEMENT_WIDTH = 276;
    static constexpr float SCROLL_AMOUNT = 400;

    static void Describe(Fields<UIEngineWindowDismantleContent>& fields);

    /// Once per unit taken apart.
    Event<Ref<UIEngineWindowDismantleContent>, DismantleResult> ObjectDismantle;

    [[nodiscard]] Ref<UILabel> CaptionLabel() const { return m_CaptionLabel; }
    [[nodiscard]] Ref<SceneObject> Container() const { return m_Container; }
    [[nodiscard]] Ref<UICustomDraggablePanel> DraggablePanel() const { return m_DraggablePanel; }
    [[nodiscard]] Ref<UIBaseButton> ScrollLeftButton() const { return m_ScrollLeftButton; }
    [[nodiscard]] Ref<UIBaseButton> ScrollRightButton() const { return m_ScrollRightButton; }
    [[nodiscard]] Ref<UIBaseButton> DismantleButton() const { return m_DismantleButton; }

private:
    void OnInitialize() override;
    void OnDataChanged() override;
    void AskToDismantle();
    void Dismantle();

    Ref<SceneObject> m_Container;
    Ref<UICustomDraggablePanel> m_DraggablePanel;
    Ref<UILabel> m_CaptionLabel;
    Ref<UIBaseButton> m_ScrollLeftButton, m_ScrollRightButton, m_DismantleButton;
};
