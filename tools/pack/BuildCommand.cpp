/*
 * Runs the build command: parses the options, reads and checks the asset tree, prepares each
 * resource in memory and then writes them out. RunBuild passes one error list through every step,
 * and Outputs gathers the finished files beside it. PrepareScenes fills in the containers and the
 * loading scene, PrepareCatalogues the avatars and plain catalogues. WriteAll is reached only
 * while the error list is empty, so it has to come last.
 */
#include "pack/BuildCommand.hpp"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "core/AssetContainer.hpp"
#include "engine/crypto/PayloadCipher.hpp"
#include "engine/log/Log.hpp"
#include "objects/ObjectDataCheck.hpp"
#include "pack/AvatarPainter.hpp"
#include "pack/BuildCatalogues.hpp"
#include "pack/BuildFiles.hpp"
#include "pack/BuildSources.hpp"
#include "pack/CheckLevelReplays.hpp"
#include "pack/PassPhraseOption.hpp"

namespace pack {
namespace {

namespace fs = std::filesystem;

constexpr const char* USAGE = "usage: velspan-pack build --assets DIR --out DIR [--passphrase-file FILE]";
constexpr const char* LOADING_SCENE = "scenes/Loading.json";  // the start-up scene ships as plain data

// Which scene goes into which container.
struct SceneContainer {
    // Path of the container under the resource folder; the scene below is a path under the asset
    // folder.
    const char* resource;
    const char* scene;
};
constexpr SceneContainer SCENE_CONTAINERS[] = {
    {"bundles/scene-main", "scenes/Main.json"},
    {"bundles/scene-level", "scenes/GamePlay.json"},
};
constexpr const char* LEVEL_CONTAINER = "bundles/levels";
// Being a string_view, it compares by characters with the table's const char* entries; two plain
// pointers would compare addresses.
constexpr std::string_view GAMEPLAY_SCENE = "scenes/GamePlay.json";  // holds the default level list

// passPhraseArgs keeps the option and its value as a pair of arguments for ResolvePassPhrase, and
// is empty when the option was not given.
struct BuildOptions {
    fs::path assets;
    fs::path out;
    std::vector<std::string> passPhraseArgs;
};

// An option at the very end has no value, so it drops through to the "unexpected argument" error:
// with "--assets" alone, i + 1 is 1 and not below the size 1. When an option is repeated, the last
// value wins.
std::optional<BuildOptions> ParseOptions(std::span<const std::string> args) {
    BuildOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--assets" && hasValue) options.assets = args[++i];
        else if (arg == "--out" && hasValue) options.out = args[++i];
        else if (arg == "--passphrase-file" && hasValue) options.passPhraseArgs = {arg, args[++i]};
        else {
            engine::Log::Error("velspan-pack build: unexpected argument '%s' (%s)", arg.c_str(), USAGE);
            return std::nullopt;
        }
    }
    if (options.assets.empty() || options.out.empty()) {
        engine::Log::Error("velspan-pack build: --assets and --out are required (%s)", USAGE);
        return std::nullopt;
    }
    return options;
}

// Only a view: the text must outlive the span and stay unchanged while it is in use.
std::span<const std::uint8_t> AsBytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Every resource of the build, prepared in memory; written only once nothing has gone wrong, so a
// failed build leaves the previous resources whole.
struct Outputs {
    // Both references belong to RunBuild, whose passphrase and error list must outlive this
    // object.
    const std::string& passPhrase;
    std::vector<std::string>& errors;
    std::vector<PlainFile> files;  // path under the resource folder, exact file content

    void Plain(const std::string& path, std::string text) { files.push_back({path, std::move(text)}); }

    void Encrypted(const std::string& path, std::span<const std::uint8_t> payload) {
        std::optional<std::string> text = engine::EncodeResource(payload, passPhrase);
        // A failed encryption queues no file, and its error keeps the whole build from being
        // written.
        if (!text) errors.push_back(path + ": encryption failed");
        else Plain(path, std::move(*text));
    }

    // Composes a container, reads it back as the game will, then encrypts it.
    void Container(const std::string& resource, const std::vector<std::string>& scenes,
                   const std::vector<std::pair<std::string, nlohmann::json>>& contents) {
        const std::string payload = velspan::AssetContainer::Compose(scenes, contents);
        // Load reports through the shared list, which may already hold errors from earlier
        // resources; only new ones mean that this container is bad.
        const std::size_t before = errors.size();
        velspan::AssetContainer::Load(AsBytes(payload), resource, errors);
        if (errors.size() == before) Encrypted(resource, AsBytes(payload));
    }

    void WriteAll(const fs::path& out) {
        // Stops at the first failure, for which WriteResourceFile has already added the error.
        for (const PlainFile& file : files)
            if (!WriteResourceFile(out, file.path, AsBytes(file.text), errors)) return;
    }
};

void PrepareScenes(const std::filesystem::path& assets, const SceneSources& sources, Outputs& outputs) {
    // One flag per scene file, set when findScene hands it out; those still unset at the end are
    // files the game has no place for.
    std::vector<bool> packed(sources.scenes.size(), false);
    // The returned pointer refers into sources, so it stays valid for the whole function. A scene
    // that is not found is an error in itself, and callers just skip it.
    auto findScene = [&](const std::string& path) -> const SourceFile* {
        for (std::size_t i = 0; i < sources.scenes.size(); ++i)
            if (sources.scenes[i].path == path) {
                packed[i] = true;
                return &sources.scenes[i];
            }
        outputs.errors.push_back(path + ": missing (every build needs it)");
        return nullptr;
    };
    for (const SceneContainer& container : SCENE_CONTAINERS)
        if (const SourceFile* scene = findScene(container.scene)) {
            outputs.Container(container.resource, {scene->path}, {{scene->path, scene->document}});
            // Every level the game offers ships with the replay that wins it.
            if (container.scene == GAMEPLAY_SCENE) CheckLevelReplays(assets, scene->document, outputs.errors);
        }
    // Written from the expanded document, indented by two spaces, so it can differ in layout from
    // the source file.
    if (const SourceFile* loading = findScene(LOADING_SCENE)) outputs.Plain(loading->path, loading->document.dump(2) + "\n");
    for (std::size_t i = 0; i < packed.size(); ++i)
        if (!packed[i]) outputs.errors.push_back(sources.scenes[i].path + ": not a scene of the game (Main, GamePlay, Loading)");

    // All levels share one container, which names no scenes; each level is found by its path.
    std::vector<std::pair<std::string, nlohmann::json>> levels;
    for (const SourceFile& level : sources.levels) levels.emplace_back(level.path, level.document);
    // Level objects' settings the game cannot recover from (switches, lifts, pickups, chests).
    for (const SourceFile& level : sources.levels)
        for (std::string& error : velspan::CheckObjectData(level.document, level.path)) outputs.errors.push_back(std::move(error));
    if (levels.empty()) outputs.errors.push_back("levels: holds no level");
    else outputs.Container(LEVEL_CONTAINER, {}, levels);
}

// The painter gets the same files that ship, skeletons included. The listed look, or one made from
// the id, is only the fallback Paint uses when it cannot render the skin.
void PrepareCatalogues(const Catalogues& catalogues, Outputs& outputs) {
    AvatarPainter avatars(catalogues.files);
    for (const int skin : catalogues.skinIds) {
        auto look = catalogues.looks.find(skin);
        const std::optional<std::vector<std::uint8_t>> png =
            avatars.Paint(skin, look != catalogues.looks.end() ? look->second : LookFromId(skin));
        // Skin 24, for example, becomes avatars/avatar-24.png.
        const std::string path = "avatars/avatar-" + std::to_string(skin) + ".png";
        if (!png) outputs.errors.push_back(path + ": the picture could not be made");
        else outputs.Encrypted(path, *png);
    }
    for (const PlainFile& file : catalogues.files) outputs.Plain(file.path, file.text);
}

}  // namespace

// Returns 2 when the options or the passphrase cannot be settled, 1 when the assets or the writing
// had problems, and 0 on success.
int RunBuild(std::span<const std::string> args) {
    const std::optional<BuildOptions> options = ParseOptions(args);
    if (!options) return 2;
    const std::optional<std::string> passPhrase = ResolvePassPhrase(options->passPhraseArgs, "build");
    if (!passPhrase) return 2;

    std::vector<std::string> errors;
    // Both readers run even if the first one fails, so one run reports the problems of both.
    const std::optional<Catalogues> catalogues = ReadCatalogues(options->assets, errors);
    const std::optional<SceneSources> sources = ReadSceneSources(options->assets, errors);
    Outputs outputs{*passPhrase, errors, {}};
    if (catalogues && sources) {
        PrepareScenes(options->assets, *sources, outputs);
        PrepareCatalogues(*catalogues, outputs);
        // Writing adds to the same list, so the test below catches its failures too.
        if (errors.empty()) outputs.WriteAll(options->out);
    }

    // Messages quote names from the assets, so they are passed as an argument and never as the
    // format, where a "%" would be interpreted.
    for (const std::string& error : errors) engine::Log::Error("%s", error.c_str());
    if (!errors.empty()) {
        engine::Log::Error("velspan-pack build: %zu problem(s) in %s; the resources were not updated", errors.size(),
                           options->assets.string().c_str());
        return 1;
    }
    // Both optionals hold a value here: each reader returns none only after adding an error.
    engine::Log::Info("velspan-pack build: 3 containers (%zu levels, %zu templates), %zu avatars, %zu catalogues "
                      "into %s",
                      sources->levels.size(), sources->templateCount, catalogues->skinIds.size(),
                      catalogues->files.size(), options->out.string().c_str());
    return 0;
}

}  // namespace pack
