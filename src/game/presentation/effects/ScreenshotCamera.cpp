/*
 * Plays a screen flash and switches the decorations of a screenshot on and off. Flash hides the
 * decorations, brightens the flash over 1 s and dims it over 0.4 s; it does not bring the
 * decorations back, which takes a call to SetActiveScreenshotObjects.
 */
#include "game/presentation/effects/ScreenshotCamera.h"

#include "engine/scene/Fields.h"
#include "game/content/LocMan.h"
#include "game/gui/controls/display/UITexturePlus.h"
#include "toolkit/text/TextMesh.h"
#include "toolkit/tweens/Tween.h"
#include "toolkit/widgets/UITexture.h"

namespace
{
constexpr float kFlashInSeconds = 1;
constexpr float kFlashOutSeconds = 0.4f;
} // namespace

void ScreenshotCamera::Describe(Fields<ScreenshotCamera>& fields)
{
    fields.Required("flash", &ScreenshotCamera::flash);
    fields.Required("HeadTexture", &ScreenshotCamera::HeadTexture);
    fields.Required("ScreenshotText", &ScreenshotCamera::ScreenshotText);
    fields.Required("ScreenshotObjects", &ScreenshotCamera::ScreenshotObjects);
    fields.Required("ENGScale", &ScreenshotCamera::ENGScale);
    fields.Required("RUSScale", &ScreenshotCamera::RUSScale);
    fields.Required("ENGTextureName", &ScreenshotCamera::ENGTextureName);
    fields.Required("RUSTextureName", &ScreenshotCamera::RUSTextureName);
}
REGISTER_CLASS(ScreenshotCamera);

void ScreenshotCamera::SetActiveScreenshotObjects(bool active)
{
    for (const Ref<SceneObject>& decoration : ScreenshotObjects)
        decoration->SetActive(active);
    // Hidden decorations need no heading picture, so it is released here and named again when they
    // are next shown.
    if (!active)
        return HeadTexture->ReleaseTexture();
    // Any device language but Russian gets the ENG picture and scale.
    const bool russian = Application::Device().language == SystemLanguage::Russian;
    ScreenshotText->SetText(LocMan::GetStr("Screenshot_text"));
    HeadTexture->SetTextureName("Textures/Dynamic/" + (russian ? RUSTextureName : ENGTextureName));
    HeadTexture->SetTextureScale(russian ? RUSScale : ENGScale);
}

float ScreenshotCamera::FlashAlpha() const
{
    return flash->Alpha();
}

void ScreenshotCamera::SetFlashAlpha(float alpha)
{
    flash->SetAlpha(alpha);
    // At zero the flash is switched off altogether; the first step above zero switches it on
    // again.
    flash->SetActive(alpha > 0);
}

void ScreenshotCamera::Flash()
{
    const auto fadeTo = [this](float alpha, float seconds) {
        return Tweens::Property(this, &ScreenshotCamera::FlashAlpha, &ScreenshotCamera::SetFlashAlpha, alpha, seconds)
            .SetEase(Ease::InSine);
    };
    SetFlashAlpha(0);
    SetActiveScreenshotObjects(false);
    // The second fade starts after Flash has returned, so the lambda holds its own copy of fadeTo.
    // With InSine the change starts slowly: halfway through the first fade the alpha is about
    // 0.29.
    fadeTo(1, kFlashInSeconds).OnComplete(this, [fadeTo] { fadeTo(0, kFlashOutSeconds); });
}
