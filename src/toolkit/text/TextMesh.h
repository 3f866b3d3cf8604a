#pragma once

#include "engine/render/Renderer.h"
#include "toolkit/text/TextBlock.h"
#include "toolkit/widgets/UIGeometry.h"

/// A text that stands in the world by itself, with no panel. A change shows in the next picture without a commit.
class TextMesh final : public Renderer, public TextBlock
{
public:
    static void Describe(Fields<TextMesh>& fields);

    [[nodiscard]] float FontSize() const override { return m_FontSize; }
    void SetFontSize(float size) { ChangeText(m_FontSize, size); }
    [[nodiscard]] const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color) { ChangeText(m_Color, color); }
    void SetAnchor(Pivot anchor) { ChangeText(m_Anchor, anchor); }

    /// The printed block.
    [[nodiscard]] Rect LocalBounds() const override { return RectAround(m_Anchor, PrintedSize()); }

private:
    void Submit(RenderQueue& queue) override;
    [[nodiscard]] Pivot TextPivot() const override { return m_Anchor; }
    void WhenTextChanged() override { m_Changed = true; }

    float m_FontSize = 40;
    Color m_Color;
    Pivot m_Anchor = Pivot::Center;
    std::vector<UIDrawCall> m_DrawCalls;
    bool m_Changed = true;
};
