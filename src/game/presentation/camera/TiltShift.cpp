/*
 * Shrinks the rendered picture to half and then a quarter of its width and height, and hands that
 * small copy, with the sharp source, to a last pass that writes the destination.
 */
#include "game/presentation/camera/TiltShift.h"

#include "engine/render/Material.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"

REGISTER_CLASS(TiltShift);

void TiltShift::Describe(Fields<TiltShift>& fields)
{
    fields.Required("m_alphaChannel", &TiltShift::m_alphaChannel);
}

void TiltShift::WhenCreated()
{
    tiltShift = Make<Material>(Shader::TiltShiftDownSize);
    tiltShiftUp = Make<Material>(Shader::TiltShiftUpSize);
    // The mask is set once here, while _BlurTex is set anew in each rendering.
    tiltShiftUp->SetTexture("_AlphaTex", m_alphaChannel);
}

void TiltShift::WhenRendered(RenderTexture& source, RenderTexture* destination)
{
    // A 1920 by 1080 source gives 960 by 540, then 480 by 270.
    const TemporaryTarget half(source.Width() / 2, source.Height() / 2);
    const TemporaryTarget quarter(source.Width() / 4, source.Height() / 4);
    Rendering::Blit(source, half.Get(), tiltShift.Get());
    Rendering::Blit(*half, quarter.Get(), tiltShift.Get());
    tiltShiftUp->SetTexture("_BlurTex", quarter.Get());
    Rendering::Blit(source, destination, tiltShiftUp.Get());
}
