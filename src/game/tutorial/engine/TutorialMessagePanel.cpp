/*
 * Fills a message panel with a character's picture, name and words, and springs it towards a
 * resting point. The panel has a lying card and an optional upright one; both receive the same
 * content, so switching shape needs no refill. Movement is split in two: the frame update moves
 * the panel itself, while the highlight bounce moves only the content inside it, so neither
 * overwrites the other's position.
 */
#include "game/tutorial/engine/TutorialMessagePanel.h"

#include "engine/scene/Fields.h"
#include "game/common/ToolsScene.h"
#include "game/core/GameManager.h"
#include "game/core/TweenerExtentions.h"
#include "game/gui/items/CharacterUtility.h"
#include "game/gui/windows/WindowKit.h"

#include <limits>

void TutorialMessagePanel::Describe(Fields<TutorialMessagePanel>& fields)
{
    fields.Required("m_CharacterName", &TutorialMessagePanel::m_CharacterName);
    fields.Required("m_MessageLabel", &TutorialMessagePanel::m_MessageLabel);
    fields.Required("m_CharacterAnchor", &TutorialMessagePanel::m_CharacterAnchor);
    fields.Required("m_Content", &TutorialMessagePanel::m_Content);
    fields.Optional("m_SpringFactor", &TutorialMessagePanel::m_SpringFactor);
    fields.Optional("m_HighlightAnimationDuration", &TutorialMessagePanel::m_HighlightAnimationDuration);
    fields.Optional("m_HighlightAnimationOffset", &TutorialMessagePanel::m_HighlightAnimationOffset);
    fields.Optional("m_Size", &TutorialMessagePanel::m_Size);
    fields.Optional("m_Card", &TutorialMessagePanel::m_Card);
    fields.Optional("m_UprightCard", &TutorialMessagePanel::m_UprightCard);
    fields.Optional("m_UprightCharacterName", &TutorialMessagePanel::m_UprightCharacterName);
    fields.Optional("m_UprightMessageLabel", &TutorialMessagePanel::m_UprightMessageLabel);
    fields.Optional("m_UprightCharacterAnchor", &TutorialMessagePanel::m_UprightCharacterAnchor);
    fields.Optional("m_UprightSize", &TutorialMessagePanel::m_UprightSize);
}
REGISTER_CLASS(TutorialMessagePanel);

void TutorialMessagePanel::Display(int characterId, const std::string& characterName, const std::string& message)
{
    // The old picture goes first, otherwise a second message would stack its character on the
    // previous one.
    for (const Ref<SceneObject>& anchor : {m_CharacterAnchor, m_UprightCharacterAnchor})
        if (anchor)
        {
            Tools::DestroyAllChildren(*anchor);
            CharacterUtility::CreateCharacterHalf(anchor, characterId);
        }
    ShowText(m_CharacterName, characterName);
    ShowText(m_MessageLabel, message);
    ShowText(m_UprightCharacterName, characterName);
    ShowText(m_UprightMessageLabel, message);
}

void TutorialMessagePanel::SetUpright(bool upright)
{
    // Holds the outcome, not the request: without an upright card the lying one stays shown.
    m_Upright = upright && CanStandUpright();
    ShowPart(m_Card, !m_Upright);
    ShowPart(m_UprightCard, m_Upright);
}

float TutorialMessagePanel::MessageTextSize(bool upright) const
{
    const Ref<UILabel>& label = upright && CanStandUpright() ? m_UprightMessageLabel : m_MessageLabel;
    // A missing or empty label gives the largest float, so it never counts as too small to read.
    return label && !label->Text().empty() ? label->PrintedFontSize() : std::numeric_limits<float>::max();
}

void TutorialMessagePanel::KeepNameAtLeast(float fontSize)
{
    for (const Ref<UILabel>& label : {m_CharacterName, m_UprightCharacterName})
        if (label)
        {
            // Read once, before any scaling, so that later calls compare with the original size:
            // from 20, a call with 26 gives 26, and a following one with 18 gives 20 again.
            if (m_NameFontSize == 0)
                m_NameFontSize = label->FontSize();
            const float size = std::max(m_NameFontSize, fontSize);
            label->GetSceneObject().SetLocalScale({size, size, label->GetSceneObject().LocalScale().z});
        }
}

void TutorialMessagePanel::PlayHighlightAnimation()
{
    Tweens::Kill(m_Content);
    // A bounce cut short leaves the content off centre, and the next would start from there.
    m_Content->SetLocalPosition({0, 0, 0});
    TweenerExtentions::SavedDOLocalMove(m_Content, m_HighlightAnimationOffset, m_HighlightAnimationDuration)
        .SetEase(Ease::OutQuad)
        .SetLoops(2, LoopType::Yoyo);
}

void TutorialMessagePanel::EachFrame()
{
    const Ref<GameManager> game = GameManager::Instance();
    if (!game || !game->IsInitialized() || !TargetPoint)
        return;
    SceneObject& panel = GetSceneObject();
    const Vec3 rest = TargetPoint->LocalPosition() + Offset;
    const float share = m_SpringFactor * Time::DeltaTime();
    // With a factor of 10, a frame of 0.02 s covers a fifth of the remaining way; one of 0.15 s
    // would give 1.5 and overshoot, so it lands on the resting point.
    panel.SetLocalPosition(share < 1 ? panel.LocalPosition() + (rest - panel.LocalPosition()) * share : rest);
}
