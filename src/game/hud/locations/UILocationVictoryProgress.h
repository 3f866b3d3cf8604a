#pragma once

#include "engine/scene/Component.h"
#include "game/economy/items/LocationItem.h"
#include "toolkit/tweens/Tween.h"

#include <vector>

class DialogMessage;
class Location;
class UIBaseButton;
class UIBaseImage;
class UILabel;
class UISprite;
class UITimer;

/// The bottom HUD's panel on an event map with a rival: both sides' bars and numbers of the race's resource, the time
/// left, and the rival, who speaks in a bubble when the lead changes hands. It only reads the location. Every part of
/// the layout may be left out.
class UILocationVictoryProgress final : public Component
{
public:
    static void Describe(Fields<UILocationVictoryProgress>& fields);

    /// Looks for the location once the game is initialised; until then every frame tries again.
    void Initialize();
    /// The rival tells what the map is about.
    void ShowLocationInfoMessage();
    /// He has taken the lead.
    void ShowWinMessage();
    /// He has lost it.
    void ShowLoseMessage();
    void HideMessage();
    void OnTrainButtonClick();

    [[nodiscard]] bool IsBubbleShown() const { return m_BubbleShown; }

private:
    void WhenCreated() override;
    void WhenFirstRun() override;
    void EachFrame() override;

    void Draw();
    void FollowTheLead(int player, int opponent);
    void ShowMessage(std::vector<OpponentMessage>& messages, int& nextIndex);
    void ShowBubble(std::string_view key, Ease ease);

    Ref<UISprite> m_PlayerProgressSprite, m_OpponentProgressSprite;
    Ref<UILabel> m_PlayerProgressLabel, m_OpponentProgressLabel;
    Ref<UITimer> m_TimerLabel;
    Ref<UIBaseImage> m_CharacterImage, m_ResourceImage;
    Ref<UILabel> m_PlayerNameLabel, m_OpponentLabel;
    Ref<UIBaseButton> m_TrainButton, m_CharacterButton;
    Ref<DialogMessage> m_BubbleMessage;

    bool m_Initialized = false;
    Ref<Location> m_Location;
    std::vector<OpponentMessage> m_WinMessages, m_LoseMessages;
    int m_NextWinMessageIndex = 0;
    int m_NextLoseMessageIndex = 0;
    bool m_IsOpponentWinning = false;
    /// From the start of the fade-in to the end of the fade-out.
    bool m_BubbleShown = false;
    bool m_BubbleHiding = false;
    Tween m_BubbleFade;
};
