/*
 * Draws a texture over a quad measured from the screen when the mesh is made, so RecreateMesh has
 * to be called again once the screen size changes.
 */
#include "game/gui/controls/display/UIQuadView.h"

#include "engine/render/Material.h"
#include "engine/scene/Fields.h"
#include "game/gui/controls/ScreenSize.h"
#include "toolkit/widgets/Pivot.h"

REGISTER_CLASS(UIQuadView);

void UIQuadView::Initialize(Ptr<Texture> texture, const Color& color)
{
    SetMaterial(Make<Material>(Shader::TransparentColor, std::move(texture), color));
    RecreateMesh();
}

void UIQuadView::RecreateMesh()
{
    GetMesh().Clear();
    GetMesh().AddQuad(RectAround(Pivot::Center, {ScreenSize::Width(), ScreenSize::Height()}));
}
