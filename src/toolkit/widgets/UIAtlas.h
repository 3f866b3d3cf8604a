#pragma once

#include "engine/assets/Asset.h"
#include "toolkit/widgets/SpriteShape.h"

#include <map>
#include <optional>
#include <string_view>
#include <vector>

class Material;
class Texture;
template <class T>
class Fields;

/// Named pictures on one texture. An atlas with a replacement is only a reference: everything acts on the last atlas
/// of the chain, and the widgets that show it follow by themselves.
class UIAtlas final : public Asset
{
public:
    /// In texels, counted from the top left.
    struct Sprite
    {
        static void Describe(Fields<Sprite>& fields);

        std::string name;
        Rect outer;
        /// Without the borders; left out when there are none.
        std::optional<Rect> inner;
        /// The clear margin that was trimmed off: left, top, right, bottom.
        Vec4 padding{0};
    };

    static void Describe(Fields<UIAtlas>& fields);

    UIAtlas();
    UIAtlas(Ptr<Texture> texture, std::vector<Sprite> sprites, float pixelSize = 1);
    ~UIAtlas() override;

    [[nodiscard]] const Ptr<UIAtlas>& Replacement() const { return m_Replacement; }
    /// Throws when that would close a circle.
    void SetReplacement(Ptr<UIAtlas> atlas);

    /// The copy of the material that all sprites are drawn with; null while there is no picture.
    [[nodiscard]] const Ptr<Material>& SpriteMaterial();
    [[nodiscard]] const Ptr<Material>& MaterialInspector() { return Final().m_Material; }
    /// Replaces the material; the next draw makes a new copy.
    void SetMaterialInspector(Ptr<Material> material);
    [[nodiscard]] bool PremultipliedAlpha();

    /// Units of the interface to a texel.
    [[nodiscard]] float PixelSize() { return Final().m_PixelSize; }
    [[nodiscard]] const std::vector<Sprite>& SpriteList() { return Final().m_Sprites; }
    [[nodiscard]] const Sprite* GetSprite(std::string_view name);
    /// None for an unknown name.
    [[nodiscard]] std::optional<SpriteShape> ShapeOf(std::string_view name);

private:
    UIAtlas& Final() { return m_Replacement ? m_Replacement->Final() : *this; }

    Ptr<UIAtlas> m_Replacement;
    Ptr<Texture> m_Texture;
    Ptr<Material> m_Material;
    Ptr<Material> m_MaterialInst;
    float m_PixelSize = 1;
    std::vector<Sprite> m_Sprites;
    std::map<std::string_view, const Sprite*> m_SpritesByName;
};
