#pragma once

#include "game/gui/controls/UIBaseControl.h"

/// A row of stars for an engine's modification level. Its children are the stars; each may hold a child "Sprite", and
/// tweens that celebrate it.
class UIEngineWindowRating final : public UIBaseControl
{
public:
    static void Describe(Fields<UIEngineWindowRating>& fields);

    void SetValue(int value, int maxValue, bool displayGoldSprites);
    /// Plays the tweens of the last star reached.
    void SetValueWithAnimation(int value, int maxValue, bool displayGoldSprites);
    /// Plays those of all stars reached, one after another. Times are in seconds.
    void SetValueWithAnimationSequence(int value, int maxValue, bool displayGoldSprites, float animationDelay,
                                       float animationInterval);
    void Refresh();
    /// The first star is 1. Null when there is no such star.
    [[nodiscard]] Ref<SceneObject> GetRatingItemForValue(int value) const;

    // Refresh() shows these.
    int Value = 0;
    int MaxValue = 0;
    bool DisplayGoldSprites = false;

private:
    float m_SpritesInterval = 64;
    bool m_Centered = true;
};
