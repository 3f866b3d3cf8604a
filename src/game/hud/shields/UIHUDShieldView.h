#pragma once

#include "engine/scene/Component.h"
#include "game/common/ITestScriptEntity.h"
#include "toolkit/tweens/Tween.h"

class UIBaseButton;

/// The look of a card of the shield panel.
class UIHUDShieldView : public Component, public ITestScriptEntity
{
public:
    /// In the order in which the cards stand.
    enum class MyShieldType
    {
        unknown = 0,
        reward = 1,
        location = 2,
        social = 3,
        offer = 4,
        info = 5
    };

    static void Describe(Fields<UIHUDShieldView>& fields);

    Event<> OnShieldClicked;

    void Move(Vec3 position, float delay = 0, bool destroy = false);
    bool CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId) override;

    Ref<UIBaseButton> m_button;
    MyShieldType m_ShieldType = MyShieldType::unknown;
    /// It has not entered yet.
    bool m_NeedReposition = true;

protected:
    void WhenCreated() override;

private:
    Tween m_Tween;
};

/// Fills a card and answers its taps. The panel adds it to the card's object.
class UIHUDShieldController : public Component
{
public:
    [[nodiscard]] Ref<UIHUDShieldView> View() const { return GetComponent<UIHUDShieldView>(); }
    /// The card is on its way out and takes no more taps.
    virtual void Remove() { View()->OnShieldClicked.RemoveAll(this); }
};
