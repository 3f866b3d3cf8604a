#pragma once

#include "engine/render/Renderer.h"

enum class Shader;

/// A picture by its path, held from the image manager and drawn outside any panel. It switches its own object on while
/// it has a picture, and off otherwise. Beside a UITexture it leaves the drawing to that, for a panel to clip.
class UITexturePlus final : public MeshRenderer
{
public:
    enum class AnchorPos
    {
        LeftTop,
        LeftBottom,
        LeftCenter,
        RightTop,
        RightBottom,
        RightCenter,
        CenterTop,
        CenterBottom,
        CenterCenter,
    };

    static void Describe(Fields<UITexturePlus>& fields);

    [[nodiscard]] const std::string& TextureName() const { return m_TextureName; }
    void SetTextureName(std::string_view name);
    void SetShader(Shader shader);
    void SetAnchor(AnchorPos anchor);
    /// Its size.
    [[nodiscard]] Vec2 TextureScale() const { return m_textureScale; }
    void SetTextureScale(Vec2 size);
    [[nodiscard]] const Color& TextureColor() const { return m_TextureColor; }
    void SetTextureColor(const Color& color);
    [[nodiscard]] const Ptr<Texture>& GetTexture() const { return m_Texture; }

    /// Gives the picture back and forgets its name.
    void ReleaseTexture();

private:
    void WhenCreated() override;
    void WhenDestroyed() override { ReleaseTexture(); }
    void CreateMesh();
    void UpdateTexture();
    void Hold(Ptr<Texture> texture);

    AnchorPos m_anchorPos = AnchorPos::CenterCenter;
    Vec2 m_textureScale{0, 0};
    std::string m_Shader;
    std::string m_TextureName;
    Color m_TextureColor;
    Ptr<Texture> m_Texture;
};
