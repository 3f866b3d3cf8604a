/*
 * Keeps views of plots and quarters for reuse. Quarters get a pool for each item id, made at the
 * first Pull, and a lookup remembers which pool lent each view so that Push can return it there.
 * Views are disabled on their way back, which frees them from their logic.
 */
#include "game/presentation/city/CityViewPools.h"

#include "base/Format.h"
#include "game/content/DynamicContentProvider.h"
#include "game/presentation/city/BuildingZoneView.h"
#include "game/presentation/city/QuarterView.h"

BuildingZoneViewPool::BuildingZoneViewPool()
    : ComponentPool(DynamicContentProvider::Load<BuildingZoneView>("Prefabs/BuildingZone"), 0)
{
    static constexpr int kMadeAhead = 100;
    // Called from this body and not the base's constructor, so that a virtual call made by Init
    // reaches this class's OnPush.
    Init(kMadeAhead);
}

void BuildingZoneViewPool::OnPush(BuildingZoneView& view)
{
    view.Disable();
}

QuarterViewPool::QuarterViewPool() : m_BasePool(MakePool("Prefabs/Quarters/BaseQuarter")) {}

Ptr<QuarterViewPool::Pool> QuarterViewPool::MakePool(std::string_view templatePath)
{
    const auto original = DynamicContentProvider::Load<QuarterView>(templatePath);
    return original ? Make<Pool>(original, 1) : nullptr;
}

Ref<QuarterView> QuarterViewPool::Pull(int itemId)
{
    if (!m_Pools.Contains(itemId))
    {
        // Id 42 loads Prefabs/Quarters/000042.
        const Ptr<Pool> own = MakePool(Format("Prefabs/Quarters/{0:D6}", itemId));
        // The fallback is stored under the id too, even when it is null, so a missing template is
        // looked for only once for each id.
        m_Pools[itemId] = own ? own : m_BasePool;
    }
    const Ref<Pool> pool = m_Pools[itemId];
    const Ref<QuarterView> view = pool ? pool->Pull() : nullptr;
    if (view)
        m_InstancePoolLookup[view] = pool;
    return view;
}

void QuarterViewPool::Push(Ref<QuarterView> quarterView)
{
    if (!quarterView)
        return;
    quarterView->Disable();
    if (const Ref<Pool> pool = m_InstancePoolLookup.Get(quarterView))
        pool->Push(quarterView);
    else
        quarterView->DestroyObject();
    // A view may be pushed once for each Pull: with its entry gone, it would count as one from
    // elsewhere.
    m_InstancePoolLookup.Remove(quarterView);
}
