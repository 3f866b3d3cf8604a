#pragma once

#include "engine/render/Renderer.h"

class Sprite;

struct FrameInfo
{
    static void Describe(Fields<FrameInfo>& fields);

    int spriteId = 0;
    bool flip = false;
    Vec3 steamPosition{};
};

/// Shows a vehicle's sprite from one of its directions, which run clockwise from "up the screen", and hands frame and
/// alpha on to the controllers below it. Changes are applied once, late in the frame, and only while it is in view.
class FrameController final : public Component, public IViewListener
{
public:
    enum class FramesType
    {
        Train = 0,
        Wagon = 1,
        WagonFilled = 2,
        Shadow = 3
    };

    static void Describe(Fields<FrameController>& fields);

    /// Once a new frame has been applied.
    Event<int> OnFrameChanged;

    /// -1 before the first.
    [[nodiscard]] int GetFrame() const { return m_Frame; }
    [[nodiscard]] int GetFramesCount();
    void SetFrame(int value);
    /// The frame nearest to a route's heading, in which 0 degrees is right and 90 down the screen.
    void SetHeading(float degrees);
    [[nodiscard]] float ColorAlpha() const { return m_ColorAlpha; }
    void SetColorAlpha(float alpha);

    FramesType m_Mode = FramesType::Train;

private:
    void WhenCreated() override;
    void EachLateFrame() override { Apply(); }
    void WhenEnteredView() override;
    void WhenLeftView() override { SetEnabled(false); }

    void CollectFramesByName();
    void Apply();

    /// A template may leave it out: from a sprite called "name_07" it is then "name_00" and all that follow.
    std::vector<FrameInfo> m_FrameCollection;

    Ref<Sprite> m_Sprite;
    std::vector<Ref<FrameController>> m_slaveControllerz;
    int m_Frame = -1;
    float m_ColorAlpha = -1;
    bool m_IsFrameDue = false;
    bool m_IsColorDue = false;
};
