#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/ClipRecipe.hpp"

namespace engine {

// A small tone generator that turns a clip recipe into 16-bit mono samples: band-limited
// pulse and saw, sine and triangle oscillators with sweeps and vibrato, filtered noise and a
// drum kit. Output is the same on every run (the noise is seeded by the clip's name).
class Synth {
public:
    explicit Synth(int sampleRate = ClipRecipeReader::kDefaultSampleRate);

    int GetSampleRate() const { return m_sampleRate; }

    // Peak-normalised to the recipe's volume. A looping clip is exactly Length() long and its
    // tails are folded onto its start, so it repeats without a seam.
    std::vector<std::int16_t> Render(const ClipRecipe& recipe) const;

    std::size_t SampleCount(const ClipRecipe& recipe) const;

private:
    struct Voice {
        SynthWave wave;
        float duty;
        float from;
        float to;
        bool linear;
        float vibratoRate;
        float vibratoDepth;
    };

    void AddTone(const Voice& voice, const SynthEnvelope& env, float start, float gate, float volume,
                 std::vector<float>& mix) const;
    void AddNoise(const SynthLayer& layer, std::uint32_t seed, std::vector<float>& mix) const;
    void AddDrum(DrumKind kind, float start, float volume, std::uint32_t& seed, std::vector<float>& mix) const;
    void AddLayer(const ClipRecipe& recipe, std::size_t index, std::vector<float>& mix) const;

    int m_sampleRate;
};

}  // namespace engine
