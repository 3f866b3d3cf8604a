#pragma once

#include "base/Maths.h"
#include "engine/scene/Component.h"

class UILabel;

/// The card of a tutorial message: half of the speaker's figure, the name and the words. Its origin is its lower left
/// corner. It springs towards a target point, and bounces when it is asked to draw the eye. Beside a window that leaves
/// only a narrow strip free it can stand upright, the figure over the words, which wrap narrower there.
class TutorialMessagePanel final : public Component
{
public:
    static void Describe(Fields<TutorialMessagePanel>& fields);

    /// Replaces the figure. Id 0 is the default one.
    void Display(int characterId, const std::string& characterName, const std::string& message);
    /// A bounce of the content, up and back.
    void PlayHighlightAnimation();
    /// Whether the layout has the upright card.
    [[nodiscard]] bool CanStandUpright() const { return m_UprightCard != nullptr; }
    void SetUpright(bool upright);

    Ref<SceneObject> TargetPoint;
    /// From the target point to where the panel comes to rest.
    Vec3 Offset{};
    [[nodiscard]] bool IsUpright() const { return m_Upright; }
    [[nodiscard]] Vec2 Size() const { return Size(m_Upright); }
    [[nodiscard]] Vec2 Size(bool upright) const { return upright ? m_UprightSize : m_Size; }
    [[nodiscard]] Ref<SceneObject> Content() const { return m_Content; }
    [[nodiscard]] Ref<UILabel> MessageLabel() const { return m_Upright ? m_UprightMessageLabel : m_MessageLabel; }
    [[nodiscard]] Ref<UILabel> CharacterNameLabel() const
    {
        return m_Upright ? m_UprightCharacterName : m_CharacterName;
    }
    /// The size at which the message's words print while the panel is at scale 1, lying or upright; its own floor
    /// keeps the speaker's name readable.
    [[nodiscard]] float MessageTextSize(bool upright) const;
    /// Keeps the speaker's name at that font size in the panel's own units or larger, as the panel is drawn smaller in
    /// a gap: the plate has room for it, and the name is a word or two.
    void KeepNameAtLeast(float fontSize);

private:
    void EachFrame() override;

    Ref<UILabel> m_CharacterName;
    Ref<UILabel> m_MessageLabel;
    Ref<SceneObject> m_CharacterAnchor;
    Ref<SceneObject> m_Content;
    /// The two cards, of which one shows; the upright one may be missing.
    Ref<SceneObject> m_Card, m_UprightCard;
    Ref<UILabel> m_UprightCharacterName, m_UprightMessageLabel;
    Ref<SceneObject> m_UprightCharacterAnchor;
    Vec2 m_UprightSize{360, 900};
    bool m_Upright = false;
    float m_SpringFactor = 10;
    float m_HighlightAnimationDuration = 0.15f;
    Vec3 m_HighlightAnimationOffset{0, 50, 0};
    Vec2 m_Size{900, 500};
    /// The name's font size as laid out, before `KeepNameAtLeast`.
    float m_NameFontSize = 0;
};
