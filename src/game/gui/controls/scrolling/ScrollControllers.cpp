/*
 * Keeps scroll bars in step with what they scroll by polling in the late part of the frame. One
 * component reads position and sizes from a list view each time. Another compares its panel's
 * position with the last one it saw and recomputes the bar only when they differ; movement also
 * restarts its fade timer, which runs on once the panel rests. A third decides once, on its first
 * run, whether two scroll buttons are shown.
 */
#include "game/gui/controls/scrolling/ScrollControllers.h"

#include "base/Maths.h"
#include "engine/scene/Fields.h"
#include "game/gui/controls/lists/UIComplexListView.h"
#include "game/gui/controls/scrolling/UICustomDraggableCamera.h"
#include "game/presentation/camera/InputController.h"
#include "toolkit/widgets/UIPanel.h"
#include "toolkit/widgets/controls/UIScrollBar.h"
#include "toolkit/widgets/scrolling/UIDraggablePanel.h"

namespace
{
constexpr float kVisibleMomentum = 0.01f;
constexpr float kSmallestSqueeze = 0.5f;
} // namespace

void UIScrollBarController::Describe(Fields<UIScrollBarController>& fields)
{
    fields.Optional("m_masterListView", &UIScrollBarController::m_masterListView);
    fields.Optional("m_AlwaysVisible", &UIScrollBarController::m_AlwaysVisible);
}
REGISTER_CLASS(UIScrollBarController);

void UIScrollBarController::WhenFirstRun()
{
    m_slaveScrollBar = GetComponent<UIScrollBar>();
}

void UIScrollBarController::EachLateFrame()
{
    if (!m_masterListView || !m_slaveScrollBar)
        return;
    UIListView& list = *m_masterListView;
    const float position = list.ScrollPosition();
    const float content = list.GetContentSize()[list.Axis()];
    const float view = list.ContentViewportSize()[list.Axis()];
    // The bar's size is the share of the content in view: 400 units of content in a view of 100
    // give 0.25. Content that fits gives value 0 and a full bar, and skips the division by the
    // last position.
    m_slaveScrollBar->SetScrollValue(content > view ? position / list.LastScrollPosition() : 0);
    m_slaveScrollBar->SetBarSize(content > view ? view / content : 1);

    if (const Ref<UIComplexListView> complex = m_masterListView.As<UIComplexListView>(); complex && !m_AlwaysVisible)
        m_slaveScrollBar->Fade(glm::length(complex->DraggableCamera()->CurrentMomentum()) > kVisibleMomentum);
}

void UIScrollBarControllerPlus::Describe(Fields<UIScrollBarControllerPlus>& fields)
{
    fields.Optional("m_draggablePanel", &UIScrollBarControllerPlus::m_draggablePanel);
    fields.Optional("m_fadeOutTime", &UIScrollBarControllerPlus::m_fadeOutTime);
    fields.Optional("m_isHorizontal", &UIScrollBarControllerPlus::m_isHorizontal);
}
REGISTER_CLASS(UIScrollBarControllerPlus);

Vec2 UIScrollBarControllerPlus::PanelPosition() const
{
    return m_draggablePanel->GetSceneObject().LocalPosition();
}

void UIScrollBarControllerPlus::WhenFirstRun()
{
    m_scrollBar = GetComponent<UIScrollBar>();
    if (!m_draggablePanel || !m_scrollBar)
        return SetEnabled(false);

    // The order matters: FollowPanel measures from m_startPos and records m_prevPos, so the first
    // late frame sees no movement. A timer that starts at its end keeps the bar hidden until the
    // panel moves.
    m_startPos = PanelPosition();
    m_fade_dt = m_fadeOutTime;
    FollowPanel();
    m_scrollBar->SetAlpha(0);
    if (const Ref<InputController> input = InputController::Instance())
    {
        input->OnBeginDrag.Add(this, [this] { m_isDrag = true; });
        input->OnEndDrag.Add(this, [this] { m_isDrag = false; });
    }
}

void UIScrollBarControllerPlus::EachLateFrame()
{
    if (PanelPosition() != m_prevPos)
    {
        m_fade_dt = 0;
        m_scrollBar->SetAlpha(1);
        FollowPanel();
    }
    // The fade waits for the drag and the momentum to end. The last test stops the work once the
    // bar has faded out. With a fade time of 0.5, alpha is 0.8 after 0.1 seconds of rest.
    if (m_isDrag || m_draggablePanel->CurrentMomentum() != Vec2(0) || m_fade_dt >= m_fadeOutTime)
        return;
    m_fade_dt += Time::DeltaTime();
    m_scrollBar->SetAlpha(Clamp01(1 - m_fade_dt / m_fadeOutTime));
}

void UIScrollBarControllerPlus::FollowPanel()
{
    m_prevPos = PanelPosition();
    const int axis = m_isHorizontal ? 0 : 1;
    const float content = m_draggablePanel->GetBounds().Size()[axis];
    const float view = m_draggablePanel->Panel().ClipRange()[axis + 2];
    const float way = m_isHorizontal ? m_startPos.x - m_prevPos.x : m_prevPos.y - m_startPos.y;

    // The value is left unclamped, and its excess over 0 to 1 shrinks the bar. With content 300,
    // view 100 and the panel pulled 40 before its start, value is -40 / 200 = -0.2, squeeze 0.8
    // and the bar size about 0.27. However far the pull, the bar keeps at least half its normal
    // size.
    const float value = content > view ? way / (content - view) : 0;
    const float squeeze = std::max(1 - std::abs(value - Clamp01(value)), kSmallestSqueeze);
    m_scrollBar->SetScrollValue(value);
    m_scrollBar->SetBarSize(content > view ? view / content * squeeze : 1);
}

void UIDraggablePanelScrollButtons::Describe(Fields<UIDraggablePanelScrollButtons>& fields)
{
    fields.Optional("m_ScrollUpButton", &UIDraggablePanelScrollButtons::m_ScrollUpButton);
    fields.Optional("m_ScrollDownButton", &UIDraggablePanelScrollButtons::m_ScrollDownButton);
}
REGISTER_CLASS(UIDraggablePanelScrollButtons);

void UIDraggablePanelScrollButtons::WhenFirstRun()
{
    const bool canScroll = GetComponent<DraggablePanel>()->ShouldMoveVertically();
    ShowPart(m_ScrollUpButton, canScroll);
    ShowPart(m_ScrollDownButton, canScroll);
}
