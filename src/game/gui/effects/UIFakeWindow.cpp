#include "game/gui/effects/UIFakeWindow.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "game/core/TweenerExtentions.h"
#include "game/gui/controls/display/UIQuadView.h"
#include "game/gui/controls/display/UISpritePlus.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/gui/windows/WindowsManager.h"

namespace
{
constexpr float kStartScale = 0.9f;
} // namespace

void UIFakeWindow::Describe(Fields<UIFakeWindow>& fields)
{
    fields.Optional("m_windowQuad", &UIFakeWindow::m_windowQuad);
}
REGISTER_CLASS(UIFakeWindow);

void UIFakeWindow::Initialize(UIBaseWindow& window)
{
    m_baseWindow = window;
    m_Background = window.Background();
    // Both events lead to Finish(), because a window closed while still appearing must get its
    // background back too.
    window.OnFinishAppear.Add(this, &UIFakeWindow::Finish);
    window.OnClose.Add(this, &UIFakeWindow::Finish);
    if (m_Background)
        BorrowBackground(window.FadeInTime());
    if (m_windowQuad)
        GrowPicture(window.FadeInTime());
}

void UIFakeWindow::BorrowBackground(float seconds)
{
    SceneObject& background = m_Background->GetSceneObject();
    // Parent and position are noted before the move, as Finish() needs both to undo it.
    m_StoredBackgroundParent = background.Parent();
    m_StoredBackgroundLocalPosition = background.LocalPosition();
    background.SetParentKeepingLocal(GetSceneObject());
    background.SetLocalPosition({0, 0, 1});

    const Color ownColor = m_Background->GetColor();
    // The sprite starts clear and fades to its own colour, which therefore has to be read first.
    m_Background->SetColor(Colors::kClear);
    Tweens::Property(m_Background, &UISpritePlus::GetColor, &UISpritePlus::SetColor, ownColor, seconds)
        .SetEase(Ease::InSine);
}

void UIFakeWindow::GrowPicture(float seconds)
{
    // The quad must be set up before the tween runs, since SetTextureColor() writes to its
    // material. m_color is still transparent white here.
    m_windowQuad->Initialize(m_baseWindow->RenderTargetTexture(), m_color);
    m_windowQuad->GetSceneObject().SetLocalScale(Vec3(kStartScale));
    Tweens::Property(this, &UIFakeWindow::TextureColor, &UIFakeWindow::SetTextureColor, Colors::kWhite, seconds)
        .SetEase(Ease::InSine);
    TweenerExtentions::SavedDOScale(m_windowQuad, Vec3(1), seconds).SetEase(Ease::OutQuad);
}

void UIFakeWindow::SetTextureColor(const Color& color)
{
    m_color = color;
    m_windowQuad->GetMaterial()->SetColor(color);
}

void UIFakeWindow::EachFrame()
{
    // Steps back by one unit as soon as another window is on top.
    GetSceneObject().SetLocalZ(WindowsManager::Instance()->TopWindow() == m_baseWindow ? 0 : -1);
}

void UIFakeWindow::Finish()
{
    // Emptying m_Background makes a second call skip the return. The background has to leave
    // before DestroyObject(), as it is a child of this object until then.
    if (const Ref<UISpritePlus> background = std::exchange(m_Background, nullptr))
    {
        background->GetSceneObject().SetParentKeepingLocal(m_StoredBackgroundParent);
        background->GetSceneObject().SetLocalPosition(m_StoredBackgroundLocalPosition);
    }
    // Off at once, or this frame would show the window twice.
    SetActive(false);
    DestroyObject();
}
