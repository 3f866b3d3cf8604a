/*
 * Creates the Research objects from the catalogue and wraps their start and instant finish in
 * checks, payment and statistics. Their events are passed on through the manager's own, and a
 * finish also queues a window. Init has to run before Restore, which only fills in objects that
 * exist already. OnInstanceStart belongs after Restore, because it acts on the restored states and
 * the restored flag.
 */
#include "game/fleet/research/ResearchManager.h"

#include "base/Ranges.h"
#include "game/common/GameError.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Spend.h"
#include "game/economy/Tools.h"
#include "game/fleet/research/Research.h"
#include "game/fleet/research/ResearchUtility.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/services/statistics/StatisticsManager.h"
#include "game/windows/fleet/UINewResearchWindowContext.h"

void ResearchManager::Init()
{
    for (const ResearchItem* item : ItemManager::Instance()->GetItems<ResearchItem>())
        m_Researches.push_back(Make<Research>(*item));
}

void ResearchManager::OnInstanceStart()
{
    // The exchange reads the old flag and sets it in one step, so these grants run once, and Store
    // then records that they are done.
    if (!std::exchange(m_OwnedTransportResearchOnceFlag, true))
        ResearchUtility::ResearchOwnedTransportResearches();
    for (const auto& research : m_Researches)
    {
        // Granted before the handlers below are added. The other way round, a research granted
        // here would queue its completion window.
        if (research->Item()->m_ResearchOnStart)
            research->Grant();
        research->ResearchingStart.Add(this, [this](Ref<Research> started) { ResearchingStart(started); });
        // Reached by a paid finish and by one from Tick alike, since both raise the event of the
        // Research.
        research->ResearchingFinish.Add(this, [this](Ref<Research> finished) {
            ShowResearchCompletedWindow(finished);
            ResearchingFinish(finished);
        });
    }
}

void ResearchManager::ShowResearchCompletedWindow(Ref<Research> research)
{
    WindowsManager::Instance()->EnqueueWindow("UINewResearchWindow", Make<UINewResearchWindowContext>(research));
}

Ref<Research> ResearchManager::FindResearch(int researchItemId) const
{
    return FindFirst(m_Researches, [&](const auto& research) { return research->Item()->m_itemId == researchItemId; });
}

bool ResearchManager::CheckStartResearching(Ref<Research> research, OptionalOut<GameError> error) const
{
    if (!research)
        return Fail(error, GameErrorCode::InvalidObject);
    // The order decides which error the caller gets: the state first, then availability and
    // unlock, and the price last.
    return research->CheckStartResearching(error) && research->Item()->CheckAvailability(error) &&
           research->Item()->CheckUnlock(error) && Tools::CheckPayWithdraw(research->GetStartResearchingPay(), error);
}

bool ResearchManager::StartResearching(Ref<Research> research, OptionalOut<GameError> error)
{
    if (!CheckStartResearching(research, error))
        return false;
    const Pay price = research->GetStartResearchingPay();
    // CheckStartResearching has covered the state that the Research tests once more below, so the
    // payment comes after every check.
    const int boughtGold = Tools::Spend(price, GameTransactionContextType::ResearchStart, research->Item()->m_itemId);
    research->StartResearching();
    StatisticsManager::Instance()->ReportStartResearch(research->Item(), price, boughtGold);
    return true;
}

bool ResearchManager::CheckInstantFinishResearching(Ref<Research> research, OptionalOut<GameError> error) const
{
    if (!research)
        return Fail(error, GameErrorCode::InvalidObject);
    return research->CheckInstantFinishResearching(error) &&
           Tools::CheckPayWithdraw(research->GetInstantFinishResearchingPay(), error);
}

bool ResearchManager::InstantFinishResearching(Ref<Research> research, OptionalOut<GameError> error)
{
    if (!CheckInstantFinishResearching(research, error))
        return false;
    // Read before the finish, because it depends on the remaining time, which
    // InstantFinishResearching sets to 0. The statistics need the price that was paid.
    const Pay price = research->GetInstantFinishResearchingPay();
    const int boughtGold =
        Tools::Spend(price, GameTransactionContextType::ResearchInstantFinish, research->Item()->m_itemId);
    research->InstantFinishResearching();
    StatisticsManager::Instance()->ReportInstantFinishResearch(research->Item(), price, boughtGold);
    return true;
}

void ResearchManager::Tick(float deltaTime)
{
    // A research may finish inside this loop and raise its events, so handlers must not add to or
    // remove from m_Researches.
    for (const auto& research : m_Researches)
        research->Tick(deltaTime);
}

void ResearchManager::Store(Dictionary& data)
{
    data["researches"] = Mapped(m_Researches, [](const auto& research) {
        // Stored with the item's id, not its position, so a saved record still finds its research
        // if the catalogue's order changes.
        return Value(Dictionary{{"id", research->Item()->m_itemId}, {"data", research->Store()}});
    });
    data["transport_flag"] = int{m_OwnedTransportResearchOnceFlag};
}

bool ResearchManager::Restore(const Dictionary& data)
{
    // A record whose id matches no research is skipped, and a research without a record keeps the
    // state it has.
    for (const Dictionary& record : GetRecords(data, "researches"))
        if (const auto research = FindResearch(GetInt(record, "id")); research && record.Contains("data"))
            research->Restore(GetData(record, "data"));
    m_OwnedTransportResearchOnceFlag = GetInt(data, "transport_flag") != 0;
    return true;
}
