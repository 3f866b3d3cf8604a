/*
 * Measures and prints text with a main face and its fallbacks. A character is looked up once, in
 * the order of the faces, and its face and advance are kept for both measuring and printing. Print
 * turns a finished layout into quads, taking glyphs from the cache at the pixel size of the screen
 * and symbols from the atlas. The layout must have been measured by this same font, since its
 * symbols are indices into m_Symbols.
 */
#include "toolkit/text/UIFont.h"

#include "base/Maths.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "toolkit/widgets/UIAtlas.h"
#include "toolkit/widgets/UIGeometry.h"

namespace
{
constexpr int kSmallestPixelSize = 4;

Ptr<Asset> LoadFontFile(std::string bytes)
{
    return Make<FontFile>(std::move(bytes));
}

/// A symbol is one font size high.
float SymbolWidth(const SpriteShape& shape)
{
    return shape.whole.width / shape.whole.height;
}
} // namespace

REGISTER_ASSET_LOADER(".ttf", LoadFontFile);
REGISTER_ASSET_LOADER(".otf", LoadFontFile);

void UIFont::Symbol::Describe(Fields<Symbol>& fields)
{
    fields.Required("sequence", &Symbol::sequence);
    fields.Required("spriteName", &Symbol::spriteName);
}

void UIFont::Describe(Fields<UIFont>& fields)
{
    fields.Optional("replacement", &UIFont::m_Replacement);
    fields.Optional("faces", &UIFont::m_FacePaths);
    fields.Optional("lineSpacing", &UIFont::m_LineSpacing);
    fields.Optional("atlas", &UIFont::m_Atlas);
    fields.Optional("symbols", &UIFont::m_Symbols);
}
REGISTER_CLASS(UIFont);

UIFont::UIFont() = default;

UIFont::UIFont(std::vector<Ptr<FontFile>> files) : m_Files(std::move(files)) {}

UIFont::~UIFont() = default;

void UIFont::SetReplacement(Ptr<UIFont> font)
{
    // Walks the chain before anything is assigned, so a throw leaves the old replacement in place.
    // Final() follows the same links and would never return on a circle. An empty font ends the
    // walk at once and clears the replacement.
    for (const UIFont* link = font.Get(); link; link = link->m_Replacement.Get())
        if (link == this)
            throw std::invalid_argument("The font " + Name() + " cannot replace itself");
    m_Replacement = std::move(font);
}

const FontFace* UIFont::Face(size_t index)
{
    while (index >= m_Files.size() && !m_FacePaths.empty())
    {
        if (Ptr<FontFile> file = Assets::Load<FontFile>(m_FacePaths.front()))
            m_Files.push_back(std::move(file));
        else
            Log::Error("The font {0} lacks its file {1}", Name(), m_FacePaths.front());
        // The path goes whether or not its file loaded: the loop must end, and a missing file is
        // reported only once. A failed file takes no index, so if the first of two is missing,
        // Face(0) is the second.
        m_FacePaths.erase(m_FacePaths.begin());
    }
    return index < m_Files.size() ? &m_Files[index]->face : nullptr;
}

const UIFont::Character& UIFont::Find(char32_t character)
{
    // The entry is stored even when no face is found, so the search is not repeated. References
    // into an unordered_map survive later insertions, so the returned one stays good while more
    // characters are added.
    const auto [entry, isNew] = m_Characters.try_emplace(character);
    if (isNew)
    {
        size_t index = 0;
        while (Face(index) && !Face(index)->Has(character))
            ++index;
        // What no face has shows as the main face's box.
        if (const FontFace* face = Face(index) ? Face(index) : Face(0))
            entry->second = {face, face->Advance(character)};
    }
    return entry->second;
}

float UIFont::Kerning(char32_t left, char32_t right)
{
    // Control characters such as a line break are turned away before Find, which would open every
    // fallback file in search of them.
    if (left < ' ' || right < ' ')
        return 0;
    const FontFace* face = Find(left).face;
    return face && face == Find(right).face ? face->Kerning(left, right) : 0;
}

float UIFont::CapHeight()
{
    return Face(0) ? Face(0)->CapHeight() : 0;
}

std::optional<ITextMetrics::SymbolMatch> UIFont::MatchSymbol(std::u32string_view text)
{
    // The first match in list order wins, not the longest: with ":)" listed before ":))", the
    // latter is never reached. An empty sequence is skipped because every text starts with it. A
    // symbol whose sprite the atlas lacks lets the search go on.
    for (size_t index = 0; m_Atlas && index < m_Symbols.size(); ++index)
        if (const auto sequence = Text::ToUtf32(m_Symbols[index].sequence);
            !sequence.empty() && text.starts_with(sequence))
            if (const auto shape = m_Atlas->ShapeOf(m_Symbols[index].spriteName))
                return SymbolMatch{static_cast<int>(index), sequence.size(), SymbolWidth(*shape)};
    return std::nullopt;
}

void UIFont::Print(const TextLayout& layout, const Ink& ink, float pixelsPerUnit, UIGeometry& geometry)
{
    const int wantedSize = RoundToInt(layout.fontSize * pixelsPerUnit);
    // A size outside the limits is rasterised at the nearest one and the quad scaled: at one pixel
    // per unit, font size 2 uses 4-pixel glyphs with 0.5 units to a pixel.
    const int pixelSize = Clamp(wantedSize, kSmallestPixelSize, GlyphCache::kLargestPixelSize);
    // Widths follow the layout; each row of a glyph is exactly one row of the screen.
    Vec2 unitsPerPixel(layout.fontSize / static_cast<float>(pixelSize));
    // Rounding makes the two axes differ slightly: font size 21 at 1.1 pixels per unit wants 23.1,
    // so 23 pixels, giving 21/23 = 0.913 units across but 1/1.1 = 0.909 down.
    if (pixelSize == wantedSize)
        unitsPerPixel.y = 1 / pixelsPerUnit;

    geometry.SetHighlight(0);
    for (const PlacedGlyph& placed : layout.glyphs)
    {
        const Vec2 pen = ink.origin + placed.pen;
        if (placed.symbol != PlacedGlyph::kNoSymbol)
        {
            geometry.SetColor(Colors::kWhite.WithAlpha(ink.color.a));
            if (!ink.isEffect)
                PrintSymbol(m_Symbols[static_cast<size_t>(placed.symbol)], pen, layout.fontSize, geometry);
        }
        else if (const FontFace* face = Find(placed.character).face)
        {
            // The outline is given in units but the cache takes pixels, hence the division.
            const auto& glyph = m_Glyphs.Get(*face, placed.character, pixelSize, ink.outline / unitsPerPixel.y);
            geometry.SetMaterial(glyph.material);
            // A markup colour replaces the hue but keeps the alpha of the ink, so coloured words
            // fade with the rest.
            geometry.SetColor(placed.color && !ink.isEffect ? placed.color->WithAlpha(ink.color.a) : ink.color);
            geometry.AddQuad(
                Rect::FromCorners(pen + glyph.area.Min() * unitsPerPixel, pen + glyph.area.Max() * unitsPerPixel),
                glyph.uv);
        }
    }
}

void UIFont::PrintSymbol(const Symbol& symbol, Vec2 pen, float fontSize, UIGeometry& geometry)
{
    const std::optional<SpriteShape> shape = m_Atlas->ShapeOf(symbol.spriteName);
    if (!shape)
        return;
    // The atlas's own shader would take the highlight of text, 0, for black.
    geometry.SetMaterial(Make<Material>(Shader::Font, m_Atlas->SpriteMaterial()->MainTexture()));
    // Centres the symbol on the middle of the capitals. With a cap height of 0.7 and font size 20
    // it reaches from 3 below the pen to 17 above, around 7, which is half of 14.
    shape->FillSimple(geometry,
                      {pen.x, pen.y + (CapHeight() - 1) / 2 * fontSize, SymbolWidth(*shape) * fontSize, fontSize});
}
