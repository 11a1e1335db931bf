/*
 * Checks that the pack build refuses a level whose balls and homes do not add up. Each case
 * supplies only the children list; the loop wraps it in one fixed level object, overwrites the
 * same file in the fixture's asset copy, builds and looks for the reason in the log.
 */
#include <gtest/gtest.h>

#include "PackFixture.hpp"

namespace pack_test {
namespace {

// A level the game could not play fails the build, the log naming the file, the level and why.
TEST_F(PackFixture, ALevelWithoutItsRedBallOrHomesFailsTheBuildNamingIt) {
    // A ball without overrides is the red one and playerType 1 makes the blue, so the first case
    // holds two homes but just the blue ball.
    struct Case {
        const char* name;
        const char* children;
        const char* why;
    } cases[] = {
        {"no red ball", R"({"instance": "ball", "overrides": {"Player": {"playerType": 1}}},
                           {"instance": "home-red"}, {"instance": "home-blue"})",
         "it has no red ball"},
        {"no home", R"({"instance": "ball"}, {"instance": "ball", "overrides": {"Player": {"playerType": 1}}})",
         "it has no home"},
        {"no blue home", R"({"instance": "ball"}, {"instance": "ball", "overrides": {"Player": {"playerType": 1}}},
                            {"instance": "home-red"})",
         "the blue ball has no home"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write("levels/level-broken.json",
              std::string(R"({"objects": [{"id": 1, "name": "level-broken", "components": [{"type": "MapConfig"}], "children": [)") +
                  c.children + "]}]}");
        EXPECT_NE(Build(), 0);
        EXPECT_NE(log.find("levels/level-broken.json: level \"level-broken\" cannot be played: " + std::string(c.why)),
                  std::string::npos)
            << log;
    }
}

}  // namespace
}  // namespace pack_test
