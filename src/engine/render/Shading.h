#pragma once

#include "engine/render/DrawList.h"

class Material;

/// What a material asks of the device (`state`), and what is worked into its vertices beforehand (the rest).
struct Shading
{
    DrawState state;
    Color tint;
    bool visible = true;
    /// uv2.x is the highlight.
    bool highlighted = false;
    /// Upright quads begin and end on whole rows of pixels, which keeps glyphs sharp wherever they stand.
    bool snapsToRows = false;
    bool premultipliedVertices = false;
    /// Set for water: uv2 times this shifts a texture that lies on the world.
    std::optional<float> flow;

    /// `mainTexture` stands in for the material's own, as a blit needs.
    [[nodiscard]] static Shading Of(const Material& material, Texture* mainTexture);
    /// 1 at the resting highlight of 0.5.
    [[nodiscard]] static float Gain(float highlight) { return 1 + (highlight - 0.5f) * (highlight < 0.5f ? 2 : 0.6f); }
};
