/*
 * Feeds damaged player preferences to the model and checks what survives a load. The tests write
 * raw values through Prefs(), load them with LoadUserInfo or Restart, then compare the static
 * fields of MainModel. The log is captured around the load, because a complaint is recognised by
 * the name of the preference key in its text. Two tests also call SaveAllInfo afterwards, to see
 * that the repaired state replaces the damaged one in the store.
 */
#include <string>
#include <vector>

#include "ModelFixture.hpp"
#include "core/GameConstant.hpp"
#include "core/MainModel.hpp"
#include "engine/log/Log.hpp"

namespace velspan {
namespace {

using ModelDamagedSaveTest = testing::ModelFixture;
namespace gc = GameConstant;

TEST_F(ModelDamagedSaveTest, OwnedSkinTextKeepsEveryIdItHolds) {
    struct Case {
        const char* text;
        std::vector<int> owned;
        bool logged;
    };
    // The text is judged piece by piece: "1,x,7" drops "x" and keeps 1 and 7, and "2.5" is dropped
    // whole, not cut to 2. When no id is left, as for "x", the list falls back to skin 1.
    const Case cases[] = {
        {"1,5,12", {1, 5, 12}, false},
        {"1, 5", {1, 5}, false},  // a blank beside an id still reads as the id
        {"1,,5", {1, 5}, true},
        {"1,5,", {1, 5}, true},
        {"1,x,7", {1, 7}, true},
        {"3,99999999999", {3}, true},  // beyond the int range
        {"2.5,4", {4}, true},
        {"x", {1}, true},
        {"", {1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MainModel::Reset();
        Prefs().SetString(gc::PLAYER_PREF_UNLOCK_SKINS, c.text);
        engine::Log::CaptureBegin();
        MainModel::LoadUserInfo();
        const std::string log = engine::Log::CaptureEnd();
        EXPECT_EQ(MainModel::unlockSkins, c.owned);
        EXPECT_EQ(log.find("unlock-skins") != std::string::npos, c.logged) << log;
    }
}

TEST_F(ModelDamagedSaveTest, ADamagedValueNeverCostsTheWallet) {
    Prefs().SetString(gc::PLAYER_PREF_UNLOCK_SKINS, "1,oops,7");
    Prefs().SetInt(gc::PLAYER_PREF_USER_COIN, 1500);
    Prefs().SetInt(gc::PLAYER_PREF_USER_HEART, 4);
    Prefs().SetInt(gc::PLAYER_PREF_SPIN_QUANTITY, 3);
    Prefs().SetInt(gc::PLAYER_PREF_KEY_QUANTITY, 2);
    Prefs().SetInt(gc::PLAYER_PREF_LEVEL_COMPLETED_COUNT, 1);
    // Restart reads back what reached the file, so the values are saved first.
    Prefs().Save();

    engine::Log::CaptureBegin();
    Restart();
    engine::Log::CaptureEnd();
    // Writes the repaired list over the damaged text, so the second Restart loads "1,7" instead of
    // repairing "1,oops,7" again.
    MainModel::SaveAllInfo();
    Restart();
    EXPECT_EQ(MainModel::unlockSkins, (std::vector<int>{1, 7}));
    EXPECT_EQ(MainModel::totalCoin, 1500);
    EXPECT_EQ(MainModel::totalHeart, 4);
    EXPECT_EQ(MainModel::spinQuatity, 3);
    EXPECT_EQ(MainModel::keyQuantity, 2);
    EXPECT_EQ(MainModel::levelCompletedFromLastLuckySpin, 1);
    EXPECT_EQ(Prefs().GetString(gc::PLAYER_PREF_UNLOCK_SKINS), "1,7");
}

TEST_F(ModelDamagedSaveTest, ValuesOfTheWrongKindAreReadOrReplaced) {
    Prefs().SetString(gc::PLAYER_PREF_USER_COIN, "2500");      // a number kept as text: still the wallet
    Prefs().SetString(gc::PLAYER_PREF_USER_HEART, "many");     // not a number: the default
    Prefs().SetString(gc::PLAYER_PREF_SPIN_QUANTITY, "");      // not a number: the default, 1
    Prefs().SetString(gc::PLAYER_PREF_CURRENT_SKIN, " 3 ");
    Prefs().SetString(gc::PLAYER_PREF_MAP_LEVEL, "level four");
    Prefs().SetInt(gc::PLAYER_PREF_UNLOCK_SKINS, 5);           // one id stored as a number
    engine::Log::CaptureBegin();
    MainModel::LoadUserInfo();
    // Read inside the capture, so that a complaint about the map level lands in the same log.
    const int toPlay = MainModel::GetMapLevel();
    const std::string log = engine::Log::CaptureEnd();
    EXPECT_EQ(MainModel::totalCoin, 2500);
    EXPECT_EQ(MainModel::totalHeart, 0);
    EXPECT_EQ(MainModel::spinQuatity, 1);
    EXPECT_EQ(MainModel::m_currentSkin, 3);
    EXPECT_EQ(MainModel::unlockSkins, std::vector<int>{5});
    EXPECT_EQ(toPlay, 0);
    // "user-coin" is expected here although 2500 was recovered: a number kept as text is used but
    // still reported.
    for (const char* key : {"user-coin", "user-heart", "spin-quantity", "map-level"}) {
        EXPECT_NE(log.find(key), std::string::npos) << key << " in " << log;
    }

    MainModel::SaveAllInfo();  // rewrites each key with its proper kind
    EXPECT_EQ(Prefs().GetInt(gc::PLAYER_PREF_USER_COIN), 2500);
    EXPECT_EQ(Prefs().GetString(gc::PLAYER_PREF_UNLOCK_SKINS), "5");
}

}  // namespace
}  // namespace velspan
