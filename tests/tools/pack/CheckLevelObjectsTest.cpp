/*
 * Checks the packer's rules for level pieces that could never work, such as a beam without a mask
 * or a saw without a path. Table rows place one or two objects beside a floor, run the check
 * directly on the JSON and expect either no error or exactly one. The last test goes through a
 * full build, to show that such an error also stops the packer.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "PackFixture.hpp"
#include "pack/CheckLevelObjects.hpp"

namespace {

using nlohmann::json;
using pack_test::PackFixture;

// A level holding one floor (Ground, its top at y = 0) and the given objects.
json Level(const json& objects) {
    json children = json::array();
    // The box is 40 by 1 around (0, -0.5), so the floor runs from x = -20 to 20. A mace at 0 hangs
    // over it, one at 30 does not.
    children.push_back(json::parse(R"({"id": 2, "name": "Floor", "layer": 2, "transform": {"position": [0, -0.5]},
        "components": [{"type": "BoxCollider2D", "fields": {"m_size": [40, 1]}}]})"));
    for (const json& o : objects) children.push_back(o);
    return {{"objects", json::array({{{"id", 1}, {"name", "Level"}, {"children", children}}})}};
}

std::vector<std::string> Check(const json& objects) {
    std::vector<std::string> errors;
    pack::CheckLevelObjects("levels/level-test.json", Level(objects), errors);
    return errors;
}

json Beam(int mask) {
    json o = json::parse(R"({"id": 10, "name": "Laser", "components": [{"type": "ObjectLaserProjecter", "fields": {}}]})");
    // A negative mask leaves the field out altogether, while 0 would be written as a mask without
    // layers.
    if (mask >= 0) o["components"][0]["fields"]["m_layer"] = mask;
    return o;
}

// A mace whose head hangs at (x, 6); the head's own trigger on layer headLayer.
json Mace(float x, int mask, int headLayer = 5) {
    // m_body refers to the head by its id, 21, so the two must stay equal. The head's box is 1
    // high with its centre 0.6 below the origin, which puts it between y = 4.9 and 5.9, clear of
    // the floor.
    return json::parse(R"({"id": 20, "name": "Mace", "transform": {"position": [)" + std::to_string(x) + R"(, 6]},
        "components": [{"type": "ObjectMace", "fields": {"m_body": {"ref": 21}, "m_layer": )" + std::to_string(mask) + R"(}}],
        "children": [{"id": 21, "name": "Head", "layer": )" + std::to_string(headLayer) + R"(,
            "components": [{"type": "BoxCollider2D", "fields": {"m_size": [1, 1], "m_offset": [0, -0.6], "m_isTrigger": true}}]}]})");
}

}  // namespace

TEST(CheckLevelObjects, RejectsPiecesThatCanNeverWorkAndNamesLevelObjectAndField) {
    struct Case {
        const char* name;
        json objects;
        const char* expected;  // part of the one error; null: no error
    };
    // In the rows below, ground | (1 << 5) includes the head's default layer 5, and the pool's ice
    // is on layer 2, so the beam's ground bit covers it. The spike's 132 is 4 + 128, Ground plus
    // its own layer 7.
    const int ground = 1 << 2, ice = 1 << 13, target = 1 << 14;
    const Case cases[] = {
        {"a sound beam", json::array({Beam(ground | target)}), nullptr},
        {"a beam with no mask", json::array({Beam(-1)}),
         "levels/level-test.json: Level/Laser: ObjectLaserProjecter.m_layer: no layer mask"},
        {"a beam that sees ice", json::array({Beam(ground | ice)}), "Level/Laser: ObjectLaserProjecter.m_layer: holds the Ice layer"},
        {"a pool whose ice is on the beam's mask",
         json::array({Beam(ground | target), json::parse(R"({"id": 30, "name": "Pool", "components": [{"type": "ObjectWater",
             "fields": {"m_iceSprite": {"ref": 31}}}], "children": [{"id": 31, "name": "Ice", "layer": 2}]})")}),
         "the ice of Level/Pool"},
        {"a mace over the floor", json::array({Mace(0, ground)}), nullptr},
        {"a mace past the floor's end", json::array({Mace(30, ground)}),
         "Level/Mace: ObjectMace.m_layer: no floor under the mace"},
        {"a mace whose head is on its own mask", json::array({Mace(0, ground | (1 << 5))}), "it would land at once"},
        {"a saw with no path", json::array({json::parse(R"({"id": 40, "name": "Saw", "components": [{"type": "ObjectSaw"}]})")}),
         "Level/Saw: ObjectSaw.m_path: no points"},
        {"an island with a path",
         json::array({json::parse(R"({"id": 41, "name": "Island", "components": [{"type": "ObjectIsland", "fields": {"m_path": [[0, 0], [4, 0]]}}]})")}),
         nullptr},
        {"a spike whose floor ray sees its own layer",
         json::array({json::parse(R"({"id": 50, "name": "Spike", "layer": 7, "components": [{"type": "ObjectFlaxFall", "fields": {"m_layerGround": 132}}]})")}),
         "Level/Spike: ObjectFlaxFall.m_layerGround: holds the spike's own layer Monster"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors = Check(c.objects);
        if (!c.expected) {
            EXPECT_TRUE(errors.empty()) << c.name << ": " << (errors.empty() ? "" : errors[0]);
            continue;
        }
        // Exactly one, so a piece reported twice or caught by a second rule fails here; it also
        // guards errors[0].
        ASSERT_EQ(errors.size(), 1u) << c.name;
        EXPECT_NE(errors[0].find(c.expected), std::string::npos) << c.name << ": " << errors[0];
    }
}

// Here the mask is present but 0, set by an override on the placed template, and gives the same
// message as a missing field. The path starts with the name of the level's root object and uses
// the placement's own name, Cold Beam.
TEST_F(PackFixture, ABeamWithoutAMaskStopsTheBuild) {
    Write("levels/level-broken-beam.json", R"({"objects": [{"id": 1, "name": "level-broken-beam", "children": [
        {"instance": "ball", "name": "Ball Red"}, {"instance": "home-red", "name": "Home Red"},
        {"instance": "home-blue", "name": "Home Blue", "transform": {"position": [6, 0]}},
        {"instance": "laser-blue", "name": "Cold Beam", "overrides": {"ObjectLaserProjecter": {"m_layer": 0}}}]}]})");
    EXPECT_NE(Build(), 0);
    EXPECT_NE(log.find("levels/level-broken-beam.json: level-broken-beam/Cold Beam: ObjectLaserProjecter.m_layer: no layer mask"),
              std::string::npos)
        << log;
}
