/*
 * Drives the controller's static operations and checks three things after each: the model's
 * fields, the values in the preference file, and the text log of raised events. The fixture
 * subscribes to the events and writes each one as a line, so comparing the whole log checks order,
 * payload and the absence of extra events at once. Wallet lines also carry the totals stored at
 * that moment, which is how the tests see that a save came before the raise. Tests that run a
 * table of cases put the model back and clear the log before each case.
 */
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ControllerTestFixture.hpp"

namespace velspan {
namespace {

using Strings = std::vector<std::string>;
using ControllerTest = testing::ControllerFixture;
namespace gc = GameConstant;

// One row of the wallet table. The operation is held as a function so that it runs inside the
// loop, after the model has been put back to the start values, and not while the table is being
// built.
struct WalletCase {
    const char* name;
    std::function<void()> operation;
    int coins, hearts, spins, keys;  // model after the operation (start: 200 coins, 3 hearts, 1 spin, 2 keys)
    std::string event;               // the one event raised, with the totals stored when it was
};

// Save before raise is proved by the bracketed part of each event. For +50 the handler finds coin
// 250 already stored when it runs; a raise before the save would show an older total or -999. The
// heart 3 beside it was only set in memory, so it shows that a coin change writes the other totals
// too. A balance may go below zero: 200 - 300 gives -100, not 0.
TEST_F(ControllerTest, WalletOperationsChangeSaveThenRaise) {
    const std::vector<WalletCase> cases = {
        {"UpdateCoin +50", [] { MainController::UpdateCoin(50); }, 250, 3, 1, 2, "updateCoin(250)[coin 250 heart 3]"},
        {"UpdateCoin -300 goes below 0", [] { MainController::UpdateCoin(-300); }, -100, 3, 1, 2,
         "updateCoin(-100)[coin -100 heart 3]"},
        {"UpdateCoin 0", [] { MainController::UpdateCoin(0); }, 200, 3, 1, 2, "updateCoin(200)[coin 200 heart 3]"},
        {"UpdateHeart -1", [] { MainController::UpdateHeart(-1); }, 200, 2, 1, 2, "updateHeart(2)[coin 200 heart 2]"},
        {"BonusCoin raises the amount", [] { MainController::BonusCoin(500); }, 700, 3, 1, 2,
         "bonusCoin(500)[coin 700 heart 3]"},
        {"BonusHeart raises the amount", [] { MainController::BonusHeart(1); }, 200, 4, 1, 2,
         "bonusHeart(1)[coin 200 heart 4]"},
        {"UpdateSpin -1", [] { MainController::UpdateSpin(-1); }, 200, 3, 0, 2, "updateSpin[0]"},
        {"UpdateKeyTreasure +3", [] { MainController::UpdateKeyTreasure(3); }, 200, 3, 1, 5, "updateKeyTreasure[5]"},
    };
    for (const WalletCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set directly on the model, so nothing is saved or raised here. Each case starts from the
        // same totals whatever the case before it did.
        MainModel::totalCoin = 200;
        MainModel::totalHeart = 3;
        MainModel::spinQuatity = 1;
        MainModel::keyQuantity = 2;
        log.clear();
        c.operation();
        EXPECT_EQ(MainModel::totalCoin, c.coins);
        EXPECT_EQ(MainModel::totalHeart, c.hearts);
        EXPECT_EQ(MainModel::spinQuatity, c.spins);
        EXPECT_EQ(MainModel::keyQuantity, c.keys);
        // Comparing the whole list also fails on a second event, which a search for the expected
        // line would miss.
        EXPECT_EQ(log, Strings{c.event});
    }
}

// The sums stop at the limits of int. Max - 5 plus 100 would pass the top by 95 and stays at max;
// min + 1 minus 10 stays at min.
TEST_F(ControllerTest, WalletTotalsSaturateInsteadOfWrapping) {
    MainModel::totalCoin = std::numeric_limits<int>::max() - 5;
    MainController::UpdateCoin(100);
    EXPECT_EQ(MainModel::totalCoin, std::numeric_limits<int>::max());
    MainModel::totalHeart = std::numeric_limits<int>::min() + 1;
    MainController::UpdateHeart(-10);
    EXPECT_EQ(MainModel::totalHeart, std::numeric_limits<int>::min());
}

// The reward goes through the bonus event, whose payload is the amount added (1000) and not the
// new total (1020). The total is already stored when the event is raised, and resetUi follows it.
TEST_F(ControllerTest, X2LevelRewardAddsAThousandBeforeResettingTheUi) {
    MainModel::totalCoin = 20;
    MainController::X2LevelReward();
    EXPECT_EQ(MainModel::totalCoin, 1020);
    EXPECT_EQ(log, (Strings{"bonusCoin(1000)[coin 1020 heart 0]", "resetUi"}));
}

// One coin short of the price: the refusal comes before any change, save, event or tracking call.
// Loading a new player writes nothing either, so the missing coin key shows that no save took
// place.
TEST_F(ControllerTest, BuyCoinSkinWithTooFewCoinsDoesNothingAtAll) {
    MainModel::totalCoin = 499;
    MainController::BuyCoinSkin(500, 9);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(MainModel::totalCoin, 499);
    EXPECT_EQ(MainModel::unlockSkins, std::vector<int>{1});
    EXPECT_FALSE(Prefs().HasKey(gc::PLAYER_PREF_USER_COIN));  // nothing was saved
}

// The price equals the balance, so the purchase goes through and leaves 0. The coin event comes
// first, then the store refresh, then the tracker. Owning a skin and wearing it are separate: skin
// 9 joins the list while skin 1 stays on.
TEST_F(ControllerTest, BuyCoinSkinOwnsSpendsRaisesThenReports) {
    MainModel::totalCoin = 500;
    MainController::BuyCoinSkin(500, 9);
    EXPECT_EQ(MainModel::totalCoin, 0);
    EXPECT_EQ(MainModel::unlockSkins, (std::vector<int>{1, 9}));
    EXPECT_EQ(MainModel::currentSkin.Get(), 1);  // bought, not selected
    EXPECT_EQ(Prefs().GetString(gc::PLAYER_PREF_UNLOCK_SKINS), "1,9");
    EXPECT_EQ(log, (Strings{"updateCoin(0)[coin 0 heart 0]", "updateStoreSkin(9)", "track:UnlockSkin(9)"}));
}

// A price of 0 passes the balance check even with 0 coins. Ownership is not checked, so skin 1 is
// listed twice in memory and in the stored text.
TEST_F(ControllerTest, AFreeGrantOfAnOwnedSkinAddsItAgainAndStillRaises) {
    MainController::BuyCoinSkin(0, 1);
    EXPECT_EQ(MainModel::unlockSkins, (std::vector<int>{1, 1}));
    EXPECT_EQ(Prefs().GetString(gc::PLAYER_PREF_UNLOCK_SKINS), "1,1");
    EXPECT_EQ(log, (Strings{"updateCoin(0)[coin 0 heart 0]", "updateStoreSkin(1)", "track:UnlockSkin(1)"}));
}

struct TrialCase {
    const char* name;
    int64_t trySkinTime;
    int effective;  // currentSkin after TrySkin(7) over owned skin 2
    std::string change;
};

// The first number of changeSkin is the skin in effect once the trial has been set up, the second
// is the skin asked for. With a trial length of 2 both are 7. With length 0 no trial starts, so
// the player keeps skin 2 and the event reads (2,7).
TEST_F(ControllerTest, TrySkinRaisesTheEffectiveSkinAfterTheTrialStarts) {
    const std::vector<TrialCase> cases = {
        {"trial of two levels", 2, 7, "changeSkin(7,7)"},
        {"no trial length yet", 0, 2, "changeSkin(2,7)"},
    };
    for (const TrialCase& c : cases) {
        SCOPED_TRACE(c.name);
        MainModel::m_currentSkin = 2;
        MainModel::trySkin = -1;
        MainModel::trySkinTime = c.trySkinTime;
        log.clear();
        MainController::TrySkin(7);
        EXPECT_EQ(MainModel::currentSkin.Get(), c.effective);
        // The first case leaves 7 in the store, so reading -1 in the second case shows that the
        // call saved again and did not just leave the key alone.
        EXPECT_EQ(Prefs().GetInt(gc::PLAYER_PREF_TRY_SKIN), c.effective == 7 ? 7 : -1);  // saved
        EXPECT_EQ(log, (Strings{c.change, "updateStoreSkin(7)", "track:WatchAdsTrySkin(7)"}));
    }
}

// Here the first number of changeSkin is still the trial skin 7, because the event is raised
// before the trial ends. The selection lives only in memory at first: the store keeps 2 and 7 from
// the save made by TrySkin.
TEST_F(ControllerTest, SelectSkinEndsTheTrialAndSavesNothing) {
    MainModel::m_currentSkin = 2;
    MainModel::trySkinTime = 2;
    MainController::TrySkin(7);
    log.clear();
    MainController::SelectSkin(4);
    EXPECT_EQ(log, (Strings{"changeSkin(7,4)", "updateStoreSkin(4)"}));
    EXPECT_EQ(MainModel::trySkin, -1);
    EXPECT_EQ(MainModel::currentSkin.Get(), 4);
    EXPECT_EQ(Prefs().GetInt(gc::PLAYER_PREF_CURRENT_SKIN), 2);  // the next save of any kind stores it
    EXPECT_EQ(Prefs().GetInt(gc::PLAYER_PREF_TRY_SKIN), 7);
    // A change of 0 leaves the spins as they are but still saves, which carries the new selection
    // and the ended trial into the store.
    MainController::UpdateSpin(0);
    EXPECT_EQ(Prefs().GetInt(gc::PLAYER_PREF_CURRENT_SKIN), 4);
    EXPECT_EQ(Prefs().GetInt(gc::PLAYER_PREF_TRY_SKIN), -1);
}

// Payloads come from the model, the bracketed values from the store. Hearts read 5 in the payload
// and -999 in the brackets because the 5 was set in memory and UpdateUI does not save.
TEST_F(ControllerTest, UpdateUiFillsTheMenuInOrder) {
    MainModel::m_currentSkin = 3;
    MainModel::totalHeart = 5;
    MainController::UpdateUI();
    EXPECT_EQ(log, (Strings{"changeSkin(0,3)", "updateLevelResult(none)", "updateHeart(5)[coin -999 heart -999]",
                            "updateSpin[-999]", "updateKeyTreasure[-999]"}));  // a pure relay: nothing saved
    log.clear();
    // A level result exists only once a level run has been started, so this must come before the
    // dereference below. Until then the event carries no result, logged as "none".
    MainModel::InitGameInfo();
    MainModel::levelResult->mapLevel = 4;
    MainController::UpdateUI();
    EXPECT_EQ(log.at(1), "updateLevelResult(4)");
}

// The store configuration travels as the popup's data exactly as it was received, unparsed. The
// other popup opened here gets no data at all.
TEST_F(ControllerTest, OnlyTheStorePopupCarriesTheCatalogue) {
    MainModel::storeConfig = R"({"coin_skins": []})";
    MainController::OpenPopup(PopupType::Store);
    MainController::OpenPopup(PopupType::LuckySpin);
    MainController::ClosePopup(PopupType::Store);
    EXPECT_EQ(log, (Strings{R"(openPopup(0,{"coin_skins": []}))", "openPopup(2,none)", "closePopup(0)"}));
}

// These calls only pass a signal on. Each must leave exactly one line in the log, which is why it
// is cleared before each call.
TEST_F(ControllerTest, RelaysRaiseTheirOneEventAndTouchNothingElse) {
    const std::vector<std::pair<std::function<void()>, std::string>> relays = {
        {[] { MainController::ShowMainUI(); }, "showMainUI"},
        {[] { MainController::CheckAndShowDailyReward(); }, "showDailyReward"},
        {[] { MainController::ShowNoVideoReward(); }, "noVideoReward"},
        {[] { MainController::ActiveLoading(true); }, "activeLoading(true)"},
        {[] { MainController::ActiveLoading(false); }, "activeLoading(false)"},
        {[] { MainController::ClaimX2DailyReward(); }, "claimX2DailyReward"},
        {[] { MainController::SkipDailyGift(); }, "skipDailyGift"},
        {[] { MainController::DoLuckySpin(); }, "doLuckySpin"},
        {[] { MainController::SpinComplete(); }, "spinComplete"},
        {[] { MainController::OpenSpinChest(3); }, "openSpinChest(3)"},
        {[] { MainController::TrySkinUI(12); }, "trySkinUI(12)"},
    };
    for (const auto& [relay, event] : relays) {
        SCOPED_TRACE(event);
        log.clear();
        relay();
        EXPECT_EQ(log, Strings{event});
    }
    EXPECT_EQ(MainModel::currentSkin.Get(), 1);  // the carousel preview changes no model
    EXPECT_FALSE(Prefs().HasKey(gc::PLAYER_PREF_USER_COIN));
}

// ResetEvents drops the fixture's handlers and both trackers, so the log stays empty even through
// a purchase. The work itself does not depend on listeners: 0 + 40 - 10 leaves 30 coins, in memory
// and stored.
TEST_F(ControllerTest, OperationsWithNoSubscriberStillChangeAndSave) {
    MainController::ResetEvents();
    MainController::UpdateCoin(40);
    MainController::BuyCoinSkin(10, 5);
    MainController::OpenPopup(PopupType::Store);
    EXPECT_EQ(MainModel::totalCoin, 30);
    EXPECT_EQ(Prefs().GetInt(gc::PLAYER_PREF_USER_COIN), 30);
    EXPECT_EQ(Prefs().GetString(gc::PLAYER_PREF_UNLOCK_SKINS), "1,5");
    EXPECT_TRUE(log.empty());
}

// Restart clears the model and reads the file again, so what is checked at the end has been
// through the disk. Coins go 800 - 300 = 500.
TEST_F(ControllerTest, SavedStateOutlivesARestart) {
    MainController::UpdateCoin(800);
    MainController::BuyCoinSkin(300, 6);
    MainController::SelectSkin(6);
    MainController::UpdateHeart(2);  // any save stores the selection too
    Restart();
    EXPECT_EQ(MainModel::totalCoin, 500);
    EXPECT_EQ(MainModel::totalHeart, 2);
    EXPECT_EQ(MainModel::unlockSkins, (std::vector<int>{1, 6}));
    EXPECT_EQ(MainModel::currentSkin.Get(), 6);
}

}  // namespace
}  // namespace velspan
