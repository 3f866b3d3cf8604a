#pragma once

#include "engine/scene/Component.h"

class TransportLogic;

/// A train or ship on the map: one segment for the engine, its tender and each wagon. It removes itself when the
/// transport has finished.
class TransportView final : public Component
{
public:
    static Ref<TransportView> Create(TransportLogic& transport, std::string name);

    [[nodiscard]] Ref<TransportLogic> Transport() const { return m_Transport; }
    /// From front to back.
    [[nodiscard]] const std::vector<Ref<SceneObject>>& Segments() const { return m_Segments; }
    void Hover(bool hovered);

private:
    void Bind(TransportLogic& transport);
    void CreateTransportSegments(int itemId, float offset);

    Ref<TransportLogic> m_Transport;
    std::vector<Ref<SceneObject>> m_Segments;
};
