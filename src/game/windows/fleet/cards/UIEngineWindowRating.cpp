/*
 * Paints the child objects already under this control as a row of stars and creates none, so a
 * maximum above the child count shows just the children there are. The setters store the three
 * public values and call Refresh(); the animated ones then restart tweens on the stars reached.
 * Code that writes those values directly has to call Refresh() itself.
 */
#include "game/windows/fleet/cards/UIEngineWindowRating.h"

#include "base/Format.h"
#include "engine/scene/Fields.h"
#include "game/core/util/Extensions.h"
#include "toolkit/tweens/UITweener.h"
#include "toolkit/widgets/UISprite.h"

namespace
{
constexpr Color OPAQUE_COLOR{1, 1, 1, 1}, SEMITRANSPARENT_COLOR{1, 1, 1, 0.5f};
constexpr std::string_view REGULAR_SPRITE_NAME = "raiting", GOLD_SPRITE_NAME = "rating_gold";
} // namespace

void UIEngineWindowRating::Describe(Fields<UIEngineWindowRating>& fields)
{
    fields.Optional("m_SpritesInterval", &UIEngineWindowRating::m_SpritesInterval);
    fields.Optional("m_Centered", &UIEngineWindowRating::m_Centered);
}
REGISTER_CLASS(UIEngineWindowRating);

void UIEngineWindowRating::SetValue(int value, int maxValue, bool displayGoldSprites)
{
    Value = value;
    MaxValue = maxValue;
    DisplayGoldSprites = displayGoldSprites;
    Refresh();
}

void UIEngineWindowRating::SetValueWithAnimation(int value, int maxValue, bool displayGoldSprites)
{
    SetValue(value, maxValue, displayGoldSprites);
    if (const Ref<SceneObject> star = GetRatingItemForValue(value))
        RestartTweens(*star);
}

void UIEngineWindowRating::SetValueWithAnimationSequence(int value, int maxValue, bool displayGoldSprites,
                                                         float animationDelay, float animationInterval)
{
    SetValue(value, maxValue, displayGoldSprites);
    // The first star waits one interval too: with a value of 3, a delay of 0.5 and an interval of
    // 0.2, the stars get 0.7, 0.9 and 1.1.
    for (int reached = 1; reached <= value; ++reached)
        if (const Ref<SceneObject> star = GetRatingItemForValue(reached))
            RestartTweens(*star, static_cast<float>(reached) * animationInterval + animationDelay);
}

void UIEngineWindowRating::Refresh()
{
    // With six children, a Value of 2 and a MaxValue of 5, indexes 0 and 1 are opaque, 2 to 4 half
    // transparent and 5 hidden.
    for (int index = 0; index < GetSceneObject().ChildCount(); ++index)
    {
        SceneObject& star = GetSceneObject().Child(index);
        star.SetName(Format("{0:D2}", index));
        star.SetActive(index < MaxValue);
        const Ref<SceneObject> face = star.FindChild("Sprite");
        // A star without a "Sprite" child, or without a UISprite on it, is still shown or hidden
        // but not coloured.
        if (const Ref<UISprite> sprite = face ? face->GetComponent<UISprite>() : nullptr)
        {
            sprite->SetColor(index < Value ? OPAQUE_COLOR : SEMITRANSPARENT_COLOR);
            sprite->SetSpriteName(DisplayGoldSprites ? GOLD_SPRITE_NAME : REGULAR_SPRITE_NAME);
        }
    }
    Extensions::ArrangeChildren(GetSceneObject(), {m_SpritesInterval, 0, 0}, m_Centered);
}

Ref<SceneObject> UIEngineWindowRating::GetRatingItemForValue(int value) const
{
    // Hidden stars count as well: with five children, 4 finds a star even if MaxValue is 3.
    return value >= 1 && value <= GetSceneObject().ChildCount() ? &GetSceneObject().Child(value - 1) : nullptr;
}
