/*
 * Simulates and paints one spray of particles held in m_particles. Restart replaces that list with
 * fresh particles drawn through Next, Update moves and ages them and removes the expired, and Draw
 * derives size and colour from age without changing anything. The settings are read anew by these
 * calls, so a change of gravity, size or colour reaches particles already in flight, while count,
 * speed, angle and lifetime wait for the next Restart.
 */
#include "engine/render/ParticleBurst.hpp"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.hpp"
#include "engine/render/Painter.hpp"

namespace engine {

ParticleBurst::ParticleBurst(const ParticleBurstSettings& settings, std::uint32_t seed)
    : m_settings(settings), m_engine(seed) {}

ParticleBurst::ParticleBurst(const ParticleBurstSettings& settings, std::function<float()> random)
    : m_settings(settings), m_random(std::move(random)) {}

float ParticleBurst::Next() {
    if (m_random) {
        const float value = m_random();
        // The upper bound is the largest float below 1, which keeps the half-open range; a NaN or
        // infinity becomes 0.
        return std::isfinite(value) ? std::clamp(value, 0.0f, 0.99999994f) : 0.0f;
    }
    // 24 random bits: the same floats from the same seed on every standard library.
    return static_cast<float>(m_engine() >> 8) * (1.0f / 16777216.0f);
}

void ParticleBurst::Restart(PointF origin) {
    int count = m_settings.count;
    if (count < 0 || count > MAX_PARTICLES) {
        Log::Warning("particle burst of %d particles clamped to 0..%d", count, MAX_PARTICLES);
        count = std::clamp(count, 0, MAX_PARTICLES);
    }
    m_particles.clear();
    m_particles.reserve(static_cast<std::size_t>(count));
    // Puts the bounds in order and above zero: a minimum of 2 with a maximum of 1 gives 1 for
    // both.
    const float lifeMin = std::max(0.0f, std::min(m_settings.lifetimeMin, m_settings.lifetimeMax));
    const float lifeMax = std::max(lifeMin, m_settings.lifetimeMax);
    for (int i = 0; i < count; ++i) {
        // Angle, speed and lifetime are drawn in this order, so swapping the lines changes what a
        // seed produces. With angle 90 and spread 360, draws from 0 to 1 span -90 to 270 degrees.
        const float degrees = m_settings.angle + (Next() - 0.5f) * m_settings.spread;
        const float speed = m_settings.speedMin + Next() * (m_settings.speedMax - m_settings.speedMin);
        const float lifetime = lifeMin + Next() * (lifeMax - lifeMin);
        const float radians = degrees * (3.14159265358979323846f / 180.0f);
        Particle particle;
        particle.position = origin;
        particle.velocity = {std::cos(radians) * speed, std::sin(radians) * speed};
        particle.lifetime = lifetime;
        // Draw divides by the lifetime, so a zero one must not enter the list.
        if (lifetime > 0) m_particles.push_back(particle);
    }
}

void ParticleBurst::Update(float deltaTime) {
    if (!(deltaTime > 0) || !std::isfinite(deltaTime)) return;
    for (Particle& p : m_particles) {
        // Velocity changes first and the position uses the new value, so the path depends on the
        // step size.
        p.velocity = p.velocity + m_settings.gravity * deltaTime;
        p.position = p.position + p.velocity * deltaTime;
        p.age += deltaTime;
    }
    // Whatever survives has age below lifetime, which keeps t in Draw below 1.
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleBurst::Draw(Painter& painter) const {
    for (const Particle& p : m_particles) {
        const float t = p.age / p.lifetime;
        const float size = m_settings.sizeStart + (m_settings.sizeEnd - m_settings.sizeStart) * t;
        const Color color = Color::Lerp(m_settings.colorStart, m_settings.colorEnd, t);
        if (size > 0 && color.a > 0) painter.FillCircle(p.position, size * 0.5f, color);
    }
}

}  // namespace engine
