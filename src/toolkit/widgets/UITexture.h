#pragma once

#include "toolkit/widgets/UIWidget.h"

class Texture;

/// A widget that shows a texture of its own, or a part of it. Without one it shows nothing.
class UITexture final : public UIWidget
{
public:
    static void Describe(Fields<UITexture>& fields);

    [[nodiscard]] const Ptr<Texture>& MainTexture() const { return m_Texture; }
    void SetMainTexture(const Ptr<Texture>& texture);
    [[nodiscard]] const Rect& UvRect() const { return m_UvRect; }
    void SetUvRect(const Rect& uvRect) { Change(m_UvRect, uvRect); }

    void MakePixelPerfect() override;

private:
    void OnFill(UIGeometry& geometry, const Rect& area) override;

    Ptr<Texture> m_Texture;
    Rect m_UvRect{0, 0, 1, 1};
    std::string m_ShaderName;
};
