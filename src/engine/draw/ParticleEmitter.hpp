#pragma once
#include <cstdint>
#include <random>
#include <tuple>
#include <vector>

#include "engine/draw/ColorField.hpp"
#include "engine/draw/Renderer2D.hpp"
#include "engine/render/ParticleBurst.hpp"
#include "engine/scene/Math.hpp"

namespace engine {

// A particle effect: bursts of round particles from its object's origin, in its local space
// (they move with the object). One-shot: one burst per Play. Looping: a burst every m_duration
// seconds while playing. Particles advance with the game delta in LateUpdate, so they stand
// still while the game is paused. Units are world units and seconds; angles in degrees.
class ParticleEmitter : public Renderer2D {
public:
    static constexpr int MAX_BURSTS = 64;  // bursts alive at once; the oldest gives way

    static constexpr auto Fields() {
        return std::tuple_cat(
            Renderer2D::SortingFields(),
            std::tuple{Field{"m_count", &ParticleEmitter::m_count}, Field{"m_lifetimeMin", &ParticleEmitter::m_lifetimeMin},
                       Field{"m_lifetimeMax", &ParticleEmitter::m_lifetimeMax},
                       Field{"m_speedMin", &ParticleEmitter::m_speedMin}, Field{"m_speedMax", &ParticleEmitter::m_speedMax},
                       Field{"m_angle", &ParticleEmitter::m_angle}, Field{"m_spread", &ParticleEmitter::m_spread},
                       Field{"m_gravity", &ParticleEmitter::m_gravity},
                       Field{"m_sizeStart", &ParticleEmitter::m_sizeStart}, Field{"m_sizeEnd", &ParticleEmitter::m_sizeEnd},
                       Field{"m_colorStart", &ParticleEmitter::m_colorStart},
                       Field{"m_colorEnd", &ParticleEmitter::m_colorEnd}, Field{"m_loop", &ParticleEmitter::m_loop},
                       Field{"m_duration", &ParticleEmitter::m_duration},
                       Field{"m_playOnAwake", &ParticleEmitter::m_playOnAwake}});
    }

    // Starts emitting (a burst at once) unless already emitting.
    void Play();
    // Stops emitting; particles in flight live out their lives unless clear is set.
    void Stop(bool clear = false);
    // Clears every particle and plays from the start.
    void Restart();
    void Clear();
    // Emitting, or particles still in flight.
    bool IsPlaying() const;
    bool IsEmitting() const { return m_emitting; }
    int ParticleCount() const;
    // Living particles of every burst, in local space.
    std::vector<Particle> GetParticles() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Draw(DrawContext& context) override;
    // Advances by deltaTime seconds (LateUpdate passes the game delta).
    void Advance(float deltaTime);

    int m_count = 24;
    float m_lifetimeMin = 0.5f, m_lifetimeMax = 1.0f;  // s
    float m_speedMin = 2, m_speedMax = 5;              // units/s
    float m_angle = 90;    // degrees: middle of the cone
    float m_spread = 360;  // degrees: full width of the cone
    Vector2 m_gravity{0, -4};  // units/s^2
    float m_sizeStart = 0.25f, m_sizeEnd = 0;  // diameter, units
    // Shrinking does the fading: half-transparent colour over the sky turns grey.
    Color m_colorStart{1, 0.95f, 0.45f, 1};
    Color m_colorEnd{1, 0.62f, 0.15f, 1};
    bool m_loop = false;
    float m_duration = 1;  // s between bursts while looping
    bool m_playOnAwake = true;

private:
    ParticleBurstSettings Settings() const;
    void Emit();
    float NextRandom();

    std::vector<ParticleBurst> m_bursts;
    bool m_emitting = false;
    float m_sinceBurst = 0;
    std::mt19937 m_random{1};
};

}  // namespace engine
