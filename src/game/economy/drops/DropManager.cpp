/*
 * Splits rewards into pieces, keeps a registry of those still waiting, and shows each as an icon
 * that flies to a random spot near its destination. EmitDrop() registers the pieces and binds them
 * to views. From then on a piece leaves the registry through its own Collected or Discarded event,
 * which is passed on to the manager's listeners first. The registry holds the pieces themselves,
 * while views are merely listed.
 */
#include "game/economy/drops/DropManager.h"

#include "base/Maths.h"
#include "base/Random.h"
#include "engine/scene/Fields.h"
#include "game/hud/UIDropView.h"

#include <algorithm>

REGISTER_CLASS(DropManager);

namespace
{
constexpr float kNearestLanding = 50;
constexpr float kFarthestLanding = 130;
constexpr float kLongestDelay = 0.15f;

/// Somewhere in the first half of the piece's own sector of the ring.
Vec2 Scatter(std::size_t index, std::size_t count)
{
    // With 4 pieces a sector is 90 degrees, so piece 1 lands between 90 and 135. The unused half
    // keeps neighbours at least 45 degrees apart. The count must not be zero.
    const float sector = 2 * kPi / static_cast<float>(count);
    const float angle = sector * static_cast<float>(index) + Random::Range(0.0f, sector / 2);
    return Vec2(std::cos(angle), std::sin(angle)) * Random::Range(kNearestLanding, kFarthestLanding);
}
} // namespace

void DropManager::EmitDrop(Vec3 sourcePosition, Vec3 destPosition, const std::vector<Ptr<Drop>>& drops,
                           int splitDivisor)
{
    std::vector<Ptr<Drop>> pieces;
    for (const auto& drop : drops)
        if (drop->Amount() > 0)
        {
            // Splitting has to come before Discard(), since a drop that no longer waits yields no
            // pieces.
            std::ranges::move(splitDivisor < 1 ? drop->Split() : drop->Split(splitDivisor), std::back_inserter(pieces));
            drop->Discard();
        }
    // All pieces are registered before the first view is made, so one that gets no view can still
    // be collected through CollectRegisteredDrop().
    for (const auto& piece : pieces)
        RegisterDrop(piece);

    for (std::size_t index = 0; index < pieces.size(); ++index)
        if (const Ref<UIDropView> view = UIDropView::Create())
        {
            view->Bind(pieces[index]);
            view->Emit(Vec2(sourcePosition), Vec2(destPosition - sourcePosition) + Scatter(index, pieces.size()),
                       Random::Range(0.0f, kLongestDelay));
        }
}

void DropManager::CollectRegisteredDrop()
{
    // Works on a copy because each collected drop removes itself from the registry during the
    // loop.
    for (const auto& drop : std::vector(m_DropRegistry))
        drop->Collect();
}

int DropManager::GetDropAmountByItemId(int itemId) const
{
    int amount = 0;
    // One that is being booked is in the inventory already, although it is still registered.
    for (const auto& drop : m_DropRegistry)
        if (const auto item = drop.As<ItemDrop>();
            item && item->ItemId() == itemId && item->State() == DropState::WaitingForCollect)
            amount += item->Amount();
    return amount;
}

void DropManager::RegisterDrop(const Ptr<Drop>& drop)
{
    // A second registration would add the handlers twice and raise each event twice.
    if (std::ranges::count(m_DropRegistry, drop) > 0)
        return;
    m_DropRegistry.push_back(drop);
    const auto raiseAndUnregister = [this](const Event<Ref<Drop>>& event) {
        return [this, &event](Ref<Drop> done) {
            // The manager's event comes first, so its listeners still find the drop in the
            // registry. The captured reference is to a member of the manager, not to a temporary.
            event(done);
            UnregisterDrop(done);
        };
    };
    drop->Collected.Add(this, raiseAndUnregister(DropCollected));
    drop->Discarded.Add(this, raiseAndUnregister(DropDiscarded));
    DropRegistered(drop);
}

void DropManager::UnregisterDrop(Ref<Drop> drop)
{
    // Keeps the drop alive after the erase, which may release the last other owner, for the calls
    // below and the listeners of DropUnregistered.
    const Ptr<Drop> held = drop;
    if (std::erase(m_DropRegistry, held) == 0)
        return;
    held->Collected.RemoveAll(this);
    held->Discarded.RemoveAll(this);
    DropUnregistered(held);
}

void DropManager::RegisterDropView(Ref<UIDropView> view)
{
    if (std::ranges::count(m_DropViewRegistry, view) > 0)
        return;
    m_DropViewRegistry.push_back(view);
    DropViewRegistered(view);
}

void DropManager::UnregisterDropView(Ref<UIDropView> view)
{
    if (std::erase(m_DropViewRegistry, view) > 0)
        DropViewUnregistered(view);
}
