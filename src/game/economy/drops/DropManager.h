#pragma once

#include "game/core/BaseManager.h"
#include "game/economy/drops/Drop.h"

class UIDropView;

/// Scatters rewards over the map as icons and holds their pieces until they are collected. Whatever could lose them
/// (a pause, a window, another map) collects them all first.
class DropManager final : public Manager<DropManager>
{
public:
    Event<Ref<Drop>> DropRegistered, DropUnregistered, DropCollected, DropDiscarded;
    Event<Ref<UIDropView>> DropViewRegistered, DropViewUnregistered;

    /// Whether icons collect themselves after a while; off during a tutorial.
    [[nodiscard]] bool AutocollectEnabled() const { return m_AutocollectEnabled; }
    void SetAutocollectEnabled(bool enabled) { m_AutocollectEnabled = enabled; }

    /// Splits the drops and sends the pieces from a point of the map to a ring around another. The drops themselves
    /// are discarded. A divisor below 1 leaves the split to each drop.
    void EmitDrop(Vec3 sourcePosition, Vec3 destPosition, const std::vector<Ptr<Drop>>& drops, int splitDivisor);
    void EmitDrop(Vec3 position, const std::vector<Ptr<Drop>>& drops) { EmitDrop(position, position, drops, 0); }
    void EmitDrop(Vec3 position, const Ptr<Drop>& drop) { EmitDrop(position, position, {drop}, 0); }
    void CollectRegisteredDrop();
    /// What is waiting to enter the inventory.
    [[nodiscard]] int GetDropAmountByItemId(int itemId) const;

    [[nodiscard]] const std::vector<Ptr<Drop>>& DropRegistry() const { return m_DropRegistry; }
    void RegisterDrop(const Ptr<Drop>& drop);
    void UnregisterDrop(Ref<Drop> drop);
    [[nodiscard]] const std::vector<Ref<UIDropView>>& DropViewRegistry() const { return m_DropViewRegistry; }
    void RegisterDropView(Ref<UIDropView> view);
    void UnregisterDropView(Ref<UIDropView> view);

private:
    bool m_AutocollectEnabled = true;
    std::vector<Ptr<Drop>> m_DropRegistry;
    std::vector<Ref<UIDropView>> m_DropViewRegistry;
};
