#pragma once

#include "toolkit/text/TextBlock.h"
#include "toolkit/widgets/UIWidget.h"

/// A widget that shows a text. Its scale is its font size, so its relative size is the printed block in font sizes.
class UILabel final : public UIWidget, public TextBlock
{
public:
    static void Describe(Fields<UILabel>& fields);

    [[nodiscard]] Vec2 RelativeSize() const override;
    [[nodiscard]] float FontSize() const override;

private:
    void OnFill(UIGeometry& geometry, const Rect& area) override;
    bool NeedsFill(float pixelsPerUnit) override { return NeedsPrinting(pixelsPerUnit); }
    [[nodiscard]] Vec2 FillScale() const override { return Vec2(FontSize()); }
    [[nodiscard]] Pivot TextPivot() const override { return GetPivot(); }
    void WhenTextChanged() override { MarkAsChanged(); }
    void WhenPaused(bool paused) override;
};
