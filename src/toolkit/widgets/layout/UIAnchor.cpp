/*
 * Places an object relative to the rectangle that a camera shows, and converts between screen
 * pixels and interface units. An anchor without any camera leaves its object where it is.
 */
#include "toolkit/widgets/layout/UIAnchor.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "toolkit/widgets/CameraViews.h"

void UIAnchor::Describe(Fields<UIAnchor>& fields)
{
    fields.Optional("uiCamera", &UIAnchor::uiCamera);
    fields.Optional("side", &UIAnchor::side);
    fields.Optional("relativeOffset", &UIAnchor::relativeOffset);
    fields.Optional("pixelOffset", &UIAnchor::pixelOffset);
}
REGISTER_CLASS(UIAnchor);

void UIAnchor::WhenFirstRun()
{
    if (!uiCamera)
        uiCamera = CameraViews().NearestTo(GetSceneObject());
    UpdatePosition();
}

void UIAnchor::UpdatePosition()
{
    if (!uiCamera)
        return;
    const Rect view = uiCamera->ViewBounds().ToRect();
    // In a view from -960 to 960, a side at 1 with a relative offset of -0.1 and a pixel offset of
    // -8 gives x = -960 + 1920 * 0.9 - 8 = 760.
    GetSceneObject().SetXY(view.Min() + view.Size() * (PivotPoint(side) + relativeOffset) + pixelOffset);
}

void UIRoot::Describe(Fields<UIRoot>& fields)
{
    fields.Optional("manualHeight", &UIRoot::manualHeight);
}
REGISTER_CLASS(UIRoot);

float UIRoot::PixelSizeAdjustment() const
{
    // A design height of 1536 on a screen 768 pixels high makes 2 units to a pixel.
    return manualHeight / Screen::Size().y;
}
