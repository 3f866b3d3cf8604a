#pragma once

#include "game/common/IDefaultButtonContainer.h"
#include "game/gui/items/PriceRow.h"
#include "game/gui/windows/UIBaseWindow.h"

class UIBaseImage;
class UIWindowCaption;

/// Base of the windows that offer building work on the map: a picture, the time and the price of the work, and the
/// button that starts it.
class UIConstructionWindow : public UIBaseWindow, public IDefaultButtonContainer
{
public:
    static void Describe(Fields<UIConstructionWindow>& fields);

    [[nodiscard]] Ref<UIBaseButton> DefaultButton() const override { return m_StartButton; }
    void CloseWindow() { Close(); }

protected:
    /// Also colours the button and makes room for a long price.
    std::vector<Ref<UIResourceItem>> ShowPrice(const Pay& price, int seconds, const PriceRowStyle& style = {});
    void ShowPicture(int itemId);
    /// Puts the guide's shield on the button if the message is about this window's subject.
    void AnswerGuide(const std::vector<int>& ids, int ownId);
    /// By default the frame widens.
    virtual void MakeRoomFor(int cellCount);
    /// As near to the object on the map as it can be while all of it is on the screen and under the top HUD.
    void PlaceOver(const SceneObject& target);

    Ref<UIBaseButton> m_closeButton, m_StartButton;
    Ref<UIWindowCaption> m_WindowCaption;
    Ref<CellGrid> m_resourceList;

private:
    Ref<SceneObject> m_Time;
    Ref<UIBaseImage> m_Image;
    std::vector<Ref<SceneObject>> m_resizeBackgrounds, m_resizeObjects;
};
