/*
 * Shows a picture and a text in a list row, either of which may be missing. Pictures are fetched
 * by id and held until the row is destroyed, so going back to an earlier id needs no new fetch.
 */
#include "game/gui/controls/lists/UIBaseListItem.h"

#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "game/presentation/pictures/ImageManager.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UITexture.h"

void UIBaseListItem::Describe(Fields<UIBaseListItem>& fields)
{
    fields.Optional("m_Image", &UIBaseListItem::m_Image);
    fields.Optional("m_Label", &UIBaseListItem::m_Label);
}
REGISTER_CLASS(UIBaseListItem);

void UIBaseListItem::SetTextureId(int id)
{
    if (std::exchange(m_TextureId, id) == id)
        return;
    // Each id is taken from the manager once, which matches the single release in WhenDestroyed.
    if (!m_CachedTextures.contains(id))
        m_CachedTextures[id] = ImageManager::Instance().GetTexture(id);
    if (m_Image)
        m_Image->SetMainTexture(m_CachedTextures[id]);
}

void UIBaseListItem::WhenDestroyed()
{
    // The map is emptied as it is read, so a second call would release nothing twice.
    for (const auto& [id, texture] : std::exchange(m_CachedTextures, {}))
        ImageManager::Instance().ReleaseTexture(texture);
    // Forgetting the id lets a later SetTextureId with the same id fetch its picture again.
    m_TextureId = kNoTexture;
    if (m_Image)
        m_Image->SetMainTexture(nullptr);
}

std::string UIBaseListItem::Text() const
{
    return m_Label ? m_Label->Text() : "";
}

void UIBaseListItem::SetText(std::string_view text)
{
    if (m_Label)
        m_Label->SetText(text);
}

Color UIBaseListItem::TextColor() const
{
    return m_Label ? m_Label->GetColor() : Colors::kWhite;
}

void UIBaseListItem::SetTextColor(const Color& color)
{
    if (m_Label)
        m_Label->SetColor(color);
}
