#include "game/gui/effects/UIFlyItemView.h"

#include "base/Random.h"
#include "engine/scene/Fields.h"
#include "game/core/TweenerExtentions.h"
#include "game/gui/items/UIBaseImage.h"
#include "toolkit/widgets/UILabel.h"

#include <fmt/format.h>

namespace
{
constexpr float kFlightSeconds = 1;
constexpr float kLongestDelay = 0.2f;
} // namespace

void UIFlyItemView::Describe(Fields<UIFlyItemView>& fields)
{
    fields.Required("m_Texture", &UIFlyItemView::m_Texture);
    fields.Required("m_Label", &UIFlyItemView::m_Label);
}
REGISTER_CLASS(UIFlyItemView);

void UIFlyItemView::Init(Vec2 from, Vec2 to, int textureId, int amount)
{
    GetSceneObject().SetPosition({from, 0});
    m_Texture->SetTextureId(textureId);
    m_Label->SetText(fmt::format("{:+}", amount));
    m_Label->SetActive(amount != 0);
    TweenerExtentions::SavedDOMove(this, {to, 0}, kFlightSeconds)
        .SetDelay(Random::Unit() * kLongestDelay)
        .OnComplete(this, &UIFlyItemView::DestroyObject);
}
