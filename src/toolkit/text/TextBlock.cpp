/*
 * Lays a text out when a measure or a print first needs it, and prints it after its shadow or
 * outline. Layout() keeps its result until the format or the font differs, and then asks a cache
 * that all texts share. NeedsPrinting records the scale that Print uses, so it has to be called
 * first: until then the scale is 0 and Print adds nothing.
 */
#include "toolkit/text/TextBlock.h"

#include "base/Maths.h"
#include "base/Statics.h"
#include "base/Text.h"
#include "toolkit/text/UIFont.h"

#include <functional>
#include <unordered_map>

namespace
{
constexpr float kSameSize = 1.0005f;
/// While a text grows or shrinks on the screen, its glyphs are stretched this far before they are made anew.
constexpr float kLargestStretch = 1.4f;

// Compares the ratio both ways without dividing, so 0 is allowed and differs from every positive
// value. With a factor of 1.4, 10 and 13 count as alike, 10 and 15 do not.
bool DifferBy(float a, float b, float factor)
{
    return a > b * factor || b > a * factor;
}

TextAlignment AlignmentOf(Pivot pivot)
{
    const float x = PivotPoint(pivot).x;
    return x == 0 ? TextAlignment::Left : x == 1 ? TextAlignment::Right : TextAlignment::Center;
}

/// The layouts made lately, shared by every text of the same words, font and format: a window opened again, or a card
/// of a list given a text that another had, lays out nothing anew.
class LayoutCache
{
public:
    // Looks in the newer generation, then the older, and lays out only when both fail. A new font
    // may get the address of one that has gone, so a matching key counts only if the entry's Ref
    // still gives this font.
    std::shared_ptr<const TextLayout> Find(const std::string& text, const TextFormat& format, UIFont& font)
    {
        const Key key{text, format, &font};
        if (const auto found = m_Latest.find(key); found != m_Latest.end() && found->second.font.Get() == &font)
            return found->second.layout;
        std::shared_ptr<const TextLayout> layout;
        if (const auto found = m_Older.find(key); found != m_Older.end() && found->second.font.Get() == &font)
            layout = found->second.layout;
        else
            layout = std::make_shared<const TextLayout>(LayOutText(Text::ToUtf32(text), format, font));
        // Those not asked for during a whole generation are forgotten with it.
        if (m_Latest.size() >= kGeneration)
            m_Older = std::exchange(m_Latest, {});
        // A layout found in the older generation is entered here too, which carries it past the
        // next swap. Assigning matters, as an entry of a vanished font may hold the same key.
        m_Latest.insert_or_assign(key, Entry{layout, &font});
        return layout;
    }

private:
    static constexpr std::size_t kGeneration = 2048;

    struct Key
    {
        std::string text;
        TextFormat format;
        /// Only compared: an entry whose font has gone is not taken.
        const UIFont* font;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash
    {
        // The last part packs the small fields into separate bits: 3 lines, centred, no shrinking,
        // with markup gives 48 + 8 + 0 + 1 = 57. Equal hashes do no harm, since the keys are then
        // compared in full.
        std::size_t operator()(const Key& key) const
        {
            const TextFormat& format = key.format;
            std::size_t hash = std::hash<std::string>()(key.text);
            for (const std::size_t part :
                 {std::hash<const void*>()(key.font), std::hash<float>()(format.fontSize),
                  std::hash<float>()(format.frame.x), std::hash<float>()(format.frame.y),
                  static_cast<std::size_t>(format.maxLineCount) << 4 | static_cast<std::size_t>(format.alignment) << 2 |
                      static_cast<std::size_t>(format.shrinkToFit) << 1 | static_cast<std::size_t>(format.markup)})
                hash = hash * 31 + part;
            return hash;
        }
    };
    struct Entry
    {
        std::shared_ptr<const TextLayout> layout;
        Ref<UIFont> font;
    };

    std::unordered_map<Key, Entry, KeyHash> m_Latest;
    std::unordered_map<Key, Entry, KeyHash> m_Older;
};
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
    // Layout() compares only format and font, so without this reset new words would keep the old
    // layout.
    m_LayoutFormat.reset();
    WhenTextChanged();
}

UIFont* TextBlock::FinalFont() const
{
    // Resolved on every call, so that Layout() and NeedsPrinting notice when Final() gives another
    // font.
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
        m_Layout = font ? Static<LayoutCache>().Find(m_Text, format, *font) : nullptr;
        m_LayoutFormat = format;
        m_LayoutFont = font;
    }
    // Without a font the measures come from this empty layout: no lines and a size of zero.
    static const TextLayout kNothing;
    return m_Layout ? *m_Layout : kNothing;
}

bool TextBlock::NeedsPrinting(float pixelsPerUnit)
{
    // At rest means the same scale as in the last call. A text printed at 1 and growing through
    // 1.1 to 1.2 is only stretched; once a second call brings 1.2 it is printed anew, and sharp.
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
    // Written as a negation so that NaN is turned away as well; the shadow divides by this scale.
    if (!font || !(pixelsPerUnit > 0))
        return;

    const TextLayout& layout = Layout();
    const Rect block = RectAround(TextPivot(), layout.size);
    const Vec2 topLeft(block.x, block.YMax());
    // Multiplied, so the effect fades along with the text.
    const Color effectColor = m_EffectColor.WithAlpha(m_EffectColor.a * color.a);
    if (m_EffectStyle == Effect::Shadow)
    {
        // By whole pixels, or the shadow would be thicker under one line than under the next.
        const Vec2 pixels =
            glm::sign(m_EffectDistance) * glm::max(glm::round(glm::abs(m_EffectDistance) * pixelsPerUnit), 1.f);
        // The distance counts downwards while y points up, hence the minus. A distance of 2 at 0.6
        // pixels per unit is 1.2, rounded to 1 pixel, and goes back to units as 1.67; a distance
        // of 0 stays 0 because its sign is 0.
        font->Print(layout, {effectColor, topLeft + Vec2(pixels.x, -pixels.y) / pixelsPerUnit, 0, true}, pixelsPerUnit,
                    geometry);
    }
    else if (m_EffectStyle == Effect::Outline)
        font->Print(layout, {effectColor, topLeft, m_EffectDistance.x, true}, pixelsPerUnit, geometry);
    font->Print(layout, {color, topLeft}, pixelsPerUnit, geometry);
}
