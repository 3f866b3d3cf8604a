/*
 * Declares the window together with the ContextData that its opener fills in. The amounts are kept
 * there as plain numbers, and Reward gathers them into a Pay when asked.
 */
#pragma once

#include "game/common/Pay.h"
#include "game/gui/windows/UIBaseWindow.h"

class UIBaseButton;
class UIDraggablePanel;
class UIGridPlus;
class UILabel;
class UIResourceItem;
class UIWindowCaption;

/// Lists a whole reward in one row, which scrolls when it is long.
class UIPurchaseCompleteWindow final : public UIBaseWindow
{
public:
    struct ContextData
    {
        // Built anew on each call, so later changes to the fields are seen. The values go in by
        // position, silver before gold, which must match the order in Pay.
        [[nodiscard]] Pay Reward() const { return {m_priceGame, m_priceReal, m_Items, m_Experience}; }
        // Only the reward counts: a context with a caption and a message but no amounts or items
        // is still empty.
        [[nodiscard]] bool IsEmpty() const { return Reward() == Pay(); }

        std::string m_WindowCaptionText;
        std::string m_MessageText;
        int m_priceGame = 0;
        int m_priceReal = 0;
        int m_Experience = 0;
        std::vector<ItemPrice> m_Items;
    };

    static void Describe(Fields<UIPurchaseCompleteWindow>& fields);

private:
    void OnOpened(const Any& context) override;
    void ShowReward(const Pay& reward);
    void Scroll(float delta);

    Ref<UIResourceItem> m_ResourceItemPrefab;
    Ref<UIGridPlus> m_ResourceGrid;
    Ref<UIBaseButton> m_CloseButton, m_OkButton, m_GridLeftButton, m_GridRightButton;
    Ref<UIWindowCaption> m_WindowCaption;
    Ref<UILabel> m_MessageLabel;
    Ref<UIDraggablePanel> m_DraggablePanel;
};
