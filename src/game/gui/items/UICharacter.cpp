/*
 * Shows a character's picture whole, in half or as a large panel. The two static views only hand
 * the id and a slice to UIBaseImage, which does the loading. UILargeCharacterPanel deals with the
 * ImageManager itself, so it must give back each texture that it took, both when the character
 * changes and when it is destroyed.
 */
#include "game/gui/items/UICharacter.h"

#include "engine/scene/Fields.h"
#include "game/economy/items/SimpleItems.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/presentation/pictures/ImageManager.h"
#include "toolkit/widgets/UITexture.h"

namespace
{
// The slice must be set first, because setting a new id loads at once with the type that is then
// in place.
void Show(UIBaseImage& image, TextureType slice, int characterItemId)
{
    image.SetTextureType(slice);
    image.SetTextureId(characterItemId);
}
} // namespace

void UIStaticCharacterFull::Describe(Fields<UIStaticCharacterFull>& fields)
{
    fields.Required("m_Image0", &UIStaticCharacterFull::m_Image0);
    fields.Required("m_Image1", &UIStaticCharacterFull::m_Image1);
    fields.Required("m_Image2", &UIStaticCharacterFull::m_Image2);
}
REGISTER_CLASS(UIStaticCharacterFull);

void UIStaticCharacterFull::Display(int characterItemId)
{
    Show(*m_Image0, TextureType::_large_0, characterItemId);
    Show(*m_Image1, TextureType::_large_1, characterItemId);
    Show(*m_Image2, TextureType::_large_2, characterItemId);
}

void UIStaticCharacterHalf::Describe(Fields<UIStaticCharacterHalf>& fields)
{
    fields.Required("m_MainImage", &UIStaticCharacterHalf::m_MainImage);
}
REGISTER_CLASS(UIStaticCharacterHalf);

void UIStaticCharacterHalf::Display(int characterItemId)
{
    Show(*m_MainImage, TextureType::_medium, characterItemId);
}

void UILargeCharacterPanel::Describe(Fields<UILargeCharacterPanel>& fields)
{
    fields.Required("m_TopImage", &UILargeCharacterPanel::m_TopImage);
    fields.Required("m_LeftImage", &UILargeCharacterPanel::m_LeftImage);
    fields.Required("m_RightImage", &UILargeCharacterPanel::m_RightImage);
}
REGISTER_CLASS(UILargeCharacterPanel);

void UILargeCharacterPanel::SetCharacterItem(const CharacterItem* item)
{
    // Compares pointers, not ids: another object with the same item id is loaded afresh.
    if (item == m_CharacterItem)
        return;
    // Must run before the new textures are taken, since show overwrites the held pointers without
    // releasing what they had.
    Release();
    m_CharacterItem = item;
    if (!item)
        return;
    // Takes `held` by reference, so that the texture lands in the member from which Release gives
    // it back.
    const auto show = [&](UITexture& widget, Ptr<Texture>& held, TextureType slice) {
        held = ImageManager::Instance().GetTexture(item->m_itemId, slice);
        widget.SetMainTexture(held);
    };
    show(*m_TopImage, m_TopTexture, TextureType::_large_0);
    show(*m_LeftImage, m_LeftTexture, TextureType::_large_1);
    show(*m_RightImage, m_RightTexture, TextureType::_large_2);
}

void UILargeCharacterPanel::Release()
{
    // Each pair copies the widget reference but points to the texture member, so the exchange
    // below empties the member itself.
    for (auto [widget, held] :
         {std::pair{m_TopImage, &m_TopTexture}, {m_LeftImage, &m_LeftTexture}, {m_RightImage, &m_RightTexture}})
    {
        // Emptied as it is released, so a second Release, as when an already emptied panel is
        // destroyed, gives nothing back twice.
        if (*held)
            ImageManager::Instance().ReleaseTexture(std::exchange(*held, nullptr));
        // Tested apart from the texture, which is given back even where the widget is missing.
        if (widget)
            widget->SetMainTexture(nullptr);
    }
}
