/*
 * Turns the places of two markers on the screen into a camera's viewport, and sets the
 * orthographic size in proportion to its height, so that the picture keeps its scale while the
 * rectangle changes.
 */
#include "toolkit/widgets/layout/UIViewport.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"

void ViewportFitter::Describe(Fields<ViewportFitter>& fields)
{
    fields.Optional("sourceCamera", &ViewportFitter::sourceCamera);
    fields.Optional("topLeft", &ViewportFitter::topLeft);
    fields.Optional("bottomRight", &ViewportFitter::bottomRight);
    fields.Optional("fullSize", &ViewportFitter::fullSize);
}
REGISTER_CLASS(ViewportFitter);

void ViewportFitter::Fit()
{
    const Ref<Camera> source = sourceCamera ? sourceCamera : Camera::Main();
    const Ref<Camera> camera = GetComponent<Camera>();
    if (!source || !camera || !topLeft || !bottomRight)
        return;

    const Vec2 first = Vec2(source->WorldToScreen(topLeft->Position())) / Screen::Size();
    const Vec2 last = Vec2(source->WorldToScreen(bottomRight->Position())) / Screen::Size();
    // Screen y grows upwards, so the lower corner takes its y from the bottom right marker.
    // Markers at (0.25, 0.75) and (0.75, 0.25) give a height of 0.5, and so half of `fullSize`.
    const Rect viewport = ViewportFor(Rect::FromCorners({first.x, last.y}, {last.x, first.y}));
    camera->SetViewport(viewport);
    camera->SetOrthographicSize(fullSize * viewport.height);
}

void UIViewport::Describe(Fields<UIViewport>& fields)
{
    fields.Optional("m_disableClear", &UIViewport::m_disableClear);
}
REGISTER_CLASS(UIViewport);

void UIViewport::WhenCreated()
{
    const Ref<Camera> camera = GetComponent<Camera>();
    camera->OnPreRender.Add(this, [this, camera] {
        // Asked at each render, so a change of either takes effect without registering again.
        if (IsEnabled() && !m_disableClear)
            camera->ClearTarget(Colors::kClear);
    });
}
