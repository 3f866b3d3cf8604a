#include "game/gui/effects/UIFlyItemView.h"

#include "base/Random.h"
#include "engine/Frame.h"
#include "engine/scene/Fields.h"
#include "game/core/TweenerExtentions.h"
#include "game/gui/items/UIBaseImage.h"
#include "toolkit/widgets/UILabel.h"

#include <fmt/format.h>

namespace
{
constexpr float kFlightSeconds = 1;
constexpr float kLongestDelay = 0.2f;
/// How long after the one before it a flight from the same place sets off, so that their amounts do not cover each
/// other.
constexpr float kFollowingGap = 0.3f;
/// Starts nearer than this, in units of the fly layer, are the same place.
constexpr float kSamePlace = 120;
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
    m_From = from;
    // Rewards that come at once from one place set off one after the other, and one that waits is not shown yet.
    const float now = Time::GameTime();
    float delay = Random::Unit() * kLongestDelay;
    for (const Ref<UIFlyItemView>& other : GetSceneObject().Parent()->GetComponentsInChildren<UIFlyItemView>())
        if (other != this && glm::distance(other->m_From, from) < kSamePlace)
            delay = std::max(delay, other->m_Departure + kFollowingGap - now);
    m_Departure = now + delay;
    if (delay > kLongestDelay)
    {
        GetSceneObject().SetLocalScale(Vec3(0));
        TweenerExtentions::SavedDOScale(this, Vec3(1), 0).SetDelay(delay);
    }
    TweenerExtentions::SavedDOMove(this, {to, 0}, kFlightSeconds)
        .SetDelay(delay)
        .OnComplete(this, &UIFlyItemView::DestroyObject);
}
