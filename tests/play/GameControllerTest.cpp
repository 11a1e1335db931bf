/*
 * Checks GameController's static calls by what they raise and what they leave in MainModel. The
 * fixture subscribes a recorder to the controller's events, and a test sets MainModel fields,
 * makes its calls and compares the whole log, so an extra, missing or reordered event fails as
 * surely as a wrong payload. Because the model and the controller are static state, a test first
 * sets the values its expectations depend on, often through InitGameInfo. Totals, keys and the
 * level result are then read straight from MainModel.
 */
#include "../ball/BallFixture.hpp"
#include "objects/ObjectStar.hpp"
#include "play/GameController.hpp"
#include "services/TrackingManager.hpp"

namespace velspan::testing {
namespace {

// Every hub event, noted as "event(payload)" in the order raised.
class HubTest : public BallFixture {
protected:
    void SetUp() override {
        BallFixture::SetUp();
        using G = GameController;
        // Add takes an owner and a number. The recorder uses number 0 throughout, which leaves
        // other numbers free for a test that needs its own callback on the same event.
        const void* me = this;
        auto n = [](auto v) { return std::to_string(v); };
        G::loadMapEvent.Add(me, 0, [this] { log.push_back("loadMap"); });
        G::initUIEvent.Add(me, 0, [this, n](int all) { log.push_back("initUI(" + n(all) + ")"); });
        // The payload is the stars left in total, the stars left of one colour, and that colour as
        // a number: 0 for red, 1 for blue.
        G::updatePointEvent.Add(me, 0, [this, n](int all, int left, PlayerType t) {
            log.push_back("updatePoint(" + n(all) + "," + n(left) + "," + n(int(t)) + ")");
        });
        G::levelLoadedEvent.Add(me, 0, [this] { log.push_back("levelLoaded"); });
        // Health arrives as a fraction and is logged as a whole percentage, so 1.0 becomes
        // updateHealth(100). The int cast drops any remainder.
        G::updateHealthEvent.Add(me, 0, [this](float h) { log.push_back("updateHealth(" + std::to_string(int(h * 100)) + ")"); });
        G::ballHurtEvent.Add(me, 0, [this](bool d) { log.push_back(std::string("ballHurt(") + (d ? "dead" : "hurt") + ")"); });
        G::reviveEvent.Add(me, 0, [this, n](int s) { log.push_back("revive(" + n(s) + ")"); });
        // The position is left unnamed and out of the log, here and for finish and keyActive, so
        // these tests do not notice a change in the position sent.
        G::loadSavePointEvent.Add(me, 0, [this, n](PlayerType t, engine::Vector2) { log.push_back("loadSavePoint(" + n(int(t)) + ")"); });
        G::stopPlayerEvent.Add(me, 0, [this](bool f) { log.push_back(std::string("stopPlayer(") + (f ? "true" : "false") + ")"); });
        G::resumePlayerEvent.Add(me, 0, [this] { log.push_back("resumePlayer"); });
        G::finishEvent.Add(me, 0, [this, n](engine::Vector2, PlayerType t) { log.push_back("finish(" + n(int(t)) + ")"); });
        G::finishLevelEvent.Add(me, 0, [this] { log.push_back("finishLevel"); });
        G::triggerEvent.Add(me, 0, [this](const std::string& k, bool s) { log.push_back("trigger(" + k + "," + (s ? "on" : "off") + ")"); });
        G::keyPickupEvent.Add(me, 0, [this, n](int c) { log.push_back("keyPickup(" + n(c) + ")"); });
        G::keyActiveEvent.Add(me, 0, [this](const std::string& k, engine::Vector2) { log.push_back("keyActive(" + k + ")"); });
        G::updateTreasureKeyEvent.Add(me, 0, [this, n](int k) { log.push_back("updateTreasureKey(" + n(k) + ")"); });
        // This event belongs to MainController but goes into the same log, so its place among the
        // GameController events is checked too.
        MainController::updateHeartEvent.Add(me, 0, [this, n](int h) { log.push_back("updateHeart(" + n(h) + ")"); });
    }
    // A star of this colour, tagged as level data tags them.
    void Star(PlayerType type) {
        engine::Object* o = Runtime().CreateObject("star");
        o->SetTag(GameConstant::TAG_STAR);
        o->AddComponent<ObjectStar>()->playerType = type;
    }
    std::vector<std::string> log;
};

TEST_F(HubTest, LevelStartRaisesItsEventsInOrderInsideInit) {
    Star(PlayerType::Red);
    Star(PlayerType::Red);
    Star(PlayerType::Blue);
    MainModel::keyQuantity = 2;
    MainModel::totalHeart = 4;
    GameController::coinRatio = 3;
    // Number 1 keeps this callback beside the recorder's 0. It calls LevelReady while loadMap is
    // still being raised, which is why initUI and the star counts come before Init's last event.
    GameController::loadMapEvent.Add(this, 1, [] { GameController::LevelReady(); });  // the level builder's part
    GameController::Init();
    // Two red stars and one blue give initUI(3), then 3 in total with 2 left for red (0), and 3 in
    // total with 1 left for blue (1).
    EXPECT_EQ(log, (std::vector<std::string>{"updateHealth(100)", "loadMap", "initUI(3)", "updatePoint(3,2,0)",
                                             "updatePoint(3,1,1)", "levelLoaded", "updateHeart(4)",
                                             "updateTreasureKey(2)"}));
    // Init puts the ratio back to 1 from the 3 set above, so a multiplier won in one level does
    // not carry into the next.
    EXPECT_EQ(GameController::coinRatio, 1);
    EXPECT_EQ(MainModel::health, 100);
}

TEST_F(HubTest, ALevelWithoutStarsStillReportsBothColours) {
    // LevelReady is called without Init here. Its log ends at updateHeart, with no updateHealth,
    // loadMap or updateTreasureKey, and both colours are reported even at zero so that their
    // counters get a value.
    GameController::LevelReady();
    EXPECT_EQ(log, (std::vector<std::string>{"initUI(0)", "updatePoint(0,0,0)", "updatePoint(0,0,1)", "levelLoaded",
                                             "updateHeart(" + std::to_string(MainModel::totalHeart) + ")"}));
}

TEST_F(HubTest, PointsHealthKeysAndTriggers) {
    MainModel::InitGameInfo();
    MainModel::redPoint = 1;
    MainModel::bluePoint = 2;
    // The total is the sum of both colours after the change: blue goes from 2 to 1 while red is 1,
    // giving updatePoint(2,1,1). The last red call takes red to -1 and the total to 1 - 1 = 0,
    // with no clamping.
    GameController::UpdatePoint(1, PlayerType::Blue);
    GameController::UpdatePoint(1, PlayerType::Red);
    GameController::UpdatePoint(1, PlayerType::Red);  // a freed ball not counted at the start: below 0
    EXPECT_EQ(MainModel::redPoint, -1);
    GameController::UpdateHealth(-10);  // no ball in the scene: ignored
    GameController::PickupKey("gold");
    GameController::ActiveKey("silver", {});  // not held: nothing
    // Using a held key raises keyActive but does not spend it: the count told by the next call is
    // still 1. RemoveKey is what brings it to 0.
    GameController::ActiveKey("gold", {});
    GameController::RemoveKey("silver");       // not held: the count is told again
    GameController::RemoveKey("gold");
    GameController::DoTrigger("A", true);
    GameController::UpdateCoin(2);
    // Changing the ratio after the coins were counted leaves levelCoin at 2. UpdateCoin itself
    // adds nothing to the log.
    GameController::coinRatio = 2;
    EXPECT_EQ(MainModel::levelCoin, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"updatePoint(2,1,1)", "updatePoint(1,0,0)", "updatePoint(0,-1,0)",
                                             "keyPickup(1)", "keyActive(gold)", "keyPickup(1)", "keyPickup(0)",
                                             "trigger(A,on)"}));
}

TEST_F(HubTest, DeathRestartSpendsAHeartOrOffersTheRevive) {
    MainModel::InitGameInfo();
    MainModel::totalHeart = 1;
    MainModel::health = 0;
    // With one heart left the restart spends it, refills health and sends both colours to their
    // save points, in that order after stopPlayer(false).
    GameController::RestartLevel();
    EXPECT_EQ(MainModel::totalHeart, 0);
    EXPECT_EQ(MainModel::health, 100);
    // No heart is left now. Although health is back at 100, the call raises revive(10) instead,
    // with no updateHeart or loadSavePoint.
    GameController::RestartLevel();
    EXPECT_EQ(log, (std::vector<std::string>{"stopPlayer(false)", "updateHeart(0)", "updateHealth(100)",
                                             "loadSavePoint(0)", "loadSavePoint(1)", "stopPlayer(false)",
                                             "revive(10)"}));
}

TEST_F(HubTest, FinishAndCompletionActOncePerRun) {
    MainModel::InitGameInfo();
    MainModel::keyQuantity = 2;
    MainModel::levelTreasureKeys = 3;
    MainModel::levelCoin = 7;
    MainModel::totalCoin = 100;
    MainModel::SaveMapLevel(3);
    GameController::Finish({1, 2, 0}, PlayerType::Red);
    // Both calls are doubled on purpose. The log holds finishLevel and stopPlayer once, and the
    // coins rise by 35 once: a second credit would give 170.
    GameController::FinishLevel();
    GameController::FinishLevel();
    GameController::CompleteLevel();
    GameController::CompleteLevel();
    EXPECT_EQ(log, (std::vector<std::string>{"finish(0)", "finishLevel", "stopPlayer(false)"}));
    EXPECT_EQ(MainModel::totalCoin, 135);
    // The player ends with the level's count of 3, not with 2 + 3 = 5.
    EXPECT_EQ(MainModel::keyQuantity, 3);
    EXPECT_EQ(MainModel::levelResult->mapLevel, 4);
    // oldCoin holds the total from before the credit, and coin holds the 7 collected in the level,
    // not the 35 added to the total.
    EXPECT_EQ(MainModel::levelResult->oldCoin, 100);
    EXPECT_EQ(MainModel::levelResult->coin, 7);
    // The default of -1 makes a missing stored value fail the check, so this proves the new total
    // was written to the preferences.
    EXPECT_EQ(Prefs().GetInt(GameConstant::PLAYER_PREF_USER_COIN, -1), 135);
}

TEST_F(HubTest, FailureAndQuitCreditNothing) {
    MainModel::InitGameInfo();
    MainModel::keyQuantity = 2;
    MainModel::levelTreasureKeys = 3;
    MainModel::levelCoin = 7;
    MainModel::totalCoin = 100;
    MainModel::SaveMapLevel(1);
    GameController::FailLevel();
    EXPECT_FALSE(MainModel::levelResult->isComplete);
    EXPECT_EQ(MainModel::levelResult->coin, 0);
    EXPECT_EQ(MainModel::levelResult->mapLevel, 2);
    // Quitting drops the result that FailLevel had filled in. Coins and keys are compared after
    // both calls, so neither way out may touch them.
    GameController::QuitLevel();
    EXPECT_FALSE(MainModel::levelResult.has_value());
    EXPECT_EQ(MainModel::totalCoin, 100);
    EXPECT_EQ(MainModel::keyQuantity, 2);
}

TEST_F(HubTest, BelowTheRemoteBoundTheNextLevelLoadsAtOnce) {
    // "NOT_BACK_TO_MAIN" 5: finishing index 3 (next 4) reloads the gameplay scene; index 5 goes to the menu.
    MainModel::levelBackToMain = 5;
    int reloads = -1;  // the first build opens it
    Runtime().RegisterScene("GamePlay", [&](engine::Scene&) { ++reloads; return true; });
    ASSERT_TRUE(Runtime().LoadSceneImmediate("GamePlay"));
    MainModel::InitGameInfo();
    MainModel::SaveMapLevel(3);
    GameController::CompleteLevel();
    Steps(2);
    EXPECT_EQ(reloads, 1);
    // Completion acts once per run, so a fresh run has to begin before CompleteLevel can be tried
    // again with the other index.
    MainModel::InitGameInfo();
    MainModel::SaveMapLevel(5);
    GameController::CompleteLevel();
    Steps(2);
    EXPECT_EQ(reloads, 1);
}

}  // namespace
}  // namespace velspan::testing
