/*
 * Runs the timed offer for joining the social network, from its countdown to its single payout.
 * Two flags carry the state: connected stops the clock, and reward received ends the offer. Tick
 * lowers the time until the network comes online or the time runs out, which sets both flags. The
 * shield on the main map follows that state, and a tap on it leads to the quest window or, once
 * connected, to the reward.
 */
#include "game/social/ConnectToSocialManager.h"

#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/drops/DropManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/shields/UIHUDShieldPanel.h"
#include "game/hud/shields/UIHUDShieldView.h"
#include "game/quests/Quest.h"
#include "game/social/FacebookManager.h"
#include "game/tutorial/engine/TutorialManager.h"

namespace
{
/// A nested record that one function both writes and reads.
template <class Fill>
struct NestedRecord
{
    Fill fill;

    // Writing and reading pass through the same fill, so the keys of the two directions cannot
    // drift apart.
    Dictionary Store()
    {
        Dictionary record;
        fill(SaveTable::Writing(record));
        return record;
    }
    void Restore(const Dictionary& record) { fill(SaveTable::Reading(record)); }
};
} // namespace

void ConnectToSocialManager::Persist(SaveTable table)
{
    const auto network = [](bool& connected, bool& rewardReceived) {
        return NestedRecord{[&connected, &rewardReceived](SaveTable flags) {
            flags.NonZeroFlag("connected", connected);
            flags.NonZeroFlag("getreward", rewardReceived);
        }};
    };
    NestedRecord quests{[&](SaveTable record) {
        auto facebook = network(m_FacebookConnected, m_FacebookRewardReceived);
        auto twitter = network(m_TwitterConnected, m_TwitterRewardReceived);
        record.Record("Facebook", facebook);
        record.Record("Twitter", twitter);
        record.Field("RemainingTime", m_RemainingTime, OFFER_DURATION);
    }};
    table.Record("SocialQuests", quests);
}

void ConnectToSocialManager::Init()
{
    if (const auto* item = FindItem<QuestItem>(FACEBOOK_QUEST_ID))
    {
        m_FacebookQuest = Make<Quest>(*item);
        // Nothing of it is stored: it is shown, and pays through this manager, which keeps the offer's state.
        m_FacebookQuest->Restore({});
    }
}

void ConnectToSocialManager::OnInstanceStart()
{
    if (!GameManager::IsOnMainMap())
        return;
    if (!m_FacebookRewardReceived)
    {
        if (m_FacebookConnected)
            OnConnect();
        else if (FacebookManager::Instance()->Online())
            SetConnected();
    }
    FacebookManager::Instance()->OnlineChangeEvent.Add(this, [this](bool online) {
        // The flag keeps a later reconnect from raising OnConnect again, and does the same after
        // the time has run out.
        if (online && !m_FacebookConnected)
            SetConnected();
    });
    // Like the offers, the card stands aside while a lesson holds the player.
    const Ref<TutorialManager> tutorials = TutorialManager::Instance();
    tutorials->TutorialStarted.Add(this, [this](Ref<Tutorial>) { RemoveShield(); });
    tutorials->TutorialCompleted.Add(this, [this](Ref<Tutorial>) { ShowShield(); });
    ShowShield();
}

void ConnectToSocialManager::Tick(float deltaTime)
{
    // The clock stops at the connection, so the time left stays above zero and ShowShield() can
    // still offer the card until the reward is taken.
    if (m_FacebookConnected || !(m_RemainingTime > 0))
        return;
    // The clamp gives listeners a plain zero: with 0.5 left and a step of 2 they hear 0, not -1.5,
    // and the offer ends in the same tick.
    m_RemainingTime = std::max(0.0f, m_RemainingTime - deltaTime);
    OnRemainTimeChange(m_RemainingTime);
    if (m_RemainingTime <= 0)
    {
        // Set directly and not through SetConnected(), since running out of time must not raise
        // OnConnect.
        m_FacebookConnected = true;
        m_FacebookRewardReceived = true;
        RemoveShield();
    }
}

void ConnectToSocialManager::SetConnected()
{
    m_FacebookConnected = true;
    OnConnect();
}

void ConnectToSocialManager::OnFacebookButtonClicked()
{
    if (!m_FacebookConnected)
        return WindowsManager::Instance()->OpenWindow("UIQuestWindow", Ref<Quest>(m_FacebookQuest), true);
    // Marks the reward as taken before anything is paid, so a second tap ends here.
    if (std::exchange(m_FacebookRewardReceived, true))
        return;
    // The payout looks up the shield's view for the place where the drops start, so the shield
    // must go after it.
    GiveReward();
    RemoveShield();
    GameManager::Instance()->Store();
}

void ConnectToSocialManager::GiveReward()
{
    if (!m_FacebookQuest)
        return;
    const Camera& world = *GameManager::Instance()->MainCamera();
    const Ref<UIHUDShieldPanel> shields = UIHUDShieldPanel::Current();
    const Ref<UIHUDShieldView> view = shields ? shields->GetView(Ref<ConnectToSocialManager>(this)) : nullptr;
    // The button is placed for the interface camera and the drops for the world camera; screen
    // coordinates link the two. With no view, the zero vector serves as the screen point.
    const Vec3 screen =
        view ? GUIManager::Instance()->m_InterfaceCamera->WorldToScreen(view->m_button->GetSceneObject().Position())
             : Vec3();
    DropManager::Instance()->EmitDrop(world.ScreenToWorld(screen), world.GetSceneObject().Position(),
                                      m_FacebookQuest->CreateDrop(), 0);
}

void ConnectToSocialManager::ShowShield()
{
    // The card comes once the first lesson has taught the player his way about the map.
    const Ref<TutorialManager> tutorials = TutorialManager::Instance();
    // Being connected is no bar: a player who has joined but not taken the reward still needs the
    // card to tap.
    if (m_FacebookRewardReceived || !(m_RemainingTime > 0) || tutorials->ActiveTutorial() ||
        !tutorials->IsFirstTutorialCompleted())
        return;
    if (const Ref<UIHUDShieldPanel> shields = UIHUDShieldPanel::Current())
        shields->CreateShield(Ref<ConnectToSocialManager>(this));
}

void ConnectToSocialManager::RemoveShield()
{
    if (const Ref<UIHUDShieldPanel> shields = UIHUDShieldPanel::Current())
        shields->RemoveShield(Ref<ConnectToSocialManager>(this));
}
