#pragma once

#include "base/Object.h"
#include "toolkit/text/TextLayout.h"
#include "toolkit/widgets/Pivot.h"

#include <memory>
#include <string>

class UIFont;
class UIGeometry;
template <class T>
class Fields;

/// A text with its font, frame and effect: what a label and a text mesh have in common. Lengths are in the units of
/// the font size. Every measure is right as soon as something has been set.
class TextBlock
{
public:
    enum class Effect
    {
        None,
        Shadow,
        Outline,
    };

    [[nodiscard]] const std::string& Text() const { return m_Text; }
    void SetText(std::string_view text);
    [[nodiscard]] const Ptr<UIFont>& Font() const { return m_Font; }
    void SetFont(const Ptr<UIFont>& font);

    /// The frame that the text wraps in; 0 leaves a side unbounded.
    [[nodiscard]] float LineWidth() const { return m_LineWidth; }
    void SetLineWidth(float width) { ChangeText(m_LineWidth, width); }
    [[nodiscard]] float LineHeight() const { return m_LineHeight; }
    void SetLineHeight(float height) { ChangeText(m_LineHeight, height); }
    void SetMaxLineCount(int count) { ChangeText(m_MaxLineCount, count); }
    void SetShrinkToFit(bool shrink) { ChangeText(m_ShrinkToFit, shrink); }
    void SetAlignment(TextAlignment alignment) { ChangeText(m_Alignment, alignment); }
    /// Switch it off for what a player wrote.
    void SetMarkup(bool markup) { ChangeText(m_Markup, markup); }
    [[nodiscard]] Effect EffectStyle() const { return m_EffectStyle; }
    void SetEffectStyle(Effect style) { ChangeText(m_EffectStyle, style); }
    void SetEffectColor(const Color& color) { ChangeText(m_EffectColor, color); }

    [[nodiscard]] virtual float FontSize() const = 0;
    /// Smaller than FontSize() when the text had to shrink.
    [[nodiscard]] float PrintedFontSize() const { return Layout().fontSize; }
    [[nodiscard]] Vec2 PrintedSize() const { return Layout().size; }
    [[nodiscard]] int LineCount() const { return Layout().lineCount; }
    /// Whether a word had to be split or the end cut off.
    [[nodiscard]] bool Overflowed() const { return Layout().overflowed; }

protected:
    ~TextBlock() = default;

    template <class T>
    static void DescribeText(Fields<T>& fields)
    {
        fields.Optional("font", &T::m_Font);
        fields.Optional("text", &T::m_Text);
        fields.Optional("lineWidth", &T::m_LineWidth);
        fields.Optional("lineHeight", &T::m_LineHeight);
        fields.Optional("maxLineCount", &T::m_MaxLineCount);
        fields.Optional("shrinkToFit", &T::m_ShrinkToFit);
        fields.Optional("alignment", &T::m_Alignment);
        fields.Optional("markup", &T::m_Markup);
        fields.Optional("effectStyle", &T::m_EffectStyle);
        fields.Optional("effectColor", &T::m_EffectColor);
        fields.Optional("effectDistance", &T::m_EffectDistance);
    }

    [[nodiscard]] virtual Pivot TextPivot() const = 0;
    virtual void WhenTextChanged() = 0;

    /// Asked once a frame: whether another font or another size on the screen calls for printing again.
    bool NeedsPrinting(float pixelsPerUnit);
    void Print(UIGeometry& geometry, const Color& color);
    void ProcessTextAgain();

    template <class T>
    void ChangeText(T& field, const T& value)
    {
        if (std::exchange(field, value) != value)
            WhenTextChanged();
    }

private:
    [[nodiscard]] UIFont* FinalFont() const;
    [[nodiscard]] TextFormat CurrentFormat() const;
    const TextLayout& Layout() const;

    Ptr<UIFont> m_Font;
    std::string m_Text;
    float m_LineWidth = 0;
    float m_LineHeight = 0;
    int m_MaxLineCount = 0;
    bool m_ShrinkToFit = false;
    TextAlignment m_Alignment = TextAlignment::Automatic;
    bool m_Markup = true;
    Effect m_EffectStyle = Effect::None;
    Color m_EffectColor = Colors::kBlack;
    Vec2 m_EffectDistance{2, 2};

    /// Shared with the other texts of the same words and format.
    mutable std::shared_ptr<const TextLayout> m_Layout;
    /// What the layout was made with; no format after a change of text.
    mutable std::optional<TextFormat> m_LayoutFormat;
    mutable Ref<UIFont> m_LayoutFont;
    Ref<UIFont> m_PrintedFont;
    float m_PrintedPixelsPerUnit = 0;
    float m_LastPixelsPerUnit = 0;
};
