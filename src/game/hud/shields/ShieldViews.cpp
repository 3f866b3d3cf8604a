/*
 * Draws the cards of the HUD and turns taps into events. Controllers push texts, sprite names and
 * item ids in through the setters, and taps go back out through OnShieldClicked and, on a
 * location's card, OnAlertButtonClicked. The views know nothing of offers, quests or locations.
 * The panel moves them with Move, which can also destroy a card at the end of its way.
 */
#include "game/hud/shields/ShieldViews.h"

#include "base/Ranges.h"
#include "engine/scene/Fields.h"
#include "game/core/TweenerExtentions.h"
#include "game/gui/controls/display/UITexturePlus.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/WindowKit.h"
#include "toolkit/widgets/UISprite.h"

REGISTER_CLASS(UIHUDShieldView);
REGISTER_CLASS(UIHUDShieldViewOffer);
REGISTER_CLASS(UIHUDShieldViewSocial);
REGISTER_CLASS(UIHUDShieldViewLocation);

void UIHUDShieldView::Describe(Fields<UIHUDShieldView>& fields)
{
    fields.Required("m_button", &UIHUDShieldView::m_button);
}

// A tap on the button and a select event in CallEvent end in the same OnShieldClicked, so
// controllers need to listen in one place only.
void UIHUDShieldView::WhenCreated()
{
    OnTap(this, m_button, [this] { OnShieldClicked(); });
}

// The running tween is killed first, or two of them would pull the card to different places. The
// delay counts only together with destroy; a plain move starts at once.
void UIHUDShieldView::Move(Vec3 position, float delay, bool destroy)
{
    m_Tween.Kill();
    SetActive(true);
    m_Tween = TweenerExtentions::SavedDOLocalMove(this, position, 0.5f);
    if (destroy)
        m_Tween.SetDelay(delay).OnComplete(this, &Component::DestroyObject);
}

// Returns true only for an event it has handled. The event and item ids make no difference.
bool UIHUDShieldView::CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId)
{
    if (componentIdentifier != ComponentId::ButtonSelectEvent)
        return false;
    OnShieldClicked();
    return true;
}

void UIHUDShieldViewOffer::Describe(Fields<UIHUDShieldViewOffer>& fields)
{
    fields.Required("m_Background", &UIHUDShieldViewOffer::m_Background);
    fields.Required("m_Image", &UIHUDShieldViewOffer::m_Image);
    fields.Required("m_Timer", &UIHUDShieldViewOffer::m_Timer);
    fields.Required("m_TimerPlate", &UIHUDShieldViewOffer::m_TimerPlate);
    fields.Required("m_TopLabelSmall", &UIHUDShieldViewOffer::m_TopLabelSmall);
    fields.Required("m_MiddleLabelMedium", &UIHUDShieldViewOffer::m_MiddleLabelMedium);
    fields.Required("m_MiddleLabelBig", &UIHUDShieldViewOffer::m_MiddleLabelBig);
    fields.Required("m_BottomLabelSmall", &UIHUDShieldViewOffer::m_BottomLabelSmall);
    fields.Required("m_BottomLabelMedium", &UIHUDShieldViewOffer::m_BottomLabelMedium);
    fields.Required("m_Sprite", &UIHUDShieldViewOffer::m_Sprite);
}

// The plate behind the text is hidden along with an empty text, so no bare plate stays on the
// card.
void UIHUDShieldViewOffer::SetTimer(std::string_view text)
{
    m_Timer->SetText(text);
    m_TimerPlate->SetActive(!text.empty());
}

void UIHUDShieldViewOffer::SetBackground(std::string_view texturePath)
{
    m_Background->SetTextureName(texturePath);
}

// The overload without scale and position leaves both as they stand, so they have to be given here
// when a card needs others than its template's.
void UIHUDShieldViewOffer::SetBackground(std::string_view texturePath, Vec2 scale, Vec2 position)
{
    m_Background->SetTextureScale(scale);
    m_Background->GetSceneObject().SetLocalXY(position);
    SetBackground(texturePath);
}

void UIHUDShieldViewOffer::SetSprite(std::string_view spriteName)
{
    m_Sprite->SetActive(!spriteName.empty());
    if (!spriteName.empty())
        m_Sprite->SetSpriteName(spriteName);
}

// All five labels are written each time, so a text left out by the caller clears its label and
// nothing remains from an earlier call.
void UIHUDShieldViewOffer::FillLabels(const Labels& texts)
{
    m_TopLabelSmall->SetText(texts.topSmall);
    m_MiddleLabelMedium->SetText(texts.middleMedium);
    m_MiddleLabelBig->SetText(texts.middleBig);
    m_BottomLabelSmall->SetText(texts.bottomSmall);
    m_BottomLabelMedium->SetText(texts.bottomMedium);
    if (texts.middleBig.empty())
        return;
    // Counts characters, not bytes: in UTF-8 each byte after the first of a character has 10 as
    // its top bits and is skipped. A three-byte currency sign and a digit are 4 bytes but count as
    // 2, which gives a line height of 90. Three characters get 70 and four or more get 50, with
    // shrinking for what is still too wide.
    const auto length = std::ranges::count_if(texts.middleBig, [](char byte) { return (byte & 0xC0) != 0x80; });
    m_MiddleLabelBig->SetLineHeight(length <= 2 ? 90 : length == 3 ? 70 : 50);
    m_MiddleLabelBig->SetShrinkToFit(true);
}

// The item's id serves as the id of its texture.
void UIHUDShieldViewOffer::SetImage(int itemId)
{
    m_Image->SetActive(itemId != 0);
    m_Image->ShareAPage();
    m_Image->SetTextureId(itemId);
}

void UIHUDShieldViewSocial::Describe(Fields<UIHUDShieldViewSocial>& fields)
{
    fields.Required("m_Complete", &UIHUDShieldViewSocial::m_Complete);
    fields.Required("m_TimerObject", &UIHUDShieldViewSocial::m_TimerObject);
    fields.Required("m_EventTimer", &UIHUDShieldViewSocial::m_EventTimer);
    fields.Required("m_Sprite", &UIHUDShieldViewSocial::m_Sprite);
}

void UIHUDShieldViewSocial::SetSprite(std::string_view spriteName)
{
    m_Sprite->SetSpriteName(spriteName);
    // Has to follow the name, as the size is taken from the sprite that is set.
    m_Sprite->MakePixelPerfect();
}

void UIHUDShieldViewSocial::SetTimer(std::string_view text)
{
    m_EventTimer->SetText(text);
}

// The loop is stopped before it is started, so repeated calls with true leave one loop running,
// not several that scale the same mark.
void UIHUDShieldViewSocial::SetAnimation(bool animate)
{
    m_Complete->SetActive(animate);
    StopRoutine("AnimationLoop");
    if (animate)
        StartRoutine(AnimationLoop(), "AnimationLoop");
}

Routine UIHUDShieldViewSocial::AnimationLoop()
{
    while (true)
    {
        // Finishes a pulse that a restart has cut short, so that the scale read next is the one at
        // rest. If a mark of scale 1 were read at 1.4 on its way back, 1.4 would become its new
        // resting size.
        Tweens::Complete(m_Complete);
        const Vec3 scale = m_Complete->LocalScale();
        m_Complete->SetLocalScale(scale * 2.0f);
        TweenerExtentions::SavedDOScale(m_Complete, scale, 0.5f).SetEase(Ease::InQuad);
        // Runs from the start of the pulse: the mark shrinks back for half a second and then rests
        // for 2.5.
        co_await Seconds(3);
    }
}

void UIHUDShieldViewLocation::Describe(Fields<UIHUDShieldViewLocation>& fields)
{
    fields.Required("m_TimerLabel", &UIHUDShieldViewLocation::m_TimerLabel);
    fields.Required("m_Character", &UIHUDShieldViewLocation::m_Character);
    // A template may lack the optional parts, which is why SetBackground checks m_Texture first.
    fields.Optional("m_Texture", &UIHUDShieldViewLocation::m_Texture);
    fields.Optional("m_AlertButton", &UIHUDShieldViewLocation::m_AlertButton);
    fields.Optional("LeftCharacters", &UIHUDShieldViewLocation::LeftCharacters);
}

void UIHUDShieldViewLocation::WhenCreated()
{
    // This override replaces the base one, so without this call a tap on the card itself would not
    // be hooked up.
    UIHUDShieldView::WhenCreated();
    OnTap(this, m_AlertButton, [this] { OnAlertButtonClicked(); });
}

void UIHUDShieldViewLocation::SetBackground(ShielLocationBackgroundType type)
{
    if (m_Texture)
        m_Texture->SetTextureName(type == ShielLocationBackgroundType::Snow ? "Textures/Dynamic/nyenter"
                                                                            : "Textures/Dynamic/loenter");
}

// The sign of the scale is dropped before it is chosen anew, so the result does not depend on the
// character shown before. From a scale of -100 by 120, a character in LeftCharacters gets -100 by
// 120 and another one 100 by 120.
void UIHUDShieldViewLocation::SetCharacter(int characterId)
{
    m_Character->ShareAPage();
    m_Character->SetTextureId(characterId);
    SceneObject& picture = m_Character->GetSceneObject();
    const Vec2 size = glm::abs(Vec2(picture.LocalScale()));
    picture.SetLocalScaleXY({Contains(LeftCharacters, characterId) ? -size.x : size.x, size.y});
}

void UIHUDShieldViewLocation::SetTimer(std::string_view text)
{
    m_TimerLabel->SetText(text);
}

void UIHUDShieldViewLocation::SetAlert(bool alert)
{
    ShowPart(m_AlertButton, alert);
}
