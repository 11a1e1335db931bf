// velspan-synth: renders every clip recipe of a clip list into <out-dir>/<name>.wav.
// Run by the build; any bad recipe fails the build with a line naming the clip and field.
#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/audio/ClipRecipe.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/audio/Wav.hpp"
#include "engine/log/Log.hpp"

int main(int argc, char** argv) {
    using namespace engine;
    if (argc != 3) {
        Log::Error("usage: velspan-synth <clips.json> <out-dir>");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        Log::Error("velspan-synth: cannot open %s", argv[1]);
        return 1;
    }
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded()) {
        Log::Error("velspan-synth: %s is not valid JSON", argv[1]);
        return 1;
    }
    int sampleRate = 0;
    std::vector<std::string> errors;
    std::vector<ClipRecipe> recipes = ClipRecipeReader::ReadList(doc, sampleRate, errors);
    for (const std::string& e : errors) Log::Error("velspan-synth: %s: %s", argv[1], e.c_str());
    if (!errors.empty()) return 1;

    std::error_code ec;
    std::filesystem::create_directories(argv[2], ec);
    if (ec) {
        Log::Error("velspan-synth: cannot make %s (%s)", argv[2], ec.message().c_str());
        return 1;
    }
    // Clips dropped from the list must not linger where the game loads every .wav.
    std::set<std::string> wanted;
    for (const ClipRecipe& recipe : recipes) wanted.insert(recipe.name + ".wav");
    std::vector<std::filesystem::path> stale;
    for (std::filesystem::directory_iterator it(argv[2], ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".wav" && !wanted.count(it->path().filename().string())) stale.push_back(it->path());
    for (const auto& path : stale) std::filesystem::remove(path, ec);
    Synth synth(sampleRate);
    for (const ClipRecipe& recipe : recipes) {
        std::filesystem::path out = std::filesystem::path(argv[2]) / (recipe.name + ".wav");
        if (!Wav::WriteFile(out.string(), Wav::EncodeMono16(synth.Render(recipe), sampleRate))) return 1;
    }
    Log::Info("velspan-synth: wrote %zu clips to %s", recipes.size(), argv[2]);
    return 0;
}
