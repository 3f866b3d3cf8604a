#pragma once

#include "game/fleet/transport/TransportRent.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/windows/fleet/UIRentWindowContext.h"

class UIBaseButton;
class UIBaseImage;
class UILabel;
class UIResourceItem;
class UISprite;

/// Hires out an engine, with wagons for a train, for gold or for a video. The context is a UIRentWindowContext.
class UIRentWindow final : public UIBaseWindow
{
public:
    static void Describe(Fields<UIRentWindow>& fields);

private:
    void OnOpened(const Any& context) override;
    Routine UpdateButtonRoutine();
    void OnActionButtonClicked();
    /// Once it has been paid for.
    void CompleteAction(const TransportProfile& profile);

    Ref<UIBaseImage> m_CharacterImage, m_Icon;
    Ref<UILabel> m_CharacterLabel, m_WindowCaption, m_WindowText, m_ButtonLabel, m_CostLabel;
    Ref<UIBaseButton> m_ActionButton, m_CloseButton, m_BackgroundButton;
    Ref<UIResourceItem> m_Cost;
    /// The action button's face.
    Ref<UISprite> m_ButoonIcon;

    UIRentWindowContext m_Offer;
    TransportRent m_Rent;
};
