#include <gtest/gtest.h>

#include <filesystem>

#include "PackFixture.hpp"

namespace pack_test {
namespace {

// The shipped tree passes; each way of breaking the level list against its replays fails the build,
// the log naming the file and the level.
TEST_F(PackFixture, ALevelWithoutItsReplayOrAReplayWithoutItsLevelFailsTheBuild) {
    ASSERT_EQ(Build(), 0) << log;

    std::filesystem::remove(assets / "levels/replays/stomp.replay");
    EXPECT_NE(Build(), 0);
    EXPECT_NE(log.find("scenes/GamePlay.json: m_levelsSortDefault: \"stomp\" has no replay"), std::string::npos) << log;

    Write("levels/replays/stomp.replay", "level 18 stomp\n130 down right\n");
    ASSERT_EQ(Build(), 0) << log;

    Write("levels/replays/gone.replay", "level 60 gone\n130 down right\n");
    EXPECT_NE(Build(), 0);
    EXPECT_NE(log.find("levels/replays/gone.replay: level: plays \"gone\", which is not in the default level list"),
              std::string::npos)
        << log;

    Write("levels/replays/gone.replay", "level 60 gone\n130 fly right\n");
    EXPECT_NE(Build(), 0);
    EXPECT_NE(log.find("levels/replays/gone.replay: "), std::string::npos) << log;
    std::filesystem::remove(assets / "levels/replays/gone.replay");

    std::filesystem::remove(assets / "levels/level-stomp.json");
    EXPECT_NE(Build(), 0);
    EXPECT_NE(log.find("\"stomp\" has no level file levels/level-stomp.json"), std::string::npos) << log;
}

}  // namespace
}  // namespace pack_test
