/*
 * Pins down the data types and constants that several parts of the game share. One test decodes
 * story lines from JSON and checks both the values and the error messages, and the others hold
 * enum numbers, amounts and key texts to fixed values. The tests use no fixture and share no
 * state.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/GameConstant.hpp"
#include "core/DecodeString.hpp"
#include "core/PopupType.hpp"
#include "core/StoryInfo.hpp"

namespace velspan {
namespace {

TEST(ModelSharedTypesTest, StoryLinesReadFromLevelData) {
    // The four entries are a complete line, one without a speaker, one with both fields wrong and
    // one that is no object at all.
    const nlohmann::json data = nlohmann::json::parse(R"([
        {"playerType": 1, "content": "Wait for me!"},
        {"content": "Red speaks by default"},
        {"playerType": 2, "content": 5},
        "not a line"])");
    std::vector<std::string> errors;
    engine::FieldReadContext ctx;
    ctx.errors = &errors;
    // The reader puts this text in front of the entry's index and field, giving
    // "m_sotry[2].playerType" in a message.
    ctx.where = "level: story: ObjectStory.m_sotry";
    std::vector<StoryInfo> lines;
    engine::FieldCodec<std::vector<StoryInfo>>::Read(data, lines, ctx);
    // A bad entry keeps its place as a default line, so later lines don't shift. The assertion
    // stops the test before the indexing below could run past the end.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], (StoryInfo{PlayerType::Blue, "Wait for me!"}));
    EXPECT_EQ(lines[1], (StoryInfo{PlayerType::Red, "Red speaks by default"}));
    EXPECT_EQ(lines[2], StoryInfo{});
    EXPECT_EQ(lines[3], StoryInfo{});
    // Entry 2 gives one error for each bad field and entry 3 a single one. The speaker missing
    // from entry 1 is no error.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("m_sotry[2].playerType"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("m_sotry[2].content"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("m_sotry[3]"), std::string::npos) << errors[2];
}

// Level data stores the speaker as a number, as in the test above, so reordering PlayerType would
// give existing lines to another speaker.
TEST(ModelSharedTypesTest, NumbersOtherCodeDependsOn) {
    EXPECT_EQ(static_cast<int>(PlayerType::Red), 0);
    EXPECT_EQ(static_cast<int>(PlayerType::Blue), 1);
    EXPECT_EQ(static_cast<int>(PopupType::Store), 0);
    EXPECT_EQ(static_cast<int>(PopupType::LuckySpin), 2);
    EXPECT_EQ(static_cast<int>(PopupType::RateUs), 5);
    EXPECT_EQ(static_cast<int>(PopupType::Shop), 8);
    EXPECT_EQ(GameConstant::COIN_RATIO, 5);
    EXPECT_EQ(GameConstant::BONUS_HEART_ADS, 1);
    EXPECT_EQ(GameConstant::BONUS_COIN_ADS, 500);
    EXPECT_TRUE(std::strlen(GameConstant::DECODE_STRING) > 0);  // the value itself is never printed
}

// The texts that break the usual spelling pattern are the easiest to "fix" by mistake.
TEST(ModelSharedTypesTest, IrregularNamesKeepTheirSpelling) {
    struct Case { const char* constant; const char* text; };
    const Case cases[] = {
        {GameConstant::ADS_RIVIVE, "ads-rivive"},
        {GameConstant::ADS_DAILY_REWARD_X2, "ads-coins-daily-x2"},
        {GameConstant::ADS_SKIP_DAILY_GIFT, "ads_skip_daily_gift"},
        {GameConstant::ADS_GET_CHEST_INGAME, "ads_get_chest_ingame"},
        {GameConstant::ADS_X2_SPIN_CHEST, "ads_x2_spin_chest"},
        {GameConstant::AUDIO_OBJECT_SPRINGS, "object-loxo"},
        {GameConstant::AUDIO_HOME_OPEN, "home_open"},
        {GameConstant::AUDIO_UNLOCK_DOOR, "door_unlock"},
        {GameConstant::AUDIO_MUSIC_GAME, "music-game-2"},
        {GameConstant::PLAYER_ANIMATION_FINISH, "win_5_vaocua"},
        {GameConstant::PLAYER_ANIMATION_WIN_4_INGAME, "win_4_ingame2"},
        {GameConstant::PLAYER_ANIMATION_MOVE, "run"},
        {GameConstant::PLAYER_PREF_SPIN_TIME, "process-spin-time"},
        {GameConstant::TAG_PLAYER, "Player"},
    };
    // EXPECT_STREQ compares the characters; EXPECT_EQ on two const char* would compare addresses.
    for (const Case& c : cases) EXPECT_STREQ(c.constant, c.text);
}

}  // namespace
}  // namespace velspan
