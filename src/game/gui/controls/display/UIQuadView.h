#pragma once

#include "engine/render/Renderer.h"

/// A tinted picture the size of the screen, centred on its object.
class UIQuadView final : public MeshRenderer
{
public:
    void Initialize(Ptr<Texture> texture, const Color& color);
    void RecreateMesh();
};
