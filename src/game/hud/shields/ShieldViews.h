/*
 * Declares the cards as passive views: they hold their widgets and the events of their buttons,
 * while the state behind them stays with the controllers. The setters can be called in any order
 * and repeatedly, and each writes straight to the widgets.
 */
#pragma once

#include "game/hud/shields/UIHUDShieldView.h"

class UIBaseImage;
class UILabel;
class UISprite;
class UITexturePlus;

/// The card of an offer, a promotion or contest rewards.
class UIHUDShieldViewOffer final : public UIHUDShieldView
{
public:
    // A caller names just the texts it needs; the others stay empty and clear their labels.
    struct Labels
    {
        std::string topSmall, middleMedium, middleBig, bottomSmall, bottomMedium;
    };

    static void Describe(Fields<UIHUDShieldViewOffer>& fields);

    void SetTimer(std::string_view text);
    void SetBackground(std::string_view texturePath);
    void SetBackground(std::string_view texturePath, Vec2 scale, Vec2 position);
    /// An empty name hides it.
    void SetSprite(std::string_view spriteName);
    void FillLabels(const Labels& texts);
    /// 0 hides it.
    void SetImage(int itemId);

private:
    Ref<UITexturePlus> m_Background;
    Ref<UIBaseImage> m_Image;
    Ref<UILabel> m_Timer, m_TopLabelSmall, m_MiddleLabelMedium, m_MiddleLabelBig, m_BottomLabelSmall,
        m_BottomLabelMedium;
    // Active exactly while the last text given to SetTimer was not empty.
    Ref<SceneObject> m_TimerPlate;
    Ref<UISprite> m_Sprite;
};

/// The card of a tutorial quest.
class UIHUDShieldViewSocial final : public UIHUDShieldView
{
public:
    static void Describe(Fields<UIHUDShieldViewSocial>& fields);

    void SetSprite(std::string_view spriteName);
    // Switches the whole timer object. Unlike on the offer's card, SetTimer here changes the text
    // alone, so hiding the timer takes this call.
    void ShowTimer(bool show) { m_TimerObject->SetActive(show); }
    void SetTimer(std::string_view text);
    /// Shows the mark of completion, which pulses.
    void SetAnimation(bool animate);

private:
    // Has no end of its own; SetAnimation stops it by its name.
    Routine AnimationLoop();

    Ref<SceneObject> m_Complete, m_TimerObject;
    Ref<UILabel> m_EventTimer;
    Ref<UISprite> m_Sprite;
};

/// The card of an event location.
class UIHUDShieldViewLocation final : public UIHUDShieldView
{
public:
    enum class ShielLocationBackgroundType
    {
        Snow = 0,
        Classic = 1
    };

    static void Describe(Fields<UIHUDShieldViewLocation>& fields);

    // Kept apart from OnShieldClicked, as a tap on the alert warns of the expired contract and a
    // tap on the card asks for the start window.
    Event<> OnAlertButtonClicked;

    void SetBackground(ShielLocationBackgroundType type);
    void SetCharacter(int characterId);
    void SetTimer(std::string_view text);
    void SetAlert(bool alert);

private:
    void WhenCreated() override;

    Ref<UILabel> m_TimerLabel;
    Ref<UIBaseImage> m_Character;
    // Null where the template has no such part; the background then stays as the template has it.
    Ref<UITexturePlus> m_Texture;
    Ref<UIBaseButton> m_AlertButton;
    /// Drawn mirrored.
    std::vector<int> LeftCharacters{485};
};
