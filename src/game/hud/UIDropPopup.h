#pragma once

#include "game/hud/UIWorldAnchor.h"

class UILabel;

/// The words that rise and fade where a drop was picked up.
class UIDropPopup final : public UIWorldAnchor
{
public:
    static constexpr float ANIMATION_DURATION = 1.5f;
    /// Pixels.
    static constexpr float ANIMATION_OFFSET = 50;

    static void Describe(Fields<UIDropPopup>& fields);

    [[nodiscard]] static Ref<UIDropPopup> Create();

    /// `position` is on the map. Where other words would cover it, it starts just above them, so that rewards that come
    /// together stand one above the other. It destroys itself in the end.
    void Emit(Vec3 position, std::string_view text);

    [[nodiscard]] float Opacity() const;
    void SetOpacity(float opacity);

private:
    /// The size of its words, in pixels.
    [[nodiscard]] Vec2 WordsOnScreen() const;
    [[nodiscard]] Vec2 ClearOfOthers() const;

    Ref<UILabel> m_Label;
};
