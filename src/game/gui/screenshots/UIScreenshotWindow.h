/*
 * Declares the window that follows a screenshot; the picture arrives in the context, and the
 * window's private handlers lead it to the gallery or to Facebook.
 */
#pragma once

#include "game/common/ITestScriptEntity.h"
#include "game/gui/screenshots/UIScreenshotWindowContext.h"
#include "game/gui/windows/UIBaseWindow.h"

class UIBaseButton;
class UILocalizeLabel;
class UITexture;

/// Shows the screenshot that has just been taken, and offers to save it.
class UIScreenshotWindow final : public UIBaseWindow, public ITestScriptEntity
{
public:
    using Context = UIScreenshotWindowContext;

    // The gallery button's local X where Facebook is not available.
    static constexpr float SAVE_TO_GALLERY_BUTTON_X = -147;

    static void Describe(Fields<UIScreenshotWindow>& fields);

    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

private:
    void OnOpened(const Any& context) override;
    void OnClosed() override;
    void ShowPicture(const Ptr<Texture>& picture);
    // Takes a plain function, so the two handlers differ only in the sender they pass.
    void SaveAndSend(void (*send)());
    void OnSaveToGallery();
    void OnSaveToFacebook();
    void ShowSaveGuide();

    Ref<UIBaseButton> m_closeButton, m_saveToGalleryButton, m_saveToFacebookButton;
    Ref<UILocalizeLabel> m_windowText;
    Ref<UITexture> m_Picture;
};
