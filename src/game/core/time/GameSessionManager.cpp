/*
 * Divides play into sessions and reports each one when the next begins. Every tick moves the
 * session's end forward, so after a pause the gap since the last tick decides whether the session
 * goes on or a new one starts. The fleet and window figures are taken on entering suspension and
 * wait in the fields for the report. Those fields are also saved, so a session cut off by the end
 * of the process can be reported at a later start.
 */
#include "game/core/time/GameSessionManager.h"

#include "base/Log.h"
#include "base/Ranges.h"
#include "engine/platform/WallClock.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/workshop/TransportExploitController.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/services/statistics/ProgressReports.h"
#include "game/services/statistics/StatisticsManager.h"

void GameSessionManager::OnInstanceStart()
{
    const auto player = PlayerProfileManager::Instance();
    // Only gains count as income: 50 gold earned and 30 spent leave 50 here, not 20.
    player->OnGoldChange.Add(this, [this](int change) { m_SessionIncomeGold += std::max(change, 0); });
    player->OnPurchasedGoldChange.Add(this,
                                      [this](int change) { m_SessionIncomePurchasedGold += std::max(change, 0); });
    m_LastWindowCloseTime = WallClock::UnixSeconds();
    WindowsManager::Instance()->OnLastWindowDestroy.Add(this,
                                                        [this] { m_LastWindowCloseTime = WallClock::UnixSeconds(); });
    // A start is treated like a return from suspension, with the saved finish time as the moment
    // play stopped.
    OnSuspendExit();
}

void GameSessionManager::Tick(float)
{
    m_SessionFinishTime = WallClock::UnixSeconds();
}

void GameSessionManager::OnSuspendEnter()
{
    // Away from the main map the figures of the last count stay in place.
    if (GameManager::IsOnMainMap())
        CountTrains();
    const bool inWindow = WindowsManager::Instance()->IsAnyWindowExistsOrEqueued();
    // Zero while a window is open or queued. Otherwise the seconds since the last one closed:
    // closed at 1000 and suspended at 1045 gives 45.
    m_SuspendLastWindowDeltaTime = inWindow ? 0 : WallClock::UnixSeconds() - m_LastWindowCloseTime;
}

void GameSessionManager::CountTrains()
{
    const auto fleet = TransportManager::Instance();
    const auto trains =
        Filtered(fleet->Engines(), [](const auto& engine) { return engine->Type() == TransportType::Train; });
    m_SuspendActiveTrainsCount = std::ranges::count_if(trains, &TransportEngine::Occupied);
    // Trains with a slot size of 0 take up no slot, so they come on top of the slots: 6 slots and
    // 2 such trains allow 8 active ones.
    m_SuspendMaxActiveTrainsCount = fleet->ExploitController().GetSlotsCount(TransportType::Train) +
                                    std::ranges::count(trains, 0, &TransportEngine::SlotSize);
    m_SuspendTotalTrainsCount = CountOf(trains);
}

void GameSessionManager::OnSuspendExit()
{
    const std::int64_t suspendDuration = WallClock::UnixSeconds() - m_SessionFinishTime;
    Log::Info("GameSessionManager::OnSuspendExit suspendDuration={0}", suspendDuration);
    // A gap exactly as long as the timeout already starts a new session.
    if (suspendDuration < m_SessionTimeout)
        Log::Warning("GameSessionManager::ContinueSession");
    else
        StartSession();
}

void GameSessionManager::StartSession()
{
    Log::Warning("GameSessionManager::StartSession");
    // An id of 0 means that no session has been started yet. The report has to come before the
    // lines below, which overwrite the start values and incomes it reads.
    if (m_SessionId > 0)
        ReportSession();
    const auto player = PlayerProfileManager::Instance();
    ++m_SessionId;
    // The finish time is set as well, so that the gap is measured from here even if no tick
    // follows before the next suspension.
    m_SessionStartTime = m_SessionFinishTime = WallClock::UnixSeconds();
    m_SessionStartLevel = player->PlayerLevel();
    m_SessionStartSilver = player->MoneyGame();
    m_SessionStartGold = player->MoneyReal();
    m_SessionIncomeGold = m_SessionIncomePurchasedGold = 0;
}

// The finish level and money are the player's values at the time of the call, while the finish
// time is that of the last tick.
void GameSessionManager::ReportSession() const
{
    const auto player = PlayerProfileManager::Instance();
    GameSessionReport report;
    report.StartTime = m_SessionStartTime;
    report.FinishTime = m_SessionFinishTime;
    report.StartLevel = m_SessionStartLevel;
    report.FinishLevel = player->PlayerLevel();
    report.StartSilver = m_SessionStartSilver;
    report.FinishSilver = player->MoneyGame();
    report.StartGold = m_SessionStartGold;
    report.FinishGold = player->MoneyReal();
    report.IncomeGold = m_SessionIncomeGold;
    report.IncomePurchasedGold = m_SessionIncomePurchasedGold;
    report.ActiveTrainsCount = m_SuspendActiveTrainsCount;
    report.MaxActiveTrainsCount = m_SuspendMaxActiveTrainsCount;
    report.TotalTrainsCount = m_SuspendTotalTrainsCount;
    report.LastWindowDeltaTime = m_SuspendLastWindowDeltaTime;
    StatisticsManager::Instance()->ReportGameSession(report);
}

// The names are the keys of the save format, so renaming one loses its value from existing saves.
// The time of the last window close is not kept, as each start sets it anew.
void GameSessionManager::Persist(SaveTable table)
{
    table.Field("sid", m_SessionId);
    table.Field("start_time", m_SessionStartTime);
    table.Field("suspend_time", m_SessionFinishTime);
    table.Field("start_level", m_SessionStartLevel);
    table.Field("start_silver", m_SessionStartSilver);
    table.Field("start_gold", m_SessionStartGold);
    table.Field("income_gold", m_SessionIncomeGold);
    table.Field("income_purchased_gold", m_SessionIncomePurchasedGold);
    table.Field("suspend_active_trains_count", m_SuspendActiveTrainsCount);
    table.Field("suspend_max_active_trains_count", m_SuspendMaxActiveTrainsCount);
    table.Field("suspend_total_trains_count", m_SuspendTotalTrainsCount);
    table.Field("suspend_last_window_delta_time", m_SuspendLastWindowDeltaTime);
}
