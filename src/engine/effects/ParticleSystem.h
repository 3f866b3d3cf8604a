#pragma once

#include "engine/render/Renderer.h"

/// Emits small pictures that drift, grow and fade: steam, smoke, dust. It is its own renderer, so disabling it hides
/// and halts it. A pair of numbers in its fields is a range that each particle draws from.
class ParticleSystem final : public Renderer
{
public:
    static void Describe(Fields<ParticleSystem>& fields);

    /// Starts a cycle, with its burst, unless one is running.
    void Play();
    /// Ends the cycle; the particles live on.
    void Stop() { m_Playing = false; }
    void Clear();
    [[nodiscard]] bool IsPlaying() const { return m_Playing; }
    [[nodiscard]] int ParticleCount() const { return static_cast<int>(m_Particles.size()); }

    [[nodiscard]] bool IsEmitting() const { return m_Emitting; }
    void SetEmitting(bool emitting) { m_Emitting = emitting; }
    /// Particles a second.
    [[nodiscard]] float EmissionRate() const { return m_Rate; }
    void SetEmissionRate(float rate) { m_Rate = rate; }

    [[nodiscard]] Rect LocalBounds() const override { return m_Bounds; }

private:
    struct Particle
    {
        Vec2 position;
        Vec2 velocity;
        float size;
        float angle;
        float spin;
        /// From 0 to 1.
        float age;
        float lifetime;
    };

    void WhenShown() override;
    void WhenHidden() override;
    void EachLateFrame() override;
    void Submit(RenderQueue& queue) override;

    void Emit(int count);
    void Move(float seconds);
    [[nodiscard]] Vec2 ToLocal(Vec2 position) const;
    [[nodiscard]] Color ColorAt(float age) const;

    /// None is a soft round puff.
    Ptr<Texture> m_Texture;
    bool m_PlayAutomatically = true;
    bool m_Emitting = true;
    float m_Rate = 8;
    int m_Burst = 0;
    /// The length of a cycle; 0 is endless.
    float m_Duration = 0;
    /// Particles stay behind when the object moves.
    bool m_WorldSpace = true;
    /// They start within this distance of the object.
    float m_Radius = 0;
    /// Degrees anticlockwise from +x.
    Vec2 m_Direction{80, 100};
    Vec2 m_Speed{25, 40};
    /// Wind and gravity.
    Vec2 m_Acceleration{0, 0};
    Vec2 m_Lifetime{1.2f, 1.8f};
    Vec2 m_Size{10, 14};
    /// The size at the end of a life, as a multiple of that at its start.
    float m_Growth = 3;
    /// Degrees a second.
    Vec2 m_Spin{-30, 30};
    Color m_StartColor{1, 1, 1, 0.85f};
    Color m_EndColor{1, 1, 1, 0};

    bool m_Playing = false;
    float m_Elapsed = 0;
    /// The fraction of a particle that is due.
    float m_Due = 0;
    std::vector<Particle> m_Particles;
    Rect m_Bounds;
    Mesh m_Mesh;
    Ptr<Material> m_Material;
};
