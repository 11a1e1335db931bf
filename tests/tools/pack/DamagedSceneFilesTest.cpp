/*
 * Runs a table of damaged scene texts through the ways a scene can be read: as a plain file, from
 * inside an asset container, and through the packer. It expects an error that names the file, and
 * no objects or level bundles as a result. Rows with a template go to the packer alone, the others
 * take all three ways in turn. The rows share one runtime and one assets folder, so the damaged
 * files are removed after each.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "PackFixture.hpp"
#include "core/AssetContainer.hpp"
#include "engine/scene/SceneFile.hpp"

namespace {

using pack_test::PackFixture;

// An empty tmpl does more than leave out a file: it selects the rows that are also parsed and
// built at run time.
struct Damage {
    const char* what;
    std::string scene;      // a scene file's text
    std::string expected;   // the error after "<file>: "
    std::string tmpl = "";  // templates/damaged.json: a placement, which only the packer expands
};

// The brackets are balanced, so the text is valid JSON and its depth is what gets rejected.
// Deep(2) gives "x": [[]].
std::string Deep(int levels) {
    std::string text = R"({"objects": [{"name": "Top", "components": [{"type": "Transform", "fields": {"x": )";
    return text + std::string(static_cast<std::size_t>(levels), '[') + std::string(static_cast<std::size_t>(levels), ']') +
           "}}]}]}";
}

// Damaged scene files: each gives one clear error and builds nothing, never an abort, whether it
// comes as a plain resource (the start-up scene), inside a container that accepts it, or to the
// packer.
const std::vector<Damage> DAMAGES = {
    {"an object that is a string", R"({"objects": [""]})", R"(objects[0]: an object must be a JSON object, not "")"},
    {"an object that is a number", R"({"objects": [1]})", "objects[0]: an object must be a JSON object, not 1"},
    {"a name that is a number", R"({"objects": [{"name": 5}]})", R"(objects[0]: "name" must be a string, not 5)"},
    {"a child that is null", R"({"objects": [{"name": "Door", "children": [null]}]})",
     "Door/children[0]: an object must be a JSON object, not null"},
    {"a child's name that is a list", R"({"objects": [{"name": "Door", "children": [{"id": 2}, {"name": [1]}]}]})",
     R"(Door/children[1]: "name" must be a string, not [1])"},
    {"a component that is a number", R"({"objects": [{"name": "Door", "components": [7]}]})",
     "Door: a component must be a JSON object, not 7"},
    {"a layer out of range", R"({"objects": [{"name": "Door", "layer": 99}]})", "Door: layer 99 is not one of 0 to 31"},
    {"nesting without end", Deep(5000), "nests deeper than a scene file can"},
    // Placements of a damaged template, which the packer expands.
    {"an override of a component whose type is a number",
     R"({"objects": [{"instance": "damaged", "name": "Box 1", "overrides": {"Rigidbody2D": {"m_mass": 2}}}]})",
     "Box 1: template \"damaged\" has no component Rigidbody2D to override",
     R"({"objects": [{"name": "Box", "components": [{"type": 5}]}]})"},
    {"an override of a component that is a number",
     R"({"objects": [{"instance": "damaged", "name": "Box 1", "overrides": {"Rigidbody2D": {"m_mass": 2}}}]})",
     "Box 1: template \"damaged\" has no component Rigidbody2D to override",
     R"({"objects": [{"name": "Box", "components": [3]}]})"},
    {"override fields that are a number",
     R"({"objects": [{"instance": "damaged", "name": "Box 1", "overrides": {"Rigidbody2D": 5}}]})",
     "Box 1: overrides.Rigidbody2D must be an object of fields",
     R"({"objects": [{"name": "Box", "components": [{"type": "Rigidbody2D"}]}]})"},
    {"template fields that are a list",
     R"({"objects": [{"instance": "damaged", "name": "Box 1", "overrides": {"Rigidbody2D": {"m_mass": 2}}}]})",
     "Box 1: template \"damaged\": Rigidbody2D fields must be an object",
     R"({"objects": [{"name": "Box", "components": [{"type": "Rigidbody2D", "fields": []}]}]})"},
    {"a template whose object is a string", R"({"objects": [{"instance": "damaged", "name": "Box 1"}]})",
     "Box 1: template \"damaged\": its top object must be a JSON object", R"({"objects": ["Box"]})"},
    {"a placement transform that is a number", R"({"objects": [{"instance": "damaged", "transform": 4}]})",
     "Object: transform must be an object", R"({"objects": [{"name": "Box"}]})"},
    {"template children that are a number",
     R"({"objects": [{"instance": "damaged", "name": "Box 1", "children": [{"name": "Lid"}]}]})",
     "Box 1: template \"damaged\": children must be a list", R"({"objects": [{"name": "Box", "children": 2}]})"},
    {"an instance name that is a number", R"({"objects": [{"name": "Row", "children": [{"instance": 8}]}]})",
     "Row/Object: instance must name a template, not 8", R"({"objects": [{"name": "Box"}]})"},
};

TEST_F(PackFixture, DamagedSceneFilesAreClearErrorsWhereverTheyComeFrom) {
    for (const Damage& d : DAMAGES) {
        SCOPED_TRACE(d.what);
        if (d.tmpl.empty()) {
            // As the game reads its start-up scene: a plain resource, parsed and built.
            std::vector<std::string> errors;
            // The damage may be caught while parsing, which fills errors, or while building, which
            // writes to the log. Both are joined into one text below, so the test does not depend
            // on the stage.
            std::optional<engine::SceneFile> plain = engine::SceneFile::Parse(d.scene, "scenes/Loading.json", errors);
            engine::Log::CaptureBegin();
            // If parsing failed there is no scene to build, and the && skips BuildInto.
            const bool built = plain && plain->BuildInto(runtime.ActiveScene(), nullptr, runtime.SceneContext());
            std::string logged = engine::Log::CaptureEnd();
            for (const std::string& e : errors) logged += e + "\n";
            EXPECT_FALSE(built);
            EXPECT_NE(logged.find("scenes/Loading.json: " + d.expected), std::string::npos) << logged;
            // This also covers damage further down a tree: when a child of Door is bad, Door
            // itself must not stay behind half built.
            EXPECT_TRUE(runtime.ActiveScene().Roots().empty());

            // Inside a container: one that only checks the file's shape accepts it; its scene then
            // opens empty, with the error logged.
            nlohmann::json document = nlohmann::json::parse(d.scene);
            // The document is valid JSON with damaged content, and is handed to the container as
            // it is. Load gets a view of payload's bytes, so payload has to outlive that call.
            const std::string payload = velspan::AssetContainer::Compose({"scenes/Main.json"}, {{"scenes/Main.json", document}});
            errors.clear();
            auto container = velspan::AssetContainer::Load(
                {reinterpret_cast<const std::uint8_t*>(payload.data()), payload.size()}, "bundles/scene-main", errors);
            // Either outcome is allowed: Load accepts the container and the error is logged when
            // the scene is opened, or Load refuses it and the error is in errors.
            if (container) {
                auto shared = std::make_shared<const velspan::AssetContainer>(std::move(*container));
                // Registering comes first, since the runtime is asked for the scene by its name,
                // Main, just below.
                ASSERT_TRUE(velspan::AssetContainer::RegisterScene(shared, runtime));
                engine::Log::CaptureBegin();
                EXPECT_TRUE(runtime.LoadSceneImmediate("Main"));
                logged = engine::Log::CaptureEnd();
                EXPECT_TRUE(runtime.ActiveScene().Roots().empty());
            } else {
                // logged still holds the text of the plain run, which must not end up in this
                // result.
                logged.clear();
                for (const std::string& e : errors) logged += e + "\n";
            }
            EXPECT_NE(logged.find("scenes/Main.json: " + d.expected), std::string::npos) << logged;
        }

        // The packer: the build fails naming file, object and field, and writes nothing.
        Write("levels/level-damaged.json", d.scene);
        if (!d.tmpl.empty()) Write("templates/damaged.json", d.tmpl);
        EXPECT_EQ(Build(), 1);
        // The error names the level even when the damage sits in the template, because it is found
        // while the placement is expanded.
        EXPECT_NE(log.find("levels/level-damaged.json: " + d.expected), std::string::npos) << log;
        EXPECT_FALSE(std::filesystem::exists(out / "bundles/levels"));
        // The next row uses the same folder, and a damaged file left there could fail that build
        // for the wrong reason. Removing a template that this row never wrote is no error.
        std::filesystem::remove(assets / "levels/level-damaged.json");
        std::filesystem::remove(assets / "templates/damaged.json");
    }
}

}  // namespace
