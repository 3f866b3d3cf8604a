#pragma once

#include "engine/scene/Component.h"

class TransportLogic;

/// A train or ship on the map: one segment for the engine, its tender and each wagon. The view of its route makes it
/// for each transport that registers, and it removes itself when the transport has finished.
class TransportView final : public Component
{
public:
    static Ref<TransportView> Create(TransportLogic& transport, std::string name);
    /// The view of that transport; null once it has gone, or for a route without a view.
    [[nodiscard]] static Ref<TransportView> Of(const TransportLogic& transport);

    [[nodiscard]] Ref<TransportLogic> Transport() const { return m_Transport; }
    /// From front to back.
    [[nodiscard]] const std::vector<Ref<SceneObject>>& Segments() const { return m_Segments; }
    /// The middle of what is drawn of the train, where a player taps it; it follows the train every frame. Part of the
    /// train fades where the route does, at its ends and on bridges.
    [[nodiscard]] Ref<SceneObject> DrawnMiddle() const { return m_DrawnMiddle; }
    /// From the front of the engine to the back of the last wagon, in world units.
    [[nodiscard]] float Length() const { return m_Length; }
    void Hover(bool hovered);

private:
    void EachLateFrame() override;
    void Bind(TransportLogic& transport);
    void CreateTransportSegments(int itemId, float offset);

    Ref<TransportLogic> m_Transport;
    std::vector<Ref<SceneObject>> m_Segments;
    Ref<SceneObject> m_DrawnMiddle;
    float m_Length = 0;
};
