/*
 * Floats a short text over a point of the map, then lets it rise and fade until the object
 * destroys itself. Emit sets the words and the place first, finds a free starting height among the
 * popups under the same parent, and hands the rest to two tweens of equal length. The fade's end
 * destroys the object, so one popup serves one Emit.
 */
#include "game/hud/UIDropPopup.h"

#include "engine/render/Camera.h"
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
    // Comes after the text and WorldOffset are set, because ClearOfOthers measures both.
    ScreenOffset = ClearOfOthers();
    Tweens::Field(this, ScreenOffset, ScreenOffset + Vec2(0, ANIMATION_OFFSET), ANIMATION_DURATION);
    Tweens::Property(this, &UIDropPopup::Opacity, &UIDropPopup::SetOpacity, 0, ANIMATION_DURATION)
        .SetEase(Ease::Linear)
        .OnComplete(this, &UIDropPopup::DestroyObject);
}

Vec2 UIDropPopup::WordsOnScreen() const
{
    const Bounds words = AbsoluteWidgetBounds(m_Label->GetSceneObject());
    return glm::abs(Vec2(InterfaceCamera->WorldToScreen(words.max) - InterfaceCamera->WorldToScreen(words.min)));
}

Vec2 UIDropPopup::ClearOfOthers() const
{
    if (!GameCamera || !InterfaceCamera)
        return {};
    const Vec2 here(GameCamera->WorldToScreen(WorldOffset));
    const Vec2 size = WordsOnScreen();
    Vec2 offset{};
    // Each step raises it clear of one of the others, a little more than just, so that rounding cannot bring that one
    // back; the loop ends after a step for each of them at most.
    for (bool raised = true; raised;)
    {
        raised = false;
        for (const Ref<UIDropPopup>& other : GetSceneObject().Parent()->GetComponentsInChildren<UIDropPopup>())
        {
            if (other == this || !other->GameCamera || !other->InterfaceCamera)
                continue;
            // Counts the other's rise so far, so the comparison is with where its words stand now.
            const Vec2 there = Vec2(other->GameCamera->WorldToScreen(other->WorldOffset)) + other->ScreenOffset;
            const Vec2 room = (size + other->WordsOnScreen()) / 2.0f;
            const Vec2 gap = glm::abs(here + offset - there);
            if (gap.x < room.x && gap.y < room.y)
            {
                // With both texts 20 pixels high, here.y 100 and there.y 110, room.y is 20 and the
                // offset becomes 31: the gap is then 21, just clear. Each such step only raises
                // the offset.
                offset.y = there.y + room.y - here.y + 1;
                raised = true;
            }
        }
    }
    return offset;
}

float UIDropPopup::Opacity() const
{
    return m_Label->Alpha();
}

void UIDropPopup::SetOpacity(float opacity)
{
    m_Label->SetColor(Colors::kWhite.WithAlpha(Clamp01(opacity)));
}
