#pragma once

#include "base/Event.h"
#include "engine/scene/Routine.h"

class Texture;

/// Takes a picture of the map or the city, keeps it and offers it in a window. GUIManager owns it.
class ScreenshotHandler final : public Object
{
public:
    Routine TakeScreenshot();

    /// The latest picture, until its window closes.
    Ptr<Texture> m_texture;
};

/// The screenshot's way out of the game, through one file in the data folder that each save replaces.
namespace ScreenshotTools
{
[[nodiscard]] Event<>& SaveScreenshotToGallery();
[[nodiscard]] Event<>& SaveScreenshotToFacebook();

/// The quality runs from 0 to 100.
void SaveScreenshot(Ref<Texture> texture, int quality);
// Both do nothing while there is no file. The gallery answers with the copy's place, which a message tells the player.
void SendScreenshotToGallery();
void SendScreenshotToFacebook();
} // namespace ScreenshotTools
