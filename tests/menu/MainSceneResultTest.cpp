/*
 * The menu is opened on the result of a level just played, and the tests check its panels, the
 * doubling offer, the coin shower and the popups it asks for. Each test first fills the static
 * MainModel, with Finish() for a win, and only then calls Open(), which builds the scene and runs
 * one frame. From there Step() moves time on at 60 frames a second, so a delay of half a second is
 * 30 frames. The model outlives a closed menu, so tests that open several menus set or reset the
 * values they depend on.
 */
#include <gtest/gtest.h>

#include "menu/MainSceneFixture.hpp"
#include "rewards/RewardFlyIn.hpp"

namespace velspan::testing {
namespace {

class MainSceneResultTest : public MainSceneFixture {
protected:
    // A won level: the tutorial is index 0, so mapLevel is the completed index + 1.
    static LevelResult Won(int completedIndex, int coinUnits = 0, int oldCoin = 0) {
        // Won(2, 4, 100) is a win of index 2, shown as map level 3, with 4 coin units earned on
        // top of 100 coins.
        LevelResult r;
        r.isComplete = r.isFinish = true;
        r.mapLevel = completedIndex + 1;
        r.realMapLevel = completedIndex;
        r.oldCoin = oldCoin;
        r.coin = coinUnits;
        return r;
    }
    // One coin unit is worth five coins, so 37 units on top of 1000 make a total of 1185. The
    // total already holds the level's coins before the menu opens; the shower only shows them
    // arriving. The stored level is the completed index, one less than mapLevel.
    void Finish(const LevelResult& result) {
        MainModel::SaveMapLevel(result.mapLevel - 1);
        MainModel::totalCoin = result.oldCoin + result.coin * 5;
        MainModel::levelResult = result;
    }
};

TEST_F(MainSceneResultTest, TheDoublingOfferByLevelAndNoThanksAfterItsDelay) {
    struct Case {
        int mapLevel;
        bool ads, free, hand, noThanks;
    };
    // With the limit at 5, map levels up to 5 double for free and level 6 needs a video. Level 1
    // alone gets the pointing hand, and it is also the one that never shows the no-thanks text.
    const Case cases[] = {{1, false, true, true, false}, {2, false, true, false, true}, {5, false, true, false, true},
                          {6, true, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mapLevel);
        MainModel::levelShowX2Reward = 5;
        MainModel::timeDelayNothanks = 500;
        MainModel::durationShowLuckySpin = 100;  // no wheel here
        Finish(Won(c.mapLevel - 1));
        Open();
        EXPECT_TRUE(Shown(menu->m_objComplete));
        EXPECT_FALSE(Shown(menu->m_objFail));
        EXPECT_FALSE(Shown(menu->m_buttonPlay));
        EXPECT_FALSE(Shown(menu->m_trySkinUi));
        EXPECT_EQ(Shown(Child("button-x2-reward-ads")), c.ads);
        EXPECT_EQ(Shown(Child("button-x2-reward")), c.free);
        EXPECT_EQ(Shown(Child("button-x2-reward/hand")), c.hand);
        EXPECT_FALSE(Shown(Child("text-nothanks")));
        // 500 ms are 30 frames; the extra one makes sure the delay has passed.
        Step(31);
        EXPECT_EQ(Shown(Child("text-nothanks")), c.noThanks);
        EXPECT_EQ(MainModel::levelCompletedFromLastLuckySpin, 1);
        EXPECT_EQ(Prefs().GetInt(GameConstant::PLAYER_PREF_LEVEL_COMPLETED_COUNT, -1), 1) << "saved at once";
        Close();
        // The counter is static and goes up by one with each win shown, so without this the next
        // case would find 2 instead of 1.
        MainModel::levelCompletedFromLastLuckySpin = 0;
    }
}

TEST_F(MainSceneResultTest, TheFreeDoublingGrantsOnceAndNoThanksStaysAway) {
    MainModel::timeDelayNothanks = 2000;
    Finish(Won(2, 4, 100));
    Open();
    ASSERT_TRUE(Tap(ButtonOf(Child("button-x2-reward"))));
    // 100 coins from before plus 4 units of five make 120, and the doubling reward brings the
    // total to the 1120 checked below.
    EXPECT_EQ(MainModel::totalCoin, 100 + 20 + MainController::X2_LEVEL_REWARD_COINS);
    EXPECT_FALSE(Tap(ButtonOf(Child("button-x2-reward")))) << "the offer is gone";
    EXPECT_EQ(MainModel::totalCoin, 1120);
    EXPECT_TRUE(Shown(menu->m_buttonPlay));
    // The no-thanks delay is 2000 ms, or 120 frames, so 180 frames are well past the moment it
    // would have appeared.
    Step(180);
    EXPECT_FALSE(Shown(Child("text-nothanks"))) << "the delayed no-thanks does not come back next to Play";
    EXPECT_TRUE(Shown(menu->m_objComplete)) << "the panel itself stays";
    EXPECT_EQ(Text(menu->m_textCoin.Get() ? &menu->m_textCoin->GetObject() : nullptr), "1,120");
}

TEST_F(MainSceneResultTest, TheDoublingByVideoGrantsOnlyAfterTheVideo) {
    StartAds("rewarded");
    Finish(Won(6));  // mapLevel 7: the offer is by video
    Open();
    ASSERT_TRUE(Tap(ButtonOf(Child("button-x2-reward-ads"))));
    EXPECT_EQ(MainModel::totalCoin, 0) << "nothing before the video";
    Step(VIDEO_FRAMES);
    EXPECT_EQ(MainModel::totalCoin, MainController::X2_LEVEL_REWARD_COINS);
    EXPECT_FALSE(Shown(Child("button-x2-reward-ads")));
    EXPECT_FALSE(Tap(ButtonOf(Child("button-x2-reward-ads"))));
    // Waiting a second full video length gives a repeated grant time to show up, if the refused
    // tap had started one.
    Step(VIDEO_FRAMES);
    EXPECT_EQ(MainModel::totalCoin, MainController::X2_LEVEL_REWARD_COINS);
}

TEST_F(MainSceneResultTest, ALostLevelShowsTheLostPanelAndSchedulesNothing) {
    // After a win, three keys would bring up the treasure popup. Here they show that a loss asks
    // for nothing.
    MainModel::keyQuantity = 3;
    LevelResult lost;
    lost.mapLevel = 3;
    lost.realMapLevel = 3;
    lost.oldCoin = 40;
    MainModel::totalCoin = 40;
    MainModel::SaveMapLevel(2);
    MainModel::levelResult = lost;
    Open();
    EXPECT_TRUE(Shown(menu->m_objFail));
    EXPECT_FALSE(Shown(menu->m_objComplete));
    EXPECT_FALSE(Shown(menu->m_buttonPlay));
    EXPECT_TRUE(Shown(menu->m_buttonRetry));
    // The badge shows the stored level, 2, not the lost level 3.
    EXPECT_EQ(Text(&menu->m_textLevel->GetObject()), "Level 2");
    Step(60);
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(MainModel::levelCompletedFromLastLuckySpin, 0);
    ASSERT_TRUE(Tap(menu->m_buttonRetry.Get()));
    EXPECT_TRUE(menu->Stopped()) << "the way back into the level";
}

TEST_F(MainSceneResultTest, TheCoinShowerPoursAtMostTwentyCoinsIntoTheCounter) {
    // 37 units are worth 185 coins, far more than the shower may show at once, so the cap is
    // really put to work.
    Finish(Won(3, 37, 1000));
    Open();
    EXPECT_EQ(Text(Child("level-reward/text-level-value")), "185");
    EXPECT_EQ(Text(Child("level-reward-coin/text-coin-value")), " +185");
    EXPECT_TRUE(Shown(Child("level-reward-coin")));
    EXPECT_EQ(Text(&menu->m_textCoin->GetObject()), "1,000") << "the coins before the level first";
    engine::Object* holder = menu->m_coinCompleteHolder.Get();
    Step(3);
    // The holder is sampled after each frame because coins come and go. Equality with the cap
    // means that at some frame all of them were in the air together, and at none were there more.
    int most = 0;
    for (int i = 0; i < 90; ++i) {
        Step(1);
        most = std::max(most, holder->ChildCount() - 1);  // less the template
    }
    EXPECT_EQ(most, MainScene::MAX_SHOWER_COINS);
    Step(120);
    EXPECT_EQ(holder->ChildCount(), 1) << "every coin landed and went";
    EXPECT_EQ(Text(&menu->m_textCoin->GetObject()), "1,185");
    EXPECT_FALSE(Shown(Child("level-reward-coin")));
}

TEST_F(MainSceneResultTest, NoCoinsNoShower) {
    Finish(Won(3, 0, 50));
    Open();
    EXPECT_EQ(Text(Child("level-reward/text-level-value")), "0");
    EXPECT_FALSE(Shown(Child("level-reward-coin")));
    Step(30);
    // The one child left is the template the coins are made from.
    EXPECT_EQ(menu->m_coinCompleteHolder->ChildCount(), 1);
}

// The post-level popups: which are asked for, when (frames after the menu's first), in which order.
TEST_F(MainSceneResultTest, ThePostLevelScheduleByModelAndRemoteSettings) {
    using P = PopupType;
    // The rows below are filled by position, so a new field has to go in at the same place in
    // every row. atOnce holds requests from the menu's first frame, later those from 30 frames on.
    struct Case {
        const char* what;
        int completed;        // index of the level just completed
        int keys = 0;
        bool justOpenApp = false;
        int64_t rateUs = -1;
        std::vector<std::string> shop;
        int sinceSpin = 0;    // levels since the last wheel, before this one
        bool ownRescue = false;
        std::vector<P> atOnce, later;
    };
    // The remote levels are compared with the completed index, not with map level: completing 7
    // with rate us at 7 asks for it, although mapLevel is 8. A rate-us value of -1 matches no
    // level. Shop levels are compared as text, so " 9" does not match 9.
    const Case cases[] = {
        {"nothing due", 2, 0, false, -1, {}, 0, false, {}, {}},
        {"first visit past level 4: the gift at once, the daily row silent", 5, 0, true, -1, {}, 0, false,
         {P::DailyReward}, {}},
        {"first visit at level 4: the gift only if due, half a second later", 3, 0, true, -1, {}, 0, false, {},
         {P::DailyReward}},
        {"first visit at level 3: no gift, the flag kept", 2, 0, true, -1, {}, 0, false, {}, {}},
        {"rate us at its level", 7, 0, false, 7, {}, 0, false, {}, {P::RateUs}},
        {"the special shop by exact text", 4, 0, false, -1, {"4", "9"}, 0, true, {}, {P::Shop}},
        {"a listed level with a space never matches", 9, 0, false, -1, {"4", " 9"}, 0, true, {}, {}},
        {"three keys and a rescue skin: unlock, then treasure", 4, 3, false, -1, {}, 0, false, {},
         {P::UnlockSkin, P::Treasure}},
        {"an owned rescue skin is not offered again", 4, 3, false, -1, {}, 0, true, {}, {P::Treasure}},
        {"every row at once, in row order", 3, 3, true, 3, {"3"}, 1, false, {},
         {P::UnlockSkin, P::Treasure, P::DailyReward, P::RateUs, P::LuckySpin, P::Shop}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        requests.clear();
        // Closing the previous menu moved the counter on. Reset here, it is still 0 while Open()
        // builds the scene and runs its first frame, which is how immediate requests are told from
        // delayed ones.
        frame = 0;
        MainModel::keyQuantity = c.keys;
        MainModel::justOpenApp = c.justOpenApp;
        MainModel::levelShowPopupRateUs = c.rateUs;
        MainModel::levelsSpecialShop = c.shop;
        MainModel::levelShowLuckySpin = 5;
        MainModel::durationShowLuckySpin = 2;
        MainModel::levelCompletedFromLastLuckySpin = c.sinceSpin;
        // Owning the extra skins leaves the unlock row with nothing to offer.
        MainModel::unlockSkins = c.ownRescue ? std::vector<int>{1, 7, 12} : std::vector<int>{1};
        const std::string shipped = MainModel::storeConfig;
        if (std::string(c.what).starts_with("every")) {
            // The daily row acts only at level 4 (index 3): a catalogue with a rescue skin there.
            MainModel::storeConfig = R"({"rescue_skins": [{"id": 1, "skin": 7, "level": 3, "coin_ads": 500}]})";
            // Completed index 3 now reaches the wheel's first level, and the one level counted
            // before plus this one meets the interval of 2, so the wheel is due along with the
            // other rows.
            MainModel::levelShowLuckySpin = 3;
        }
        Finish(Won(c.completed));
        Open();
        std::vector<P> atOnce, later;
        Step(40);
        for (const Request& r : requests) (r.frame == 0 ? atOnce : later).push_back(r.type);
        for (const Request& r : requests) {
            if (r.frame == 0) continue;
            EXPECT_EQ(r.frame, 30) << "0.5 s after the result";
        }
        EXPECT_EQ(atOnce, c.atOnce);
        // The daily row asks only when a gift is due; the fresh model has one due.
        EXPECT_EQ(later, c.later);
        // The first-visit flag is used up only when the daily row gets its turn, so below that
        // level it has to survive for a later visit.
        if (std::string(c.what).starts_with("first visit at level 3")) {
            EXPECT_TRUE(MainModel::justOpenApp);
        }
        // The catalogue is static too; putting it back keeps the replacement from leaking into
        // whatever opens next.
        MainModel::storeConfig = shipped;
        Close();
    }
}

TEST_F(MainSceneResultTest, TheWheelEverySecondLevelFromItsFirstLevel) {
    MainModel::levelShowLuckySpin = 5;
    MainModel::durationShowLuckySpin = 2;
    // Starting at 1, level 5 raises the count to 2, which offers the wheel and resets it to 0.
    // Level 6 makes it 1, so no wheel; level 7 makes it 2 again, and the final reset leaves 0 in
    // the preferences.
    MainModel::levelCompletedFromLastLuckySpin = 1;
    std::vector<bool> offered;
    for (int completed : {5, 6, 7}) {
        requests.clear();
        Finish(Won(completed));
        Open();
        Step(40);
        offered.push_back(!requests.empty() && requests.back().type == PopupType::LuckySpin);
        Close();
    }
    EXPECT_EQ(offered, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(Prefs().GetInt(GameConstant::PLAYER_PREF_LEVEL_COMPLETED_COUNT, -1), 0) << "reset when offered, saved";
}

TEST_F(MainSceneResultTest, AllRowsThenTheStoreHandedOverFromTheUnlockSkinOfferComesLast) {
    MainModel::keyQuantity = 3;
    MainModel::levelShowPopupRateUs = 4;
    MainModel::levelsSpecialShop = {"4"};
    Finish(Won(4));
    Open();
    Step(31);
    ASSERT_EQ(manager->OpenType(), PopupType::UnlockSkin);
    engine::Object* offer = manager->m_unlockSkin.Get();
    // Going back from the offer asks for the store while other popups are still waiting in line.
    ASSERT_TRUE(Tap(offer->GetComponent<PopupUnlockSkin>()->m_buttonBack.Get()));
    std::vector<PopupType> shown{PopupType::UnlockSkin};
    for (int i = 0; i < 600 && manager->OpenType(); ++i) {
        Step(20);
        if (manager->OpenType() && shown.back() != *manager->OpenType()) shown.push_back(*manager->OpenType());
        if (manager->OpenType()) MainController::ClosePopup(*manager->OpenType());
    }
    // Every row in its order (the wheel is not due here), then the store handed over last.
    EXPECT_EQ(shown, (std::vector<PopupType>{PopupType::UnlockSkin, PopupType::Treasure, PopupType::RateUs,
                                             PopupType::Shop, PopupType::Store}));
    EXPECT_EQ(requests.back().type, PopupType::Store);
    Step(20);
    EXPECT_TRUE(Shown(menu->m_mainPanel)) << "the menu is back once the line is empty";
}

}  // namespace
}  // namespace velspan::testing
