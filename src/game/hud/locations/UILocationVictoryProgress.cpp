/*
 * Draws the race anew every frame and lets the rival comment on it. Initialize finds the location
 * and sorts the rival's messages into two lists; after that EachFrame runs Draw, which hands the
 * scores to FollowTheLead, and a change of lead goes through ShowMessage to ShowBubble. The bubble
 * is a small state machine kept in m_BubbleShown and m_BubbleHiding: a new text is accepted only
 * when the last one has faded out completely. Any held mouse button or touch starts the fade-out.
 */
#include "game/hud/locations/UILocationVictoryProgress.h"

#include "base/Format.h"
#include "base/Maths.h"
#include "base/Random.h"
#include "engine/input/Input.h"
#include "game/common/ids/TransportIds.h"
#include "game/core/GameManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/FleetItems.h"
#include "game/economy/items/SimpleItems.h"
#include "game/gui/controls/display/UITimer.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/messages/DialogMessage.h"
#include "game/gui/messages/MessageManager.h"
#include "game/gui/windows/WindowKit.h"
#include "game/hud/locations/LocationRace.h"
#include "game/locations/LocationManager.h"
#include "game/locations/LocationOpponent.h"
#include "game/locations/LocationVictoryCondition.h"
#include "toolkit/widgets/UISprite.h"

namespace
{
constexpr float kBubbleFadeSeconds = 0.5f;

void SetFill(const Ref<UISprite>& bar, float share)
{
    if (bar)
        bar->SetFillAmount(share);
}

bool AnythingHeld()
{
    return Input::MouseHeld() || std::ranges::any_of(Input::Touches(), &Touch::IsDown);
}
} // namespace

void UILocationVictoryProgress::Describe(Fields<UILocationVictoryProgress>& fields)
{
    fields.Optional("m_PlayerProgressSprite", &UILocationVictoryProgress::m_PlayerProgressSprite);
    fields.Optional("m_OpponentProgressSprite", &UILocationVictoryProgress::m_OpponentProgressSprite);
    fields.Optional("m_PlayerProgressLabel", &UILocationVictoryProgress::m_PlayerProgressLabel);
    fields.Optional("m_OpponentProgressLabel", &UILocationVictoryProgress::m_OpponentProgressLabel);
    fields.Optional("m_TimerLabel", &UILocationVictoryProgress::m_TimerLabel);
    fields.Optional("m_CharacterImage", &UILocationVictoryProgress::m_CharacterImage);
    fields.Optional("m_ResourceImage", &UILocationVictoryProgress::m_ResourceImage);
    fields.Optional("m_PlayerNameLabel", &UILocationVictoryProgress::m_PlayerNameLabel);
    fields.Optional("m_TrainButton", &UILocationVictoryProgress::m_TrainButton);
    fields.Optional("m_OpponentLabel", &UILocationVictoryProgress::m_OpponentLabel);
    fields.Optional("m_BubbleMessage", &UILocationVictoryProgress::m_BubbleMessage);
    fields.Optional("m_CharacterButton", &UILocationVictoryProgress::m_CharacterButton);
}
REGISTER_CLASS(UILocationVictoryProgress);

void UILocationVictoryProgress::WhenCreated()
{
    if (m_BubbleMessage)
        m_BubbleMessage->SetActive(false);
    OnTap(this, m_CharacterButton, &UILocationVictoryProgress::ShowLocationInfoMessage);
}

void UILocationVictoryProgress::WhenFirstRun()
{
    OnTap(this, m_TrainButton, &UILocationVictoryProgress::OnTrainButtonClick);
    Initialize();
}

// Called from WhenFirstRun and then from EachFrame until the game is initialised. The flag is set
// before the lookup, so a location that is not found, or has no item, is not looked for again:
// m_Location stays null and the panel draws nothing.
void UILocationVictoryProgress::Initialize()
{
    if (m_Initialized || !GameManager::Instance()->IsInitialized())
        return;
    m_Initialized = true;
    m_Location = LocationManager::Instance()->FindLocation(GameManager::LocationItemId());
    const LocationItem* item = m_Location ? m_Location->Item() : nullptr;
    if (!item)
    {
        m_Location = nullptr;
        return;
    }
    if (m_CharacterImage)
        m_CharacterImage->SetTextureId(item->m_CharacterItemId);
    if (m_ResourceImage)
        m_ResourceImage->SetTextureId(item->m_ConditionResourceItemId);
    if (const auto character = FindItem<CharacterItem>(item->m_CharacterItemId))
        ShowText(m_OpponentLabel, character->Name());

    // The lists are named from the rival's side: win messages are for when he goes ahead, lose
    // messages for when he falls behind. They hold copies, so shuffling them leaves the item's own
    // order alone.
    for (const OpponentMessage& message : item->m_OpponentMessages)
        (message.m_IsWinMessage ? m_WinMessages : m_LoseMessages).push_back(message);
    Random::Shuffle(m_WinMessages);
    Random::Shuffle(m_LoseMessages);

    // At the start of a race, when both have nothing, the rival counts as leading.
    const RaceScores race = ReadRace(*m_Location);
    // With 0 to 0 the flag is set, so the player's first point, 1 to 0, already counts as a change
    // of lead in FollowTheLead.
    m_IsOpponentWinning = race.kind != RaceKind::None && race.opponent >= race.player;
    ShowLocationInfoMessage();
}

void UILocationVictoryProgress::EachFrame()
{
    if (!m_Initialized)
        Initialize();
    if (!GameManager::Instance()->IsInitialized())
        return;
    if (m_Location)
        Draw();
    if (AnythingHeld())
        HideMessage();
}

// Runs every frame and keeps no figures between calls; the only thing remembered from one frame to
// the next is who leads.
void UILocationVictoryProgress::Draw()
{
    const RaceScores race = ReadRace(*m_Location);
    const int player = race.player;
    const int opponent = race.opponent;
    switch (race.kind)
    {
    case RaceKind::Faster:
        SetFill(m_PlayerProgressSprite, Share(player, race.target));
        SetFill(m_OpponentProgressSprite, Share(opponent, race.target));
        ShowText(m_PlayerProgressLabel, Format("{0} / {1}", player, race.target));
        ShowText(m_OpponentProgressLabel, Format("{0} / {1}", opponent, race.target));
        if (m_TimerLabel)
            m_TimerLabel->DisplayInfinity();
        return FollowTheLead(player, opponent);
    case RaceKind::Greater:
        // Here the bars divide the sum of both scores between them: 30 against 10 gives the player
        // 30 of 40 and the rival 10 of 40. In the Faster case each side is measured against the
        // target instead, so one bar does not depend on the other.
        SetFill(m_PlayerProgressSprite, Share(player, player + opponent));
        SetFill(m_OpponentProgressSprite, Share(opponent, player + opponent));
        ShowText(m_PlayerProgressLabel, std::to_string(player));
        ShowText(m_OpponentProgressLabel, std::to_string(opponent));
        if (m_TimerLabel)
            m_TimerLabel->UpdateTime(race.remainingTime);
        return FollowTheLead(player, opponent);
    // There is no rival to measure, so his bar and label are emptied and the lead is not followed.
    case RaceKind::Amount:
        SetFill(m_PlayerProgressSprite, Share(player, race.target));
        SetFill(m_OpponentProgressSprite, 0);
        ShowText(m_PlayerProgressLabel, Format("{0} / {1}", player, race.target));
        ShowText(m_OpponentProgressLabel, "");
        if (m_TimerLabel)
            m_TimerLabel->UpdateTime(RunTimeLeft(*m_Location));
        return;
    case RaceKind::None: return;
    }
}

// A tie changes nothing, because both comparisons are strict. From 5 to 5 with the rival leading,
// 6 to 5 for the player asks for a lose message, 6 to 6 is silent, and 6 to 7 asks for a win
// message. The flag keeps a lead that lasts from asking again each frame.
void UILocationVictoryProgress::FollowTheLead(int player, int opponent)
{
    // The flag follows the lead even when the bubble has no room for the message.
    if (opponent > player && !m_IsOpponentWinning)
    {
        ShowWinMessage();
        m_IsOpponentWinning = true;
    }
    else if (opponent < player && m_IsOpponentWinning)
    {
        ShowLoseMessage();
        m_IsOpponentWinning = false;
    }
}

void UILocationVictoryProgress::ShowWinMessage()
{
    ShowMessage(m_WinMessages, m_NextWinMessageIndex);
}

void UILocationVictoryProgress::ShowLoseMessage()
{
    ShowMessage(m_LoseMessages, m_NextLoseMessageIndex);
}

// The index is passed by reference and moves on only when a bubble is really shown, so a message
// refused by the checks below is still the next one. With three messages the indexes 0, 1 and 2
// are used, and at 3 the list is shuffled and starts again at 0.
void UILocationVictoryProgress::ShowMessage(std::vector<OpponentMessage>& messages, int& nextIndex)
{
    if (!m_Location || m_Location->State() != LocationState::Working || messages.empty() || !m_BubbleMessage ||
        m_BubbleShown)
        return;
    // Nothing is said twice before the whole list has been.
    if (nextIndex >= static_cast<int>(messages.size()))
    {
        Random::Shuffle(messages);
        nextIndex = 0;
    }
    ShowBubble(messages[nextIndex++].m_MessageKey, Ease::InOutQuad);
}

// Serves both the greeting at the end of Initialize and a tap on the rival. The item is used
// without a check because Initialize drops a location that has none.
void UILocationVictoryProgress::ShowLocationInfoMessage()
{
    if (!m_BubbleMessage || m_BubbleShown || !m_Location)
        return;
    ShowBubble(m_Location->Item()->m_itemDescriptionKey, Ease::OutQuad);
}

// Does not check anything itself: both callers make sure first that the bubble exists and is not
// in use. The alpha is set to 0 before the fade so that the bubble does not flash up at its
// previous strength.
void UILocationVictoryProgress::ShowBubble(std::string_view key, Ease ease)
{
    m_BubbleMessage->SetTextKey(key);
    m_BubbleMessage->SetActive(true);
    m_BubbleMessage->SetAlpha(0);
    m_BubbleShown = true;
    m_BubbleHiding = false;
    m_BubbleFade.Kill();
    m_BubbleFade =
        Tweens::Property(m_BubbleMessage, &DialogMessage::Alpha, &DialogMessage::SetAlpha, 1, kBubbleFadeSeconds)
            .SetEase(ease);
    // The message bar would speak over him.
    MessageManager::Instance()->PauseMessages();
}

void UILocationVictoryProgress::HideMessage()
{
    // A touch held over several frames asks every frame: the fade that is under way must run to its end.
    if (!m_BubbleShown || m_BubbleHiding)
        return;
    m_BubbleHiding = true;
    // Ends a fade-in that may still be running, so that two tweens do not pull the alpha in
    // opposite directions.
    m_BubbleFade.Kill();
    m_BubbleFade =
        Tweens::Property(m_BubbleMessage, &DialogMessage::Alpha, &DialogMessage::SetAlpha, 0, kBubbleFadeSeconds)
            .SetEase(Ease::InOutQuad)
            .OnComplete(this, [this] {
                // Only now is the bubble free again. Clearing m_BubbleShown earlier would let a
                // new message start while this one is still fading.
                m_BubbleMessage->SetActive(false);
                m_BubbleShown = m_BubbleHiding = false;
            });
    // The other messages are let through as soon as the fade-out begins, not when it ends. The
    // guard at the top keeps a long press from repeating this call.
    MessageManager::Instance()->EnableMessages();
}

void UILocationVictoryProgress::OnTrainButtonClick()
{
    WindowsManager::Instance()->OpenWindow("UIGiftTrainWindow", FindItem<TransportItem>(TransportIds::kYuleStar), true,
                                           false);
}
