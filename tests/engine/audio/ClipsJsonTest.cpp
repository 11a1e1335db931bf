/*
 * Checks the game's own clip list: the recipes are accepted, the names the game plays are there,
 * and the rendered sound is audible, of the right length and, for loops, joined without a jump.
 * The list is read once into static members that the tests only read; the recipes then go through
 * the synth and the wav encoder in memory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/audio/ClipRecipe.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/audio/Wav.hpp"

namespace {

using engine::ClipRecipe;

// The clip list the build renders; read once for all the tests below.
class AudioClipsJson : public ::testing::Test {
protected:
    // Returns at the first failed ASSERT, which leaves the recipe list empty.
    static void SetUpTestSuite() {
        std::ifstream in(std::string(VELSPAN_SOURCE_DIR) + "/assets/audio/clips.json");
        ASSERT_TRUE(in) << "assets/audio/clips.json is missing";
        // The false turns exceptions off: a syntax error gives a discarded value, which the next
        // line checks.
        nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << "assets/audio/clips.json is not valid JSON";
        s_recipes = engine::ClipRecipeReader::ReadList(doc, s_rate, s_errors);
    }
    static std::vector<ClipRecipe> s_recipes;
    static std::vector<std::string> s_errors;
    static int s_rate;
};
std::vector<ClipRecipe> AudioClipsJson::s_recipes;
std::vector<std::string> AudioClipsJson::s_errors;
int AudioClipsJson::s_rate = 0;

TEST_F(AudioClipsJson, EveryRecipeIsAccepted) {
    for (const std::string& e : s_errors) ADD_FAILURE() << e;
    EXPECT_FALSE(s_recipes.empty());
}

TEST_F(AudioClipsJson, HoldsEverySoundTheGamePlays) {
    const char* names[] = {
        "music-main", "music-game-2", "click", "object-bullet", "object-door-switch", "object-switch", "object-cloud-in",
        "object-cloud-out", "object-loxo", "object-save-ball", "object-enemi-shoot", "ball-hurt", "object-elevator",
        "ball-dead", "collect-item", "object-switch-press", "home_open", "switch-char", "home-wheel", "ball-complete1",
        "ball-complete2", "ball-complete3", "object-check-point", "ball-jump", "ball-hurt-enemi", "ball-help",
        "collect-coin", "victory", "rain-coin", "magnet", "gameover", "bonus-heart", "spin-start", "spin-win",
        "object-mace", "door_unlock"};
    std::set<std::string> have;
    // Other clips may be in the list as well; only missing ones fail.
    for (const ClipRecipe& r : s_recipes) have.insert(r.name);
    for (const char* name : names) EXPECT_TRUE(have.count(name)) << name;
}

TEST_F(AudioClipsJson, RendersToWavsOfTheirLength) {
    engine::Synth synth(s_rate);
    for (const ClipRecipe& r : s_recipes) {
        auto samples = synth.Render(r);
        auto info = engine::Wav::ReadInfo(engine::Wav::EncodeMono16(samples, s_rate));
        ASSERT_TRUE(info) << r.name;
        // One sample of slack for rounding the length to whole samples.
        EXPECT_NEAR(info->LengthSeconds(), r.Length(), 1.0 / s_rate) << r.name;
        int peak = 0;
        for (std::int16_t v : samples) peak = std::max(peak, std::abs(int(v)));
        // 3000 of 32767 is about a tenth of full scale.
        EXPECT_GT(peak, 3000) << r.name << " is nearly silent";
        if (!r.loop) continue;
        // Across the seam the wave moves no more than it does anywhere inside the clip.
        int largestStep = 0;
        for (std::size_t i = 1; i < samples.size(); ++i)
            largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
        // In a loop the last sample is followed by the first, so this difference is heard as a
        // step like the others, and a larger one could click.
        EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep) << r.name;
    }
}

TEST_F(AudioClipsJson, MusicLoopsForEightToTwentySeconds) {
    for (const ClipRecipe& r : s_recipes) {
        // True unless the name begins with the prefix: rfind from position 0 can match only there.
        if (r.name.rfind("music-", 0) != 0) continue;
        EXPECT_TRUE(r.loop) << r.name;
        EXPECT_GE(r.Length(), 8.0f) << r.name;
        EXPECT_LE(r.Length(), 20.0f) << r.name;
    }
}

}  // namespace
