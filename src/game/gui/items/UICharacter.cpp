#include "game/gui/items/UICharacter.h"

#include "engine/scene/Fields.h"
#include "game/gui/items/UIBaseImage.h"

namespace
{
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
