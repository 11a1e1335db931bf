#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

enum class SynthWave { Sine, Square, Triangle, Saw };
enum class SynthLayerKind { Tone, Noise, Arpeggio, Sequence, Drums };
enum class DrumKind { Kick, Snare, HatClosed, HatOpen, Tick };

// Gate-based ADSR: attack, decay to sustain while the gate is open, then release after it closes.
struct SynthEnvelope {
    float attack = 0.005f;   // s
    float decay = 0.05f;     // s
    float sustain = 0.7f;    // level 0..1
    float release = 0.05f;   // s, sounding after the gate
};

// One note of an arpeggio or sequence, already placed in time; a chord has several pitches.
struct SynthNote {
    float start = 0.0f;      // s from the layer's start
    float gate = 0.0f;       // s
    std::vector<float> freqs;  // Hz
};

struct DrumHit {
    float start = 0.0f;  // s from the layer's start
    DrumKind kind = DrumKind::Kick;
};

struct SynthLayer {
    SynthLayerKind kind = SynthLayerKind::Tone;
    SynthWave wave = SynthWave::Square;
    float duty = 0.5f;          // pulse width of the square wave
    float start = 0.0f;         // s into the clip
    float gate = 0.0f;          // s the tone or noise is held (tone, noise)
    float freqFrom = 440.0f;    // Hz (tone)
    float freqTo = 440.0f;      // Hz (tone); a sweep runs over the gate
    bool linearSweep = false;   // default sweeps are exponential (even in pitch)
    float vibratoRate = 0.0f;   // Hz
    float vibratoDepth = 0.0f;  // semitones
    float lowpassFrom = 0.0f;   // Hz (noise); 0 = open
    float lowpassTo = 0.0f;     // Hz (noise)
    float highpass = 0.0f;      // Hz (noise); 0 = off
    float resonance = 0.0f;     // 0..0.95 (noise low-pass)
    float volume = 1.0f;
    SynthEnvelope envelope;
    std::vector<SynthNote> notes;  // arpeggio, sequence
    std::vector<DrumHit> hits;     // drums

    float End() const;  // s into the clip where the layer falls silent
};

struct ClipRecipe {
    std::string name;
    bool loop = false;       // the clip repeats without a seam: tails wrap to its start
    float volume = 0.8f;     // peak level of the finished clip
    float duration = 0.0f;   // s; 0 = up to where the last layer ends
    std::vector<SynthLayer> layers;

    float Length() const;  // s of the finished clip
};

// Reads clip recipes from their JSON form. Bad recipes are refused with a message naming
// the clip and the field, never half-read.
class ClipRecipeReader {
public:
    static constexpr float kMaxClipSeconds = 60.0f;
    static constexpr int kDefaultSampleRate = 22050;

    static std::optional<ClipRecipe> Read(const nlohmann::json& clip, std::string& error);

    // The file's form: { "sampleRate": 22050, "clips": [ ... ] }. Every bad clip adds one line to errors.
    static std::vector<ClipRecipe> ReadList(const nlohmann::json& doc, int& sampleRate, std::vector<std::string>& errors);

    // "A4" = 440 Hz, "C#5", "Bb3"; empty when the text is not a note.
    static std::optional<float> NoteFrequency(const std::string& note);
};

}  // namespace engine
