/*
 * Shows two saved games side by side as cards and passes the player's pick to
 * PlayerProfileSyncManager. OnOpened() fills the server card from the context and the local card
 * from the live PlayerProfileManager, then binds the two buttons. A pick sets m_HasChosen before
 * closing, and OnClosed() reads that flag to tell a pick from a mere dismissal. The restore window
 * further down has a single button, which closes it and has GameManager clear the profile.
 */
#include "game/gui/dialogs/UIProfileSyncWindow.h"

#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/player/PlayerStartupData.h"
#include "game/core/save/PlayerProfileSyncManager.h"
#include "game/gui/windows/WindowKit.h"
#include "toolkit/widgets/UISprite.h"

#include <ctime>

namespace
{
/// In the device's time zone; empty for a summary without a time.
std::string LocalTimeText(std::time_t timestamp)
{
    std::tm local{};
    std::array<char, 64> text{};
    // The text array starts zeroed, so a time of 0 or a failing localtime_r leaves an empty string
    // to return.
    if (timestamp != 0 && localtime_r(&timestamp, &local))
        std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M", &local);
    return text.data();
}
} // namespace

void UIPlayerProfileMeta::Describe(Fields<UIPlayerProfileMeta>& fields)
{
    fields.Required("m_ExpProgressSprite", &UIPlayerProfileMeta::m_ExpProgressSprite);
    fields.Required("m_ExpLabel", &UIPlayerProfileMeta::m_ExpLabel);
    fields.Required("m_LevelLabel", &UIPlayerProfileMeta::m_LevelLabel);
    fields.Required("m_TimeLabel", &UIPlayerProfileMeta::m_TimeLabel);
}
REGISTER_CLASS(UIPlayerProfileMeta);

void UIPlayerProfileMeta::SetData(std::optional<PlayerProfileMetadata> data)
{
    m_Data = std::move(data);
    m_TimeLabel->SetText(m_Data ? LocalTimeText(m_Data->LastChangeTimestamp) : "");
    m_ExpLabel->SetText(m_Data ? ToText(m_Data->Experience) : "");
    // A provisional level: ShowProgress() replaces it when the experience matches a level, and
    // otherwise "0" and the plain experience stay on the card.
    m_LevelLabel->SetText(m_Data ? "0" : "");
    if (m_Data)
        ShowProgress(m_Data->Experience);
}

void UIPlayerProfileMeta::ShowProgress(int experience)
{
    constexpr int kLimit = PlayerProfileManager::DEFAULT_LEVEL_LIMIT;
    const PlayerProfileManager& player = *PlayerProfileManager::Instance();
    const PlayerLevelData* level = player.FindPlayerLevelDataForExp(experience);
    if (!level)
        return;
    m_LevelLabel->SetText(ToText(std::min(level->m_level, kLimit)));
    const PlayerLevelData* next = player.FindPlayerLevelDataForLevel(level->m_level + 1);
    // Past the last level there is no threshold to aim at, so the bar is full and the label keeps
    // the plain number from SetData().
    if (!next || next->m_level > kLimit)
        return m_ExpProgressSprite->SetFillAmount(1);
    m_ExpLabel->SetText(Format("{0}/{1}", experience, next->m_experience));
    // The share counts from zero experience, not from the start of the current level: with 300
    // points and the next level at 400, the label reads 300/400 and the bar fills to 0.75.
    m_ExpProgressSprite->SetFillAmount(static_cast<float>(experience) / static_cast<float>(next->m_experience));
}

void UIProfileSyncWindow::Describe(Fields<UIProfileSyncWindow>& fields)
{
    fields.Required("m_LocalProfileView", &UIProfileSyncWindow::m_LocalProfileView);
    fields.Required("m_ServerProfileView", &UIProfileSyncWindow::m_ServerProfileView);
    fields.Required("m_SelectLocalButton", &UIProfileSyncWindow::m_SelectLocalButton);
    fields.Required("m_SelectServerButton", &UIProfileSyncWindow::m_SelectServerButton);
}
REGISTER_CLASS(UIProfileSyncWindow);

void UIProfileSyncWindow::OnOpened(const Any& context)
{
    const PlayerProfileManager& player = *PlayerProfileManager::Instance();
    // Kept in a member because SelectServer() needs its UserId long after the context is gone.
    m_ServerProfile = context.Get<ContextData>().m_ServerProfile;
    m_ServerProfileView->SetData(m_ServerProfile);
    m_LocalProfileView->SetData(
        PlayerProfileMetadata{player.UserId(), player.Experience(), player.MoneyGame(), player.MoneyReal()});
    OnTap(this, m_SelectLocalButton, &UIProfileSyncWindow::SelectLocal);
    OnTap(this, m_SelectServerButton, &UIProfileSyncWindow::SelectServer);
}

void UIProfileSyncWindow::SelectLocal()
{
    // Must come before Close(): OnClosed() would otherwise take the pick for a dismissal and call
    // AbandonChoice() as well.
    m_HasChosen = true;
    Close();
    PlayerProfileSyncManager::Instance()->SyncLocal();
}

void UIProfileSyncWindow::SelectServer()
{
    m_HasChosen = true;
    Close();
    PlayerProfileSyncManager::Instance()->SyncServer(m_ServerProfile.UserId, false);
}

void UIProfileSyncWindow::OnClosed()
{
    if (!m_HasChosen)
        PlayerProfileSyncManager::Instance()->AbandonChoice();
}

void UIRestoreProfileWindow::Describe(Fields<UIRestoreProfileWindow>& fields)
{
    fields.Required("m_RestoreButton", &UIRestoreProfileWindow::m_RestoreButton);
}
REGISTER_CLASS(UIRestoreProfileWindow);

void UIRestoreProfileWindow::OnOpened(const Any&)
{
    OnTap(this, m_RestoreButton, [this] {
        Close();
        GameManager::Instance()->ClearProfile();
    });
}
