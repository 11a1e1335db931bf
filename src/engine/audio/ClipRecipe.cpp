/*
 * Turns a JSON description of synthesized clips into ClipRecipe values, with names, defaults and
 * ranges already resolved. ReadList walks the document and calls Read for each clip, which calls
 * ReadLayer for each layer; that hands arpeggios to ReadArpeggio, and sequences and drums to
 * ReadGrid. Checks go through FieldReader, which writes the first problem into a string shared by
 * its callers, so parsing can carry on past a bad field and test Ok once at the end. Each level
 * then adds its own prefix to the message. Times come out in seconds and pitches in Hz.
 */
#include "engine/audio/ClipRecipe.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

constexpr float kMinFreq = 1.0f;
constexpr float kMaxFreq = 20000.0f;
// Bounds the work per layer where the time limit alone would not, as with very short steps.
constexpr std::size_t kMaxNotes = 10000;
constexpr float kDrumTail = 0.3f;  // s the longest drum rings after its step

// Reads the fields of one JSON object, keeping the first problem found with its field name.
class FieldReader {
public:
    // Keeps references only, so the object and the string must outlive the reader. The string must
    // start out empty, or Ok is false from the beginning.
    FieldReader(const json& obj, std::string& error) : m_obj(obj), m_error(error) {}

    bool Ok() const { return m_error.empty(); }
    bool Has(const char* key) const { return m_obj.contains(key); }

    // Later problems are dropped, because they are often consequences of the first.
    void Fail(const std::string& what) {
        if (m_error.empty()) m_error = what;
    }

    // An absent field returns def without a range check. Callers use this with a default outside
    // lo..hi, such as a step of 0, and report the missing field themselves through Has.
    float Number(const char* key, float def, float lo, float hi) {
        if (!Has(key)) return def;
        const json& v = m_obj[key];
        if (!v.is_number()) {
            Fail(std::string("'") + key + "' must be a number");
            return def;
        }
        double d = v.get<double>();
        if (!std::isfinite(d) || d < lo || d > hi) {
            std::ostringstream s;
            s << "'" << key << "' = " << d << " is outside " << lo << ".." << hi;
            Fail(s.str());
            return def;
        }
        return float(d);
    }

    // A number, or a pair [from, to].
    void Range(const char* key, float& from, float& to, float lo, float hi) {
        // An absent field leaves both outputs as they were, so the layer's defaults stand.
        if (!Has(key)) return;
        const json& v = m_obj[key];
        auto check = [&](const json& x, float& out) {
            if (!x.is_number() || !std::isfinite(x.get<double>()) || x.get<double>() < lo || x.get<double>() > hi) {
                std::ostringstream s;
                s << "'" << key << "' must hold numbers in " << lo << ".." << hi;
                Fail(s.str());
                return;
            }
            out = float(x.get<double>());
        };
        if (v.is_array() && v.size() == 2) {
            check(v[0], from);
            check(v[1], to);
        } else if (v.is_number()) {
            check(v, from);
            // A single number means a constant value: both ends are equal and nothing sweeps.
            to = from;
        } else {
            Fail(std::string("'") + key + "' must be a number or [from, to]");
        }
    }

    // Strict about type: 1 or "true" is refused, not converted.
    bool Bool(const char* key, bool def) {
        if (!Has(key)) return def;
        if (!m_obj[key].is_boolean()) {
            Fail(std::string("'") + key + "' must be true or false");
            return def;
        }
        return m_obj[key].get<bool>();
    }

    std::string Text(const char* key, const std::string& def) {
        if (!Has(key)) return def;
        if (!m_obj[key].is_string()) {
            Fail(std::string("'") + key + "' must be a string");
            return def;
        }
        return m_obj[key].get<std::string>();
    }

    // The key must exist, since indexing a const json object with an unknown key is undefined.
    // Call Has first.
    const json& Get(const char* key) const { return m_obj[key]; }

private:
    const json& m_obj;
    std::string& m_error;
};

// Matches the exact lower-case name and leaves out unchanged when there is no match.
bool ParseWave(const std::string& name, SynthWave& out) {
    if (name == "sine") out = SynthWave::Sine;
    else if (name == "square") out = SynthWave::Square;
    else if (name == "triangle") out = SynthWave::Triangle;
    else if (name == "saw") out = SynthWave::Saw;
    else return false;
    return true;
}

bool ParseKind(const std::string& name, SynthLayerKind& out) {
    if (name == "tone") out = SynthLayerKind::Tone;
    else if (name == "noise") out = SynthLayerKind::Noise;
    else if (name == "arpeggio") out = SynthLayerKind::Arpeggio;
    else if (name == "sequence") out = SynthLayerKind::Sequence;
    else if (name == "drums") out = SynthLayerKind::Drums;
    else return false;
    return true;
}

// "C5" or a chord "C5+E5+G5".
bool ParseChord(const std::string& token, std::vector<float>& freqs) {
    freqs.clear();
    std::size_t begin = 0;
    // The <= lets an empty last part be looked at and refused. For "C5+" begin becomes 3, equal to
    // the size, and the empty rest is not a note. For "C5" begin also becomes 3, past the size of
    // 2, and the loop ends.
    while (begin <= token.size()) {
        std::size_t end = token.find('+', begin);
        if (end == std::string::npos) end = token.size();
        auto f = ClipRecipeReader::NoteFrequency(token.substr(begin, end - begin));
        if (!f) return false;
        freqs.push_back(*f);
        begin = end + 1;
    }
    return !freqs.empty();
}

// A number is a frequency in Hz; a string is a note name or a chord.
bool ParseNoteValue(const json& v, std::vector<float>& freqs) {
    if (v.is_number()) {
        double f = v.get<double>();
        if (!std::isfinite(f) || f < kMinFreq || f > kMaxFreq) return false;
        freqs = {float(f)};
        return true;
    }
    return v.is_string() && ParseChord(v.get<std::string>(), freqs);
}

// Flattens one string or an array of strings into steps split at white space. Bar boundaries carry
// no meaning of their own, so bars may hold different numbers of steps.
std::vector<std::string> Tokens(const json& bars, std::string& error) {
    std::vector<std::string> out;
    auto split = [&](const json& bar) {
        if (!bar.is_string()) {
            error = "'bars' must be strings";
            return;
        }
        std::istringstream in(bar.get<std::string>());
        for (std::string t; in >> t;) out.push_back(t);
    };
    if (bars.is_array()) {
        for (const json& bar : bars) split(bar);
    } else {
        split(bars);
    }
    return out;
}

// Lays the notes end to end, repeat times over. accel multiplies both the step and the note length
// after every note and carries on across repeats: with a step of 0.1 and accel 0.5, three notes
// start at 0, 0.1 and 0.15 and the layer's gate is 0.175.
void ReadArpeggio(FieldReader& r, SynthLayer& layer) {
    float step = r.Number("step", 0.0f, 0.001f, 10.0f);
    // Defaults to the step, so that each note lasts exactly until the next one starts.
    float noteLength = r.Number("noteLength", step, 0.001f, 10.0f);
    // The fraction is cut off: 2.9 plays twice.
    int repeat = int(r.Number("repeat", 1.0f, 1.0f, 100.0f));
    float accel = r.Number("accel", 1.0f, 0.5f, 2.0f);
    if (!r.Has("step")) r.Fail("'step' is missing");
    if (!r.Has("notes") || !r.Get("notes").is_array() || r.Get("notes").empty()) r.Fail("'notes' must be a non-empty array");
    if (!r.Ok()) return;
    float t = 0.0f;
    float scale = 1.0f;
    for (int n = 0; n < repeat; ++n) {
        for (const json& v : r.Get("notes")) {
            SynthNote note;
            if (!ParseNoteValue(v, note.freqs)) {
                r.Fail("bad note " + v.dump());
                return;
            }
            note.start = t;
            note.gate = noteLength * scale;
            layer.notes.push_back(note);
            t += step * scale;
            scale *= accel;
            // Both limits are needed. With accel below 1 the total time converges and may never
            // reach the time limit, so the note count has to stop it.
            if (t > ClipRecipeReader::kMaxClipSeconds || layer.notes.size() > kMaxNotes) {
                r.Fail("the arpeggio is too long");
                return;
            }
        }
    }
    layer.gate = t;
}

// Reads a step pattern for sequences and drums. A "-" is silence, a "." holds the previous note
// (or is an empty step for drums), and anything else is a note, chord or drum letter.
void ReadGrid(FieldReader& r, SynthLayer& layer) {
    float tempo = r.Number("tempo", 0.0f, 1.0f, 1000.0f);
    float stepsPerBeat = std::floor(r.Number("stepsPerBeat", 2.0f, 1.0f, 16.0f));
    if (!r.Has("tempo")) r.Fail("'tempo' is missing");
    if (!r.Has("bars")) r.Fail("'bars' is missing");
    if (!r.Ok()) return;
    std::string error;
    std::vector<std::string> tokens = Tokens(r.Get("bars"), error);
    if (!error.empty()) return r.Fail(error);
    // Seconds per step: a tempo of 120 with 2 steps per beat gives 60 / 120 / 2 = 0.25. Neither
    // divisor can be 0, because missing or out-of-range values have already returned.
    float step = 60.0f / tempo / stepsPerBeat;
    if (float(tokens.size()) * step > ClipRecipeReader::kMaxClipSeconds || tokens.size() > kMaxNotes)
        return r.Fail("the pattern is too long");
    // True while the last note can still be held. At 0.25 s per step, "C5 . - ." gives one note
    // with a gate of 0.5; the final "." stays silent because "-" cleared this. It also guarantees
    // that notes.back() exists.
    bool sounding = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string& t = tokens[i];
        // Computed from the index rather than summed up, so rounding errors do not build up over a
        // long pattern.
        float at = float(i) * step;
        if (t == "-") {
            sounding = false;
        } else if (t == ".") {
            if (sounding && layer.kind == SynthLayerKind::Sequence) layer.notes.back().gate += step;
        } else if (layer.kind == SynthLayerKind::Drums) {
            DrumHit hit{at, DrumKind::Kick};
            if (t == "k") hit.kind = DrumKind::Kick;
            else if (t == "s") hit.kind = DrumKind::Snare;
            else if (t == "h") hit.kind = DrumKind::HatClosed;
            else if (t == "o") hit.kind = DrumKind::HatOpen;
            else if (t == "c") hit.kind = DrumKind::Tick;
            else return r.Fail("bad drum '" + t + "' at step " + std::to_string(i));
            layer.hits.push_back(hit);
        } else {
            SynthNote note{at, step, {}};
            if (!ParseChord(t, note.freqs)) return r.Fail("bad note '" + t + "' at step " + std::to_string(i));
            layer.notes.push_back(note);
            sounding = true;
        }
    }
    // Counts every step, trailing rests included, so a looping pattern keeps its full length.
    layer.gate = float(tokens.size()) * step;
}

// Reads one layer: first the fields common to all kinds, then those of its own kind. error must be
// empty on entry.
std::optional<SynthLayer> ReadLayer(const json& obj, std::string& error) {
    if (!obj.is_object()) {
        error = "a layer must be an object";
        return std::nullopt;
    }
    FieldReader r(obj, error);
    SynthLayer layer;
    std::string kind = r.Text("kind", "");
    if (!ParseKind(kind, layer.kind)) {
        // If 'kind' was present but not a string, Text has already recorded that and this message
        // is ignored.
        r.Fail("unknown kind '" + kind + "'");
        return std::nullopt;
    }
    std::string wave = r.Text("wave", "square");
    // Checked for every kind, so a misspelled wave is refused even on a noise or drum layer.
    if (!ParseWave(wave, layer.wave)) r.Fail("unknown wave '" + wave + "'");
    layer.duty = r.Number("duty", 0.5f, 0.01f, 0.99f);
    layer.start = r.Number("start", 0.0f, 0.0f, ClipRecipeReader::kMaxClipSeconds);
    layer.volume = r.Number("volume", 1.0f, 0.0f, 4.0f);
    if (r.Has("envelope")) {
        if (!r.Get("envelope").is_object()) {
            r.Fail("'envelope' must be an object");
        } else {
            // Writes to the same error string as r, so a bad envelope field also makes the r.Ok()
            // test at the end fail.
            FieldReader e(r.Get("envelope"), error);
            layer.envelope.attack = e.Number("attack", layer.envelope.attack, 0.0f, 10.0f);
            layer.envelope.decay = e.Number("decay", layer.envelope.decay, 0.0f, 10.0f);
            layer.envelope.sustain = e.Number("sustain", layer.envelope.sustain, 0.0f, 1.0f);
            layer.envelope.release = e.Number("release", layer.envelope.release, 0.0f, 10.0f);
        }
    }
    if (r.Has("vibrato")) {
        if (!r.Get("vibrato").is_object()) {
            r.Fail("'vibrato' must be an object");
        } else {
            FieldReader v(r.Get("vibrato"), error);
            layer.vibratoRate = v.Number("rate", 0.0f, 0.0f, 100.0f);
            layer.vibratoDepth = v.Number("depth", 0.0f, 0.0f, 24.0f);
        }
    }
    switch (layer.kind) {
        case SynthLayerKind::Tone: {
            if (!r.Has("freq")) r.Fail("'freq' is missing");
            r.Range("freq", layer.freqFrom, layer.freqTo, kMinFreq, kMaxFreq);
            std::string sweep = r.Text("sweep", "exp");
            // The text is checked before it is reduced to a flag; otherwise a typing error would
            // quietly become an exponential sweep.
            if (sweep != "exp" && sweep != "linear") r.Fail("'sweep' must be \"exp\" or \"linear\"");
            layer.linearSweep = sweep == "linear";
            if (!r.Has("duration")) r.Fail("'duration' is missing");
            layer.gate = r.Number("duration", 0.0f, 0.001f, ClipRecipeReader::kMaxClipSeconds);
            break;
        }
        case SynthLayerKind::Noise:
            if (!r.Has("duration")) r.Fail("'duration' is missing");
            layer.gate = r.Number("duration", 0.0f, 0.001f, ClipRecipeReader::kMaxClipSeconds);
            r.Range("lowpass", layer.lowpassFrom, layer.lowpassTo, 20.0f, kMaxFreq);
            layer.highpass = r.Number("highpass", 0.0f, 0.0f, kMaxFreq);
            layer.resonance = r.Number("resonance", 0.0f, 0.0f, 0.95f);
            break;
        case SynthLayerKind::Arpeggio:
            ReadArpeggio(r, layer);
            break;
        case SynthLayerKind::Sequence:
        case SynthLayerKind::Drums:
            ReadGrid(r, layer);
            break;
    }
    // Most checks above only record a problem, and this is where a flawed layer is actually
    // refused.
    if (!r.Ok()) return std::nullopt;
    return layer;
}

// Spelled out as ASCII ranges so the result does not depend on the locale. Dots, slashes and
// spaces are refused, so a name carries no path or extension.
bool IsFileSafe(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

}  // namespace

// Drum hits ignore the envelope's release and get a fixed tail: a pattern of 4 s starting at 0
// ends at 4.3.
float SynthLayer::End() const {
    float tail = kind == SynthLayerKind::Drums ? kDrumTail : envelope.release;
    return start + gate + tail;
}

// An explicit duration wins, whether shorter or longer than the layers. Otherwise the latest layer
// end counts, and loops leave out the tails: a gate of 2 s with a release of 0.05 gives 2.05 for a
// one-shot but 2 for a loop.
float ClipRecipe::Length() const {
    if (duration > 0.0f) return duration;
    float end = 0.0f;
    for (const SynthLayer& layer : layers) end = std::max(end, loop ? layer.start + layer.gate : layer.End());
    return end;
}

// Accepts a capital letter A to G, an optional '#' or 'b', and one octave digit. The table counts
// semitones from C because octave numbers change at C, not at A.
std::optional<float> ClipRecipeReader::NoteFrequency(const std::string& note) {
    static const int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') return std::nullopt;
    int semitone = kSemitone[note[0] - 'A'];
    std::size_t i = 1;
    if (note[i] == '#') ++semitone, ++i;
    else if (note[i] == 'b') --semitone, ++i;
    // Exactly one digit must remain: "C#" has none left and "C10" has one too many.
    if (i >= note.size() || i + 1 < note.size() || note[i] < '0' || note[i] > '9') return std::nullopt;
    int octave = note[i] - '0';
    // MIDI numbering, where A4 is 12 * 5 + 9 = 69, the reference for 440 Hz. An accidental may
    // cross the octave: "Cb4" gives 60 - 1 = 59, the same pitch as B3.
    int midi = 12 * (octave + 1) + semitone;
    return float(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

// Reads one clip, or returns nothing and a message in error. The name comes first because the
// later messages quote it.
std::optional<ClipRecipe> ClipRecipeReader::Read(const nlohmann::json& clip, std::string& error) {
    error.clear();
    if (!clip.is_object()) {
        error = "a clip must be an object";
        return std::nullopt;
    }
    FieldReader r(clip, error);
    ClipRecipe recipe;
    recipe.name = r.Text("name", "");
    if (!IsFileSafe(recipe.name)) {
        error = "clip name '" + recipe.name + "' must be letters, digits, '-' or '_'";
        return std::nullopt;
    }
    recipe.loop = r.Bool("loop", false);
    recipe.volume = r.Number("volume", recipe.volume, 0.0f, 1.0f);
    recipe.duration = r.Number("duration", 0.0f, 0.0f, kMaxClipSeconds);
    if (!r.Has("layers") || !r.Get("layers").is_array() || r.Get("layers").empty()) r.Fail("'layers' must be a non-empty array");
    // The layers are read only once the clip's own fields are good; Get would otherwise be called
    // on a missing key.
    if (r.Ok()) {
        for (std::size_t i = 0; i < r.Get("layers").size(); ++i) {
            // A fresh string for each layer, so ReadLayer starts without an error and its message
            // can be prefixed with the layer's index.
            std::string layerError;
            auto layer = ReadLayer(r.Get("layers")[i], layerError);
            if (!layer) {
                r.Fail("layer " + std::to_string(i) + ": " + layerError);
                break;
            }
            recipe.layers.push_back(std::move(*layer));
        }
    }
    // Start and gate are each limited on their own, but their sum can still be too long: 40 + 40
    // gives 80 s.
    if (r.Ok() && recipe.Length() > kMaxClipSeconds) r.Fail("the clip is longer than the limit");
    // Reached, for example, by a looping sequence with empty bars and no duration: its gate is 0
    // and a loop does not count the release.
    if (r.Ok() && recipe.Length() <= 0.0f) r.Fail("the clip has no length");
    if (!r.Ok()) {
        error = "clip '" + recipe.name + "': " + error;
        return std::nullopt;
    }
    return recipe;
}

// Keeps going after a bad clip and returns the good ones, so the caller must look at errors as
// well as at the result.
std::vector<ClipRecipe> ClipRecipeReader::ReadList(const nlohmann::json& doc, int& sampleRate, std::vector<std::string>& errors) {
    std::vector<ClipRecipe> out;
    sampleRate = kDefaultSampleRate;
    if (!doc.is_object() || !doc.contains("clips") || !doc["clips"].is_array()) {
        errors.push_back("the clip list must be an object with a 'clips' array");
        return out;
    }
    if (doc.contains("sampleRate")) {
        const json& rate = doc["sampleRate"];
        // A wrong rate is reported but not fatal: the default stays and the clips are still read.
        // 22050.0 is refused too, since JSON numbers with a fraction part are not stored as
        // integers.
        if (rate.is_number_integer() && rate.get<int>() >= 8000 && rate.get<int>() <= 96000) sampleRate = rate.get<int>();
        else errors.push_back("'sampleRate' must be a whole number in 8000..96000");
    }
    // Holds the names of accepted clips only. The first of two equal names wins, and a clip that
    // failed to read does not block a later one with its name.
    std::set<std::string> seen;
    for (std::size_t i = 0; i < doc["clips"].size(); ++i) {
        std::string error;
        auto recipe = Read(doc["clips"][i], error);
        if (!recipe) {
            errors.push_back("clips[" + std::to_string(i) + "] " + error);
        } else if (!seen.insert(recipe->name).second) {
            errors.push_back("clips[" + std::to_string(i) + "] clip '" + recipe->name + "' is listed twice");
        } else {
            out.push_back(std::move(*recipe));
        }
    }
    return out;
}

}  // namespace engine
