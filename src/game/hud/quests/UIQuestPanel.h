#pragma once

#include "engine/scene/Component.h"

#include <limits>

class UIBaseButton;
class UICustomDraggablePanel;
class UILabel;
class UIPanel;
class UIQuestList;
class UIScrollBar;

/// The quests at the left edge: the story on top and, under it, the others in a list that can be dragged.
class UIQuestPanel final : public Component
{
public:
    static void Describe(Fields<UIQuestPanel>& fields);
    /// The left HUD's; null in a level without one.
    [[nodiscard]] static Ref<UIQuestPanel> Current();

    [[nodiscard]] Ref<UIQuestList> PlotQuestList() const { return m_PlotQuestList; }
    /// New plot rows have yet to speak, and their bubbles' window is asked for as soon as the player pauses, where no
    /// window and no mark of a guide holds it back.
    [[nodiscard]] bool BubblesAwaitAPause() const;
    [[nodiscard]] Ref<UIQuestList> RegularQuestList() const { return m_RegularQuestList; }
    /// Beside the side rows, shown while some of them lie outside their clip, which they are dragged into.
    [[nodiscard]] Ref<UIScrollBar> RegularScrollBar() const;

    void Show() { GetSceneObject().SetLocalPosition({0, 0, 0}); }
    void Hide() { GetSceneObject().SetLocalPosition({-2048, 0, 0}); }
    void Refresh();
    void HidePlotBubbles();

private:
    /// Where the lists stand while a notch is at their edge.
    struct NotchPlaces
    {
        Vec3 plot{}, regular{};
        float clipHeight = 0;
        float regularScale = 1;
    };

    void WhenCreated() override;
    void EachFrame() override;
    void MeasureNotch();
    void LayOut(int plotCount, int regularCount);
    void ClipRegularList(float height, int rowCount, float shift);
    void OnPlotInsertStart();
    void OnPlotInsertComplete();
    /// Under a side list that shows fewer rows than it holds, says how many more, or hides.
    void ShowMore(int hidden, float clipHeight);
    /// Drags the side list on by a row, and from its last row back to its first.
    void ShowNextRow();

    /// For both lists together.
    float m_MaxHeight = 1000;
    float m_Width = 768;
    Ref<UIQuestList> m_PlotQuestList, m_RegularQuestList;
    Ref<UIPanel> m_RegularPanel;
    Ref<UICustomDraggablePanel> m_RegularDraggablePanel;
    Ref<UIBaseButton> m_MoreButton;
    Ref<UILabel> m_MoreLabel;
    bool m_PendingRefreshFlag = true;
    /// New plot rows wait to speak until the screen is clear of windows and of the marks of a guide, and the player has
    /// paused since his last press or Escape, which is when on the real clock.
    bool m_PendingBubbles = false;
    float m_InputAt = -std::numeric_limits<float>::infinity();
    NotchPlaces m_Notch;
};
