/*
 * Builds the segments of a train or ship and keeps a marker in the middle of what is visible.
 * Create makes the object and Bind fills it, laying the units from the engine backwards, each at
 * its own offset behind the head. After that the segments move themselves, and the late update
 * only averages their places. The view destroys itself when the transport raises OnBrake.
 */
#include "game/presentation/fleet/TransportView.h"

#include "game/common/ToolsScene.h"
#include "game/fleet/transport/TransportLogic.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/presentation/fleet/TransportSegment.h"
#include "game/presentation/map/MapLook.h"
#include "game/presentation/map/routes/RouteView.h"
#include "game/world/routes/RouteLogic.h"

Ref<TransportView> TransportView::Create(TransportLogic& transport, std::string name)
{
    const auto view = SceneObject::Create(std::move(name))->AddComponent<TransportView>();
    view->Bind(transport);
    return view;
}

Ref<TransportView> TransportView::Of(const TransportLogic& transport)
{
    const auto route = transport.Route() ? RouteView::Of(*transport.Route()) : nullptr;
    const auto view = route ? route->TransportOnIt() : nullptr;
    // The view on the route may belong to another transport, so a match is required.
    return view && view->m_Transport == &transport ? view : nullptr;
}

void TransportView::Bind(TransportLogic& transport)
{
    m_Transport = transport;
    transport.OnBrake.Add(this, &TransportView::DestroyObject);
    transport.OnOwnTestEvent.Add(this, [this](UIEventId event) {
        if (!m_Segments.empty())
            TestHook::Send(m_Segments.front(), event);
    });

    const TransportEngine& engine = *transport.Engine();
    std::vector<const DeviceItem*> units{engine.Item()};
    if (const WagonItem* tender = engine.TenderWagonItemData())
        units.push_back(tender);
    for (const auto& wagon : transport.Wagons())
        units.push_back(wagon->Item());

    // The middle of the engine is at the transport's head.
    float front = 0.5f * static_cast<float>(engine.Size());
    for (const DeviceItem* unit : units)
    {
        const auto size = static_cast<float>(unit->m_Size);
        // `front` is the front edge of the next unit, in world units from the head. With an engine
        // of size 4 and a wagon of size 2 it starts at 2: the engine gets offset 0, `front` drops
        // to -2, and the wagon's middle lies at -3, which is then divided by the route's length.
        CreateTransportSegments(unit->m_itemId, (front - 0.5f * size) / transport.Route()->Length());
        front -= size;
    }
    // In the same example `front` ends at -4, so the length is 2 + 4 = 6.
    m_Length = 0.5f * static_cast<float>(engine.Size()) - front;
    m_DrawnMiddle = SceneObject::Create("DrawnMiddle", GetSceneObject());
    // Gives the marker a place straight away; the segments already have theirs from Initialize.
    EachLateFrame();
}

void TransportView::EachLateFrame()
{
    Vec3 sum{}, weighted{};
    float drawn = 0;
    int count = 0;
    for (const auto& segment : m_Segments)
        if (segment)
        {
            const Vec3 place = segment->Position();
            const float alpha = segment->GetComponent<TransportSegment>()->Alpha();
            sum += place;
            weighted += alpha * place;
            drawn += alpha;
            ++count;
        }
    // Weights each segment by its alpha: places 0 and 10 with alphas 1 and 0.5 give 5 / 1.5, about
    // 3.3. When almost nothing is drawn, the plain average avoids dividing by nearly zero.
    if (m_DrawnMiddle && count > 0)
        m_DrawnMiddle->SetPosition(drawn > 0.01f ? weighted / drawn : sum / static_cast<float>(count));
}

void TransportView::CreateTransportSegments(int itemId, float offset)
{
    const auto model = Tools::CreateTransportPrefab(itemId, "default");
    // A unit without a model leaves a gap in the train, as Bind still counts its size. Segment
    // indices then no longer match the units.
    if (!model)
        return;
    const auto segment = Instantiate(model->GetComponent<TransportSegment>(), GetSceneObject());
    segment->Initialize(*m_Transport, offset);
    m_Segments.emplace_back(segment->GetSceneObject());
}

void TransportView::Hover(bool hovered)
{
    for (const auto& segment : m_Segments)
        MapLook::TintUnlessSelecting(segment->GetComponent<TransportSegment>()->BodySprites(), hovered);
}
