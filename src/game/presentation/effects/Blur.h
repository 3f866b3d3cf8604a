#pragma once

#include "engine/render/Renderer.h"

class RenderTexture;

/// The panel, as large as the screen, that fades in behind windows.
class Blur final : public MeshRenderer
{
public:
    /// A fade that a newer one replaces raises nothing.
    Event<> OnFadeInComplete, OnFadeOutComplete;

    [[nodiscard]] const Ptr<Texture>& BlurTexture() const { return m_BlurTexture; }
    /// It shows with the next material.
    void SetBlurTexture(Ptr<Texture> texture) { m_BlurTexture = std::move(texture); }
    void SetStandartMaterial();
    void SetBlurMaterial();
    /// Moves in steps of 1/255.
    [[nodiscard]] float Alpha() const { return m_color.ToColor().a; }
    void SetAlpha(float alpha);
    void UpdateMesh();

    /// Always from nothing.
    void FadeIn(float time, float targetAlpha);
    void FadeOut(float time);
    /// Blurs a rendered picture in place and fades it in.
    void BlurAndFadeIn(RenderTexture& texture, float time);

private:
    void WhenCreated() override { UpdateMesh(); }

    Ptr<Texture> m_BlurTexture;
    Color32 m_color;
};
