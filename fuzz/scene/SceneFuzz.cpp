// A scene file as the packer reads one: parsed, its instances expanded from the shipped templates
// (and from itself, under the name "self", so recursion is reached too), then built detached with
// the game's full component registry and layer names.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "FuzzGame.hpp"
#include "FuzzTarget.hpp"
#include "core/AssetContainer.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/SceneFile.hpp"

namespace {

using nlohmann::json;

const std::map<std::string, json>& ShippedTemplates() {
    static const std::map<std::string, json> library = [] {
        std::map<std::string, json> out;
        std::error_code error;
        for (const auto& entry :
             std::filesystem::directory_iterator(VELSPAN_SOURCE_DIR "/assets/templates", error)) {
            std::ifstream in(entry.path());
            const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            std::vector<std::string> errors;
            if (auto file = engine::SceneFile::Parse(text, entry.path().filename().string(), errors))
                out.emplace(velspan::AssetContainer::NameOfPath(entry.path().filename().string()), file->Document());
        }
        return out;
    }();
    return library;
}

}  // namespace

VELSPAN_FUZZ_TARGET(scene) {
    std::vector<std::string> errors;
    std::optional<engine::SceneFile> file = engine::SceneFile::Parse(fuzz::AsText(data, size), "fuzz.json", errors);
    if (!file) return 0;
    engine::SceneLoadContext context(fuzz::GameRegistry());
    for (const auto& [name, document] : ShippedTemplates()) context.Templates().Add(name, document);
    context.Templates().Add("self", file->Document());
    // Built even when an instance failed to expand, as the packer does to report every problem.
    file->ExpandInstances(context, errors);
    const std::size_t before = errors.size();
    std::vector<std::unique_ptr<engine::Object>> built = file->BuildDetached(context, errors);
    if (!built.empty() && errors.size() != before) __builtin_trap();  // built means the build found no error
    return 0;
}
