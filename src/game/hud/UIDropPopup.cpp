#include "game/hud/UIDropPopup.h"

#include "engine/scene/Fields.h"
#include "game/content/DynamicContentProvider.h"
#include "game/gui/GUIManager.h"
#include "toolkit/tweens/Tween.h"
#include "toolkit/widgets/UILabel.h"

void UIDropPopup::Describe(Fields<UIDropPopup>& fields)
{
    fields.Required("m_Label", &UIDropPopup::m_Label);
}
REGISTER_CLASS(UIDropPopup);

Ref<UIDropPopup> UIDropPopup::Create()
{
    return Instantiate(DynamicContentProvider::Load<UIDropPopup>("Prefabs/GUI/DropPopup"),
                       GUIManager::Instance()->GetLayer(InterfaceLayer::InfoLayer));
}

void UIDropPopup::Emit(Vec3 position, std::string_view text)
{
    m_Label->SetText(text);
    WorldOffset = position;
    SetOpacity(1);
    Tweens::Field(this, ScreenOffset, {0, ANIMATION_OFFSET}, ANIMATION_DURATION);
    Tweens::Property(this, &UIDropPopup::Opacity, &UIDropPopup::SetOpacity, 0, ANIMATION_DURATION)
        .SetEase(Ease::Linear)
        .OnComplete(this, &UIDropPopup::DestroyObject);
}

float UIDropPopup::Opacity() const
{
    return m_Label->Alpha();
}

void UIDropPopup::SetOpacity(float opacity)
{
    m_Label->SetColor(Colors::kWhite.WithAlpha(Clamp01(opacity)));
}
