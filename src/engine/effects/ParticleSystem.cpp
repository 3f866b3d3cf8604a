/*
 * Simulates a capped set of particles on the CPU and draws them as one mesh of quads.
 * EachLateFrame emits what is due and then moves all particles, including the new ones; Submit
 * rebuilds the mesh from the result. Positions and velocities are kept in world space or in the
 * object's space, depending on m_WorldSpace, and ToLocal brings them to the object's space for the
 * bounds and the mesh. Stopping a cycle ends emission, while particles that already exist go on
 * until their age reaches 1.
 */
#include "engine/effects/ParticleSystem.h"

#include "base/Maths.h"
#include "base/Random.h"
#include "base/Statics.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"

namespace
{
constexpr int kMaxParticles = 256;
/// The share of its life in which a particle fades in.
constexpr float kFadeIn = 0.08f;

/// A soft ball, lit from the upper left like everything else.
struct DefaultPuff
{
    static Image Paint()
    {
        constexpr int kSide = 32;
        Image image(kSide, kSide);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
            {
                // Maps pixel centres to the range -1 to 1: pixel 0 gives -0.96875 and pixel 31
                // gives 0.96875, so the picture is symmetrical.
                const Vec2 at = (Vec2(x, y) + 0.5f) / (kSide / 2.0f) - 1.0f;
                const float light = Clamp01(0.95f - 0.07f * (at.x + at.y));
                // Opaque up to 0.3 of the radius and fully clear from 0.97, so the puff fades out
                // before the edges of its quad.
                image.At(x, y) = Color{light, light, light, SmoothStep(1, 0, InverseLerp(0.3f, 0.97f, length(at)))};
            }
        return image;
    }

    Ptr<Texture> texture = Make<Texture>(Paint());
};

float Within(Vec2 range)
{
    return Random::Range(range.x, range.y);
}

Vec2 Heading(float degrees)
{
    return {std::cos(degrees * kDegreesToRadians), std::sin(degrees * kDegreesToRadians)};
}
} // namespace

REGISTER_CLASS(ParticleSystem);

void ParticleSystem::Describe(Fields<ParticleSystem>& fields)
{
    fields.Optional("texture", &ParticleSystem::m_Texture);
    fields.Optional("playAutomatically", &ParticleSystem::m_PlayAutomatically);
    fields.Optional("emitting", &ParticleSystem::m_Emitting);
    fields.Optional("rate", &ParticleSystem::m_Rate);
    fields.Optional("burst", &ParticleSystem::m_Burst);
    fields.Optional("duration", &ParticleSystem::m_Duration);
    fields.Optional("worldSpace", &ParticleSystem::m_WorldSpace);
    fields.Optional("radius", &ParticleSystem::m_Radius);
    fields.Optional("direction", &ParticleSystem::m_Direction);
    fields.Optional("speed", &ParticleSystem::m_Speed);
    fields.Optional("acceleration", &ParticleSystem::m_Acceleration);
    fields.Optional("lifetime", &ParticleSystem::m_Lifetime);
    fields.Optional("size", &ParticleSystem::m_Size);
    fields.Optional("growth", &ParticleSystem::m_Growth);
    fields.Optional("spin", &ParticleSystem::m_Spin);
    fields.Optional("startColor", &ParticleSystem::m_StartColor);
    fields.Optional("endColor", &ParticleSystem::m_EndColor);
}

void ParticleSystem::WhenShown()
{
    Renderer::WhenShown();
    if (m_PlayAutomatically)
        Play();
}

void ParticleSystem::WhenHidden()
{
    Renderer::WhenHidden();
    // This leaves m_Playing as it is, so a cycle that was running goes on when the object is shown
    // again, without a second burst.
    Clear();
}

void ParticleSystem::Play()
{
    if (std::exchange(m_Playing, true))
        return;
    m_Elapsed = 0;
    if (m_Emitting)
        Emit(m_Burst);
}

void ParticleSystem::Clear()
{
    m_Particles.clear();
    m_Bounds = {};
}

void ParticleSystem::EachLateFrame()
{
    const float seconds = Time::DeltaTime();
    if (m_Playing)
    {
        m_Elapsed += seconds;
        // The fraction carries over between frames. At a rate of 8 and frames of 0.1 seconds, 0.8
        // is due at first and nothing appears; then 1.6 is due, one particle appears and 0.6
        // remains.
        m_Due += m_Emitting ? std::max(0.0f, m_Rate) * seconds : 0;
        Emit(FloorToInt(m_Due));
        // Whole particles are taken off even if Emit had no room for them, so no backlog bursts
        // out when room returns.
        m_Due -= std::floor(m_Due);
        m_Playing = m_Duration <= 0 || m_Elapsed < m_Duration;
    }
    if (!m_Particles.empty())
        Move(seconds);
}

void ParticleSystem::Emit(int count)
{
    // Cuts the count to the room that is left; at the limit the loop does not run.
    for (count = std::min(count, kMaxParticles - ParticleCount()); count > 0; --count)
    {
        const Affine space = m_WorldSpace ? GetSceneObject().WorldTransform() : Affine();
        // The transform is applied once, at birth, which is why particles in world space stay
        // behind when the object moves. The lower limit on the lifetime keeps Move from dividing
        // by zero.
        m_Particles.push_back({.position = space.Point({Random::InsideUnitCircle() * m_Radius, 0}),
                               .velocity = space.Vector({Heading(Within(m_Direction)) * Within(m_Speed), 0}),
                               .size = Within(m_Size),
                               .angle = 0,
                               .spin = Within(m_Spin),
                               .age = 0,
                               .lifetime = std::max(Within(m_Lifetime), 0.01f)});
    }
}

void ParticleSystem::Move(float seconds)
{
    Bounds reach;
    for (Particle& particle : m_Particles)
    {
        // Age is a share of the lifetime: half a second in a life of 2 seconds adds 0.25.
        particle.age += seconds / particle.lifetime;
        particle.velocity += m_Acceleration * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        reach.Encapsulate(Vec3(ToLocal(particle.position), 0));
    }
    // Comes after the bounds are gathered, so that they cover at least one point even when the
    // last particle dies in this frame.
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= 1; });
    // A turned quad reaches about 0.71 of its side from its centre, so a whole side is ample.
    // Sizes up to 14 with a growth of 3 give 42. The lower limit of 1 covers particles that
    // shrink, which are largest at birth.
    const float margin = std::max(m_Size.x, m_Size.y) * std::max(1.0f, m_Growth);
    m_Bounds = Rect::FromCorners(reach.min - margin, reach.max + margin);
}

Vec2 ParticleSystem::ToLocal(Vec2 position) const
{
    return m_WorldSpace ? Vec2(GetSceneObject().WorldTransform().InversePoint({position, 0})) : position;
}

Color ParticleSystem::ColorAt(float age) const
{
    const Color color = Lerp(m_StartColor, m_EndColor, age);
    // The fade-in multiplies the blended alpha: at age 0.04, half of 0.08, the particle has half
    // of it.
    return color.WithAlpha(color.a * Clamp01(age / kFadeIn));
}

void ParticleSystem::Submit(RenderQueue& queue)
{
    // Made at the first draw and kept from then on.
    if (!m_Material)
        m_Material = Make<Material>(Shader::VertexColor, m_Texture ? m_Texture : Static<DefaultPuff>().texture);
    m_Mesh.Clear();
    for (const Particle& particle : m_Particles)
    {
        const Vec2 center = ToLocal(particle.position);
        // Half a side, turned by the angle. Size 10 with a growth of 3 is 20 wide at age 0.5, so
        // this vector is 10 long; up is the same vector turned by 90 degrees.
        const Vec2 right = Heading(particle.angle) * (particle.size * Lerp(1, m_Growth, particle.age) / 2);
        const Vec2 up(-right.y, right.x);
        const Color32 color = ColorAt(particle.age);
        m_Mesh.AddQuad({center - right - up, {0, 0}, {}, color}, {center + right - up, {1, 0}, {}, color},
                       {center + right + up, {1, 1}, {}, color}, {center - right + up, {0, 1}, {}, color});
    }
    queue.Add(m_Mesh, *m_Material);
}
