/*
 * Narrows the UV rectangle of a texture widget by a border on all sides.
 */
#include "game/gui/controls/display/UITextureCrop.h"

#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "toolkit/widgets/UITexture.h"

void UITextureCrop::Describe(Fields<UITextureCrop>& fields)
{
    fields.Optional("m_CropSize", &UITextureCrop::m_CropSize);
}
REGISTER_CLASS(UITextureCrop);

void UITextureCrop::Crop()
{
    const Ref<UITexture> widget = GetComponent<UITexture>();
    // The picture must be wider than both borders together, or nothing would be left: at 4 texels,
    // a width of 8 is skipped.
    if (m_CropSize < 0 || !widget || !widget->MainTexture() || widget->MainTexture()->Width() <= 2 * m_CropSize)
        return;
    // 4 texels of 256 give 0.015625, which leaves 0.96875 of each axis. It is worked out from the
    // full picture, so a second call trims no further.
    const float border = static_cast<float>(m_CropSize) / widget->MainTexture()->Size().x;
    widget->SetUvRect({border, border, 1 - 2 * border, 1 - 2 * border});
}
