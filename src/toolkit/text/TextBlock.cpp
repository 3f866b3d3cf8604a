#include "toolkit/text/TextBlock.h"

#include "base/Maths.h"
#include "base/Text.h"
#include "toolkit/text/UIFont.h"

namespace
{
constexpr float kSameSize = 1.0005f;
/// While a text grows or shrinks on the screen, its glyphs are stretched this far before they are made anew.
constexpr float kLargestStretch = 1.4f;

bool DifferBy(float a, float b, float factor)
{
    return a > b * factor || b > a * factor;
}

TextAlignment AlignmentOf(Pivot pivot)
{
    const float x = PivotPoint(pivot).x;
    return x == 0 ? TextAlignment::Left : x == 1 ? TextAlignment::Right : TextAlignment::Center;
}
} // namespace

void TextBlock::SetText(std::string_view text)
{
    if (m_Text == text)
        return;
    m_Text = text;
    ProcessTextAgain();
}

void TextBlock::SetFont(const Ptr<UIFont>& font)
{
    ChangeText(m_Font, font);
}

void TextBlock::ProcessTextAgain()
{
    m_LayoutFormat.reset();
    WhenTextChanged();
}

UIFont* TextBlock::FinalFont() const
{
    return m_Font ? &m_Font->Final() : nullptr;
}

TextFormat TextBlock::CurrentFormat() const
{
    return {.fontSize = FontSize(),
            .frame = {m_LineWidth, m_LineHeight},
            .maxLineCount = m_MaxLineCount,
            .shrinkToFit = m_ShrinkToFit,
            .markup = m_Markup,
            .alignment = m_Alignment == TextAlignment::Automatic ? AlignmentOf(TextPivot()) : m_Alignment};
}

const TextLayout& TextBlock::Layout() const
{
    UIFont* font = FinalFont();
    if (const TextFormat format = CurrentFormat(); m_LayoutFormat != format || m_LayoutFont != font)
    {
        m_Layout = font ? LayOutText(Text::ToUtf32(m_Text), format, *font) : TextLayout{};
        m_LayoutFormat = format;
        m_LayoutFont = font;
    }
    return m_Layout;
}

bool TextBlock::NeedsPrinting(float pixelsPerUnit)
{
    const bool isAtRest = !DifferBy(pixelsPerUnit, std::exchange(m_LastPixelsPerUnit, pixelsPerUnit), kSameSize);
    if (m_PrintedFont.Get() == FinalFont() &&
        !DifferBy(pixelsPerUnit, m_PrintedPixelsPerUnit, isAtRest ? kSameSize : kLargestStretch))
        return false;
    m_PrintedFont = FinalFont();
    m_PrintedPixelsPerUnit = pixelsPerUnit;
    return true;
}

void TextBlock::Print(UIGeometry& geometry, const Color& color)
{
    UIFont* font = FinalFont();
    const float pixelsPerUnit = m_PrintedPixelsPerUnit;
    if (!font || !(pixelsPerUnit > 0))
        return;

    const TextLayout& layout = Layout();
    const Rect block = RectAround(TextPivot(), layout.size);
    const Vec2 topLeft(block.x, block.YMax());
    const Color effectColor = m_EffectColor.WithAlpha(m_EffectColor.a * color.a);
    if (m_EffectStyle == Effect::Shadow)
    {
        // By whole pixels, or the shadow would be thicker under one line than under the next.
        const Vec2 pixels =
            glm::sign(m_EffectDistance) * glm::max(glm::round(glm::abs(m_EffectDistance) * pixelsPerUnit), 1.f);
        font->Print(layout, {effectColor, topLeft + Vec2(pixels.x, -pixels.y) / pixelsPerUnit, 0, true}, pixelsPerUnit,
                    geometry);
    }
    else if (m_EffectStyle == Effect::Outline)
        font->Print(layout, {effectColor, topLeft, m_EffectDistance.x, true}, pixelsPerUnit, geometry);
    font->Print(layout, {color, topLeft}, pixelsPerUnit, geometry);
}
