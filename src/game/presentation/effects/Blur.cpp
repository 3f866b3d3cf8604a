/*
 * Draws one textured quad over the screen and fades it by changing the alpha of its vertex colour.
 * Both fades drive SetAlpha through a tween owned by the panel, and each kills the one before, so
 * that two never write the alpha at once.
 */
#include "game/presentation/effects/Blur.h"

#include "engine/render/Material.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "game/gui/controls/ScreenSize.h"
#include "toolkit/tweens/Tween.h"
#include "toolkit/widgets/Pivot.h"

REGISTER_CLASS(Blur);

void Blur::UpdateMesh()
{
    GetMesh().Clear();
    GetMesh().AddQuad(RectAround(Pivot::Center, {ScreenSize::Width(), ScreenSize::Height()}), Mesh::kWholeTexture,
                      m_color);
}

void Blur::SetAlpha(float alpha)
{
    // The clamp keeps the product within a byte, and the cast rounds down: 0.5 gives 127, which
    // Alpha reads back as about 0.498.
    m_color.a = static_cast<std::uint8_t>(Clamp01(alpha) * 255);
    GetMesh().SetColor(m_color);
}

void Blur::SetStandartMaterial()
{
    SetMaterial(Make<Material>(Shader::VertexColor, m_BlurTexture));
}

void Blur::SetBlurMaterial()
{
    SetMaterial(Make<Material>(Shader::Blur, m_BlurTexture));
}

void Blur::FadeIn(float time, float targetAlpha)
{
    // With no time at all there must not be one clear frame either.
    SetAlpha(time > 0 ? 0 : targetAlpha);
    Tweens::Kill(this);
    Tweens::Property(this, &Blur::Alpha, &Blur::SetAlpha, targetAlpha, time).OnComplete(this, [this] {
        OnFadeInComplete();
    });
}

void Blur::FadeOut(float time)
{
    Tweens::Kill(this);
    Tweens::Property(this, &Blur::Alpha, &Blur::SetAlpha, 0, time).OnComplete(this, [this] { OnFadeOutComplete(); });
}

void Blur::BlurAndFadeIn(RenderTexture& texture, float time)
{
    const TemporaryTarget halfway(texture.Width(), texture.Height());
    Rendering::Blit(texture, halfway.Get(), Make<Material>(Shader::BlurHoriz).Get());
    Rendering::Blit(*halfway, &texture, Make<Material>(Shader::BlurVert).Get());
    // The texture goes first, because the material takes m_BlurTexture at the moment it is made.
    // The picture is blurred by now, so the plain material will do.
    SetBlurTexture(&texture);
    SetStandartMaterial();
    UpdateMesh();
    FadeIn(time, 1);
}
