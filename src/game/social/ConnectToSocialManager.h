#pragma once

#include "base/Event.h"
#include "game/common/ITickable.h"
#include "game/common/SaveTable.h"
#include "game/core/BaseManager.h"

class Quest;

/// A time-limited offer to a new player: who joins the social network within 48 hours of play, time away included,
/// may take the drops of the social-connect quest once. When the time runs out first, the offer ends as if taken. Its
/// card at the side of the main map shows the time left; a tap on it calls OnFacebookButtonClicked(). One section for
/// all maps.
class ConnectToSocialManager final : public Manager<ConnectToSocialManager>, public TableStorable, public ITickable
{
public:
    /// Seconds.
    static constexpr float OFFER_DURATION = 172800;
    /// The catalogue's quest of the offer, which no chain leads to and the quest manager never offers.
    static constexpr int FACEBOOK_QUEST_ID = 23010;

    /// On every tick that lowers the time left, with what is left.
    Event<float> OnRemainTimeChange;
    /// When the connection is first seen during the offer.
    Event<> OnConnect;

    [[nodiscard]] float RemainingTime() const { return m_RemainingTime; }
    [[nodiscard]] bool Connected() const { return m_FacebookConnected; }
    [[nodiscard]] bool RewardReceived() const { return m_FacebookRewardReceived; }
    /// Null when the catalogue has no such quest.
    [[nodiscard]] Ref<Quest> FacebookQuest() const { return m_FacebookQuest; }

    /// The card's action: the quest's window before the player has joined, and the reward once after.
    void OnFacebookButtonClicked();

    void Init() override;
    void OnInstanceStart() override;
    void Tick(float deltaTime) override;

private:
    void Persist(SaveTable table) override;
    void SetConnected();
    void ShowShield();
    void RemoveShield();
    void GiveReward();

    bool m_FacebookConnected = false;
    bool m_FacebookRewardReceived = false;
    bool m_TwitterConnected = false;
    bool m_TwitterRewardReceived = false;
    float m_RemainingTime = OFFER_DURATION;
    Ptr<Quest> m_FacebookQuest;
};
