/*
 * Feeds the pack build one badly set piece at a time and checks that the level is refused. Each
 * case gives the piece as JSON; the loop splices it into an otherwise complete level, writes that
 * into the fixture's asset copy, builds, and searches the captured log for the expected text.
 */
#include <gtest/gtest.h>

#include "PackFixture.hpp"

namespace pack_test {
namespace {

// A prepared piece placed without the settings it cannot work without fails the build, the log
// naming the level file, the object and the field.
TEST_F(PackFixture, APiecePlacedWithoutItsKeyOrTypeFailsTheBuildNamingTheField) {
    struct Case {
        const char* name;
        const char* piece;
        const char* logged;
    } cases[] = {
        {"door with the template's empty key", R"({"instance": "door", "name": "Gate"})",
         "levels/level-broken.json: level-broken/Gate: ObjectDoor.m_key: empty trigger key"},
        {"lever with no keys", R"({"instance": "lever", "name": "Lever"})",
         "levels/level-broken.json: level-broken/Lever: ObjectSwitch.m_keys: no trigger key"},
        {"chest of no known type", R"({"instance": "chest", "name": "Chest", "overrides": {"ObjectIngameChest": {"m_chestType": 4}}})",
         "levels/level-broken.json: level-broken/Chest: ObjectIngameChest.m_chestType: is 4"},
        {"lift too short", R"({"instance": "elevator", "name": "Lift", "overrides": {"ObjectElevator": {"m_key": "up", "m_height": 1}}})",
         "levels/level-broken.json: level-broken/Lift: ObjectElevator.m_height: must be more than 1.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two balls, the second with playerType 1, and both homes are present, so the level has
        // what the playable-level check asks for and the spliced piece is left as the cause. Every
        // case writes the same path, replacing the previous one.
        Write("levels/level-broken.json",
              std::string(R"({"objects": [{"id": 1, "name": "level-broken", "components": [{"type": "MapConfig"}], "children": [
                 {"instance": "ball"}, {"instance": "ball", "overrides": {"Player": {"playerType": 1}}},
                 {"instance": "home-red"}, {"instance": "home-blue"}, )") +
                  c.piece + "]}]}");
        EXPECT_NE(Build(), 0);
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    }
}

}  // namespace
}  // namespace pack_test
