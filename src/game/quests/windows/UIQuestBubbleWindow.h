#pragma once

#include "game/common/ITestScriptEntity.h"
#include "game/gui/windows/UIBaseWindow.h"

class UIBaseButton;
class UIQuestItem;

/// Lets the plot quests that have just come up in the left column say their piece, one bubble for each tap anywhere.
/// It closes when all have spoken, or at once while bubbles are locked. It takes no context.
class UIQuestBubbleWindow final : public UIBaseWindow, public ITestScriptEntity
{
public:
    static void Describe(Fields<UIQuestBubbleWindow>& fields);

    bool CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId) override;

    /// Null between bubbles.
    [[nodiscard]] Ref<UIQuestItem> ActiveQuestItem() const { return m_ActiveQuestItem; }

private:
    void OnOpened(const Any& context) override;
    void OnClosed() override;
    void EachFrame() override;
    void DeferredInit();
    void OnActionButtonPress(Ref<UIBaseControl> button, bool isDown);
    void ShowNextBubble();

    Ref<UIBaseButton> m_ActionButton;
    Ref<UIQuestItem> m_ActiveQuestItem;
};
