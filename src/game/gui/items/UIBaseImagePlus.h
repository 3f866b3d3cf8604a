#pragma once

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/gui/items/ItemPicture.h"
#include "toolkit/widgets/Pivot.h"

/// An item's picture that draws itself, outside any panel: neither faded nor clipped by one, and sorted by its own z.
/// Its size is its object's scale.
class UIBaseImagePlus final : public MeshRenderer, public ItemPicture
{
public:
    static void Describe(Fields<UIBaseImagePlus>& fields);

    /// 0 leaves the last picture in place.
    void SetTextureId(int id);
    void UpdateTexture();

    [[nodiscard]] const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color);
    [[nodiscard]] Pivot GetPivot() const { return m_pivot; }
    void SetPivot(Pivot pivot);
    [[nodiscard]] Shader GetShader() const { return m_Shader; }
    void SetShader(Shader shader);

private:
    void WhenCreated() override;
    void WhenShown() override;
    void WhenHidden() override;
    void WhenDestroyed() override { ReleaseTexture(); }
    void BuildQuad();
    void ShowTexture();

    Pivot m_pivot = Pivot::TopLeft;
    Color m_color;
    Shader m_Shader = Shader::Opaque;
};
