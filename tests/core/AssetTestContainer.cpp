/*
 * Tests the container format that bundles scenes and level templates as JSON: a list of scene
 * paths and a map from path to object tree. Texts are composed or written by hand, loaded through
 * LoadText and then queried by name, where a name is the file's stem without folders or extension.
 * A payload that breaks the format gives no container and at least one error that starts with the
 * container's name. The last tests register a scene with a runtime and load it from there.
 */
#include <gtest/gtest.h>

#include "AssetTestFixture.hpp"

namespace {

using asset_test::AsBytes;
using asset_test::AssetFixture;
using asset_test::Tree;
using velspan::AssetContainer;

// The fixed name "bundles/test" is what the error messages are expected to start with. An empty
// result means the text was rejected, with the reasons added to errors.
std::optional<AssetContainer> LoadText(const std::string& text, std::vector<std::string>& errors) {
    return AssetContainer::Load(AsBytes(text), "bundles/test", errors);
}

TEST(AssetContainerTest, FindsTheFirstSceneAndTemplatesByExactName) {
    const std::string text = AssetContainer::Compose(
        {"scenes/deep/Main.json", "scenes/Other.json"},
        {{"scenes/deep/Main.json", Tree("Menu")}, {"scenes/Other.json", Tree("Other")}, {"levels/level-7.json", Tree("L7")}});
    std::vector<std::string> errors;
    const auto container = LoadText(text, errors);
    ASSERT_TRUE(container) << (errors.empty() ? "" : errors.front());
    // The first entry of the scene list decides, not the order of the files. Its folders are
    // dropped, so "scenes/deep/Main.json" is found as "Main".
    EXPECT_EQ(container->SceneName(), "Main");
    ASSERT_NE(container->FindScene(), nullptr);
    EXPECT_EQ(container->FindScene()->Document()["objects"][0]["name"], "Menu");
    ASSERT_NE(container->GetTemplate("level-7"), nullptr);
    EXPECT_EQ(container->GetTemplate("level-7")->Document()["objects"][0]["name"], "L7");
    EXPECT_EQ(container->GetTemplate("Level-7"), nullptr) << "names match case included";
    EXPECT_EQ(container->GetTemplate("level-7.json"), nullptr);
    EXPECT_EQ(container->FileCount(), 3u);
}

TEST(AssetContainerTest, ContainerWithoutScenesHasNoSceneName) {
    std::vector<std::string> errors;
    // The text is a temporary that is gone after this line, while the container is still queried
    // below, so it must not refer back to the text.
    const auto container = LoadText(asset_test::LevelsContainer(), errors);
    ASSERT_TRUE(container);
    EXPECT_EQ(container->SceneName(), "");
    EXPECT_EQ(container->FindScene(), nullptr);
    EXPECT_NE(container->GetTemplate("level-0"), nullptr);
}

TEST(AssetContainerTest, RejectsDamagedPayloadsNamingTheContainer) {
    struct Case {
        const char* what;
        std::string text;
    };
    // Each case breaks one rule. Both "scenes" and "files" are required and no other key is
    // accepted. Two paths with the same stem, such as a/level-1.json and b/level-1.json, are
    // refused because a lookup by "level-1" could not tell them apart. The scene path nested
    // 200000 brackets deep has to end in an ordinary error, without exhausting the stack.
    const Case cases[] = {
        {"empty", ""},
        {"not JSON", "\x89PNG not json"},
        {"truncated", asset_test::MainContainer().substr(0, 40)},
        {"not an object", "[1, 2]"},
        {"no files", R"({"scenes": []})"},
        {"no scenes", R"({"files": {}})"},
        {"unknown key", R"({"scenes": [], "files": {}, "extra": 1})"},
        {"scene not among the files", R"({"scenes": ["scenes/Gone.json"], "files": {}})"},
        {"scene path not a string", R"({"scenes": [7], "files": {}})"},
        {"scene path nested without end",
         R"({"files": {}, "scenes": [)" + std::string(200000, '[') + std::string(200000, ']') + "]}"},
        {"file without objects", R"({"scenes": [], "files": {"levels/level-1.json": {"things": []}}})"},
        {"two files of one name",
         R"({"scenes": [], "files": {"a/level-1.json": {"objects": []}, "b/level-1.json": {"objects": []}}})"},
        {"file path without a name", R"({"scenes": [], "files": {"": {"objects": []}}})"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        EXPECT_FALSE(LoadText(c.text, errors)) << c.what;
        // Asserted because the next line reads the first error, which must exist. Searching
        // backwards from position 0 can only match at the very start, so this is a test for the
        // prefix.
        ASSERT_FALSE(errors.empty()) << c.what;
        EXPECT_EQ(errors.front().rfind("bundles/test: ", 0), 0u) << c.what << ": " << errors.front();
    }
}

TEST(AssetContainerTest, NameOfPathIsTheFileStem) {
    EXPECT_EQ(AssetContainer::NameOfPath("scenes/Main.json"), "Main");
    EXPECT_EQ(AssetContainer::NameOfPath("levels/world 2/level-12.json"), "level-12");
    EXPECT_EQ(AssetContainer::NameOfPath("GamePlay.json"), "GamePlay");
}

class AssetContainerSceneTest : public AssetFixture {};

TEST_F(AssetContainerSceneTest, RegisteredSceneLoadsByNameAndOutlivesItsHolder) {
    std::vector<std::string> errors;
    auto loaded = LoadText(asset_test::MainContainer(), errors);
    ASSERT_TRUE(loaded);
    {
        // The shared pointer made here is the test's only hold on the container and ends with the
        // block. The scene still has to load afterwards, so registering must take a share of the
        // ownership.
        auto container = std::make_shared<const AssetContainer>(std::move(*loaded));
        ASSERT_TRUE(AssetContainer::RegisterScene(container, runtime));
    }  // the runtime's builder keeps the container
    ASSERT_TRUE(runtime.LoadSceneImmediate("Main"));
    EXPECT_EQ(runtime.ActiveScene().GetName(), "Main");
    EXPECT_NE(runtime.Find("Menu/Menu Child"), nullptr);
}

TEST_F(AssetContainerSceneTest, ContainerWithoutASceneRegistersNothing) {
    std::vector<std::string> errors;
    auto container = std::make_shared<const AssetContainer>(*LoadText(asset_test::LevelsContainer(), errors));
    EXPECT_FALSE(AssetContainer::RegisterScene(container, runtime));
    // A container without scenes reports an empty scene name; nothing may be registered under that
    // name.
    EXPECT_FALSE(runtime.HasScene(""));
}

}  // namespace
