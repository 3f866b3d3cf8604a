#include "base/Ranges.h"
#include "engine/scene/Fields.h"
#include "game/presentation/map/FrameController.h"

/// Keeps an object, such as the steam or a propeller, on its spot of the vehicle as the vehicle's picture turns.
class TransportFrameSetPosition final : public Component
{
public:
    static void Describe(Fields<TransportFrameSetPosition>& fields)
    {
        fields.Optional("m_object", &TransportFrameSetPosition::m_object);
        fields.Optional("m_positions", &TransportFrameSetPosition::m_positions);
        fields.Optional("m_isReplaceZ", &TransportFrameSetPosition::m_isReplaceZ);
        fields.Optional("m_replaceZ", &TransportFrameSetPosition::m_replaceZ);
    }

private:
    static constexpr int kDirections = 36;

    void WhenCreated() override
    {
        if (CountOf(m_positions) != kDirections)
            m_positions.assign(kDirections, Vec3(0));
        GetComponent<FrameController>()->OnFrameChanged.Add(this, &TransportFrameSetPosition::Follow);
    }

    void Follow(int frame)
    {
        if (m_object && frame < kDirections)
            m_object->SetLocalPosition({Vec2(m_positions[frame]), m_isReplaceZ ? m_replaceZ : m_positions[frame].z});
    }

    Ref<SceneObject> m_object;
    /// One for each direction.
    std::vector<Vec3> m_positions;
    bool m_isReplaceZ = false;
    float m_replaceZ = 0;
};
REGISTER_CLASS(TransportFrameSetPosition);
