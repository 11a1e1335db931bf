/*
 * Loads the resources produced by the build instead of ones written by the test, and checks that
 * scenes, a level and the avatars can be used. The tests are skipped when those resources have not
 * been built.
 */
#include <gtest/gtest.h>

#include "AssetTestFixture.hpp"

namespace {

using velspan::GameAssetManager;

// The resources the build packed from assets/, read back the way the game reads them.
class AssetShippedTest : public asset_test::AssetFixture {
public:
    AssetShippedTest() {
        // Replaces the temporary folder set by the base constructor; the base destructor still
        // restores the folder from before both.
        GameAssetManager::SetResourceDir(VELSPAN_RESOURCE_DIR);
        // One container stands for the whole build output.
        if (!std::filesystem::exists(std::filesystem::path(VELSPAN_RESOURCE_DIR) / "bundles/levels"))
            missing = true;
    }
    bool missing = false;
};

TEST_F(AssetShippedTest, BuiltContainersLoadWithTheirScenesAndLevels) {
    if (missing) GTEST_SKIP() << "resources not built (the velspan_resources target)";
    GameAssetManager* manager = MakeManager();
    // Also stops on failure, so a broken container is reported at once and not after the frame
    // limit.
    ASSERT_TRUE(RunUntil([manager] { return manager->IsLoaded() || manager->HasFailed(); }));
    ASSERT_TRUE(manager->IsLoaded());
    EXPECT_EQ(manager->SceneMainBundle()->SceneName(), "Main");
    EXPECT_EQ(manager->SceneLevelBundle()->SceneName(), "GamePlay");
    EXPECT_NE(manager->GetLevel("0"), nullptr);
    manager->OpenSceneLevel(false);
    Frames(1);
    EXPECT_EQ(runtime.ActiveScene().GetName(), "GamePlay");
}

TEST_F(AssetShippedTest, EverySkinHasADecodableAvatar) {
    if (missing) GTEST_SKIP() << "resources not built (the velspan_resources target)";
    std::ifstream in(std::filesystem::path(VELSPAN_RESOURCE_DIR) / "catalogues/skins.json");
    // With exceptions turned off, bad or missing text gives a discarded value, which the next
    // assertion rejects.
    const nlohmann::json skins = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(skins.is_object() && skins.contains("skins"));
    GameAssetManager* manager = MakeManager();
    // The callbacks hold this by reference, so it must stay in scope until the frames below have
    // delivered them.
    int pictures = 0;
    for (const nlohmann::json& skin : skins["skins"])
        manager->GetAvatar(skin["id"].get<int>(), [&pictures](const velspan::AvatarPicture& picture, bool) {
            pictures += picture.width > 0 && picture.height > 0;
        }, true);
    Frames(2);
    // A picture without width or height adds nothing, so one avatar that cannot be decoded makes
    // the total too small.
    EXPECT_EQ(pictures, static_cast<int>(skins["skins"].size()));
}

}  // namespace
