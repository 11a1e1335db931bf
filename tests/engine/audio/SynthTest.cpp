/*
 * Tests the path from recipe text to samples: the reader turns JSON into layers of timed notes or
 * refuses it with a message, and the synth renders them to 16-bit samples. Reader tests compare
 * times worked out from tempo and step; synth tests look at size, peaks, silence and the joint of
 * a loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/audio/ClipRecipe.hpp"
#include "engine/audio/Synth.hpp"

namespace {

using engine::ClipRecipe;
using engine::ClipRecipeReader;
using engine::Synth;
using nlohmann::json;

// A refused recipe is recorded as a failure and replaced by an empty one, so the helper can still
// return a value. The text itself must be valid JSON, or parse throws.
ClipRecipe MustRead(const char* text) {
    std::string error;
    auto recipe = ClipRecipeReader::Read(json::parse(text), error);
    EXPECT_TRUE(recipe) << error;
    return recipe ? *recipe : ClipRecipe{};
}

int Peak(const std::vector<std::int16_t>& s) {
    int peak = 0;
    for (std::int16_t v : s) peak = std::max(peak, std::abs(int(v)));
    return peak;
}

TEST(AudioClipRecipe, NoteNames) {
    struct Case {
        const char* note;
        float hz;
    };
    // Equal temperament from A4 = 440: C#5 is four semitones up, 440 * 2^(4/12) = 554.365.
    const Case good[] = {{"A4", 440.0f}, {"A5", 880.0f}, {"C4", 261.626f}, {"C#5", 554.365f}, {"Bb3", 233.082f}, {"B0", 30.868f}};
    for (const Case& c : good) {
        auto f = ClipRecipeReader::NoteFrequency(c.note);
        ASSERT_TRUE(f) << c.note;
        EXPECT_NEAR(*f, c.hz, 0.01f) << c.note;
    }
    // A name is a capital letter from A to G, an optional # or b, then one octave digit; each of
    // these breaks that somewhere.
    for (const char* bad : {"", "A", "H4", "a4", "A#", "A10", "C4x", "4"}) EXPECT_FALSE(ClipRecipeReader::NoteFrequency(bad)) << bad;
}

TEST(AudioClipRecipe, RefusesBadRecipesNamingTheField) {
    struct Case {
        const char* json;
        const char* mentions;
    };
    // The error must contain the text in mentions, so a recipe refused for another reason still
    // fails the test. In the case that expects "longer", no duration is above 50, but the second
    // layer runs from 30 to 70.
    const Case cases[] = {
        {R"({"name": "a", "layers": []})", "layers"},
        {R"({"name": "a/b", "layers": [{"kind": "tone", "freq": 440, "duration": 1}]})", "a/b"},
        {R"({"layers": [{"kind": "tone", "freq": 440, "duration": 1}]})", "name"},
        {R"({"name": "a", "layers": [{"kind": "hum", "duration": 1}]})", "hum"},
        {R"({"name": "a", "layers": [{"kind": "tone", "wave": "organ", "freq": 440, "duration": 1}]})", "organ"},
        {R"({"name": "a", "layers": [{"kind": "tone", "duration": 1}]})", "freq"},
        {R"({"name": "a", "layers": [{"kind": "tone", "freq": [440, -1], "duration": 1}]})", "freq"},
        {R"({"name": "a", "layers": [{"kind": "tone", "freq": 440, "duration": -2}]})", "duration"},
        {R"({"name": "a", "layers": [{"kind": "tone", "freq": 440, "duration": "long"}]})", "duration"},
        {R"({"name": "a", "layers": [{"kind": "noise", "duration": 1, "envelope": {"sustain": 3}}]})", "sustain"},
        {R"({"name": "a", "layers": [{"kind": "arpeggio", "notes": ["A4", "Q9"], "step": 0.1}]})", "Q9"},
        {R"({"name": "a", "layers": [{"kind": "arpeggio", "notes": ["A4"]}]})", "step"},
        {R"({"name": "a", "layers": [{"kind": "sequence", "tempo": 120, "bars": ["C5 . X5"]}]})", "X5"},
        {R"({"name": "a", "layers": [{"kind": "sequence", "bars": ["C5"]}]})", "tempo"},
        {R"({"name": "a", "layers": [{"kind": "drums", "tempo": 120, "bars": ["k s z"]}]})", "z"},
        {R"({"name": "a", "volume": 2, "layers": [{"kind": "tone", "freq": 440, "duration": 1}]})", "volume"},
        {R"({"name": "a", "layers": [{"kind": "tone", "freq": 440, "duration": 50}, {"kind": "tone", "start": 30, "freq": 440, "duration": 40}]})", "longer"},
        {R"([1, 2])", "object"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ClipRecipeReader::Read(json::parse(c.json), error)) << c.json;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.json << " -> " << error;
    }
}

TEST(AudioClipRecipe, SequenceHoldsRestsAndChords) {
    // A dot holds the note before it and a dash rests. One step is 60 / 120 / 2 = 0.25 s and steps
    // count on across bars, so the chord is step 4, counted from 0, and starts at 1 s.
    ClipRecipe r = MustRead(R"({"name": "s", "layers": [
        {"kind": "sequence", "tempo": 120, "stepsPerBeat": 2, "bars": ["C5 . -", ". E4+G4"]}]})");
    ASSERT_EQ(r.layers.size(), 1u);
    const auto& notes = r.layers[0].notes;
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_FLOAT_EQ(notes[0].start, 0.0f);
    EXPECT_FLOAT_EQ(notes[0].gate, 0.5f);  // C5 held for two steps of 0.25 s
    EXPECT_FLOAT_EQ(notes[1].start, 1.0f);  // the hold after a rest stays silent
    EXPECT_EQ(notes[1].freqs.size(), 2u);
    // Five steps of 0.25 s, rests included; the length then adds the release.
    EXPECT_FLOAT_EQ(r.layers[0].gate, 1.25f);
    EXPECT_FLOAT_EQ(r.Length(), 1.25f + r.layers[0].envelope.release);
}

TEST(AudioClipRecipe, ArpeggioAccelerates) {
    ClipRecipe r = MustRead(R"({"name": "a", "layers": [
        {"kind": "arpeggio", "notes": ["A4", 220], "repeat": 2, "step": 0.1, "accel": 2, "start": 0.5}]})");
    const auto& notes = r.layers[0].notes;
    ASSERT_EQ(notes.size(), 4u);
    // Each gap is twice the one before, also across the repeat: 0.1, 0.2, 0.4, 0.8, which add up
    // to the gate of 1.5. Starts are counted from the layer's own start, so its 0.5 does not show.
    const float starts[] = {0.0f, 0.1f, 0.3f, 0.7f};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(notes[std::size_t(i)].start, starts[i], 1e-6f) << i;
    EXPECT_FLOAT_EQ(notes[1].freqs[0], 220.0f);
    EXPECT_NEAR(r.layers[0].gate, 1.5f, 1e-6f);
}

TEST(AudioClipRecipe, ListRefusesDuplicatesAndBadRates) {
    int rate = 0;
    std::vector<std::string> errors;
    json doc = json::parse(R"({"sampleRate": 100, "clips": [
        {"name": "x", "layers": [{"kind": "tone", "freq": 440, "duration": 0.1}]},
        {"name": "x", "layers": [{"kind": "tone", "freq": 440, "duration": 0.1}]},
        {"name": "y", "layers": "none"}]})");
    auto recipes = ClipRecipeReader::ReadList(doc, rate, errors);
    EXPECT_EQ(recipes.size(), 1u);
    EXPECT_EQ(rate, ClipRecipeReader::kDefaultSampleRate);
    // The rate, the second x and the y each add one; the first x is kept.
    EXPECT_EQ(errors.size(), 3u);
    errors.clear();
    EXPECT_TRUE(ClipRecipeReader::ReadList(json::parse("[]"), rate, errors).empty());
    EXPECT_EQ(errors.size(), 1u);
}

TEST(AudioSynth, OneShotIsNormalisedAndRepeatable) {
    ClipRecipe r = MustRead(R"({"name": "pew", "volume": 0.5, "layers": [
        {"kind": "tone", "wave": "square", "duty": 0.25, "freq": [1400, 200], "duration": 0.1},
        {"kind": "noise", "lowpass": [4000, 300], "highpass": 100, "resonance": 0.5, "duration": 0.05},
        {"kind": "drums", "tempo": 240, "bars": ["k s h o c"]}]})");
    Synth synth(22050);
    auto a = synth.Render(r);
    EXPECT_EQ(a.size(), synth.SampleCount(r));
    EXPECT_EQ(a.size(), std::size_t(std::lround(r.Length() * 22050)));
    // The peak is volume times full scale, however the three layers add up.
    EXPECT_NEAR(Peak(a), 0.5 * 32767, 2);
    // Rendering again with the same synth must give the same noise, so no state may carry over.
    EXPECT_EQ(a, synth.Render(r));
    EXPECT_EQ(a.back(), 0);  // every layer has faded out by the end
}

TEST(AudioSynth, LoopFoldsTailsOntoItsStart) {
    // One note on the last step whose release rings past the end of the loop.
    ClipRecipe r = MustRead(R"({"name": "loop", "loop": true, "layers": [
        {"kind": "sequence", "wave": "sine", "tempo": 60, "stepsPerBeat": 1, "bars": ["- - - A4"],
         "envelope": {"attack": 0, "decay": 0, "sustain": 1, "release": 0.5}}]})");
    Synth synth(8000);
    auto s = synth.Render(r);
    // Four one-second steps; the release of the last adds nothing to the loop's length.
    ASSERT_EQ(s.size(), 4u * 8000u);
    int head = 0;
    // The note ends at 4 s and its release, wrapped round, fills the first 0.5 s; this looks at
    // the first 0.25 s.
    for (int i = 0; i < 2000; ++i) head = std::max(head, std::abs(int(s[std::size_t(i)])));
    EXPECT_GT(head, 1000);
    int silent = 0;
    // From 1 s to 2 s the tail is over and the note at 3 s has not begun.
    for (std::size_t i = 8000; i < 16000; ++i) silent = std::max(silent, std::abs(int(s[i])));
    EXPECT_EQ(silent, 0);
}

TEST(AudioSynth, SteadyLoopToneHasNoSeam) {
    // 100.37 Hz does not fit a whole number of cycles into the second, so a plain render would
    // stop partway through one. The flat envelope has no fade to hide the jump.
    ClipRecipe r = MustRead(R"({"name": "hum", "loop": true, "duration": 1.0, "layers": [
        {"kind": "tone", "wave": "sine", "freq": 100.37, "duration": 1.0, "vibrato": {"rate": 3.3, "depth": 0.5},
         "envelope": {"attack": 0, "decay": 0, "sustain": 1, "release": 0}}]})");
    auto s = Synth(22050).Render(r);
    ASSERT_EQ(s.size(), 22050u);
    int largestStep = 0;
    for (std::size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    EXPECT_LE(std::abs(s.front() - s.back()), largestStep);
}

}  // namespace
