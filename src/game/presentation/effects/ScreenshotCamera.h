#pragma once

#include "engine/scene/Component.h"

class TextMesh;
class UITexture;
class UITexturePlus;

/// On the camera that stamps the game's title and a frame onto screenshots, and that flashes after each.
class ScreenshotCamera final : public Component
{
public:
    static void Describe(Fields<ScreenshotCamera>& fields);

    void SetActiveScreenshotObjects(bool active);
    /// Also hides the decorations.
    void Flash();
    [[nodiscard]] float FlashAlpha() const;
    void SetFlashAlpha(float alpha);

private:
    void WhenFirstRun() override { SetActiveScreenshotObjects(false); }

    Ref<UITexture> flash;
    Ref<UITexturePlus> HeadTexture;
    Ref<TextMesh> ScreenshotText;
    std::vector<Ref<SceneObject>> ScreenshotObjects;
    Vec2 ENGScale{0}, RUSScale{0};
    std::string ENGTextureName, RUSTextureName;
};
