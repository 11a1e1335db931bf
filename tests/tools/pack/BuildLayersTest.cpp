/*
 * Packs scene files that give layers by name, loads the result back and checks the layers of the
 * built objects. A second build, with a name that is no layer, has to fail with an error and leave
 * no level bundle behind.
 */
#include <gtest/gtest.h>

#include "PackFixture.hpp"
#include "engine/physics/PhysicsLayers.hpp"
#include "engine/scene/SceneFile.hpp"

namespace {

using engine::PhysicsLayers;
using pack_test::PackFixture;

const char* LAYERED_TEMPLATE = R"({"objects": [
  {"id": 1, "name": "Pool", "tag": "water", "layer": "Target",
   "children": [{"id": 2, "name": "Ice", "layer": "Ice"}, {"id": 3, "name": "Edge", "layer": "Ground"}]}]})";
const char* LAYERED_LEVEL = R"({"objects": [
  {"id": 1, "name": "Level", "children": [
    {"instance": "layered-pool", "name": "Pool A"},
    {"id": 2, "name": "Floor", "tag": "ground", "layer": "Ground"},
    {"id": 3, "name": "Coin zone", "layer": "Zone"},
    {"instance": "ball"}, {"instance": "home-red"}]}]})";

TEST_F(PackFixture, LayerNamesPassThePackerAndBuildInTheGame) {
    Write("templates/layered-pool.json", LAYERED_TEMPLATE);
    Write("levels/level-layers.json", LAYERED_LEVEL);
    ASSERT_EQ(Build(), 0) << log;

    velspan::GameAssetManager* manager = LoadBuilt();
    ASSERT_NE(manager, nullptr);
    // The file levels/level-layers.json is asked for as "layers", without folder, prefix and
    // extension.
    const engine::SceneFile* level = manager->GetLevel("layers");
    ASSERT_NE(level, nullptr);
    std::vector<engine::Object*> built;
    ASSERT_TRUE(level->BuildInto(runtime.ActiveScene(), nullptr, runtime.SceneContext(), &built));
    ASSERT_EQ(built.size(), 1u);
    engine::Object* pool = built[0]->FindChild("Pool A");
    ASSERT_NE(pool, nullptr);
    // The placement in the level gives no layer, so Target can only have come from the template.
    EXPECT_EQ(pool->GetLayer(), PhysicsLayers::TARGET);
    EXPECT_EQ(pool->FindChild("Ice")->GetLayer(), PhysicsLayers::ICE);
    EXPECT_EQ(pool->FindChild("Edge")->GetLayer(), PhysicsLayers::GROUND);
    EXPECT_EQ(built[0]->FindChild("Floor")->GetLayer(), PhysicsLayers::GROUND);
    // The name Zone in a scene file stands for the layer that the game code calls TRIGGER.
    EXPECT_EQ(built[0]->FindChild("Coin zone")->GetLayer(), PhysicsLayers::TRIGGER);
}

TEST_F(PackFixture, AnUnknownLayerNameFailsTheBuildNamingFileAndObject) {
    // The template above uses "water" as a tag, but it is not a layer name.
    Write("templates/layered-pool.json", R"({"objects": [{"id": 1, "name": "Pool", "layer": "water"}]})");
    EXPECT_EQ(Build(), 1);
    EXPECT_NE(log.find("templates/layered-pool.json: Pool: unknown layer \"water\" (the layers: "), std::string::npos)
        << log;
    EXPECT_NE(log.find("the resources were not updated"), std::string::npos) << log;
    EXPECT_FALSE(std::filesystem::exists(out / "bundles/levels"));
}

}  // namespace
