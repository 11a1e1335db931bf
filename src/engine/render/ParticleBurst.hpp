#pragma once
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "engine/render/Color.hpp"
#include "engine/render/PointF.hpp"

namespace engine {

class Painter;

// Settings of a burst, in the units of the space it is drawn in.
struct ParticleBurstSettings {
    int count = 24;                    // particles per burst, 0..MAX_PARTICLES
    float speedMin = 100, speedMax = 250;  // units/s
    float angle = 90;                  // degrees: the middle of the cone the particles leave in
    float spread = 360;                // degrees: the cone's full width
    float lifetimeMin = 0.5f, lifetimeMax = 1.0f;  // s
    PointF gravity{0, 0};              // units/s^2
    float sizeStart = 12, sizeEnd = 0;  // diameter over the particle's life
    Color colorStart = Color::White();
    Color colorEnd = Color::White().WithAlpha(0);
};

struct Particle {
    PointF position;
    PointF velocity;
    float age = 0;
    float lifetime = 1;
};

// A one-shot spray of round particles: Restart emits them all at once from a point, Update moves
// them, Draw paints the living ones. Deterministic: the same seed (or the same random source)
// and the same updates give the same particles.
class ParticleBurst {
public:
    static constexpr int MAX_PARTICLES = 4096;

    explicit ParticleBurst(const ParticleBurstSettings& settings, std::uint32_t seed = 1);
    // random gives numbers in [0, 1); values outside are clamped.
    ParticleBurst(const ParticleBurstSettings& settings, std::function<float()> random);

    const ParticleBurstSettings& GetSettings() const { return m_settings; }
    void SetSettings(const ParticleBurstSettings& settings) { m_settings = settings; }

    void Restart(PointF origin);
    // Negative or non-finite steps count as 0.
    void Update(float deltaTime);
    void Draw(Painter& painter) const;

    bool IsAlive() const { return !m_particles.empty(); }
    // Living particles.
    const std::vector<Particle>& GetParticles() const { return m_particles; }

private:
    float Next();

    ParticleBurstSettings m_settings;
    std::function<float()> m_random;
    std::mt19937 m_engine;
    std::vector<Particle> m_particles;
};

}  // namespace engine
