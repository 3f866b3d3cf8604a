/*
 * Keeps one site of a group in play and picks its successor from a shuffled queue. The group
 * listens to the active mine's state: when that turns to Locked, UnlockNextMine() takes the next
 * site and moves the listener to it. The queue and the active mine are saved as ids and looked up
 * again among the registered mines.
 */
#include "game/world/mines/MineGroupLogic.h"

#include "base/Log.h"
#include "base/Random.h"
#include "game/content/profiles/MapObjectProfiles.h"
#include "game/social/FacebookMineAdminManager.h"
#include "game/world/mines/MineLogic.h"

namespace
{
// Saved in place of an id when no mine is active.
constexpr int kNoMine = kMinInt;
}

MineGroupLogic::MineGroupLogic(int id, const MineGroupProfile* profile)
    : m_Id(id), m_PrebuildUpgradeLevel(profile ? profile->m_StartUpgradeLevel : 0),
      m_PrebuildFlag(profile && profile->m_IsPrebuilded)
{}

Ref<MineLogic> MineGroupLogic::GetMine(int id) const
{
    return FindBy(m_Mines, &MineLogic::Id, id);
}

void MineGroupLogic::SetActiveMine(Ref<MineLogic> mine)
{
    // The old listener goes first, so a mine that becomes active again is not listened to twice.
    if (m_ActiveMine)
        m_ActiveMine->OnStateChange.RemoveAll(this);
    m_ActiveMine = mine;
    if (m_ActiveMine)
        m_ActiveMine->OnStateChange.Add(this, &MineGroupLogic::UnlockNextMine);
}

void MineGroupLogic::UnlockNextMine()
{
    // This runs on each state change of the active mine, and any state but Locked ends it here.
    const auto isInUse = [](const Ref<MineLogic>& mine) { return mine->State() != MineState::Locked; };
    if (m_ActiveMine && isInUse(m_ActiveMine))
        return;
    if (m_ActiveMine)
        FacebookMineAdminManager::Instance()->ReleaseMine(m_ActiveMine->Id());

    // A site already in use goes before the queue, since Unlock() refuses while another mine of
    // the group is not Locked.
    if (const auto inUse = FindFirst(m_Mines, isInUse))
        SetActiveMine(inUse);
    else
    {
        if (m_MineActivationQueue.empty())
            RefillQueue();
        // Made active before it is unlocked: the state change then calls back into this method,
        // which returns at once because the mine is in use.
        SetActiveMine(m_MineActivationQueue.at(0));
        m_ActiveMine->Unlock();
    }
    std::erase(m_MineActivationQueue, m_ActiveMine);
}

void MineGroupLogic::RefillQueue()
{
    m_MineActivationQueue = m_Mines;
    // With a single mine the swap below changes nothing, and the same site gets the next turn.
    Random::Shuffle(m_MineActivationQueue);
    // The site that has just been sold never comes straight back.
    if (m_MineActivationQueue.front() == m_ActiveMine)
        std::swap(m_MineActivationQueue.front(), m_MineActivationQueue.back());
}

void MineGroupLogic::Store(Dictionary& data)
{
    data["id"] = m_Id;
    data["activation_queue"] = ToList(Mapped(m_MineActivationQueue, &MineLogic::Id));
    data["active_mine_id"] = m_ActiveMine ? m_ActiveMine->Id() : kNoMine;
}

bool MineGroupLogic::Restore(const Dictionary& data)
{
    m_MineActivationQueue.clear();
    const bool isWhole = Guarded(*this, [&] {
        for (const Value& id : GetList(data, "activation_queue"))
            if (const auto mine = GetMine(Convert::ToInt(id)))
                m_MineActivationQueue.push_back(mine);
        SetActiveMine(GetMine(GetInt(data, "active_mine_id", kNoMine)));
    });
    if (!isWhole)
    {
        // A half-read queue is dropped, and the active mine is chosen afresh from the mines' own
        // states.
        m_MineActivationQueue.clear();
        UnlockNextMine();
    }
    return true;
}
