/*
 * Declares a window that puts one item before the player, with its texts and a button for a single
 * action. Whoever opens it describes the visit in a ContextData, callback included, so the window
 * itself need not know what the action does.
 */
#pragma once

#include "game/common/ITestScriptEntity.h"
#include "game/common/Pay.h"
#include "game/gui/windows/UIBaseWindow.h"

class BaseItem;
class UIAllignedGridPlus;
class UIBaseButton;
class UIBaseImage;
class UILabel;

/// Offers to do one thing with one item, perhaps for a reward.
class UIItemActionWindow final : public UIBaseWindow, public ITestScriptEntity
{
public:
    struct ContextData
    {
        // A raw pointer, so the context does not own the item, which must live as long as the
        // context is in use.
        const BaseItem* m_Item = nullptr;
        Pay m_Reward;
        std::string m_WindowCaptionText, m_WindowMessageText, m_RewardMessageText, m_ActionButtonText;
        /// The window closes when it answers true.
        std::function<bool()> m_Action;
    };

    static void Describe(Fields<UIItemActionWindow>& fields);

    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

private:
    void OnOpened(const Any& context) override;
    void ShowReward(Pay reward);

    Ref<SceneObject> m_GroupReward;
    Ref<UILabel> m_LabelWindowCaption, m_LabelWindowMessage, m_LabelItemName, m_LabelRewardMessage, m_LabelActionButton;
    Ref<UIBaseButton> m_ButtonClose, m_ButtonAction;
    Ref<UIBaseImage> m_ImageItem;
    Ref<UIAllignedGridPlus> m_GridReward;
};
