/*
 * Keeps a list of particle bursts that is refilled as they die. Emit reuses a dead burst or adds
 * one, Advance ages them and fires those that fall due, and Draw paints them. m_emitting stays set
 * only for a looping effect; a one-shot stops emitting within Play, so calling Play again adds
 * another burst beside those in flight.
 */
#include "engine/draw/ParticleEmitter.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/render/Painter.hpp"
#include "engine/scene/Object.hpp"
#include "engine/time/Time.hpp"

namespace engine {
namespace {

constexpr float MIN_DURATION = 0.05f;   // s: a shorter loop would burst every frame
constexpr int MAX_BURSTS_PER_STEP = 8;  // a long step catches up on at most this many

}  // namespace

ParticleBurstSettings ParticleEmitter::Settings() const {
    ParticleBurstSettings s;
    s.count = m_count;
    s.lifetimeMin = m_lifetimeMin;
    s.lifetimeMax = m_lifetimeMax;
    s.speedMin = m_speedMin;
    s.speedMax = m_speedMax;
    s.angle = m_angle;
    s.spread = m_spread;
    s.gravity = {m_gravity.x, m_gravity.y};
    s.sizeStart = m_sizeStart;
    s.sizeEnd = m_sizeEnd;
    s.colorStart = m_colorStart;
    s.colorEnd = m_colorEnd;
    return s;
}

// The top 24 bits over 2^24 fit a float exactly, so the result is at least 0 and always below 1.
float ParticleEmitter::NextRandom() { return static_cast<float>(m_random() >> 8) * (1.0f / 16777216.0f); }

void ParticleEmitter::Emit() {
    auto spent = std::find_if(m_bursts.begin(), m_bursts.end(), [](const ParticleBurst& b) { return !b.IsAlive(); });
    if (spent == m_bursts.end()) {
        if (static_cast<int>(m_bursts.size()) >= MAX_BURSTS) m_bursts.erase(m_bursts.begin());
        m_bursts.emplace_back(Settings(), [this] { return NextRandom(); });
        spent = m_bursts.end() - 1;
    }
    // A reused burst still holds the settings of its last run, so the current ones are applied
    // before it restarts.
    spent->SetSettings(Settings());
    spent->Restart({0, 0});
}

void ParticleEmitter::Play() {
    if (m_emitting) return;
    m_sinceBurst = 0;
    Emit();
    m_emitting = m_loop;
}

void ParticleEmitter::Stop(bool clear) {
    m_emitting = false;
    if (clear) Clear();
}

void ParticleEmitter::Restart() {
    Clear();
    // Must come before Play, which returns at once while m_emitting is set.
    m_emitting = false;
    Play();
}

void ParticleEmitter::Clear() {
    m_bursts.clear();
}

bool ParticleEmitter::IsPlaying() const {
    return m_emitting || std::any_of(m_bursts.begin(), m_bursts.end(), [](const ParticleBurst& b) { return b.IsAlive(); });
}

int ParticleEmitter::ParticleCount() const {
    std::size_t count = 0;
    for (const ParticleBurst& b : m_bursts) count += b.GetParticles().size();
    return static_cast<int>(count);
}

std::vector<Particle> ParticleEmitter::GetParticles() const {
    std::vector<Particle> out;
    for (const ParticleBurst& b : m_bursts) out.insert(out.end(), b.GetParticles().begin(), b.GetParticles().end());
    return out;
}

void ParticleEmitter::Awake() {
    // Emitters differ from one another but repeat from run to run.
    m_random.seed(static_cast<std::uint32_t>(std::hash<std::string>{}(GetObject().GetName())));
}

void ParticleEmitter::OnEnable() {
    if (m_playOnAwake) Play();
}

void ParticleEmitter::OnDisable() {
    m_emitting = false;
    Clear();
}

void ParticleEmitter::LateUpdate() { Advance(Time::DeltaTime()); }

void ParticleEmitter::Advance(float deltaTime) {
    // Zero, negative, NaN and infinite steps change nothing.
    if (!(deltaTime > 0) || !std::isfinite(deltaTime)) return;
    // Ageing comes before emission, so a burst fired in this step starts unaged; it also runs
    // after Stop, letting old particles finish.
    for (ParticleBurst& b : m_bursts) b.Update(deltaTime);
    if (!m_emitting) return;
    const float duration = std::isfinite(m_duration) ? std::max(m_duration, MIN_DURATION) : 1.0f;
    m_sinceBurst += deltaTime;
    for (int i = 0; m_sinceBurst >= duration && i < MAX_BURSTS_PER_STEP; ++i) {
        m_sinceBurst -= duration;
        Emit();
    }
    // Drops whole periods beyond the catch-up limit but keeps the rhythm. With a duration of 0.5
    // and a step of 5.2, eight bursts use 4.0, 1.2 remains, and 0.2 carries over.
    m_sinceBurst = std::fmod(m_sinceBurst, duration);
}

void ParticleEmitter::Draw(DrawContext& context) {
    for (const ParticleBurst& b : m_bursts) b.Draw(context.painter);
}

}  // namespace engine
