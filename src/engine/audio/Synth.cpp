#include "engine/audio/Synth.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Removes the step discontinuity of a naive saw or pulse, so high notes do not alias.
float PolyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

float Oscillator(SynthWave wave, float phase, float dt, float duty) {
    switch (wave) {
        case SynthWave::Sine: return float(std::sin(2.0 * kPi * phase));
        case SynthWave::Triangle: return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
        case SynthWave::Saw: return 2.0f * phase - 1.0f - PolyBlep(phase, dt);
        case SynthWave::Square: {
            float v = phase < duty ? 1.0f : -1.0f;
            float shifted = phase + 1.0f - duty;
            shifted -= std::floor(shifted);
            // Less the mean, so a narrow pulse carries no DC to thump in and out with its envelope.
            return v + PolyBlep(phase, dt) - PolyBlep(shifted, dt) - (2.0f * duty - 1.0f);
        }
    }
    return 0.0f;
}

// Quadratic curves read as exponential decays but reach zero exactly.
float Envelope(const SynthEnvelope& e, float t, float gate) {
    auto held = [&](float x) {
        if (x < e.attack) return x / e.attack;
        x -= e.attack;
        if (x < e.decay) {
            float u = 1.0f - x / e.decay;
            return e.sustain + (1.0f - e.sustain) * u * u;
        }
        return e.sustain;
    };
    if (t < 0.0f) return 0.0f;
    if (t < gate) return held(t);
    if (t >= gate + e.release || e.release <= 0.0f) return 0.0f;
    float u = 1.0f - (t - gate) / e.release;
    return held(gate) * u * u;
}

std::uint32_t NextRandom(std::uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

float Noise(std::uint32_t& state) { return float(NextRandom(state) & 0xFFFFFF) / float(0x800000) - 1.0f; }

std::uint32_t Seed(const std::string& name, std::size_t index) {
    std::uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ std::uint8_t(c)) * 16777619u;
    h ^= std::uint32_t(index) * 2654435761u;
    return h ? h : 1u;
}

// Zero-delay-feedback state-variable low-pass: stable for any cutoff below Nyquist.
class LowPass {
public:
    float Step(float x, float cutoff, float resonance, float rate) {
        float g = float(std::tan(kPi * std::min(cutoff, 0.45f * rate) / rate));
        float k = 1.414f * (1.0f - resonance) + 0.05f;
        float a1 = 1.0f / (1.0f + g * (g + k));
        float a2 = g * a1;
        float a3 = g * a2;
        float v3 = x - m_ic2;
        float v1 = a1 * m_ic1 + a2 * v3;
        float v2 = m_ic2 + a2 * m_ic1 + a3 * v3;
        m_ic1 = 2.0f * v1 - m_ic1;
        m_ic2 = 2.0f * v2 - m_ic2;
        return v2;
    }

private:
    float m_ic1 = 0.0f;
    float m_ic2 = 0.0f;
};

class HighPass {
public:
    HighPass(float cutoff, float rate) : m_a(float(1.0 / (1.0 + 2.0 * kPi * cutoff / rate))) {}
    float Step(float x) {
        m_y = m_a * (m_y + x - m_x);
        m_x = x;
        return m_y;
    }

private:
    float m_a;
    float m_x = 0.0f;
    float m_y = 0.0f;
};

float Sweep(float from, float to, float u, bool linear) {
    u = std::clamp(u, 0.0f, 1.0f);
    return linear ? from + (to - from) * u : from * std::pow(to / from, u);
}

}  // namespace

Synth::Synth(int sampleRate) : m_sampleRate(sampleRate > 0 ? sampleRate : ClipRecipeReader::kDefaultSampleRate) {}

std::size_t Synth::SampleCount(const ClipRecipe& recipe) const {
    return std::size_t(std::lround(double(recipe.Length()) * m_sampleRate));
}

void Synth::AddTone(const Voice& v, const SynthEnvelope& env, float start, float gate, float volume,
                    std::vector<float>& mix) const {
    const float rate = float(m_sampleRate);
    std::size_t first = std::size_t(std::lround(start * rate));
    std::size_t count = std::size_t(std::ceil((gate + env.release) * rate));
    const float deviation = float(std::pow(2.0, v.vibratoDepth / 12.0) - 1.0);
    float phase = 0.0f;
    for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
        float t = float(i) / rate;
        float f = Sweep(v.from, v.to, gate > 0.0f ? t / gate : 1.0f, v.linear);
        // A deviation that is linear in frequency averages out over each vibrato cycle, so a loop's
        // whole cycles stay whole.
        if (v.vibratoDepth > 0.0f && v.vibratoRate > 0.0f)
            f *= 1.0f + deviation * float(std::sin(2.0 * kPi * v.vibratoRate * t));
        float dt = std::min(f / rate, 0.5f);
        mix[first + i] += volume * Envelope(env, t, gate) * Oscillator(v.wave, phase, dt, v.duty);
        phase += dt;
        phase -= std::floor(phase);
    }
}

void Synth::AddNoise(const SynthLayer& layer, std::uint32_t seed, std::vector<float>& mix) const {
    const float rate = float(m_sampleRate);
    std::size_t first = std::size_t(std::lround(layer.start * rate));
    std::size_t count = std::size_t(std::ceil((layer.gate + layer.envelope.release) * rate));
    LowPass low;
    HighPass high(layer.highpass, rate);
    for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
        float t = float(i) / rate;
        float x = Noise(seed);
        if (layer.lowpassFrom > 0.0f)
            x = low.Step(x, Sweep(layer.lowpassFrom, layer.lowpassTo, t / layer.gate, false), layer.resonance, rate);
        if (layer.highpass > 0.0f) x = high.Step(x);
        mix[first + i] += layer.volume * Envelope(layer.envelope, t, layer.gate) * x;
    }
}

void Synth::AddDrum(DrumKind kind, float start, float volume, std::uint32_t& seed, std::vector<float>& mix) const {
    const float rate = float(m_sampleRate);
    std::size_t first = std::size_t(std::lround(start * rate));
    float length = 0.25f;
    float highpass = 0.0f;
    switch (kind) {
        case DrumKind::Kick: length = 0.25f; break;
        case DrumKind::Snare: length = 0.18f; highpass = 1200.0f; break;
        case DrumKind::HatClosed: length = 0.05f; highpass = 6000.0f; break;
        case DrumKind::HatOpen: length = 0.25f; highpass = 6000.0f; break;
        case DrumKind::Tick: length = 0.02f; highpass = 3000.0f; break;
    }
    HighPass high(highpass > 0.0f ? highpass : 20.0f, rate);
    float phase = 0.0f;
    std::size_t count = std::size_t(std::ceil(length * rate));
    for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
        float t = float(i) / rate;
        float u = 1.0f - t / length;
        float noise = high.Step(Noise(seed));
        float s = 0.0f;
        switch (kind) {
            case DrumKind::Kick: {
                float f = Sweep(150.0f, 45.0f, t / 0.1f, false);
                phase += f / rate;
                s = float(std::sin(2.0 * kPi * phase)) * u * u + (t < 0.004f ? 0.3f * noise : 0.0f);
                break;
            }
            case DrumKind::Snare: {
                phase += 185.0f / rate;
                float body = t < 0.06f ? (1.0f - t / 0.06f) * (4.0f * std::fabs(phase - std::floor(phase) - 0.5f) - 1.0f) : 0.0f;
                s = 0.7f * (noise * u * u * u + 0.6f * body);
                break;
            }
            case DrumKind::HatClosed: s = 0.35f * noise * u * u; break;
            case DrumKind::HatOpen: s = 0.3f * noise * u * u; break;
            case DrumKind::Tick: {
                phase += 2500.0f / rate;
                s = 0.5f * u * (0.6f * noise + 0.4f * float(std::sin(2.0 * kPi * phase)));
                break;
            }
        }
        mix[first + i] += volume * s;
    }
}

void Synth::AddLayer(const ClipRecipe& recipe, std::size_t index, std::vector<float>& mix) const {
    const SynthLayer& layer = recipe.layers[index];
    Voice voice{layer.wave, layer.duty, layer.freqFrom, layer.freqTo, layer.linearSweep, layer.vibratoRate, layer.vibratoDepth};
    switch (layer.kind) {
        case SynthLayerKind::Tone: {
            float length = recipe.Length();
            // A steady tone under a whole loop gets whole cycles per loop, so the seam is continuous.
            if (recipe.loop && layer.start == 0.0f && layer.gate >= length && voice.from == voice.to) {
                voice.from = voice.to = std::max(1.0f, std::round(voice.from * length)) / length;
                if (voice.vibratoRate > 0.0f) voice.vibratoRate = std::max(1.0f, std::round(voice.vibratoRate * length)) / length;
            }
            AddTone(voice, layer.envelope, layer.start, layer.gate, layer.volume, mix);
            break;
        }
        case SynthLayerKind::Noise:
            AddNoise(layer, Seed(recipe.name, index), mix);
            break;
        case SynthLayerKind::Arpeggio:
        case SynthLayerKind::Sequence:
            for (const SynthNote& note : layer.notes) {
                float gain = layer.volume / std::sqrt(float(note.freqs.size()));
                for (float f : note.freqs) {
                    voice.from = voice.to = f;
                    AddTone(voice, layer.envelope, layer.start + note.start, note.gate, gain, mix);
                }
            }
            break;
        case SynthLayerKind::Drums: {
            std::uint32_t seed = Seed(recipe.name, index);
            for (const DrumHit& hit : layer.hits) AddDrum(hit.kind, layer.start + hit.start, layer.volume, seed, mix);
            break;
        }
    }
}

std::vector<std::int16_t> Synth::Render(const ClipRecipe& recipe) const {
    std::size_t count = SampleCount(recipe);
    float end = 0.0f;
    for (const SynthLayer& layer : recipe.layers) end = std::max(end, layer.End());
    std::size_t rendered = std::max(count, std::size_t(std::ceil(double(end) * m_sampleRate)) + 1);
    std::vector<float> mix(recipe.loop ? rendered : count, 0.0f);
    for (std::size_t i = 0; i < recipe.layers.size(); ++i) AddLayer(recipe, i, mix);
    if (recipe.loop && count > 0) {
        for (std::size_t i = count; i < mix.size(); ++i) mix[i % count] += mix[i];
        mix.resize(count);
    }
    float peak = 0.0f;
    for (float s : mix) peak = std::max(peak, std::fabs(s));
    float gain = peak > 0.0f ? recipe.volume / peak : 0.0f;
    std::vector<std::int16_t> out(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i)
        out[i] = std::int16_t(std::clamp(std::lround(mix[i] * gain * 32767.0f), -32767L, 32767L));
    return out;
}

}  // namespace engine
