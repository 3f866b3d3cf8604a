#pragma once

#include "engine/render/Camera.h"

class Material;
class Texture;

/// While it is enabled, blurs its camera's picture wherever the mask is opaque, so that the map looks like a model.
class TiltShift final : public Component, public IPostProcess
{
public:
    static void Describe(Fields<TiltShift>& fields);

private:
    void WhenCreated() override;
    void WhenRendered(RenderTexture& source, RenderTexture* destination) override;

    Ptr<Texture> m_alphaChannel;
    Ptr<Material> tiltShift;
    Ptr<Material> tiltShiftUp;
};
