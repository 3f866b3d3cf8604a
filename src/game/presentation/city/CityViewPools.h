#pragma once

#include "base/OrderedMap.h"
#include "game/core/util/ComponentPool.h"

class BuildingZoneView;
class QuarterView;

/// The views of plots for all city screens. GameManager owns it; without the template it yields none.
class BuildingZoneViewPool final : public ComponentPool<BuildingZoneView>
{
public:
    BuildingZoneViewPool();

private:
    void OnPush(BuildingZoneView& view) override;
};

/// The views of quarters, in one pool for each template. GameManager owns it.
class QuarterViewPool final : public Object
{
public:
    QuarterViewPool();

    /// From the item's own template if it has one, else from the common one; null without either.
    Ref<QuarterView> Pull(int itemId);
    /// A view that came from elsewhere is destroyed.
    void Push(Ref<QuarterView> quarterView);

private:
    using Pool = ComponentPool<QuarterView>;

    [[nodiscard]] static Ptr<Pool> MakePool(std::string_view templatePath);

    Ptr<Pool> m_BasePool;
    /// By item id. Several may share the base pool.
    OrderedMap<int, Ptr<Pool>> m_Pools;
    /// Where each view that is in use came from.
    OrderedMap<Ref<QuarterView>, Ref<Pool>> m_InstancePoolLookup;
};
