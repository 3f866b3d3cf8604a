/*
 * Shows the picture from the context, fitted to its place in the layout, and saves it on request.
 * Both ways of saving run through SaveAndSend, which writes the file, passes it on and closes the
 * window. Closing also ends the ScreenshotHandler's hold on the picture.
 */
#include "game/gui/screenshots/UIScreenshotWindow.h"

#include "engine/render/Texture.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/display/UILocalizeLabel.h"
#include "game/gui/screenshots/ScreenshotHandler.h"
#include "game/gui/windows/WindowKit.h"
#include "game/quests/guide/BaseGuide.h"
#include "game/social/FacebookManager.h"
#include "toolkit/widgets/UITexture.h"

namespace
{
// On the scale from 0 to 100 that SaveScreenshot takes.
constexpr int kJpegQuality = 90;
} // namespace

void UIScreenshotWindow::Describe(Fields<UIScreenshotWindow>& fields)
{
    fields.Optional("m_closeButton", &UIScreenshotWindow::m_closeButton);
    fields.Required("m_saveToGalleryButton", &UIScreenshotWindow::m_saveToGalleryButton);
    fields.Optional("m_saveToFacebookButton", &UIScreenshotWindow::m_saveToFacebookButton);
    fields.Required("m_windowText", &UIScreenshotWindow::m_windowText);
    fields.Required("m_Picture", &UIScreenshotWindow::m_Picture);
    fields.Message("OnSaveToFacebook", &UIScreenshotWindow::OnSaveToFacebook);
    fields.Message("ShowSaveGuide", &UIScreenshotWindow::ShowSaveGuide);
}
REGISTER_CLASS(UIScreenshotWindow);

void UIScreenshotWindow::OnOpened(const Any& context)
{
    CloseOnTap(this, {m_closeButton});
    OnTap(this, m_saveToGalleryButton, &UIScreenshotWindow::OnSaveToGallery);
    // Hidden on every platform; OnSaveToFacebook can still be reached as a message.
    ShowPart(m_saveToFacebookButton, false);
    if (!FacebookManager::AVAILABLE_ON_CURRENT_PLATFORM)
    {
        m_windowText->SetStringKey("window_screenshot_text_win");
        m_saveToGalleryButton->GetSceneObject().SetLocalX(SAVE_TO_GALLERY_BUTTON_X);
    }
    ShowPicture(context.Get<Context>().m_screenshot);
}

void UIScreenshotWindow::ShowPicture(const Ptr<Texture>& picture)
{
    // As large as the layout allows without being stretched.
    SceneObject& place = m_Picture->GetSceneObject();
    // The local scale is the size that the layout grants. For a place of 800 by 450 and a picture
    // of 1600 by 1200 the ratios are 0.5 and 0.375; the smaller one gives 600 by 450. The result
    // overwrites the scale, so a second call would measure the fitted size and not the layout's.
    const Vec2 room = Vec2(place.LocalScale()) / picture->Size();
    place.SetLocalScaleXY(picture->Size() * std::min(room.x, room.y));
    m_Picture->SetMainTexture(picture);
}

void UIScreenshotWindow::OnClosed()
{
    GUIManager::Instance()->m_screenshot->m_texture = nullptr;
}

void UIScreenshotWindow::OnSaveToGallery()
{
    SaveAndSend(ScreenshotTools::SendScreenshotToGallery);
}

void UIScreenshotWindow::OnSaveToFacebook()
{
    SaveAndSend(ScreenshotTools::SendScreenshotToFacebook);
}

void UIScreenshotWindow::SaveAndSend(void (*send)())
{
    // The senders read the file, not the texture, so the save comes first. Closing comes last,
    // since OnClosed lets go of the handler's picture.
    ScreenshotTools::SaveScreenshot(m_Picture->MainTexture(), kJpegQuality);
    send();
    Close();
}

void UIScreenshotWindow::ShowSaveGuide()
{
    // Without a BaseGuide on the button there is nothing to show.
    if (const Ref<BaseGuide> guide = m_saveToGalleryButton->GetComponent<BaseGuide>())
        guide->ShowGuide();
}

bool UIScreenshotWindow::CallEvent(ComponentId id, UIEventId event, int)
{
    return TestHook::Send(id, event, {{ComponentId::ButtonSaveToGallery, m_saveToGalleryButton}});
}
