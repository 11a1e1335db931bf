#include <cstdint>
#include <vector>

#include "ModelFixture.hpp"
#include "core/GameConstant.hpp"
#include "core/MainModel.hpp"

namespace velspan {
namespace {

using ModelTrialTest = testing::ModelFixture;
namespace gc = GameConstant;

// Owned skin 2, then skin 7 tried; each step is one completed level lowering the count by one.
TEST_F(ModelTrialTest, ATrialLastsTrySkinTimeCompletedLevels) {
    struct Case {
        int64_t trySkinTime;
        std::vector<int> skinAfterLevels;  // effective skin right after the trial starts, then after each level
    };
    const Case cases[] = {
        {0, {2}},
        {-3, {2}},
        {1, {7, 2}},
        {2, {7, 7, 2}},
        {(int64_t{1} << 32) + 1, {7, 7, 7}},  // far beyond the int range: held, not wrapped to 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trySkinTime);
        Prefs().DeleteAll();
        Prefs().Save();
        Restart();
        MainModel::m_currentSkin = 2;
        MainModel::trySkinTime = c.trySkinTime;
        MainModel::TrySkin(7);
        EXPECT_EQ(Prefs().GetInt(gc::PLAYER_PREF_CURRENT_SKIN), 2);  // the trial saves, the owned skin stays
        EXPECT_EQ(Prefs().GetInt(gc::PLAYER_PREF_TRY_SKIN, -5), c.skinAfterLevels.size() > 1 ? 7 : -1);
        for (size_t level = 0; level < c.skinAfterLevels.size(); ++level) {
            if (level > 0) MainModel::trySkinCount = MainModel::trySkinCount - 1;
            EXPECT_EQ(MainModel::currentSkin.Get(), c.skinAfterLevels[level]) << "after level " << level;
        }
    }
}

TEST_F(ModelTrialTest, ATrialSurvivesARestart) {
    MainModel::LoadUserInfo();
    MainModel::m_currentSkin = 2;
    MainModel::trySkinTime = 2;
    MainModel::TrySkin(7);
    MainModel::trySkinCount = MainModel::trySkinCount - 1;
    MainModel::SaveAllInfo();  // the completion of the first level saves

    Restart();
    EXPECT_EQ(MainModel::currentSkin.Get(), 7);
    EXPECT_EQ(MainModel::trySkinCount.Get(), 1);
    EXPECT_EQ(MainModel::m_currentSkin, 2);
    EXPECT_EQ(Prefs().GetInt(gc::PLAYER_PREF_CURRENT_SKIN), 2);
    MainModel::trySkinCount = MainModel::trySkinCount - 1;
    EXPECT_EQ(MainModel::currentSkin.Get(), 2);
    EXPECT_EQ(MainModel::trySkin, -1);
}

TEST_F(ModelTrialTest, PropertiesFollowTheirRules) {
    MainModel::trySkin = 5;
    MainModel::trySkinCount = 3;
    EXPECT_EQ(MainModel::currentSkin.Get(), 5);
    MainModel::currentSkin = 8;  // stores the owned skin only
    EXPECT_EQ(MainModel::m_currentSkin, 8);
    EXPECT_EQ(MainModel::currentSkin.Get(), 5);
    MainModel::trySkinCount = -4;
    EXPECT_EQ(MainModel::trySkinCount.Get(), 0);
    EXPECT_EQ(MainModel::trySkin, -1);
    EXPECT_EQ(MainModel::currentSkin.Get(), 8);
    const int effective = MainModel::currentSkin;  // reads like a plain int
    EXPECT_EQ(effective, 8);
}

TEST_F(ModelTrialTest, TheStoredCountIsReadAsItIs) {
    Prefs().SetInt(gc::PLAYER_PREF_TRY_SKIN, 6);
    Prefs().SetInt(gc::PLAYER_PREF_TRY_SKIN_COUNT, -2);
    MainModel::LoadUserInfo();
    EXPECT_EQ(MainModel::trySkinCount.Get(), -2);
    EXPECT_EQ(MainModel::currentSkin.Get(), 6);
}

}  // namespace
}  // namespace velspan
