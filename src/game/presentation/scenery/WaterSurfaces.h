#pragma once

#include "engine/scene/Component.h"

struct RiverPoint
{
    static void Describe(Fields<RiverPoint>& fields);

    Vec3 m_position{};
    /// Half the width.
    float m_size = 10;
    /// The direction across the river, in degrees.
    float m_angle = 0;
    float m_speed = 1;
};

/// For whoever edits a river; the mesh follows the points alone.
struct RiverSegment
{
    Vec3 m_firstPoint{50, 0, 0};
    Vec3 m_secondPoint{50, 50, 0};
    float m_firstScale = 10;
    float m_secondScale = 20;
    float m_firstBorder = 0;
    float m_secondBorder = 0;
    float m_speed = 1;
};

/// Fills the MeshRenderer of its object with a ribbon through its points, and keeps that material flowing.
class WaterRiver final : public Component
{
public:
    static void Describe(Fields<WaterRiver>& fields);

    void Rebuild();
    /// Goes on in the direction of the last.
    RiverSegment& AddSegment();
    void RemoveLastSegment();

    std::vector<RiverPoint> m_points;

private:
    void WhenCreated() override { Rebuild(); }
    void EachFrame() override;

    std::vector<RiverSegment> m_segments;
};

/// Fills the MeshRenderer of its object with a patch of open water that hangs down from the object's origin.
class WaterTile final : public Component
{
public:
    static void Describe(Fields<WaterTile>& fields);

    void Build();

    Vec2 m_Dimmension{128, 128};
    /// Of the flow.
    Vec2 m_Direction{1, 1};
    /// Scales the top edge and the bottom edge.
    Vec2 m_ScaleX{1, 1};
    /// Asks for Build() in the next frame.
    bool m_rebuild = false;

private:
    void WhenCreated() override { Build(); }
    void EachFrame() override;
};
