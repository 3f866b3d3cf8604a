#pragma once

#include "engine/scene/Component.h"

class UIBaseImage;
class UILabel;

/// A picture with an amount that flies to its counter on the HUD, and is gone when it arrives.
class UIFlyItemView final : public Component
{
public:
    static void Describe(Fields<UIFlyItemView>& fields);

    /// Both points are in the world of the top layer's camera.
    void Init(Vec2 from, Vec2 to, int textureId, int amount);

private:
    Ref<UIBaseImage> m_Texture;
    Ref<UILabel> m_Label;
    Vec2 m_From{};
    /// Game seconds at which it sets off.
    float m_Departure = 0;
};
