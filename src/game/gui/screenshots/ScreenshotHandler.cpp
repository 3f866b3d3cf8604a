/*
 * Takes the picture in TakeScreenshot and carries it out of the game through ScreenshotTools. The
 * routine clears the map of shields and pointers, renders both cameras into one texture, keeps it
 * in m_texture and opens the window with it. Saving is a separate step: SaveScreenshot writes the
 * JPEG file, and the two Send functions work from that file alone, so a save has to come before
 * them.
 */
#include "game/gui/screenshots/ScreenshotHandler.h"

#include "base/Files.h"
#include "base/Statics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "game/content/AndroidBridges.h"
#include "game/content/LocMan.h"
#include "game/gui/GUIManager.h"
#include "game/gui/UiUtility.h"
#include "game/gui/screenshots/UIScreenshotWindowContext.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/presentation/effects/ScreenshotCamera.h"
#include "game/quests/guide/Guide.h"
#include "game/social/FacebookManager.h"
#include "toolkit/widgets/UIPanel.h"

#include <cstdlib>

namespace
{
/// For the shields and pointers to go.
constexpr int kSettlingFrames = 3;

// One shared instance, reached through the accessors below, so that listeners and senders meet at
// the same events.
struct ScreenshotEvents
{
    Event<> gallery, facebook;
};

std::filesystem::path ScreenshotFile()
{
    return Application::DataFolder() / "screenshot.jpg";
}

/// The folder of a picture as a player writes it, with ~ for the home folder.
std::string FolderAsWritten(const std::filesystem::path& picture)
{
    const std::string folder = picture.parent_path().string();
    const char* home = std::getenv("HOME");
    const std::string_view prefix = home ? home : "";
    // With HOME as /home/user, a picture in /home/user/Pictures gives ~/Pictures, and one directly
    // in the home folder gives ~. The check for the slash keeps /home/user2 from turning into ~2.
    // Without HOME the folder is written in full.
    return !prefix.empty() && folder.starts_with(prefix) &&
                   (folder.size() == prefix.size() || folder[prefix.size()] == '/')
               ? "~" + folder.substr(prefix.size())
               : folder;
}

Ptr<Texture> RenderPicture(std::initializer_list<Ref<Camera>> cameras)
{
    const Ptr<RenderTexture> target = Make<RenderTexture>(Screen::Width(), Screen::Height());
    UIPanel::UpdateAll();
    // The cameras draw into the same target in the order given, and each is set back to the screen
    // before the next one starts.
    for (const Ref<Camera>& camera : cameras)
    {
        camera->SetTargetTexture(target);
        camera->Render();
        camera->SetTargetTexture(nullptr);
    }
    // The pixels are copied out, so the picture does not depend on the render target, which goes
    // when this function returns.
    return Make<Texture>(target->ReadPixels());
}
} // namespace

Routine ScreenshotHandler::TakeScreenshot()
{
    const Ref<GUIManager> gui = GUIManager::Instance();
    co_await EndOfFrame();
    gui->ForceHideMapShield(true);
    Guide::RemoveAllPointers();
    for (int frame = 0; frame < kSettlingFrames; ++frame)
        co_await EndOfFrame();

    // Guarded, so that the shields come back whatever happens.
    Guarded(*this, [&] {
        const Ref<ScreenshotCamera> decorations = gui->m_ScrinshotCamera->GetComponent<ScreenshotCamera>();
        // The decorations must be on before the cameras render, to be in the picture; the flash
        // comes after it, to stay out.
        decorations->SetActiveScreenshotObjects(true);
        m_texture = RenderPicture({GUIManager::GameCamera(), gui->m_ScrinshotCamera});
        decorations->Flash();
        Log::Info("Screenshot taken");
        WindowsManager::Instance()->OpenWindow("UIScreenshotWindow", UIScreenshotWindowContext{m_texture}, true);
    });
    gui->ForceHideMapShield(false);
}

Event<>& ScreenshotTools::SaveScreenshotToGallery()
{
    return Static<ScreenshotEvents>().gallery;
}

Event<>& ScreenshotTools::SaveScreenshotToFacebook()
{
    return Static<ScreenshotEvents>().facebook;
}

void ScreenshotTools::SaveScreenshot(Ref<Texture> texture, int quality)
{
    // A null texture leaves any earlier file as it was.
    if (texture)
        Files::WriteAtomically(ScreenshotFile(), texture->ReadPixels().EncodeJpeg(quality));
    else
        Log::Error("JPGScreenshot: trying to encode null texture");
}

void ScreenshotTools::SendScreenshotToGallery()
{
    if (!std::filesystem::exists(ScreenshotFile()))
        return;
    JavaString copy;
    Guarded("ScreenshotTools", [&] {
        copy = JavaObject::Class(Java::kTools).CallStatic<JavaString>("copyToGallery", ScreenshotFile().string());
    });
    // A failed call leaves no place to report, so the message is skipped; the event below is
    // raised all the same.
    if (copy && !copy->empty())
        UiUtility::ShowMessage(LocMan::GetStrFormat("window_screenshot_saved", FolderAsWritten(*copy)));
    SaveScreenshotToGallery()();
}

void ScreenshotTools::SendScreenshotToFacebook()
{
    if (!std::filesystem::exists(ScreenshotFile()))
        return;
    FacebookManager::Instance()->SharePhoto(ScreenshotFile().string());
    SaveScreenshotToFacebook()();
}
