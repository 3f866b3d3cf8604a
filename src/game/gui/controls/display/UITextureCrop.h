#pragma once

#include "engine/scene/Component.h"

/// Trims the edge off the picture of the texture widget on its object.
class UITextureCrop final : public Component
{
public:
    static void Describe(Fields<UITextureCrop>& fields);

    void Crop();

private:
    void WhenFirstRun() override { Crop(); }

    /// In texels of the width; the same share of the height goes.
    int m_CropSize = 4;
};
