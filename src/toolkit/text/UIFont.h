#pragma once

#include "engine/assets/Asset.h"
#include "toolkit/text/FontFace.h"
#include "toolkit/text/GlyphCache.h"
#include "toolkit/text/TextLayout.h"

#include <unordered_map>

class UIAtlas;
class UIGeometry;
template <class T>
class Fields;

/// A font file as an asset.
class FontFile final : public Asset
{
public:
    explicit FontFile(std::string bytes) : face(std::move(bytes)) {}

    const FontFace face;
};

/// A typeface with its fallbacks and the pictures that can stand in its texts. It prints at any size.
/// A font with a replacement is only a reference, and the texts that show it follow by themselves.
class UIFont final : public Asset, public ITextMetrics
{
public:
    /// How one copy of a text is printed.
    struct Ink
    {
        Color color;
        /// The top left corner of the block.
        Vec2 origin{0, 0};
        /// Grows every glyph, in units.
        float outline = 0;
        /// For a shadow or outline: markup colours and symbols are left out.
        bool isEffect = false;
    };

    static void Describe(Fields<UIFont>& fields);

    UIFont();
    explicit UIFont(std::vector<Ptr<FontFile>> files);
    ~UIFont() override;

    [[nodiscard]] const Ptr<UIFont>& Replacement() const { return m_Replacement; }
    /// Throws when that would close a circle.
    void SetReplacement(Ptr<UIFont> font);
    /// The last font of the chain of replacements: the one to measure and print with.
    [[nodiscard]] UIFont& Final() { return m_Replacement ? m_Replacement->Final() : *this; }

    /// Adds a quad for each glyph, rasterised for a screen with that many pixels to a unit.
    void Print(const TextLayout& layout, const Ink& ink, float pixelsPerUnit, UIGeometry& geometry);

    float Advance(char32_t character) override { return Find(character).advance; }
    float Kerning(char32_t left, char32_t right) override;
    float CapHeight() override;
    float LineSpacing() override { return m_LineSpacing; }
    std::optional<SymbolMatch> MatchSymbol(std::u32string_view text) override;

private:
    struct Symbol
    {
        static void Describe(Fields<Symbol>& fields);

        std::string sequence;
        std::string spriteName;
    };

    struct Character
    {
        const FontFace* face = nullptr;
        float advance = 0;
    };

    /// Opens a file when it is first asked for: most players never need the large fallback.
    const FontFace* Face(size_t index);
    const Character& Find(char32_t character);
    void PrintSymbol(const Symbol& symbol, Vec2 pen, float fontSize, UIGeometry& geometry);

    Ptr<UIFont> m_Replacement;
    std::vector<std::string> m_FacePaths;
    float m_LineSpacing = 1.2f;
    Ptr<UIAtlas> m_Atlas;
    std::vector<Symbol> m_Symbols;

    std::vector<Ptr<FontFile>> m_Files;
    std::unordered_map<char32_t, Character> m_Characters;
    GlyphCache m_Glyphs;
};
