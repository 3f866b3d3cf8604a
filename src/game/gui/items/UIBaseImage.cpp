/*
 * Passes the picture that ItemPicture holds on to the UITexture on the same object. A new id loads
 * the picture and then shows it; hiding gives back the current and cached pictures and empties the
 * widget, and showing loads again by the id that was kept.
 */
#include "game/gui/items/UIBaseImage.h"

#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "toolkit/widgets/UITexture.h"

void UIBaseImage::Describe(Fields<UIBaseImage>& fields)
{
    fields.Optional("m_CacheTextures", &UIBaseImage::m_CacheTextures);
    fields.Optional("m_TextureType", &UIBaseImage::m_TextureType);
    fields.Optional("m_TextureId", &UIBaseImage::m_TextureId);
    fields.Optional("m_PixelPerfect", &UIBaseImage::m_PixelPerfect);
}
REGISTER_CLASS(UIBaseImage);

namespace
{
// Three halvings: a picture 64 wide gets copies of 32, 16 and 8.
constexpr int kPageSmallerCopies = 3;
} // namespace

void UIBaseImage::SetTextureId(int id)
{
    // The same id loads nothing, so a new TextureType under an unchanged id needs a call of
    // UpdateTexture.
    if (std::exchange(m_TextureId, id) != id)
        UpdateTexture();
}

void UIBaseImage::UpdateTexture()
{
    LoadTexture();
    ShowTexture();
}

Color UIBaseImage::GetColor() const
{
    return GetComponent<UITexture>()->GetColor();
}

void UIBaseImage::SetColor(const Color& color)
{
    GetComponent<UITexture>()->SetColor(color);
}

void UIBaseImage::MakePixelPerfect()
{
    GetComponent<UITexture>()->MakePixelPerfect();
}

void UIBaseImage::WhenShown()
{
    if (m_TextureId != 0)
        LoadTexture();
    ShowTexture();
}

void UIBaseImage::WhenHidden()
{
    ReleaseTexture();
    ReleaseCachedTextures();
    // The picture is gone by now, so this clears the widget's texture too.
    ShowTexture();
}

void UIBaseImage::ShareAPage()
{
    m_SharesPage = true;
    ShowTexture();
}

void UIBaseImage::ShowTexture()
{
    // Set at each showing, because a newly loaded texture has not been marked by this image yet.
    if (m_SharesPage && MainTexture())
        MainTexture()->SetSharesPage(true, kPageSmallerCopies);
    const Ref<UITexture> widget = GetComponent<UITexture>();
    if (!widget)
        return;
    widget->SetMainTexture(MainTexture());
    if (m_PixelPerfect && MainTexture())
        widget->MakePixelPerfect();
}
