#pragma once

#include "game/common/Pay.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "toolkit/tweens/Tween.h"

class Drop;
class UIBaseButton;
class UICenteredGrid;

/// Base of the two plain lists of pictures with amounts, which any of their buttons dismisses.
class UIAmountListWindow : public UIBaseWindow
{
public:
    static void Describe(Fields<UIAmountListWindow>& fields);

protected:
    /// The entries' ids are those of pictures.
    void ShowList(const std::vector<ItemPrice>& entries);
    virtual void CloseWindow() { Close(); }

private:
    Ref<UIBaseButton> m_closeButton, m_buildButton, m_backgroundCollider;
    Ref<UICenteredGrid> m_resourceList;
};

/// Lists what a price asks for. It pops in, and pops out at a press anywhere.
class UIRequirementWindow final : public UIAmountListWindow
{
public:
    struct Context
    {
        Pay m_pay;
    };

    static void Describe(Fields<UIRequirementWindow>& fields);

private:
    void OnOpened(const Any& context) override;
    void CloseWindow() override;
    void OnPress(bool isDown);
    Tween ScaleTo(float scale, Ease ease);

    float m_showTime = 0.3f;
    bool m_startHide = false;
};

struct RewardWindowData
{
    std::vector<Ptr<Drop>> m_drop;
};

/// Lists the drops of a RewardWindowData.
class UIRewardWindow final : public UIAmountListWindow
{
private:
    void OnOpened(const Any& context) override;
};
