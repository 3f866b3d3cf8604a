#pragma once

#include "engine/scene/Component.h"
#include "toolkit/widgets/Pivot.h"

class Camera;

/// Keeps its object at a corner, an edge or the middle of what a camera shows. The object keeps its z.
class UIAnchor final : public Component
{
public:
    using Side = Pivot;

    static void Describe(Fields<UIAnchor>& fields);

    /// Moves the object now; it also does so in every frame.
    void UpdatePosition();

    /// Without one, the nearest camera that draws the object's layer is taken when the anchor first runs.
    Ref<Camera> uiCamera;
    Side side = Side::Center;
    /// In widths and heights of the view.
    Vec2 relativeOffset{0, 0};
    /// In units.
    Vec2 pixelOffset{0, 0};

private:
    void WhenFirstRun() override;
    void AfterLateFrame() override { UpdatePosition(); }
};

/// Marks the top of an interface and knows its design height. A unit of the interface is a unit of the world.
class UIRoot final : public Component
{
public:
    static void Describe(Fields<UIRoot>& fields);

    /// Units to a pixel of the screen.
    [[nodiscard]] float PixelSizeAdjustment() const;

    float manualHeight = 1536;
};
