#pragma once

#include "engine/scene/Component.h"

class UIBaseWindow;
class UIQuadView;
class UISpritePlus;

/// Stands in for a window while that appears: it shows the window's picture growing and fading in, over the window's
/// background, which it borrows. It removes itself when the window is there, or has closed.
class UIFakeWindow final : public Component
{
public:
    static void Describe(Fields<UIFakeWindow>& fields);

    void Initialize(UIBaseWindow& window);
    [[nodiscard]] const Color& TextureColor() const { return m_color; }
    void SetTextureColor(const Color& color);

private:
    void EachFrame() override;
    void BorrowBackground(float seconds);
    void GrowPicture(float seconds);
    void Finish();

    Ref<UIQuadView> m_windowQuad;
    Ref<UIBaseWindow> m_baseWindow;
    Ref<UISpritePlus> m_Background;
    Ref<SceneObject> m_StoredBackgroundParent;
    Vec3 m_StoredBackgroundLocalPosition{0};
    Color m_color = Colors::kWhite.WithAlpha(0);
};
