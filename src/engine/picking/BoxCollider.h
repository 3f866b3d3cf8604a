#pragma once

#include "base/Vectors.h"
#include "engine/scene/Component.h"

#include <optional>

/// A box, in its object's space, that `Picking` can hit while it is enabled and active. Its depth may be 0.
class BoxCollider final : public Component
{
public:
    static void Describe(Fields<BoxCollider>& fields);

    [[nodiscard]] Vec3 Center() const { return m_Center; }
    void SetCenter(Vec3 center) { m_Center = center; }
    [[nodiscard]] Vec3 Size() const { return m_Size; }
    void SetSize(Vec3 size) { m_Size = size; }
    [[nodiscard]] Bounds WorldBounds() const;

    /// The z at which a ray from `origin` along +z enters the box. A ray that starts inside or behind it misses.
    [[nodiscard]] std::optional<float> EntryDepth(Vec3 origin) const;

    /// In the order in which they were shown; some may read as null.
    [[nodiscard]] static const std::vector<Ref<BoxCollider>>& Shown();

private:
    void WhenShown() override;
    void WhenHidden() override;

    Vec3 m_Center{0, 0, 0};
    Vec3 m_Size{1, 1, 0};
    std::size_t m_ShownIndex = 0;
};
